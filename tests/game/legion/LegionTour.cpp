// The legion window in the tour, in both of its forms.
#include "common/GameLayerManager.h"
#include "legion/window/GameLegionLayer.h"
#include "support/GameTest.h"
#include "support/Tour.h"

namespace game::test {
namespace {

void openLegion(int forceId) {
    LoginUserData& me = GameLayerManager::instance()->m_userData;
    me.m_forceId = forceId;
    me.m_legionId = 7;
    GameLayerManager::addLayer(GameLegionLayer::create(kLegionPanelInfo), false);
}

const TourRow memberForm{{"legion window", [](GameTest&) { openLegion(1); }, {}}};
const TourRow outsiderForm{{"legion window without a legion", [](GameTest&) { openLegion(0); }, {}}};

}  // namespace
}  // namespace game::test
