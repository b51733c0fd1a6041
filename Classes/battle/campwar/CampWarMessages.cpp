/*
 * Holds the battlefield's geometry and direction rules, and the readers that fill the reply
 * records. Roads run from 1 to 6 and sites from 1 to 3, and the meaning of left and right depends
 * on which pair a road belongs to. Each reader takes its fields in the order they are sent, so the
 * order of its statements is the format and must not change.
 */
#include "battle/campwar/CampWarMessages.h"

#include "base/CountedList.h"

namespace campwar {

// clang-format off
const std::array<engine::Vec2, kSitePoints>& initCampWarRoadPoints() {
    static const std::array<engine::Vec2, kSitePoints> points = {{
        {680, 560}, {480, 600}, {270, 580},  // road 1
        {640, 500}, {480, 500}, {300, 500},  // road 2
        {240, 440}, {310, 340}, {390, 240},  // road 3
        {130, 400}, {170, 280}, {370, 160},  // road 4
        {550, 240}, {640, 340}, {700, 440},  // road 5
        {590, 160}, {760, 280}, {810, 400},  // road 6
    }};
    return points;
}
// clang-format on

bool validRoad(int road) {
    return road >= 1 && road <= kRoads;
}

bool validSite(int site) {
    return site >= 1 && site <= kSites;
}

// Both numbers count from 1: road 2, site 3 gives index 1 x 3 + 2 = 5, the point (300, 500).
engine::Vec2 sitePoint(int road, int site) {
    if (!validRoad(road) || !validSite(site)) return {0, 0};
    return initCampWarRoadPoints()[(road - 1) * kSites + (site - 1)];
}

// Roads 1 and 2 are numbered from the "bq" end, so walking right means coming from the next site;
// the other roads run the other way round.
int startSite(int road, int site, bool facesRight) {
    // Road 1, site 2, facing right comes from site 3. Road 3, site 1, facing right would come from
    // site 0, which fails the check, so the figure starts on site 1 itself.
    bool firstPair = road == 1 || road == 2;
    int from = (firstPair == facesRight) ? site + 1 : site - 1;
    return validSite(from) ? from : site;
}

bool isAttacker(int road, bool facesRight) {
    bool firstPair = road == 1 || road == 2;
    return firstPair ? !facesRight : facesRight;
}

// Writes target only when it returns true. A figure marches only from the end site it faces: on
// road 3, site 3 facing right leads to kCampXc, while site 3 facing left returns false, as does
// the middle site of any road.
bool marchTarget(int road, int site, bool facesRight, engine::Vec2& target) {
    bool left = !facesRight;
    if (road == 1 || road == 2) {
        if (site == 3 && left) return (target = kCampNq), true;
        if (site == 1 && !left) return (target = kCampBq), true;
    } else if (road == 3 || road == 4) {
        if (site == 1 && left) return (target = kCampNq), true;
        if (site == 3 && !left) return (target = kCampXc), true;
    } else if (road == 5 || road == 6) {
        if (site == 1 && left) return (target = kCampXc), true;
        if (site == 3 && !left) return (target = kCampBq), true;
    }
    return false;
}

}  // namespace campwar

void readForceFigureRecord(ForceFigureRecord& figure, InputMessage* message) {
    figure.playerId = message->getInt64();
    figure.name = message->getUTF8String();
    // Sent as 32 bits but kept as a short.
    figure.level = static_cast<short>(message->getInt32());
    figure.site = message->getInt32();
    figure.facesRight = message->getbool();
    figure.fighting = message->getbool();
    figure.modelPath = message->getUTF8String();
    figure.moved = message->getbool();
}

void readCampWarIntro(CampWarIntro& intro, InputMessage* message) {
    intro.text = message->getUTF8String();
    intro.startMillis = message->getInt64();
    intro.mayJoin = message->getbool();
}

void readHeroRankDto(HeroRankDto& row, InputMessage* message) {
    row.name = message->getUTF8String();
    row.kills = message->getInt32();
    row.gold = message->getInt32();
}

void readHeroRanking(HeroRanking& ranking, InputMessage* message) {
    // Starts from an empty record, so nothing of an earlier ranking stays in a reused one.
    ranking = HeroRanking{};
    readCountedList(ranking.rows, message, readHeroRankDto);
    // These two fields follow the list, so all the rows must have been consumed before they are
    // read.
    ranking.claimable = message->getbool();
    ranking.ownLine = message->getUTF8String();
}

void readPlayerListDto(PlayerListDto& row, InputMessage* message) {
    row.name = message->getUTF8String();
    row.level = message->getInt32();
}
