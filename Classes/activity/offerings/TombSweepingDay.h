// The tomb-sweeping event: the player chooses one of three offerings, each at the server's gold
// price, and pays respects at the swordsman's shrine for a reward the server draws.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"

class UIRadio;

namespace msg {
constexpr int kOfferingPrices = 680071;  // {} -> 3 x int32 gold price
constexpr int kMakeOffering = 680072;    // {offering 1..3} -> reward block
}  // namespace msg

class TombSweepingDay : public GameDialogBase {
public:
    static constexpr std::array<const char*, 3> kOfferings{"苹果", "香糕", "烧猪"};

    static TombSweepingDay* create(std::string_view title);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    void radioChangeCallback(engine::Ref* sender, uint32_t controlEvent);
    void uibuttonEvent(engine::Ref* sender, uint32_t controlEvent);

    UIRadio* radio(std::size_t k) const { return k < m_radios.size() ? m_radios[k] : nullptr; }
    int selectedOffering() const { return m_selectedOffering; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildContent();
    void onPrices(InputMessage* message);
    void onReward(InputMessage* message);

    MessageHandlers m_handlers{this};
    engine::Node* m_content = nullptr;  // built on entering, dropped on leaving
    std::vector<UIRadio*> m_radios;
    int m_selectedOffering = -1;
};
