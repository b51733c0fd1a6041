/*
 * Builds the caravan window from four tabs of equal size, held in RefPtr members and registered as
 * list panels. A tab that cannot be created makes the whole window fail.
 */
#include "world/caravan/GameTransportLayer.h"

#include "common/GameLayerManager.h"

bool GameTransportLayer::initLayer() {
    if (!initDialogBaseLayer("运镖", kListTypeFull)) return false;
    engine::Size size = getContentPanelSize();
    m_escort = GameTransportEscortLayer::create(size);
    m_receive = GameTransportReceiveLayer::create(size);
    m_rob = GameTransportRobLayer::create(size);
    m_merchants = GameTradespeopleLayer::create(size);
    if (!m_escort || !m_receive || !m_rob || !m_merchants) return false;
    addListItemPanel("押运镖队", m_escort.get());
    addListItemPanel("接收镖队", m_receive.get());
    addListItemPanel("打劫镖队", m_rob.get());
    addListItemPanel("镖队商人", m_merchants.get());
    // Index 0 is the panel added first, the escort tab, so the panels have to be in place before
    // this call.
    initShowPanelByIndex(0);
    return true;
}

void GameTransportLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}
