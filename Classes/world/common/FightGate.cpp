/*
 * Gates an action on the player's HP pack and energy, read afresh from the layer manager on each
 * call. A shortfall puts up a yes/no question and returns false at once; a yes only opens the
 * matching window, and nothing here resumes the refused action. The HP pack is tested first, so
 * one call raises at most one question.
 */
#include "world/common/FightGate.h"

#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "entry/topup/GameAddHpLayer.h"
#include "entry/topup/GameEnergyLayer.h"

namespace fightgate {
namespace {

const LoginUserData* player() {
    GameLayerManager* manager = GameLayerManager::instance();
    return manager ? &manager->m_userData : nullptr;
}

}  // namespace

bool checkEnergy() {
    // The overload accepts energy equal to its argument, hence the + 1: energy 9 is refused and 10
    // passes.
    return checkEnergy(kMinEnergy + 1);
}

bool checkEnergy(int needed) {
    const LoginUserData* user = player();
    // Without a manager there is no player data, so the answer is no and no question appears.
    if (!user) return false;
    if (user->m_energy >= needed) return true;
    GameDialog::create(
        "精力不足，是否购买？", nullptr,
        [](bool yes) {
            if (yes) GameLayerManager::addLayer(GameEnergyLayer::create(), false);
        },
        false, "提示");
    return false;
}

bool checkHpAndEnergy() {
    const LoginUserData* user = player();
    if (!user) return false;
    if (user->m_hpPack <= kMinHpPack) {
        GameDialog::create(
            "血量包已用完，是否补充？", nullptr,
            [](bool yes) {
                if (yes) GameLayerManager::addLayer(GameAddHpLayer::create(), false);
            },
            false, "提示");
        return false;
    }
    return checkEnergy();
}

}  // namespace fightgate
