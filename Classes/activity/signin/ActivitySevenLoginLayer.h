// The weekly sign-in: the seven days with their marks, a sign button for today, make-up buttons
// for missed days, the possible daily rewards, and the whole week's bonus with its claim button.
// The server decides everything; the window shows its last status.
#pragma once

#include <string_view>

#include "activity/pages/ActivityDialog.h"
#include "activity/signin/SignInMessages.h"

class DayCell;
class UIButtonObject;

class ActivitySevenLoginLayer : public ActivityDialog {
public:
    static constexpr float kWidth = 794, kHeight = 638;
    static constexpr int kSignTag = 8, kClaimTag = 9;
    static constexpr int kFirstDailyTag = 10, kFirstWeeklyTag = 20;
    static constexpr int kDailySlots = 5, kWeeklySlots = 3;

    // Gold for one make-up signature, as the last status said; kept for the whole run.
    static inline int s_makeUpCost = 0;

    static ActivitySevenLoginLayer* create(std::string_view title);
    ~ActivitySevenLoginLayer() override;
    virtual bool init(std::string_view title);
    // The open sign-in window, or null.
    static ActivitySevenLoginLayer* getInstance();

    void uibuttonEvent(engine::Ref* sender, uint32_t controlEvent);
    DayCell* day(int dayIndex) const;
    UIButtonObject* signButton() const { return m_signButton; }
    UIButtonObject* claimButton() const { return m_claimButton; }

protected:
    void buildContent(engine::Node* content) override;
    void dropContent() override;

private:
    void onStatus(InputMessage* message);
    void onReward(InputMessage* message);
    void drawRewards(const std::string& icons, const std::string& counts, int firstTag, int slots,
                     const engine::Vec2* points);

    engine::Node* m_page = nullptr;  // the content while shown
    UIButtonObject* m_signButton = nullptr;
    UIButtonObject* m_claimButton = nullptr;
};
