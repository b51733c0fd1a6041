/*
 * Rebuilds a fighter's figure and turns HP changes into animation. A hit plays its pose before the
 * death check, which ends in the idle loop or in a fade and hide.
 */
#include "battle/teamfight/GameTeamFightRole.h"

#include <fmt/format.h>

#include "common/util/LabelStroke.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

namespace {
constexpr engine::Color3B kNameOutline{64, 64, 64};
}  // namespace

bool GameTeamFightRole::init() {
    if (!FightFigure::init()) return false;
    m_free = false;
    // Cleared first, so a second init does not stack another model or name. The label text is
    // fixed below; a later setName or setLevel shows only after init runs again.
    removeAllChildren(true);
    addShadow();
    addModel();
    engine::Label* name = engine::Label::create(fmt::format("{} {}级", m_name, m_level), "Helvetica", 16);
    setLabelStroke(name, kNameOutline);
    name->setAnchorPoint({0.5f, 0});
    name->setPosition(0, 0);
    addChild(name, 0, kNameTag);
    return true;
}

void GameTeamFightRole::hideName() {
    if (engine::Node* name = getChildByTag(kNameTag)) name->setVisible(false);
}

void GameTeamFightRole::changeHp(engine::Node*, int value, bool heal) {
    if (heal) {
        m_hp += static_cast<float>(value);
    } else {
        m_hp -= static_cast<float>(value);
        auto* then = engine::CallFunc::create(this, &GameTeamFightRole::checkIsDie);
        // HP is already lowered here: 30 HP hit for 30 leaves 0, which counts as dead. Without a
        // sprite there is no pose to wait for.
        if (getSprite()) {
            stopAndRunAction(engine::Sequence::create(pose("_shouji"), then));
        } else {
            checkIsDie();
        }
    }
    showNumber(value, heal);
}

void GameTeamFightRole::checkIsDie() {
    if (m_hp > 0) {
        changeAtionDaiji();
        return;
    }
    auto* hideSelf = engine::CallFunc::create(this, &GameTeamFightRole::hide);
    if (!getSprite()) {
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), hideSelf));
        return;
    }
    stopAndRunAction(engine::Sequence::create(pose("_siwang"), engine::FadeTo::create(1.0f, 100), hideSelf));
}
