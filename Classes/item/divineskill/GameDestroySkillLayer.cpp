/*
 * Builds the three tabs at the size of the dialog's content panel and opens on the equip tab.
 * Closing goes through the layer manager, and tab clicks are passed on to the base dialog
 * unchanged.
 */
#include "item/divineskill/GameDestroySkillLayer.h"

#include "common/GameLayerManager.h"
#include "item/divineskill/SGDecomposeLayer.h"
#include "item/divineskill/SGEquipLayer.h"
#include "item/divineskill/SGIntensifyLayer.h"

GameDestroySkillLayer* GameDestroySkillLayer::create() {
    return engine::create<GameDestroySkillLayer>();
}

bool GameDestroySkillLayer::init() {
    if (!initDialogBaseLayer("神功", kListTypeFull)) return false;
    engine::Size size = getContentPanelSize();
    // The panels are added in the order of the Tab enum, whose values serve as panel indexes.
    addListItemPanel("装备", SGEquipLayer::create(size));
    addListItemPanel("强化", SGIntensifyLayer::create(size));
    addListItemPanel("分解", SGDecomposeLayer::create(size));
    initShowPanelByIndex(kEquipTab);
    return true;
}

void GameDestroySkillLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void GameDestroySkillLayer::radioSelectCallback(engine::Ref* sender, uint32_t controlEvent) {
    GameDialogBaseLayer::radioSelectCallback(sender, controlEvent);
}
