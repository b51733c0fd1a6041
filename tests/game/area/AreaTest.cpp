// The world area screen: entering an area, paging it, the cities' plates and the own marker, the
// city panel's two layouts, its actions and the detail cache they drop from.
#include <gtest/gtest.h>

#include "base/GameEditBox.h"
#include "common/GameDialogConfirm.h"
#include "engine/input/TextInput.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "game/area/AreaTest.h"
#include "sandbox/Frame.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "world/area/GameAreaInfo.h"
#include "world/area/GameAreaLayer.h"

namespace game::test {
namespace {

// Drives the world area screen with scripted replies: `page` builds the cities of one map page,
// `info` the details of one city. A test opens the screen, taps a slot, presses something in the
// panel and compares the last request with the body expected. Tapped details go into the screen's
// cache, so counting detail requests tells a cached panel from a fetched one. The functions at the
// end take the way through the main screen instead, for the tour rows.
struct City {
    int slot;
    long long id;
    const char* name;
    int relation;
};

// `count` is the number of pages the area has, not of cities; the list's own length follows it.
Body page(const std::vector<City>& cities, int count = 3) {
    Body body;
    body.i32(count).i32(static_cast<int32_t>(cities.size()));
    for (const City& c : cities) body.i32(c.slot).i64(c.id).str(c.name).i32(c.relation);
    return body;
}

// The defaults describe an ally's city that cannot be attacked. Tests override fields by name, and
// C++ wants those names in the order declared here.
struct Info {
    const char* owner = "柳如烟";
    long long id = 20011;
    // In milliseconds, while the tests' `advance` takes seconds.
    int protectionMs = 0;
    bool ally = true, mail = true, self = false, challenge = true, escort = true, attack = false;
    std::vector<const char*> apprentices = {};
};

Body info(const Info& i) {
    Body body;
    body.str(i.owner)
        .i32(18)
        .str("烟雨江南")
        .str("江南名媛")
        .str("正气盟")
        .str("势不两立")
        .i32(i.protectionMs);
    // Each apprentice is an id and a name. The id is 1 for all, as the tests look only at names.
    body.i64(i.id).str("逍遥子").i32(static_cast<int32_t>(i.apprentices.size()));
    for (const char* a : i.apprentices) body.i64(1).str(a);
    // The six flags are told apart by position alone, so a swap would still compile and switch the
    // wrong buttons.
    return body.boolean(i.ally)
        .boolean(i.mail)
        .boolean(i.self)
        .boolean(i.challenge)
        .boolean(i.escort)
        .boolean(i.attack);
}

class Area : public PagedMapTest {
protected:
    GameAreaLayer* open(int area = kOwnArea) {
        screen = show(GameAreaLayer::create(area));
        return screen;
    }
    void tapSlot(int slot) { tapNode(*this, slotItem(screen->map(), slot)); }
    // Null when no panel is open. With several it gives the last one found, so a test that cares
    // about duplicates counts them itself.
    GameAreaInfo* panel() const {
        auto panels = findAll<GameAreaInfo>();
        return panels.empty() ? nullptr : panels.back();
    }
    void press(std::string_view caption) {
        tap(caption);
        advance(0.3);
    }

    GameAreaLayer* screen = nullptr;
};

// The enter reply's 0 and -4 and the page reply's count of 0 must all end up as 1. The screen asks
// with -2 for the player's own area, and once the reply names area 3 the page request carries 3.
TEST_F(Area, EntersTheAreaTheServerNamesAndShowsPagesOfAtLeastOne) {
    server.reply(msg::kAreaEnter, Body().i32(3).str("江南").i32(0).i32(-4).str(""));
    server.reply(msg::kAreaPage, page({{5, 10001, "萧萧", 2}}, 0));
    open(kOwnArea);
    EXPECT_EQ(server.lastRequest(msg::kAreaEnter), Body().i32(-2));
    EXPECT_EQ(server.lastRequest(msg::kAreaPage), Body().i32(3).i32(1));
    EXPECT_EQ(screen->areaId(), 3);
    EXPECT_EQ(screen->currentPage(), 1);
    EXPECT_EQ(screen->pageCount(), 1);
    EXPECT_TRUE(showsText("江南1号区域"));
    EXPECT_TRUE(showsText("1/1"));
}

TEST_F(Area, PlatesTakeTheRelationColourAndOnlyTheOwnCityJumps) {
    // Relation 4 gives green, and 42 still gets a colour, grey. Slot 17 lies outside the map and
    // yields neither plate nor item. Only the city with relation 2, in slot 5, brings a marker.
    server.reply(msg::kAreaPage, page({{1, 20011, "柳如烟", 4},
                                       {5, 10001, "萧萧", 2},
                                       {17, 20099, "无处", 6},
                                       {9, 20019, "独孤求败", 42}}));
    open(3);
    engine::Label* ally = labelShowing("柳如烟");
    ASSERT_NE(ally, nullptr);
    EXPECT_EQ(ally->color(), (engine::Color3B{0, 255, 0}));
    EXPECT_EQ(labelShowing("独孤求败")->color(), (engine::Color3B{200, 200, 200}));
    EXPECT_FALSE(showsText("无处")) << "a slot outside the map has no place";
    EXPECT_EQ(slotItem(screen->map(), 17), nullptr);
    EXPECT_EQ(childrenTagged(screen->map(), areamap::kMarkerTag), 1);
    engine::Node* marker = screen->map()->getChildByTag(areamap::kMarkerTag);
    EXPECT_NEAR(marker->positionX(), 489.5f, 0.01f);

    // Page 2 has no city of the player's, so no marker.
    server.reply(msg::kAreaPage, page({{3, 20033, "郭靖", 3}}));
    tapNode(*this, screen->pager()->getNextButton());
    EXPECT_EQ(server.lastRequest(msg::kAreaPage), Body().i32(3).i32(2));
    EXPECT_EQ(childrenTagged(screen->map(), areamap::kMarkerTag), 0);
    EXPECT_FALSE(showsText("柳如烟"));
    EXPECT_TRUE(showsText("郭靖"));
    // Back to page 1 fetches it anew.
    std::size_t pages = sent(msg::kAreaPage);
    // Pages are not cached as city details are, so going back costs one more request.
    tapNode(*this, screen->pager()->getPreviousButton());
    EXPECT_EQ(sent(msg::kAreaPage), pages + 1);
}

TEST_F(Area, DetailsAreFetchedOnceUntilAnActionDropsThem) {
    server.reply(msg::kAreaPage, page({{1, 20011, "柳如烟", 4}}));
    open(3);
    // Answers every time, because the details are asked for twice below.
    server.replyAlways(msg::kAreaCityInfo, info({}));
    tapSlot(1);
    // Area 3, page 1, slot 1.
    EXPECT_EQ(server.lastRequest(msg::kAreaCityInfo), Body().i32(3).i32(1).i32(1));
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(showsText("(18)"));
    // A point 30 units in from the frame's far corner, where the panel is closed.
    tap(panel()->frame()->convertToWorldSpace({WorldInfoPanel::kWidth - 30, WorldInfoPanel::kHeight - 30}));
    advance(0.3);
    ASSERT_EQ(panel(), nullptr);

    tapSlot(1);
    EXPECT_EQ(sent(msg::kAreaCityInfo), 1u) << "the second tap uses the cached details";
    press("挑战");
    EXPECT_EQ(server.lastRequest(msg::kAreaChallenge), Body().i64(20011));
    EXPECT_EQ(panel(), nullptr);
    tapSlot(1);
    EXPECT_EQ(sent(msg::kAreaCityInfo), 2u) << "after an action the details are fetched again";

    // Shown again, the screen draws its page without asking and forgets the details.
    std::size_t pages = sent(msg::kAreaPage);
    // Takes off the panel opened by the last tap, so that the area screen itself is covered and
    // shown again.
    GameLayerManager::removeToplayer(false);
    coverAndUncover(false, 0.2);
    EXPECT_EQ(sent(msg::kAreaPage), pages);
    EXPECT_EQ(sent(msg::kAreaEnter), 1u);
    EXPECT_TRUE(screen->cityInfoCache().empty());
    EXPECT_TRUE(showsText("柳如烟"));
}

TEST_F(Area, LateDetailsAreFiledUnderTheCityTappedAndOpenNoPanelOverAnother) {
    server.reply(msg::kAreaPage, page({{1, 20011, "柳如烟", 4}, {2, 20012, "段誉", 4}}));
    open(3);
    // The first tap's answer takes 25 seconds and the second's comes at once. The clock stands at
    // 21 for the second tap and passes 25 during the next 6, so the late details arrive while the
    // other city's panel is open.
    server.replyAfter(msg::kAreaCityInfo, 25, sandbox::frame(msg::kAreaCityInfo, info({})));
    server.reply(msg::kAreaCityInfo, info({.owner = "段誉", .id = 20012}));
    tapSlot(1);
    advance(21);  // past the lock: the player taps the next city
    tapSlot(2);
    advance(6);
    ASSERT_EQ(findAll<GameAreaInfo>().size(), 1u) << "one panel, of the city last tapped";
    // The details carry no slot, so it has to come from the tap that asked. Filing by the latest
    // tap would put 20011 under slot 2.
    std::vector<std::pair<int, int64_t>> filed;
    for (const CityInfoDto& c : screen->cityInfoCache()) filed.emplace_back(c.slot, c.playerId);
    EXPECT_EQ(filed, (std::vector<std::pair<int, int64_t>>{{1, 20011}, {2, 20012}}));
    press("挑战");
    EXPECT_EQ(server.lastRequest(msg::kAreaChallenge), Body().i64(20012));
    // Counted after the challenge, which shows that an action on 段誉 leaves the other city's
    // details in the cache.
    std::size_t asked = sent(msg::kAreaCityInfo);
    tapSlot(1);
    EXPECT_EQ(sent(msg::kAreaCityInfo), asked) << "the first city's late details were kept for it";
    ASSERT_NE(panel(), nullptr);
}

TEST_F(Area, AnAllyWithSeveralApprenticesGetsOneWideLine) {
    server.reply(msg::kAreaPage, page({{1, 20011, "柳如烟", 4}, {2, 20012, "段誉", 4}}));
    open(3);
    server.reply(msg::kAreaCityInfo, info({.apprentices = {"阿朱"}}));
    tapSlot(1);
    EXPECT_TRUE(showsText("当前徒弟:"));
    EXPECT_TRUE(showsText("阿朱"));
    EXPECT_TRUE(showsText("写信") && showsText("挑战") && showsText("运镖"));
    GameLayerManager::removeToplayer(false);
    advance(0.2);

    server.reply(msg::kAreaCityInfo, info({.id = 20012, .apprentices = {"阿朱", "阿紫"}}));
    tapSlot(2);
    // The line below contains these words, so this holds only because `showsText` compares whole
    // texts. One apprentice gets a caption and a separate name; two share one line, names joined
    // by a comma and the colour tags part of the text.
    EXPECT_FALSE(showsText("当前徒弟:"));
    EXPECT_TRUE(showsText("<font color='#DCDC96'>当前徒弟: </font>阿朱,阿紫"));
}

TEST_F(Area, TheOwnCityOffersOnlyASignatureThatDropsItsDetails) {
    server.reply(msg::kAreaPage, page({{5, 10001, "萧萧", 2}}));
    open(3);
    // The challenge flag keeps its default of true here, so it is `self` that hides 挑战.
    server.reply(msg::kAreaCityInfo, info({.owner = "萧萧", .id = 10001, .self = true}));
    tapSlot(5);
    EXPECT_FALSE(showsText("挑战"));
    ASSERT_EQ(screen->cityInfoCache().size(), 1u);
    press("签名");
    ASSERT_EQ(findAll<GameDialogConfirm>().size(), 1u);
    GameDialogConfirm* box = findAll<GameDialogConfirm>().front();
    engine::Size size = box->editBox()->contentSize();
    // The box must have the focus before text is inserted, since `TextInput` is shared and is not
    // told which box is meant.
    tap(box->editBox()->convertToWorldSpace({size.width / 2, size.height / 2}));
    engine::TextInput::instance().insertText("侠之大者");
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kAreaSign), Body().str("侠之大者"));
    EXPECT_TRUE(showsText("签名成功!"));
    EXPECT_TRUE(screen->cityInfoCache().empty());
}

TEST_F(Area, AttackWaitsForProtectionAndAsksForHpOrEnergyFirst) {
    server.reply(msg::kAreaPage, page({{4, 20014, "血刀老祖", 6}}));
    open(3);
    // 2500 ms of protection keep the button disabled although the server allows the attack; after
    // 3 seconds it is enabled and the panel shows 无.
    server.replyAlways(
        msg::kAreaCityInfo,
        info({.owner = "血刀老祖", .id = 20014, .protectionMs = 2500, .ally = false, .attack = true}));
    tapSlot(4);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(showsText("势不两立"));
    EXPECT_FALSE(panel()->attackButton()->isEnabled());
    advance(3.0);
    EXPECT_TRUE(panel()->attackButton()->isEnabled());
    EXPECT_TRUE(showsText("无"));

    // The button is looked up through `panel()` on each press, so no pointer is kept between
    // tries.
    expectFightGate([this] { tapNode(*this, panel()->attackButton()); }, msg::kAreaAttack);
    ASSERT_NE(panel(), nullptr) << "the panel stays for another try";
    // With these values the gate lets the attack through; the request then goes out and, unlike
    // before, the panel closes.
    player().m_hpPack = 101;
    player().m_energy = 10;
    tapNode(*this, panel()->attackButton());
    EXPECT_EQ(server.lastRequest(msg::kAreaAttack), Body().i64(20014).i32(0));
    EXPECT_EQ(panel(), nullptr);
}

// With no protection time left the flag alone decides: the button is enabled at once for the first
// city and stays disabled for the second.
TEST_F(Area, AnUnprotectedRivalCanBeAttackedAtOnceUnlessTheServerSaysNo) {
    server.reply(msg::kAreaPage, page({{4, 20014, "血刀老祖", 6}, {2, 20012, "铁手无情", 6}}));
    open(3);
    server.reply(msg::kAreaCityInfo, info({.id = 20014, .ally = false, .attack = true}));
    tapSlot(4);
    EXPECT_TRUE(panel()->attackButton()->isEnabled());
    GameLayerManager::removeToplayer(false);
    advance(0.2);
    server.reply(msg::kAreaCityInfo, info({.id = 20012, .ally = false, .attack = false}));
    tapSlot(2);
    EXPECT_FALSE(panel()->attackButton()->isEnabled());
}

// The area from the main screen's 江湖 strip, and a city's panel on it.
void openArea(GameTest& t) {
    GameMenuLayer* hud = GameMainLayer::existing() ? GameMainLayer::existing()->menuLayer() : nullptr;
    // The strip's button is pressed only when 区域 is not showing yet, and skipped when there is no
    // main screen.
    if (!t.labelShowing("区域") && hud) tapNode(t, hud->mainButton(hud::kJiangHuButton));
    t.advance(0.6);
    t.tap("区域");
    t.advance(1.0);
}

void openCity(GameTest& t, int slot) {
    openArea(t);
    // Looping over what is found lets a missing screen or an empty slot pass without a tap or a
    // crash.
    for (GameAreaLayer* area : t.findAll<GameAreaLayer>()) {
        if (GameMenuItemRect* item = slotItemOn(area->map(), slot)) tapNode(t, item);
    }
    t.advance(0.5);
}

const TourRow areaRow{{"world area", openArea, closeToTown, enterMainScreen}};
// No page is scripted for these rows, so slots 1 and 9 depend on the cities the sandbox itself
// sends.
const TourRow allyRow{
    {"world area ally city", [](GameTest& t) { openCity(t, 1); }, closeToTown, enterMainScreen}};
const TourRow rivalRow{
    {"world area rival city", [](GameTest& t) { openCity(t, 9); }, closeToTown, enterMainScreen}};

}  // namespace
}  // namespace game::test
