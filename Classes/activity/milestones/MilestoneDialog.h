// What the two milestone dialogs share: the plain activity frame, a caption with its value box,
// and the tiers drawn from the last info reply. Tier buttons are found by their tier id, apart
// from the pictures and labels of the layout, so no id can take another node's place.
#pragma once

#include <string_view>
#include <vector>

#include "activity/milestones/MilestoneMessages.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "engine/text/Label.h"

class UIButtonObject;

class MilestoneDialog : public GameDialogBase {
public:
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    // The button of a tier, or null.
    UIButtonObject* tierButton(int tierId) const;
    engine::Node* layoutNode(int tag) const;

protected:
    bool initMilestone(std::string_view title);
    void onExit() override;
    // Builds the content holders and the caption with its value box.
    void buildContent(std::string_view caption, float captionX, float boxX);
    engine::Node* content() const { return m_content; }
    engine::Label* valueLabel() const { return m_valueLabel; }
    // The tier's button, replacing an earlier one of the same tier.
    UIButtonObject* placeTierButton(int tierId, engine::Vec2 at);
    engine::Node* placeLayout(int tag, engine::Node* node);
    // Claimed tiers are disabled and read "已领取"; claimable ones (applied after, so they win)
    // are enabled with `claimableCaption` (empty: the caption stays).
    void applyStates(const TierStates& states, std::string_view claimableCaption);
    virtual void tierPressed(int tierId) = 0;

    MessageHandlers m_handlers{this};

private:
    void buttonPressed(engine::Ref* sender, uint32_t event);

    engine::Node* m_content = nullptr;  // while on the stage
    engine::Node* m_layout = nullptr;   // in m_content: pictures and labels tagged 10+i, 20+i, 30+i
    engine::Node* m_buttons = nullptr;  // in m_content: buttons tagged by tier id
    engine::Label* m_valueLabel = nullptr;
};
