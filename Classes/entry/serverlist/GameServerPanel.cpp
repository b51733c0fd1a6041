/*
 * Builds one tile as a bordered panel with a state icon and two lines of text that meet at its
 * mid-height. The word and the icon of a state come from one table indexed by the state number.
 * The tile keeps its own copy of the server record, so server() does not depend on the caller's
 * object.
 */
#include "entry/serverlist/GameServerPanel.h"

#include <array>

#include "base/GameLabelTTF.h"
#include "common/Place.h"

namespace {
constexpr float kTextSize = 19.8f;
constexpr float kTextX = 40;
// Half of kHeight: the name stands on this line and the role hangs below it.
constexpr float kMiddle = 36;
constexpr engine::Color3B kRoleColor{255, 255, 0};
constexpr engine::Color3B kNoRoleColor{255, 0, 0};

struct StateLook {
    std::string_view word, icon;
};
// By state: maintenance, smooth, crowded, full.
constexpr std::array<StateLook, 4> kStates{{{"维护", "network_maintenance.png"},
                                            {"流畅", "network_good.png"},
                                            {"拥挤", "network_crowded.png"},
                                            {"爆满", "network_full.png"}}};

// Null for a number outside the table, such as -1 or 4; the callers turn that into an empty
// string, and init then adds no icon.
const StateLook* lookOf(int state) {
    if (state < 0 || state >= static_cast<int>(kStates.size())) return nullptr;
    return &kStates[static_cast<std::size_t>(state)];
}
}  // namespace

std::string_view GameServerPanel::stateWord(int state) {
    const StateLook* look = lookOf(state);
    return look ? look->word : std::string_view();
}

std::string_view GameServerPanel::stateIcon(int state) {
    const StateLook* look = lookOf(state);
    return look ? look->icon : std::string_view();
}

bool GameServerPanel::init(const ServerDto& server) {
    if (!UIPanelColor::initWithColorAndBorder(kBody, kWidth, kHeight, kBorder, 1)) return false;
    m_server = server;
    if (std::string_view icon = stateIcon(server.state); !icon.empty())
        place::sprite(this, icon, {.position = {20, kMiddle}});
    GameLabelTTF* name = GameLabelTTF::create(server.name, "Helvetica", kTextSize);
    name->setAnchorPoint({0, 0});
    name->setPosition(kTextX, kMiddle);
    addChild(name);
    bool hasRole = !server.playerName.empty();
    place::label(this, hasRole ? server.playerName : "无角色", kTextSize,
                 {.position = {kTextX, kMiddle}, .anchor = {0, 1}}, hasRole ? kRoleColor : kNoRoleColor);
    return true;
}
