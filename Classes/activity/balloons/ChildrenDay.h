// The children's day balloons: ten balloons on a board; each prick costs gold and bursts one to
// show the reward the server drew in its place. Five pricks make a turn, after which the board
// fills again; a free refresh fills it at any time.
#pragma once

#include <string>
#include <string_view>

#include "activity/pages/ActivityDialog.h"
#include "common/RequestBook.h"

namespace msg {
constexpr int kBalloonsOpen = 680091;  // {} -> {price, rules text}
constexpr int kBalloonPrick = 680092;  // {} -> reward block
}  // namespace msg

class ChildrenDay : public ActivityDialog {
public:
    static constexpr int kSlots = 10;
    static constexpr int kPricksPerTurn = 5;
    static constexpr engine::Size kSlotSize{96, 96};
    static constexpr int kBalloonTag = 0, kRewardTag = 1;
    static constexpr int kPriceTag = 1000, kEffectTag = 100;
    static constexpr const char* kEffects = "fight/effects/sk_d_hfps.xml";

    static ChildrenDay* create(std::string_view title);
    bool init(std::string_view title);

    bool onTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    // Fills the board anew and starts a turn.
    void drawTheBalloon();
    int pricksThisTurn() const { return m_pricksThisTurn; }
    int price() const { return m_price; }
    // The slot with tag `i` (0..9), or null.
    engine::Node* slot(int i) const;

protected:
    void buildContent(engine::Node* content) override;
    void dropContent() override;

private:
    void onOpen(InputMessage* message);
    void onPrick(InputMessage* message);
    void onRefresh(engine::Ref*, uint32_t);
    void onRules(engine::Ref*, uint32_t);
    void showReward(engine::Node* pricked, const std::string& key);
    void playHitEffect(engine::Vec2 at);
    // The end of one hit effect; only the turn's fifth prick ends the turn.
    void actionOverCallBack(engine::Node* effect, int turn, int prick);
    // Pricks answered this turn and pricks of this turn still unanswered: a turn takes five.
    int pricksAskedThisTurn() const;

    int m_price = 0;
    std::string m_explanation;
    int m_pricksThisTurn = 0;
    int m_turn = 0;                  // counts fillings, so a late effect knows its turn
    engine::Node* m_page = nullptr;  // the content while shown
    // The slot of each prick of this board: its reward bursts the balloon that was pricked, even
    // when the lock gave up on it and the player pricked another meanwhile.
    RequestBook<int> m_pricks{msg::kBalloonPrick};
};
