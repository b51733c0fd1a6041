/*
 * Gives the workshop dialogs their shared handling of window, card and record.
 */
#include "item/workshop/WorkshopDialog.h"

#include "common/GameLayerManager.h"

void WorkshopDialog::keep(GameUPgradesLayer* window, GameUPgradesItem* card, GameItem* record) {
    m_window = window;
    m_card = card;
    m_record = record;
}

void WorkshopDialog::rebuild() {
    // Holds a reference so that the dialog outlives its own teardown until build returns.
    engine::RefPtr<WorkshopDialog> self(this);
    std::string title = this->title();
    removeAllChildren();
    engine::Size size = contentSize();
    initWithConfig(title, size.width, size.height, true);
    build();
}

void WorkshopDialog::redrawCard() {
    GameUPgradesItem* card = m_card.get();
    // The card may be gone or show another record by now.
    if (!card || card->record() != m_record.get()) return;
    card->upDate();
}

void WorkshopDialog::close() {
    GameLayerManager::removeLayer(this, false);
}
