/*
 * Shows one opponent as a card and turns a press on its button into either a challenge request or
 * an offer to buy energy. Creation stores plain values only; the labels, head and button exist
 * from onEnter to onExit and are rebuilt from those values at each showing. The button's enabled
 * state is therefore kept in a field of its own, which outlives the button.
 */
#include "battle/arena/PlayerCell.h"

#include <fmt/format.h>

#include "battle/arena/ArenaMessages.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "entry/topup/GameEnergyLayer.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kNameSize = 19.8f;
constexpr engine::Color3B kCyan{0, 255, 255};
}  // namespace

PlayerCell* PlayerCell::create(long long playerId, long long power, std::string_view name,
                               std::string_view headImage, int rank, int energyCost) {
    return engine::create<PlayerCell>(playerId, power, name, headImage, rank, energyCost);
}

bool PlayerCell::init(long long playerId, long long power, std::string_view name, std::string_view headImage,
                      int rank, int energyCost) {
    if (!engine::Layer::init()) return false;
    m_playerId = playerId;
    m_power = power;
    m_name = name;
    m_headImage = headImage;
    m_rank = rank;
    m_energyCost = energyCost;
    setContentSize({kWidth, kHeight});
    return true;
}

// The card draws itself each time it shows and forgets its children when it goes, so a card the
// arena keeps across a battle replay comes back drawn afresh.
void PlayerCell::onEnter() {
    engine::Layer::onEnter();
    float x = kWidth / 2;
    float y = kHeight - 15;
    place::label(this, fmt::format("第{}名", m_rank), kNameSize, {.position = {x, y}}, kCyan);
    y -= 26;
    place::label(this, m_name, kNameSize, {.position = {x, y}});
    y -= 60;
    place::sprite(this, fmt::format("head/{}.png", m_headImage), {.position = {x, y}});
    y -= 66;
    place::label(this, fmt::format("战力：{}", m_power), kNameSize, {.position = {x, y}}, kCyan);
    y -= 40;
    m_fightBtn = UIButtonObject::createDefault(this, &PlayerCell::fightBtnCallBack, "挑 战");
    m_fightBtn->setPosition(x, y);
    addChild(m_fightBtn);
    // The new button takes over the remembered state, including a change made while the card was
    // out of the scene.
    setFightBtnTouchEnable(m_fightEnabled);
}

void PlayerCell::onExit() {
    // Cleared along with the children, so a later setFightBtnTouchEnable finds null instead of a
    // removed button.
    m_fightBtn = nullptr;
    removeAllChildren();
    engine::Layer::onExit();
}

// May be called at any time: without a button only the flag changes, and onEnter applies it later.
void PlayerCell::setFightBtnTouchEnable(bool enable) {
    m_fightEnabled = enable;
    if (!m_fightBtn) return;
    m_fightBtn->setEnabled(enable, {});
    m_fightBtn->setHighlight(enable);
}

void PlayerCell::fightBtnCallBack(engine::Ref*, uint32_t) {
    GameLayerManager* manager = GameLayerManager::instance();
    // Energy equal to the cost is enough: at cost 5, 5 sends the challenge and 4 opens the
    // question. Without a manager the check is skipped and the request goes out.
    if (manager && manager->m_userData.m_energy < m_energyCost) {
        GameDialog::create("精力不足，是否购买？", this, &PlayerCell::buyEnergy);
        return;
    }
    sendLocked(msg::kArenaFight, m_playerId);
}

void PlayerCell::buyEnergy(bool ok) {
    if (ok) GameLayerManager::addLayer(GameEnergyLayer::create(), false);
}
