// The dragon-boat festival: four kinds of rice dumpling, each eaten for a number of dumpling
// tickets and paying a reward the server draws; missing tickets may be bought with gold there
// and then.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "activity/pages/ActivityDialog.h"
#include "engine/text/Label.h"

class UIRadio;

namespace msg {
constexpr int kDumplingsOpen = 680101;  // {} -> DumplingStatus
constexpr int kDumplingEat = 680102;    // {kind, 1..4} -> reward block
}  // namespace msg

struct DumplingStatus {
    int ticketPrice = 0;
    int tickets = 0;
    std::array<int, 4> costs{};
    std::string text;
};
DumplingStatus readDumplingStatus(InputMessage* message);

class DragonBoatFestival : public ActivityDialog {
public:
    static constexpr int kKinds = 4;
    static constexpr int kInfoTag = 100;
    static constexpr std::array<const char*, kKinds> kKindNames{"白米", "绿豆", "火腿", "蛋黄"};

    static DragonBoatFestival* create(std::string_view title);
    bool init(std::string_view title);

    void uibuttonEvent(engine::Ref* sender, uint32_t controlEvent);
    void closeTipHandle(bool confirmed);
    int selectedKind() const { return m_selectedKind; }
    const std::vector<UIRadio*>& radios() const { return m_radios; }

protected:
    void buildContent(engine::Node* content) override;
    void dropContent() override;

private:
    void onOpen(InputMessage* message);
    void onEat(InputMessage* message);
    void drawTheBalloon();
    void radioChangeCallback(engine::Ref* sender, uint32_t controlEvent);

    std::vector<UIRadio*> m_radios;  // in the content
    int m_ticketPrice = 0;
    int m_tickets = 0;
    std::array<int, kKinds> m_ticketCosts{};
    engine::Label* m_infoLabel = nullptr;  // in the lower panel
    int m_selectedKind = -1;
    // The kind the ticket question was about: a reload meanwhile clears the choice, and the
    // player's yes is still for that kind.
    int m_questionKind = -1;
    engine::Node* m_page = nullptr;  // the content while shown
};
