// What the pavilion's four tabs share: a plain layer of the window's content panel, rebuilt on
// every entry and emptied on every exit, with a grid of retainer cards, a details tip for the
// head tapped, the recruitment question and the retainers of the last reply, which survive exits
// so that a tab entered again shows its last list at once.
#pragma once

#include <string>
#include <vector>

#include "base/MessageHandlers.h"
#include "common/MissedAnswers.h"
#include "common/RequestBook.h"
#include "common/records/GeneralDto.h"
#include "engine/scene/Layer.h"
#include "general/pavilion/GamePavilionGeneral.h"
#include "general/pavilion/PavilionMessages.h"

class GameDetailsInfoLayer;
#include "ui/UIRadioGroup.h"
class UISelectSprite;

class GamePavilionTabLayer : public engine::Layer {
public:
    static constexpr int kCardsTag = 1001;
    static constexpr int kTipTag = 1002;
    static constexpr float kCardStepX = 330, kCardStepY = 165;

    KGamePavilionType type() const { return m_type; }
    bool isLoaded() const { return m_loaded; }
    const std::vector<GeneralDto>& retainers() const { return m_generals; }
    // Card i of the grid, or null before the tab is built.
    GamePavilionGeneral* card(int index) const;
    int cardCount() const;
    GameDetailsInfoLayer* tip() const;
    long long pendingId() const { return m_pendingId; }
    int pendingPrice() const { return m_pendingPrice; }

    // The answers of the tab's questions.
    virtual void dialogDoZhaoMuCallback(bool yes) {}
    virtual void dialogDoGiveUpCallback(bool yes) {}

protected:
    bool initTab(engine::Size size, KGamePavilionType type);
    void onExit() override;

    // The card grid (node 1001, two columns from the top left), every card reporting its buttons
    // to `buttons`.
    void buildCards(int count, const GamePavilionGeneral::Selector& buttons);
    // The y of the top of the last card row.
    float lastRowTop(int count) const;
    // Forgets the head and starts a new radio group for the next drawing.
    void startDrawing();
    // Card `card` shows `general` with a head reporting to `heads`.
    void showRetainer(GamePavilionGeneral* card, const GeneralDto& general,
                      GamePavilionGeneral::Selector heads);

    // The head handler's work: a tip for the head now selected, or nothing once it is off.
    void onHead(engine::Ref* sender);
    void closeTip();
    // The card of a button, or null.
    static GamePavilionGeneral* cardOf(engine::Ref* button);
    // Remembers the card's retainer and its price, and asks whether to pay it.
    // The answer goes to `dialogDoZhaoMuCallback`.
    void askRecruit();
    // Asks whether to give the card's retainer up; the answer goes to `dialogDoGiveUpCallback`.
    void askGiveUp();
    // Copper checked, the other tabs marked stale, then `send`. False when the purse was short.
    bool recruitChecked();

    // The requests of the tab's actions on its cards (recruit, give up, open a slot), by retainer
    // id, each kept until its answer comes. An answer that comes while the player is on another
    // tab reaches that tab or none, and the list kept here may no longer hold: a tab that left with
    // an action on its way (`m_missed`, told as it leaves) asks for its list again when entered.
    using Actions = RequestBook<long long>;
    MissedAnswers m_missed;

    template <class T>
    GamePavilionGeneral::Selector own(void (T::*method)(engine::Ref*, uint32_t)) {
        return UIControl::bind(static_cast<T*>(this), method);
    }

    MessageHandlers m_handlers{this};
    std::vector<GeneralDto> m_generals;
    bool m_loaded = false;
    long long m_pendingId = 0;
    int m_pendingPrice = 0;

private:
    KGamePavilionType m_type = kPavilionWulin;
    engine::WeakRef<UISelectSprite> m_selectedHead;
    engine::RefPtr<UIRadioGroup> m_headGroup;
};
