// The ring re-roll dialog: the ring with its additional properties, the two ways to pay a
// re-roll with their prices, the player's balances, and the button that asks the server for new
// properties. It stays open for as many rolls as the player likes; every answer redraws it.
#pragma once

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/records/ItemDtos.h"
#include "item/bag/RingMessages.h"

class GameBagLayer;
class UIPanelColor;

class GameRingPropertyChangesLayer : public GameDialogBase {
public:
    static constexpr float kWidth = 354;
    static constexpr float kHeight = 518;
    static constexpr int kAttributeLines = 3;

    // The ring is the bag's record of that instance id, looked up whenever it is used: a new page
    // from the server replaces the bag's records, so a roll writes to the one listed when its
    // answer comes. `offer` is the reply to the bag's request (prices and points). Null when the
    // bag lists no such ring.
    static GameRingPropertyChangesLayer* create(GameBagLayer* bag, long long ringId, InputMessage* offer);
    GameRingPropertyChangesLayer();
    ~GameRingPropertyChangesLayer() override;
    bool init(GameBagLayer* bag, long long ringId, InputMessage* offer);
    bool isFull() override { return false; }

    // The payment radios: the radio's tag is the pay mode.
    void onSlectModel(engine::Ref* sender, uint32_t event);
    // The re-roll button.
    void onFlash(engine::Ref* sender, uint32_t event);
    // The answer to a re-roll.
    void onMsg(InputMessage* message);

    int payMode() const { return m_payMode; }
    // The bag's record of the ring, or null once the bag lists it no more (or is gone).
    StoreItemDto* ring() const;

private:
    // Builds the frame and the dialog from the ring and the prices, points and payment choice held.
    bool draw();
    UIPanelColor* addPanel(float height, float top);
    // Returns the bottom of the name, where the payment panel hangs from.
    float drawRing(float top);
    void drawAttributes(const StoreItemDto& ring, engine::Vec2 topLeft);
    float drawPayment(float top);
    void drawBalance(float top);

    MessageHandlers m_handlers{this};
    engine::WeakRef<GameBagLayer> m_bag;
    long long m_ringId = 0;
    int m_payMode = kPayWithPoints;
    int m_pointsCost = 0;
    int m_goldCost = 0;
    int m_myPoints = 0;
};
