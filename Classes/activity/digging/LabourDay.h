// The labour-day digging: nine plots of grass in a diamond; each dig uses a hoe and may turn up
// a reward the server draws. Hoes are bought with gold in the quantities the server offers.
// Which plots were dug is known only to the open window.
#pragma once

#include <string_view>
#include <vector>

#include "activity/pages/ActivityDialog.h"
#include "common/RequestBook.h"
#include "engine/text/Label.h"

class UIButtonObject;

namespace msg {
constexpr int kDiggingOpen = 680061;  // {} -> DiggingStatus
constexpr int kBuyHoes = 680062;      // {quantity} -> not read
constexpr int kDig = 680063;          // {} -> reward block
}  // namespace msg

struct DiggingStatus {
    int hoePrice = 0;
    int hoes = 0;
    std::vector<int> quantities;  // offered for purchase
};
DiggingStatus readDiggingStatus(InputMessage* message);

class LabourDay : public ActivityDialog {
public:
    static constexpr int kPlots = 9;
    static constexpr const char* kGrass = "activity/caodi.png";
    static constexpr const char* kEarth = "activity/tudi.png";

    static LabourDay* create(std::string_view title);
    bool init(std::string_view title);

    void uibuttonEvent(engine::Ref* sender, uint32_t controlEvent);
    void onHoeingCallback(engine::Ref* sender, uint32_t controlEvent);
    void onBuyButtonCallback(int32_t index);
    void closeTipHandle(bool confirmed);

    UIButtonObject* plot(int k) const;
    engine::Label* hoesLabel() const { return m_hoesLabel; }
    const std::vector<int>& buyQuantities() const { return m_buyQuantities; }

protected:
    void buildContent(engine::Node* content) override;
    void dropContent() override;

private:
    void onOpen(InputMessage* message);
    void onBought(InputMessage* message);
    void onDug(InputMessage* message);

    engine::Label* m_hoesLabel = nullptr;  // in the content
    std::vector<int> m_buyQuantities;
    int m_hoePrice = 0;
    int m_buyQuantity = 0;
    engine::Node* m_page = nullptr;  // the content while shown
    // The plot each dig was for: the answer names none, and the lock may give up on a dig before
    // the player presses the next plot.
    RequestBook<int> m_digs{msg::kDig};
};
