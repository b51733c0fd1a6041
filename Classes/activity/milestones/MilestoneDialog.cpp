/*
 * Provides the shared frame of a milestone dialog: a caption with a value box, a layer of layout
 * nodes and a layer of claim buttons, one per tier. The tier id doubles as the button's tag, which
 * links placeTierButton, tierButton, applyStates and buttonPressed. buildContent must run before
 * anything is placed, and after onExit the placing and lookup methods return null until it runs
 * again.
 */
#include "activity/milestones/MilestoneDialog.h"

#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kText = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
}  // namespace

bool MilestoneDialog::initMilestone(std::string_view title) {
    return initActivityLayerWithCongfig(title, 354, 518, true);
}

void MilestoneDialog::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void MilestoneDialog::onExit() {
    m_handlers.clear();
    if (m_content) m_content->removeFromParent(true);
    // The layout and button nodes are children of m_content and went with it, so their pointers
    // must not outlive it.
    m_content = m_layout = m_buttons = nullptr;
    m_valueLabel = nullptr;
    GameDialogBase::onExit();
}

// The buttons' parent sits above the layout's, so a layout node does not cover a button. The value
// label starts blank at the centre of its 141 by 27 box, at 70.5 and 13.5.
void MilestoneDialog::buildContent(std::string_view caption, float captionX, float boxX) {
    m_content = engine::Node::create();
    addChild(m_content, 2);
    m_layout = engine::Node::create();
    m_content->addChild(m_layout, 1);
    m_buttons = engine::Node::create();
    m_content->addChild(m_buttons, 2);
    place::label(m_content, caption, kText, {.position = {captionX, 400}, .anchor = {0, 0}}, kYellow);
    engine::Scale9Sprite* box = engine::Scale9Sprite::create("ui/UI_16.png");
    box->setPreferredSize({141, 27});
    box->setAnchorPoint({0, 0});
    box->setPosition(boxX, 400);
    m_content->addChild(box, 1);
    m_valueLabel = place::label(box, "", kText, {.position = {70.5f, 13.5f}}, kYellow);
}

UIButtonObject* MilestoneDialog::placeTierButton(int tierId, engine::Vec2 at) {
    if (!m_buttons) return nullptr;
    UIButtonObject* button = UIButtonObject::createDefault(this, &MilestoneDialog::buttonPressed, "领 奖");
    button->setAnchorPoint({0, 0});
    button->setPosition(at);
    // A new button cannot be pressed until applyStates lists its tier as claimable.
    button->setEnabled(false, {});
    button->setHighlight(false);
    // A button already placed for this tier is replaced, so a repeated call does not leave two
    // with one tag.
    return place::replaceChild(m_buttons, tierId, button);
}

engine::Node* MilestoneDialog::placeLayout(int tag, engine::Node* node) {
    if (!m_layout || !node) return nullptr;
    return place::replaceChild(m_layout, tag, node);
}

UIButtonObject* MilestoneDialog::tierButton(int tierId) const {
    return m_buttons ? dynamic_cast<UIButtonObject*>(m_buttons->getChildByTag(tierId)) : nullptr;
}

engine::Node* MilestoneDialog::layoutNode(int tag) const {
    return m_layout ? m_layout->getChildByTag(tag) : nullptr;
}

// Tiers without a button are skipped, and tiers in neither list keep the look they had. The
// claimable list is applied last, so an id in both lists ends up enabled. An empty caption leaves
// the button's label as it is.
void MilestoneDialog::applyStates(const TierStates& states, std::string_view claimableCaption) {
    for (int id : states.claimed) {
        if (UIButtonObject* button = tierButton(id)) {
            button->setEnabled(false, {});
            button->setHighlight(false);
            button->setButtonLabel("已领取");
        }
    }
    for (int id : states.claimable) {
        if (UIButtonObject* button = tierButton(id)) {
            if (!claimableCaption.empty()) button->setButtonLabel(claimableCaption);
            button->setEnabled(true, {});
            button->setHighlight(true);
        }
    }
}

void MilestoneDialog::buttonPressed(engine::Ref* sender, uint32_t) {
    // The sender's tag is the tier id given in placeTierButton; a sender that is not a node is
    // ignored.
    if (auto* node = dynamic_cast<engine::Node*>(sender)) tierPressed(node->tag());
}
