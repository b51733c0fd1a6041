// The special general on offer during an event: the animated figure on its plate, its job,
// attributes and skill, the affinity gathered towards recruiting it, and the recruit button.
#pragma once

#include <string>
#include <string_view>

#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/records/GeneralDto.h"
#include "engine/widgets/ScrollView.h"

namespace msg {
constexpr int kSpecialGeneral = 680221;  // {} -> affinity, target, text, GeneralDto, plate key
constexpr int kRecruitSpecial = 680222;  // {} -> not read
}  // namespace msg

class UIProgressBar;

class SpecialGeneralLayer : public GameDialogBase {
public:
    static constexpr int kRoleTag = 1000;

    static SpecialGeneralLayer* create(std::string_view title);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    // The description of the general's job, attributes and skill, as rich text.
    static std::string generalInfoText(const GeneralDto& general);
    UIProgressBar* affinityBar() const { return m_bar; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onGeneral(InputMessage* message);
    void onRecruit(InputMessage* message);
    void loadingGerneralInfoWithLabel(const GeneralDto& general);
    void updateFriendShip();
    void recruitPressed(engine::Ref* sender, uint32_t event);

    MessageHandlers m_handlers{this};
    engine::Node* m_content = nullptr;  // built from each reply, dropped on leaving
    UIProgressBar* m_bar = nullptr;
    int m_affinity = 0;
    int m_affinityTarget = 0;
    std::string m_affinityText;
    std::string m_matrixKey;
};
