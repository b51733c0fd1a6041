// The four starting roles a new player picks from.
#pragma once

#include <array>
#include <string_view>

struct StartingRole {
    int picture;  // "new/role_%d.png"
    std::string_view name;
    std::string_view feature;  // 特点
    std::string_view special;  // 绝招
    int roleId;                // becomes the player's role model
    int animationId;           // "fight/npc/%d.xml", animation "%d_gongji"
};

// By selection 1..4.
inline constexpr std::array<StartingRole, 4> kStartingRoles{{
    {0, "[鞭手]莫轩寒", "擅长闪避", "追魂鞭法\n           攻击单个", 1327, 11201},
    {1, "[剑客]上官岚", "擅长暴击", "地绝剑法\n           攻击一列", 1325, 12101},
    {2, "[刺客]萧熏瑶", "擅长暴击\n           攻击一列", "无", 1322, 15201},
    {3, "[刀手]习雪祺", "擅长暴击", "摧心刀法\n           攻击单个", 1323, 13106},
}};

// The role of a selection, which always lies in 1..4.
inline const StartingRole& startingRole(int index) {
    return kStartingRoles[static_cast<std::size_t>((index - 1) & 3)];
}
