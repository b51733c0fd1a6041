// The buy-energy dialog, in two stages: choose how many purchases, then confirm the price the
// server quotes for them; a purchase goes back to the choice.
#pragma once

#include <string>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/CoolDown.h"
#include "common/GameDialogBase.h"

class UISelectBox;

class GameEnergyLayer : public GameDialogBase {
public:
    static constexpr float kWidth = 454;
    static constexpr float kHeight = 218;
    // The choices, in purchases; the first is chosen at the start.
    static constexpr int kChoices[] = {1, 5, 10, 15, 20};

    // Draws the choice, centred; the caller pushes it.
    static GameEnergyLayer* create();
    bool init() override { return init(false); }
    // The choice, or with `question` the quoted price to confirm.
    bool init(bool question);
    bool isFull() override { return false; }

    // The quote's and the purchase's replies.
    void onMsg(InputMessage* message);
    void onGetBuyClick(engine::Ref* sender, uint32_t controlEvent);
    void onBuyClick(engine::Ref* sender, uint32_t controlEvent);

    UISelectBox* choiceBox() const { return m_selectBox; }
    bool showsQuestion() const { return m_showsQuestion; }
    const std::string& question() const { return m_question; }
    int purchases() const { return m_purchases; }

private:
    void drawChoice();
    void drawQuestion();
    void onQuoted(int cost, InputMessage* quote);
    void onBought();

    UISelectBox* m_selectBox = nullptr;  // in the choice, while it shows
    int m_purchases = 0;
    std::string m_question;
    bool m_showsQuestion = false;
    // Quote, purse check and purchase; the question is this dialog's own second stage rather than
    // a confirmation box.
    CoolDown m_purchase{this, CoolDown::kEnergy};
    MessageHandlers m_handlers{this};
};
