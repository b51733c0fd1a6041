// The mines: the field entered under its own lock, holders' plates and the own marker, every slot
// tappable, the panel's two layouts and the holding running out, and what each action fetches.
#include <gtest/gtest.h>

#include "entry/main/GameMainLayer.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "game/area/AreaTest.h"
#include "sandbox/Frame.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "world/forest/GameForestInfo.h"
#include "world/forest/GameForestLayer.h"

namespace game::test {
namespace {

// The code queues sandbox replies, opens the mines screen, taps mines and panel buttons, then
// compares the requests sent and the nodes drawn. minesPage and mine build the bodies for the page
// and for one mine's details. A reply has to be queued before the open or tap that asks for it.
// Tests look the panel and its buttons up again after each step, because panels close and buttons
// hide between steps. The two tour rows at the end reuse the same taps outside the fixture.
struct Holder {
    int slot;
    long long id;
    const char* name;
};

// count is written as given and does not follow the list: minesPage({}) writes 4, then 0 holders.
// The second number must equal the records that follow, so it is taken from the vector.
Body minesPage(const std::vector<Holder>& holders, int count = 4) {
    Body body;
    body.i32(count).i32(static_cast<int32_t>(holders.size()));
    for (const Holder& h : holders) body.i32(h.slot).i64(h.id).str(h.name).i32(1);
    return body;
}

// The three flags are easy to swap. The tests pair own=true with occupy=false for a held mine that
// offers 放弃, and the reverse for one that offers 占有. The fixed 1800 is the yield the panel shows.
Body mine(const char* owner, int remainMs, bool own, bool occupy, bool anonymous) {
    return Body().str(owner).i32(1800).i32(remainMs).boolean(own).boolean(occupy).boolean(anonymous);
}

class Forest : public PagedMapTest {
protected:
    // Has to run before tapMine or any use of screen, which stays null until then.
    GameForestLayer* open() {
        screen = show(GameForestLayer::create());
        return screen;
    }
    // The tag is passed because slotItem looks under areamap::kMenuTag by default.
    void tapMine(int slot) { tapNode(*this, slotItem(screen->map(), slot, GameForestLayer::kMenuTag)); }
    // Null means no panel is open, which is how the tests check that an action closed it.
    GameForestInfo* panel() const {
        auto panels = findAll<GameForestInfo>();
        return panels.empty() ? nullptr : panels.back();
    }
    // A hidden button counts as absent, so a null result says the player can't see the caption,
    // even if the button still exists in the tree.
    UIButtonObject* button(std::string_view caption) const {
        for (UIButtonObject* b : findAll<UIButtonObject>()) {
            if (b->getButtonLabelText() == caption && b->isVisibleOnScreen()) return b;
        }
        return nullptr;
    }

    // Not owned here: show() puts the screen under host, which TearDown releases.
    GameForestLayer* screen = nullptr;
};

TEST_F(Forest, AsksForTheFieldAndDrawsHoldersWithTheOwnMarker) {
    // Id 10001 is the player's own from SetUp, which earns the marker. Slot 0 lies outside
    // 1..kSlotCount, so its holder gets no plate: three records, two plates.
    server.reply(msg::kForestPage, minesPage({{1, 20071, "金钱豹"}, {2, 10001, "萧萧"}, {0, 1, "无处"}}));
    open();
    EXPECT_EQ(server.lastRequest(msg::kAreaEnter), Body().i32(-1));
    EXPECT_EQ(server.lastRequest(msg::kForestPage), Body().i32(900).i32(1));
    EXPECT_TRUE(showsText("黑石1号矿产"));
    engine::Label* plate = labelShowing("金钱豹");
    ASSERT_NE(plate, nullptr);
    EXPECT_FLOAT_EQ(plate->positionY(), 684.5f - 20);
    EXPECT_FALSE(showsText("无处"));
    EXPECT_EQ(childrenTagged(screen->map(), areamap::kMarkerTag), 1);
    EXPECT_EQ(childrenTagged(screen->map(), GameForestLayer::kPlateTag), 2);
    // Mines without a holder need a touch item too, since tapping one is how it gets taken.
    for (int slot = 1; slot <= GameForestLayer::kSlotCount; ++slot)
        EXPECT_NE(slotItem(screen->map(), slot, GameForestLayer::kMenuTag), nullptr);
}

TEST_F(Forest, LateDetailsAreFiledUnderTheMineTapped) {
    server.reply(msg::kForestPage, minesPage({{1, 20071, "金钱豹"}, {2, 20072, "铁面判官"}}));
    open();
    // The first answer is held for 25 seconds. Mine 2 is tapped after 21 and answered at once, so
    // the answers arrive in reverse order, and advance(6) passes the moment the late one lands.
    server.replyAfter(msg::kForestInfo, 25,
                      sandbox::frame(msg::kForestInfo, mine("金钱豹", 0, false, true, false)));
    server.reply(msg::kForestInfo, mine("铁面判官", 0, false, true, false));
    tapMine(1);
    advance(21);  // past the lock: the player taps the next mine
    tapMine(2);
    advance(6);
    ASSERT_EQ(findAll<GameForestInfo>().size(), 1u) << "one panel, of the mine last tapped";
    std::vector<std::pair<int, std::string>> filed;
    for (const AreaForestDto& m : screen->mineInfoCache()) filed.emplace_back(m.slot, m.ownerName);
    // Each answer must keep the slot it was asked for: filing by the last tap would put 金钱豹 under
    // mine 2.
    EXPECT_EQ(filed, (std::vector<std::pair<int, std::string>>{{1, "金钱豹"}, {2, "铁面判官"}}));
}

TEST_F(Forest, AnErrorToTheFirstRequestReleasesTheScreenAtOnce) {
    server.reply(msg::kAreaEnter, sandbox::Frame{msg::kAreaEnter, Body().str("矿场尚未开放"), 1});
    open();
    // -1 means no lock is held, so the player need not wait for a timeout.
    EXPECT_EQ(session().lockId(), -1);
    EXPECT_EQ(sent(msg::kForestPage), 0u);
}

TEST_F(Forest, AnEmptyMineIsTakenAfterTheGateAndFetchedAgainWhenShownNext) {
    server.reply(msg::kForestPage, minesPage({}));
    open();
    server.reply(msg::kForestInfo, mine("", 0, false, true, false));
    tapMine(9);
    EXPECT_EQ(server.lastRequest(msg::kForestInfo), Body().i32(900).i32(1).i32(9));
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(showsText("1800铜钱/每10分钟"));
    EXPECT_TRUE(showsText("无"));
    ASSERT_NE(button("占有"), nullptr);

    // The button is looked up inside the lambda because the gate runs it twice, once per shortage.
    // Both runs must leave the panel open.
    expectFightGate([this] { tapNode(*this, button("占有")); }, msg::kForestOccupy);
    ASSERT_NE(panel(), nullptr);

    // The gate leaves energy at 9 and the HP pack at 101. Only energy needs restoring, as 101
    // already passes the HP check.
    player().m_energy = 80;
    std::size_t pages = sent(msg::kForestPage);
    tapNode(*this, button("占有"));
    EXPECT_EQ(server.lastRequest(msg::kForestOccupy), Body().i32(1).i32(9));
    EXPECT_TRUE(showsText("攻击完成"));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(sent(msg::kForestPage), pages) << "the page waits until the fight is over";
    coverAndUncover(false, 0.2);
    EXPECT_EQ(sent(msg::kForestPage), pages + 1);
    tapMine(9);
    // One fetch from the first tap and one from this; kept details would have left the count at 1.
    EXPECT_EQ(sent(msg::kForestInfo), 2u) << "the taken mine's details were dropped";
}

TEST_F(Forest, TheOwnMineTurnsToTakingWhenItsHoldingRunsOut) {
    server.reply(msg::kForestPage, minesPage({{2, 10001, "萧萧"}}));
    open();
    // 2500 ms of holding is left, so the advance of 3.0 seconds below runs past its end with the
    // panel open.
    server.reply(msg::kForestInfo, mine("萧萧", 2500, true, false, false));
    tapMine(2);
    ASSERT_NE(button("放弃"), nullptr);
    // The last flag of mine() decides this: false here disables the button, while the next test
    // passes true and can press it.
    EXPECT_FALSE(button("匿名占领")->isEnabled());
    EXPECT_EQ(button("占有"), nullptr);
    advance(3.0);
    EXPECT_EQ(button("放弃"), nullptr);
    ASSERT_NE(button("占有"), nullptr);
    EXPECT_TRUE(button("占有")->isEnabled());
    EXPECT_FALSE(panel()->isMine());

    // Kept details whose holding ran out while the panel was closed open on taking at once.
    GameLayerManager::removeToplayer(false);
    advance(0.2);
    tapMine(2);
    // Still the single fetch from the first tap, so the panel opened from kept details.
    EXPECT_EQ(sent(msg::kForestInfo), 1u);
    ASSERT_NE(button("占有"), nullptr);
    EXPECT_TRUE(button("占有")->isEnabled());
    EXPECT_EQ(button("放弃"), nullptr);
}

TEST_F(Forest, GivingUpRefetchesThePageOnTheAnswerAndAnonymityShowsNothing) {
    server.reply(msg::kForestPage, minesPage({{2, 10001, "萧萧"}}));
    open();
    server.replyAlways(msg::kForestInfo, mine("萧萧", 600000, true, false, true));
    tapMine(2);
    std::size_t pages = sent(msg::kForestPage);
    tapNode(*this, button("匿名占领"));
    EXPECT_EQ(server.lastRequest(msg::kForestAnonymous), Body().i32(1).i32(2));
    // Going anonymous leaves the page as it was; only giving up asks for it again.
    EXPECT_EQ(sent(msg::kForestPage), pages);
    tapMine(2);
    // Set before 放弃 is tapped, because the answer to giving up triggers the refetch. The empty
    // page then removes the plate.
    server.replyAlways(msg::kForestPage, minesPage({}));
    tapNode(*this, button("放弃"));
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kForestGiveUp), Body().i32(1).i32(2));
    EXPECT_TRUE(showsText("已放弃"));
    EXPECT_EQ(sent(msg::kForestPage), pages + 1);
    EXPECT_EQ(childrenTagged(screen->map(), GameForestLayer::kPlateTag), 0);
    EXPECT_FALSE(showsText("萧萧"));
}

// A scene link asks for feature 12, whose grant puts the mines in the body; the sample server
// grants another feature, so the tour puts them there as the grant would.
void openMines(GameTest& t) {
    // Without a main screen there is no body to fill, and the tour step only waits.
    if (GameMainLayer* main = GameMainLayer::existing()) main->replaceBodyLayer(GameForestLayer::create());
    t.advance(1.0);
}

const TourRow minesRow{{"mines", openMines, closeToTown, enterMainScreen}};
// The player's own mine is tapped only on the mines themselves: a message box over them (a
// refused entry or page) would take the tap meant for the mine and be put away by it.
const TourRow ownMineRow{{"mines own mine",
                          [](GameTest& t) {
                              openMines(t);
                              if (GameLayerManager::getTopLayer() != GameMainLayer::existing()) return;
                              for (GameForestLayer* f : t.findAll<GameForestLayer>())
                                  tapNode(t, slotItemOn(f->map(), 6, GameForestLayer::kMenuTag));
                              t.advance(0.5);
                          },
                          closeToTown, enterMainScreen}};

}  // namespace
}  // namespace game::test
