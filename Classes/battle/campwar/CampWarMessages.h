// The camp war's conversation with the server: message ids, the road table of the battlefield,
// and the replies of its panels and of a turn as plain records with one reader each.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "engine/core/Geometry.h"

namespace msg {
constexpr int kCampWarOpen = 130001;        // {} -> CampWarIntro
constexpr int kCampWarEnter = 130002;       // {} -> int64 ms until the start
constexpr int kCampWarLottery = 130003;     // {} -> int32 flags, int32 gold price of a draw
constexpr int kCampWarDraw = 130004;        // {int32 kind: 0 flag, 1 gold} -> reward block
constexpr int kCampWarRanking = 130005;     // {} -> HeroRanking
constexpr int kCampWarRankReward = 130006;  // {} -> int32 gold
constexpr int kCampWarComrades = 130007;    // {int32 force id}, no lock -> n PlayerListDto
constexpr int kCampWarLeave = 130008;       // {} -> empty
constexpr int kCampWarTurn = 130009;        // {} -> the turn report
constexpr int kCampWarDuelDone = 130010;    // {turn, road, attacker, defender, result, site, report}
}  // namespace msg

namespace campwar {
constexpr int kRoads = 6;
constexpr int kSites = 3;
constexpr std::size_t kSitePoints = std::size_t{kRoads} * kSites;
// The map is laid out on a 960 x 640 design.
constexpr engine::Size kMapSize{960, 640};
// The site positions on the map, index (road - 1) x 3 + (site - 1).
const std::array<engine::Vec2, kSitePoints>& initCampWarRoadPoints();
// The camps' gathering points.
constexpr engine::Vec2 kCampNq{200, 500};
constexpr engine::Vec2 kCampBq{760, 500};
constexpr engine::Vec2 kCampXc{480, 160};

bool validRoad(int road);
bool validSite(int site);
// The site's point; (0, 0) outside the table.
engine::Vec2 sitePoint(int road, int site);
// Where a figure that walked this turn comes from: the neighbouring site it left, or its own site
// when that neighbour would lie outside the road.
int startSite(int road, int site, bool facesRight);
// A figure facing left attacks on roads 1 and 2 and defends on roads 3 to 6.
bool isAttacker(int road, bool facesRight);
// The camp a figure at the end of its road marches into, or false when it stays.
bool marchTarget(int road, int site, bool facesRight, engine::Vec2& target);
}  // namespace campwar

// One figure of a turn report.
struct ForceFigureRecord {
    long long playerId = 0;
    std::string name;
    short level = 0;
    int site = 0;
    bool facesRight = false;
    bool fighting = false;
    std::string modelPath;
    bool moved = false;
};
void readForceFigureRecord(ForceFigureRecord& figure, InputMessage* message);

struct CampWarIntro {
    std::string text;  // mark-up
    long long startMillis = 0;
    bool mayJoin = false;
};
void readCampWarIntro(CampWarIntro& intro, InputMessage* message);

struct HeroRankDto {
    std::string name;
    int kills = 0;
    int gold = 0;
};
void readHeroRankDto(HeroRankDto& row, InputMessage* message);

struct HeroRanking {
    std::vector<HeroRankDto> rows;
    bool claimable = false;
    std::string ownLine;  // mark-up
};
void readHeroRanking(HeroRanking& ranking, InputMessage* message);

struct PlayerListDto {
    std::string name;
    int level = 0;
};
void readPlayerListDto(PlayerListDto& row, InputMessage* message);
