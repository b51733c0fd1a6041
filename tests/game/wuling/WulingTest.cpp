// The martial world: forces enabled and badged from the server's list, the prestige check, the
// challenge's animation and its single start, and a refused map handing the world back.
#include <gtest/gtest.h>

#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "game/area/AreaTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "world/town/GameTownLayer.h"
#include "world/wuling/GameWulingLayer.h"

namespace game::test {
namespace {

struct Force {
    int id, state, prestige;
};

// The count comes first, then three numbers for each force in the order the struct declares them.
Body forces(const std::vector<Force>& list) {
    Body body;
    body.i32(static_cast<int32_t>(list.size()));
    for (const Force& f : list) body.i32(f.id).i32(f.state).i32(f.prestige);
    return body;
}

class Wuling : public PagedMapTest {
protected:
    GameWulingLayer* open() {
        screen = show(GameWulingLayer::create());
        return screen;
    }
    void tapForce(int id) { tapNode(*this, screen->forceItem(id)); }
    int swords() const { return childrenTagged(screen->map(), GameWulingLayer::kSwordTag); }

    GameWulingLayer* screen = nullptr;
};

TEST_F(Wuling, ListedForcesOpenAndCarryTheirBadges) {
    // States 1 and 2 bring a badge and 0 brings none, though force 3 opens all the same. Forces 14
    // and 42 add no badge either, so five entries give two.
    server.reply(msg::kWulingForces, forces({{1, 1, 0}, {2, 2, 0}, {3, 0, 0}, {14, 2, 0}, {42, 1, 0}}));
    open();
    EXPECT_EQ(server.lastRequest(msg::kWulingForces), Body());
    EXPECT_EQ(screen->forceItem(14), nullptr);
    for (int id : {1, 2, 3}) EXPECT_TRUE(screen->forceItem(id)->isEnabled()) << "force " << id;
    for (int id : {4, 18, 19}) EXPECT_FALSE(screen->forceItem(id)->isEnabled()) << "force " << id;
    EXPECT_EQ(childrenTagged(screen->map(), GameWulingLayer::kBadgeTag), 2);

    std::size_t asked = sent(msg::kWulingForces);
    coverAndUncover();
    EXPECT_EQ(sent(msg::kWulingForces), asked + 1) << "every showing asks again";
}

TEST_F(Wuling, TooLittlePrestigeStartsNothing) {
    // One point below the 300 that force 4 asks for. The next test has exactly 300 and may start,
    // so the limit itself is enough.
    player().m_reputation = 299;
    server.reply(msg::kWulingForces, forces({{4, 2, 300}}));
    open();
    tapForce(4);
    EXPECT_TRUE(showsText("声望值不够挑战该势力<br>需要达到300声望"));
    EXPECT_FALSE(screen->challengeStarted());
    EXPECT_EQ(swords(), 0);
}

TEST_F(Wuling, AChallengeStartsOnceAndARefusedMapHandsTheWorldBack) {
    player().m_reputation = 300;
    server.reply(msg::kWulingForces, forces({{4, 2, 300}, {19, 2, 0}}));
    open();
    tapForce(19);
    EXPECT_TRUE(showsText("开始挑战"));
    EXPECT_TRUE(screen->challengeStarted());
    EXPECT_EQ(swords(), 2);
    // Force 4 is affordable at 300, so prestige is not what stops it: the running challenge is. A
    // second start would add swords to the two already there.
    tapForce(4);
    EXPECT_EQ(swords(), 2) << "a second force cannot start meanwhile";

    // Long enough for the animation to end and the refusal to come. The refusal has to clear the
    // started flag and take the swords away, or the last tap on force 4 would start nothing.
    advance(2.0);
    EXPECT_TRUE(showsText("此版本暂未开放该势力,敬请期待"));
    EXPECT_FALSE(screen->challengeStarted());
    EXPECT_EQ(swords(), 0);
    tapForce(4);
    EXPECT_TRUE(screen->challengeStarted()) << "the forces take taps again";
}

void openWuling(GameTest& t) {
    GameMenuLayer* hud = GameMainLayer::existing() ? GameMainLayer::existing()->menuLayer() : nullptr;
    // The strip's button is pressed only while 武林 is not showing yet; the 0.6 seconds after it
    // give the strip time to open before its entry is tapped.
    if (!t.labelShowing("武林") && hud) tapNode(t, hud->mainButton(hud::kJiangHuButton));
    t.advance(0.6);
    t.tap("武林");
    t.advance(1.0);
}

void closeWuling(GameTest& t) {
    // The town takes the body's place, so the main screen is not left without one.
    if (GameMainLayer* main = GameMainLayer::existing()) main->replaceBodyLayer(GameTownLayer::create());
    t.advance(0.5);
}

const TourRow wulingRow{{"martial world", openWuling, closeWuling, enterMainScreen}};

}  // namespace
}  // namespace game::test
