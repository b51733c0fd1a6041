/*
 * Builds a 500 by 140 box around a horizontally scrolling menu of portraits, whose taps go
 * straight to the target and selector given by the caller. The panel is its own scroll delegate:
 * the first movement of a scroll puts up both arrows, and the end of the scroll takes down those
 * the content offset rules out. It also listens for touches, and one landing outside the box
 * removes it from its parent.
 */
#include "general/mastery/GameMasteryGeneralListPanel.h"

#include <algorithm>

#include "base/util/QualityColor.h"
#include "common/Place.h"
#include "common/menus/GameGeneralHeadMenuItem.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"

namespace {
constexpr float kWidth = 500, kHeight = 140, kHeadStep = 120;
constexpr uint8_t kBackgroundOpacity = 200;
constexpr const char* kArrowFrame = "1_15.png";
// Four portraits at a step of 120 exactly fill the 480 points of the view (500 less 10 on either
// side); a fifth makes the row 600 wide. This count has to follow any change of step or width.
constexpr std::size_t kShownWithoutArrows = 4;
}  // namespace

GameMasteryGeneralListPanel* GameMasteryGeneralListPanel::create(const std::vector<GeneralDto>& generals,
                                                                 engine::Ref* target,
                                                                 const engine::MenuItem::Callback& selector) {
    return engine::create<GameMasteryGeneralListPanel>(generals, target, selector);
}

bool GameMasteryGeneralListPanel::init(const std::vector<GeneralDto>& generals, engine::Ref* target,
                                       const engine::MenuItem::Callback& selector) {
    if (!UIPanelBox::init({kWidth, kHeight}, kDefaultImage)) return false;
    if (engine::Node* background = getChildByTag(kBackgroundTag)) background->setOpacity(kBackgroundOpacity);
    std::vector<engine::MenuItem*> items;
    auto* container = engine::Node::create();
    for (std::size_t i = 0; i < generals.size(); ++i) {
        const GeneralDto& general = generals[i];
        auto* head =
            GameGeneralHeadMenuItem::create(general.m_generalId, general.m_headImage, target, selector);
        head->setAnchorPoint({0, 0});
        head->setPosition(kHeadStep * static_cast<float>(i) + 12, 50);
        place::label(head, general.m_name, place::kToastSize,
                     {.position = {head->contentSize().width / 2, -15}}, getQualityColor(general.m_quality));
        items.push_back(head);
    }
    engine::Menu* menu = engine::Menu::create(items);
    menu->setPosition(0, 0);
    container->addChild(menu);
    // The container is at least as wide as the view: two generals give 480, not 240, and an empty
    // list gives a blank row.
    float width = std::max(kHeadStep * static_cast<float>(generals.size()), kWidth - 20);
    container->setContentSize({width, kHeight - 2});
    auto* view = engine::ScrollView::create(engine::Size{kWidth - 20, kHeight - 2}, container);
    view->setDirection(engine::ScrollDirection::Horizontal);
    view->setPosition(10, 1);
    view->setDelegate(this);
    addChild(view, 1);
    if (generals.size() > kShownWithoutArrows) {
        m_hasArrows = true;
        addArrow(kRightArrowTag);
    }
    setTouchEnabled(true);
    return true;
}

void GameMasteryGeneralListPanel::addArrow(int tag) {
    // scrollViewDidScroll asks for both arrows even if one is still up, so the tag lookup keeps a
    // second sprite from being stacked on it.
    if (getChildByTag(tag)) return;
    bool left = tag == kLeftArrowTag;
    engine::Sprite* arrow = place::sprite(
        this, kArrowFrame, {.position = {left ? 10 : kWidth - 10, kHeight / 2}, .z = 2, .tag = tag});
    arrow->setFlipX(left);
}

void GameMasteryGeneralListPanel::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

bool GameMasteryGeneralListPanel::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 at = convertToNodeSpace(touch->location());
    if (at.x >= 0 && at.y >= 0 && at.x <= kWidth && at.y <= kHeight) return true;
    // Leaving the parent may drop the last reference to the panel; this one keeps the object alive
    // until the method returns.
    engine::RefPtr<GameMasteryGeneralListPanel> self(this);
    removeFromParent(true);
    return false;
}

void GameMasteryGeneralListPanel::scrollViewDidScroll(engine::ScrollView*) {
    if (!m_hasArrows || !m_arrowsMayReappear) return;
    // Later movements of the same scroll stop at the check above, until scrollViewEndScroll sets
    // the flag again.
    m_arrowsMayReappear = false;
    addArrow(kLeftArrowTag);
    addArrow(kRightArrowTag);
}

void GameMasteryGeneralListPanel::scrollViewEndScroll(engine::ScrollView* view) {
    if (!m_hasArrows) return;
    m_arrowsMayReappear = true;
    float x = view->contentOffset().x;
    if (x >= 0 && x < 60) removeChildByTag(kLeftArrowTag);
    // At the far end (within 60 points of the last portrait) the right arrow goes too.
    if (x <= view->minContainerOffset().x + 60) removeChildByTag(kRightArrowTag);
}
