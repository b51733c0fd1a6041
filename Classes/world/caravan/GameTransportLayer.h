// The caravan window: four tabs to follow the player's own caravans, take in the caravans sent
// to him, rob other players' caravans and see the merchants who travel with his. Every rule is
// the server's; the tabs show its lists and countdowns and send the player's choices.
#pragma once

#include "base/InputMessage.h"
#include "common/GameDialogBaseLayer.h"
#include "world/caravan/GameTradespeopleLayer.h"
#include "world/caravan/GameTransportEscortLayer.h"
#include "world/caravan/GameTransportReceiveLayer.h"
#include "world/caravan/GameTransportRobLayer.h"

class GameTransportLayer : public GameDialogBaseLayer {
public:
    static GameTransportLayer* create() { return engine::create<GameTransportLayer>(); }
    bool init() override { return initLayer(); }

    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    virtual bool initLayer();
    // The window's own replies: none; the tabs take theirs.
    virtual void onMsg(InputMessage*) {}

    GameTransportEscortLayer* escortTab() const { return m_escort.get(); }
    GameTransportReceiveLayer* receiveTab() const { return m_receive.get(); }
    GameTransportRobLayer* robTab() const { return m_rob.get(); }
    GameTradespeopleLayer* merchantTab() const { return m_merchants.get(); }

private:
    // The tabs live as long as the window, shown or not.
    engine::RefPtr<GameTransportEscortLayer> m_escort;
    engine::RefPtr<GameTransportReceiveLayer> m_receive;
    engine::RefPtr<GameTransportRobLayer> m_rob;
    engine::RefPtr<GameTradespeopleLayer> m_merchants;
};
