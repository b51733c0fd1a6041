// One server in the list: a dark tile with its state icon, its name and the player's role there.
#pragma once

#include <string_view>

#include "entry/cover/ServerDto.h"
#include "ui/UIPanelColor.h"

class GameServerPanel : public UIPanelColor {
public:
    static constexpr int kTag = 1784;
    static constexpr float kWidth = 140;
    static constexpr float kHeight = 72;
    static constexpr engine::Color4B kBody{28, 28, 28, 255};
    static constexpr engine::Color4B kPressedBody{220, 220, 150, 255};
    static constexpr engine::Color4B kBorder{255, 255, 255, 125};

    static GameServerPanel* create(const ServerDto& server) {
        return engine::create<GameServerPanel>(server);
    }
    using UIPanelColor::init;
    bool init(const ServerDto& server);

    const ServerDto& server() const { return m_server; }

    // The word and icon frame of a server state; empty for a state the list does not know.
    static std::string_view stateWord(int state);
    static std::string_view stateIcon(int state);

private:
    ServerDto m_server;
};
