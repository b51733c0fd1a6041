/*
 * Keeps labels in a column layer that serves as the container of a scroll view, set one unit
 * inside a stretched frame. Positions count upward from the column's bottom, so the oldest line
 * has the highest y and an offset of 0 shows the newest. The column is either replaced whole or
 * grown by one label at the bottom; both ways end by comparing column height with view height to
 * choose the offset.
 */
#include "social/chat/GameChatScrollView.h"

#include "base/GameLabelTTF.h"
#include "engine/input/Touch.h"
#include "engine/widgets/Scale9Sprite.h"

bool GameChatScrollView::init(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    auto* background = engine::Scale9Sprite::create(kBackground);
    if (!background) return false;
    background->setPreferredSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);

    engine::Layer* column = engine::Layer::create();
    column->setContentSize({size.width, 2});
    m_scrollView = engine::ScrollView::create(engine::Size{size.width - 2, size.height - 2}, column);
    m_scrollView->setDirection(engine::ScrollDirection::Vertical);
    m_scrollView->setDelegate(this);
    m_scrollView->setPosition(1, 1);
    addChild(m_scrollView);
    resetContainer(column);

    setTouchPriority(0);
    setTouchSwallows(true);
    setTouchEnabled(true);
    return true;
}

engine::Node* GameChatScrollView::container() const {
    return m_scrollView ? m_scrollView->container() : nullptr;
}

// In a view 200 high, a column of 60 gets offset 140, which lifts its top to the view's top; a
// column of 500 gets 0 and shows its lower end.
void GameChatScrollView::resetContainer(engine::Node* node) {
    if (!node) return;
    m_scrollView->setContainer(node);
    float gap = m_scrollView->viewSize().height - node->contentSize().height;
    m_scrollView->setContentOffset({0, gap > 0 ? gap : 0});
}

void GameChatScrollView::addContainerLabel(GameLabelTTF* label) {
    engine::Node* column = container();
    if (!label || !column) return;
    float height = label->contentSize().height;
    engine::Size grown{column->contentSize().width, column->contentSize().height + height};
    // The older lines move before the new label is added, otherwise it would be lifted with them.
    for (const auto& line : column->children()) line->setPosition(line->position() + engine::Vec2(0, height));
    label->setAnchorPoint({0, 0});
    label->setPosition(0, 0);
    column->addChild(label);
    m_scrollView->setContentSize(grown);

    float gap = m_scrollView->viewSize().height - grown.height;
    if (gap > 0) {
        m_scrollView->setContentOffset({0, gap});
    } else {
        // For a view resting at 0, starting at -height cancels the shift just made: the older
        // lines seem to stay put, then slide up as the new one enters from below.
        m_scrollView->setContentOffset({0, -height});
        m_scrollView->setContentOffsetInDuration({0, 0}, kSlideIn);
    }
}

void GameChatScrollView::resetContainerOffset(bool toTop) {
    engine::Node* column = container();
    if (!column) return;
    float y = m_scrollView->viewSize().height - column->contentSize().height;
    if (!toTop && y < 0) y = 0;
    m_scrollView->setContentOffsetInDuration({0, y}, kSlideToTop);
}

bool GameChatScrollView::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 local = convertTouchToNodeSpace(touch);
    engine::Size size = contentSize();
    return isVisibleOnScreen() && local.x >= 0 && local.y >= 0 && local.x <= size.width &&
           local.y <= size.height;
}

void GameChatScrollView::resetContainerLines(const std::vector<GameLabelTTF*>& labels) {
    // The height is summed first because the labels are placed from the top down. Heights 20 and
    // 30 give a total of 51 and positions 31 and 1, the starting 1 staying free beneath the last
    // line.
    float total = 1;
    for (GameLabelTTF* label : labels) {
        if (label) total += label->contentSize().height;
    }
    engine::Layer* column = engine::Layer::create();
    column->setContentSize({contentSize().width - 1, total});
    float running = 0;
    for (GameLabelTTF* label : labels) {
        if (!label) continue;
        running += label->contentSize().height;
        label->setAnchorPoint({0, 0});
        label->setPosition(0, total - running);
        column->addChild(label);
    }
    resetContainer(column);
}
