// The logged-in player. The login reply and the refresh reply fill it field by field; other
// screens update single fields.
#pragma once

#include <string>

struct LoginUserData {
    long long m_userId = 0;
    std::string m_nickName;
    int m_roleModelId = 0;  // 1322, 1323, 1325 or 1327; selects head and meditation pictures
    int m_level = 0;
    int m_vipLevel = 0;
    int m_gold = 0;  // 元宝
    int m_coin = 0;  // 铜钱
    int m_coinLimit = 0;
    int m_energy = 0;  // 精力
    int m_energyMax = 0;
    int m_hpPack = 0;  // 血量包 points
    int m_spareInt1 = 0;
    int m_reputation = 0;  // 声望
    std::string m_spareText1;
    int m_forceId = 0;  // the player's force (势力); below 1: none chosen yet
    std::string m_forceName;
    int m_areaId = 0;  // the player's own world area
    std::string m_spareText2;
    int m_cultivation = 0;  // 修为
    std::string m_headImage;
    int m_legionId = 0;       // above 0: member of that legion
    bool m_examOpen = false;  // the imperial exam can be entered
    std::string m_guideStep;  // newbie-guide step as decimal text
    int m_rechargeTotal = 0;
    int m_rechargeMonth = 0;
    int m_trumpet = 0;  // 喇叭
    std::string m_spareText3;
    int m_skipFightVip = 0;     // VIP level from which a battle replay may be skipped
    int m_membershipLevel = 0;  // the publisher's paid membership; below 1: none
    int m_renameCost = 0;       // yuanbao
};
