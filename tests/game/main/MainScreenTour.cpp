// The main screen's row of the tour: a veteran player's HUD with every feature open, its strips
// folded as the HUD is built (and built again whenever it comes back from under a full screen).
#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"
#include "support/GameTest.h"
#include "support/Tour.h"

namespace game::test {
namespace {

const TourRow mainScreen{TourStop{
    "mainscreen",
    [](GameTest& t) {
        GameLayerManager* manager = GameLayerManager::instance();
        manager->m_userData.m_guideStep = "100";
        manager->m_userData.m_nickName = "萧萧";
        manager->m_userData.m_level = 12;
        manager->m_userData.m_gold = 880;
        manager->m_userData.m_coin = 52000;
        manager->m_userData.m_energy = 80;
        manager->m_userData.m_energyMax = 100;
        manager->m_userData.m_headImage = "1325";
        manager->m_funOpen.fill(1);
        manager->m_legionFightOpen = true;
        GameMainLayer::clean();
        GameLayerManager::addLayer(GameMainLayer::getInstance(), false);
        t.advance(1.6);
    },
    [](GameTest& t) {
        if (GameMainLayer* main = GameMainLayer::existing()) GameLayerManager::removeLayer(main, false);
        GameMainLayer::clean();
    },
}};

}  // namespace
}  // namespace game::test
