/*
 * Runs one label at a time through a horizontal scroll view by making it the view's container and
 * moving it with an action. A timer set for the same duration calls showNext, which takes the next
 * queued label or removes the strip. Labels pushed meanwhile just wait in the queue; the first one
 * comes in through init.
 */
#include "social/chat/GameSystemBBS.h"

#include "base/GameLabelTTF.h"
#include "common/Place.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kNextLine = "nextLine";
}

bool GameSystemBBS::init(GameLabelTTF* label) {
    if (!label || !engine::Node::init()) return false;
    engine::Size win = engine::Director::instance().winSize();
    engine::Size size{win.width - kSidesWidth, kHeight};
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(win.width / 2, win.height - kTopGap);

    engine::Sprite* background =
        place::sprite(this, kBackground, {.position = {size.width / 2, size.height / 2}});
    engine::Size picture = background->contentSize();
    if (picture.width > 0) background->setScaleX(size.width / picture.width);
    if (picture.height > 0) background->setScaleY(size.height / picture.height);

    m_scrollView = engine::ScrollView::create(engine::Size{size.width - 20, kHeight});
    m_scrollView->setDirection(engine::ScrollDirection::Horizontal);
    m_scrollView->setTouchEnabled(false);
    m_scrollView->setBounceable(true);
    m_scrollView->setDelegate(this);
    m_scrollView->setPosition(10, 0);
    addChild(m_scrollView);
    showLabel(label);
    return true;
}

// On a strip 640 wide, a label of 320 takes 0.5 * 10.5 + 10 = 15.25 seconds. Longer labels get
// more time for their longer way, so the speed hardly changes.
float GameSystemBBS::slideSeconds(float labelWidth) const {
    return labelWidth / contentSize().width * 10.5f + 10;
}

void GameSystemBBS::pushBBSLabel(GameLabelTTF* label) {
    if (label) m_queue.emplace_back(label);
}

void GameSystemBBS::showLabel(GameLabelTTF* label) {
    m_showing = label;
    label->setTouchEnabled(false);
    // The view places its container by the corner, whatever anchor the line had.
    m_scrollView->setContainer(label);
    float width = label->contentSize().width;
    // The start lies 10 past the view's right edge, as the view is 20 narrower than the strip; the
    // end at -width takes the whole label past the left edge.
    label->setPosition(contentSize().width - 10, kTextY);
    float seconds = slideSeconds(width);
    label->runAction(engine::MoveTo::create(seconds, {-width, kTextY}));
    scheduleOnce(
        kNextLine, [this] { showNext(); }, seconds);
}

void GameSystemBBS::showNext() {
    if (m_queue.empty()) {
        removeFromParent();
        return;
    }
    // The local reference keeps the label alive between leaving the queue and being held by
    // m_showing.
    engine::RefPtr<GameLabelTTF> next = m_queue.front();
    m_queue.pop_front();
    showLabel(next.get());
}
