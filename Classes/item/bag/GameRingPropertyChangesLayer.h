// The ring re-roll dialog: the ring with its additional properties, the two ways to pay a
// re-roll with their prices, the player's balances, and the button that asks the server for new
// properties. It stays open for as many rolls as the player likes; every answer redraws it.
#pragma once

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/records/ItemDtos.h"
#include "item/bag/RingMessages.h"

class UIPanelColor;

class GameRingPropertyChangesLayer : public GameDialogBase {
public:
    static constexpr float kWidth = 354;
    static constexpr float kHeight = 518;
    static constexpr int kAttributeLines = 3;

    // `ring` stays the bag's record and is rewritten in place by every roll; `offer` is the reply
    // to the bag's request (prices and points). Null when there is no ring.
    static GameRingPropertyChangesLayer* create(StoreItemDto* ring, InputMessage* offer);
    GameRingPropertyChangesLayer();
    ~GameRingPropertyChangesLayer() override;
    // Builds the dialog; without an offer the prices, points and payment choice stay as they are.
    bool init(StoreItemDto* ring, InputMessage* offer);
    bool isFull() override { return false; }

    // The payment radios: the radio's tag is the pay mode.
    void onSlectModel(engine::Ref* sender, uint32_t event);
    // The re-roll button.
    void onFlash(engine::Ref* sender, uint32_t event);
    // The answer to a re-roll.
    void onMsg(InputMessage* message);

    int payMode() const { return m_payMode; }
    const StoreItemDto* ring() const { return m_ring; }

private:
    UIPanelColor* addPanel(float height, float top);
    // Returns the bottom of the name, where the payment panel hangs from.
    float drawRing(float top);
    void drawAttributes(engine::Vec2 topLeft);
    float drawPayment(float top);
    void drawBalance(float top);

    MessageHandlers m_handlers{this};
    StoreItemDto* m_ring = nullptr;
    int m_payMode = kPayWithPoints;
    int m_pointsCost = 0;
    int m_goldCost = 0;
    int m_myPoints = 0;
};
