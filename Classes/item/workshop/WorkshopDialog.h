// What the workshop's dialogs share: they keep the workshop (and so the figures it lent them)
// and their record alive while they are open, redraw the record's card when they renewed the
// record, and rebuild themselves from scratch after every answer.
#pragma once

#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "item/workshop/GameUPgradesItem.h"
#include "item/workshop/GameUPgradesLayer.h"

class WorkshopDialog : public GameDialogBase {
public:
    static constexpr float kNarrowWidth = 354, kWideWidth = 694, kHeight = 518;

    bool isFull() override { return false; }

protected:
    // `card` may be null (the dialog then has no card to redraw).
    void keep(GameUPgradesLayer* window, GameUPgradesItem* card, GameItem* record);
    // Removes everything and builds the dialog again.
    void rebuild();
    virtual void build() = 0;
    // The card shows the renewed record, if it is still on the workshop page. A covered workshop
    // has its input off; the card's new button must not take touches through the dialog.
    void redrawCard();
    void close();

    GameUPgradesLayer* window() const { return m_window.get(); }
    float width() const { return contentSize().width; }
    float height() const { return contentSize().height; }

    MessageHandlers m_handlers{this};

private:
    engine::RefPtr<GameUPgradesLayer> m_window;
    engine::RefPtr<GameItem> m_record;
    engine::WeakRef<GameUPgradesItem> m_card;
};
