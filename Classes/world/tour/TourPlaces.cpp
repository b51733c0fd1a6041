// The places a journey can lead to: the thousands digit of an id is its star grade (four places
// of one star, three of two, two of three, one of four and the single five-star isle).
#include <array>

#include "world/tour/GameTourLayer.h"

namespace {

struct TourPlace {
    int id;
    const char* picture;
    const char* description;
};

constexpr std::array<TourPlace, 11> kPlaces = {{
    {1001, "xihu-s.png", "西湖烟雨，画舫往来，常有文人墨客在此吟诗对弈。"},
    {1002, "taihu-s.png", "太湖水阔，渔舟出没于芦苇之间，水寨豪杰多在此聚首。"},
    {1003, "luoyang-s.png", "洛阳城牡丹盛开，商旅云集，江湖消息在茶肆间流传。"},
    {1004, "yangzhou-s.png", "扬州二十四桥明月夜，盐商富甲一方，镖局往来不绝。"},
    {2001, "emei-s.png", "峨眉金顶云海翻涌，女侠们在万佛阁前切磋剑法。"},
    {2002, "wudang-s.png", "武当山紫霄宫钟声悠远，道长们在松下推演太极。"},
    {2003, "shaolin-s.png", "少室山古刹森森，藏经阁中据说藏有失传的武学秘籍。"},
    {3001, "huashan-s.png", "华山自古一条路，险峰之上曾有五绝论剑。"},
    {3002, "taishan-s.png", "泰山十八盘直上南天门，登顶可观日出东海。"},
    {4001, "kunlun-s.png", "昆仑山终年积雪，传说雪线之上生有千年雪莲。"},
    {5001, "penglai.png", ""},
}};

const TourPlace* find(int placeId) {
    for (const TourPlace& place : kPlaces) {
        if (place.id == placeId) return &place;
    }
    return nullptr;
}

}  // namespace

std::string GameTourLayer::getTourImageFromId(int placeId) {
    const TourPlace* place = find(placeId);
    return place ? place->picture : "";
}

std::string GameTourLayer::getTourInfoFromId(int placeId) {
    const TourPlace* place = find(placeId);
    return place ? place->description : "";
}
