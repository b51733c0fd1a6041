// The stage pass: the map of the stage reached with the next step blinking, the chances left,
// the figure's walk and facing, a step's fight request, buying an entry, the ranking's colours.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/util/QualityColor.h"
#include "common/GameDialog.h"
#include "common/GameScrollViewDialog.h"
#include "engine/render/TextureCache.h"
#include "entry/main/GameMainLayer.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "game/area/AreaTest.h"
#include "sandbox/Frame.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "world/stagepass/GameCGLayer.h"

namespace game::test {
namespace {

Body state(int failures, int stage, int reached, int price = 100) {
    return Body().i32(1).i32(2).i32(failures).i32(stage).i32(reached).i32(0).i32(0).i32(price);
}

class StagePass : public PagedMapTest {
protected:
    GameCGLayer* open(const Body& reply) {
        server.reply(msg::kStagePassState, reply);
        screen = GameCGLayer::create();
        GameLayerManager::addLayer(screen, false);
        advance(0.5);
        return screen;
    }
    GameCGLayer* screen = nullptr;
};

TEST_F(StagePass, AFreshRunShowsStageOneWithItsFirstStepBlinking) {
    open(state(0, 0, -1));
    EXPECT_EQ(server.lastRequest(msg::kStagePassState), Body());
    ASSERT_EQ(screen->stepButtons().size(), 7u);
    EXPECT_GT(screen->stepButtons()[0]->numberOfRunningActions(), 0u);
    EXPECT_EQ(screen->stepButtons()[1]->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(screen->figure()->positionX(), 40);
    EXPECT_TRUE(showsText("1/2"));
    // Steps are given from the picture's top: the first stands 352 below it.
    EXPECT_FLOAT_EQ(screen->stepButtons()[0]->positionY(), screen->mapPicture()->contentSize().height - 352);
}

TEST_F(StagePass, ChancesCountTheFailuresAtTheStep) {
    struct Case {
        int failures, lost;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{7, 3}}) {
        open(state(c.failures, 1, 2));
        engine::Node* row = screen->getChildByTag(GameCGLayer::kChanceTag);
        ASSERT_EQ(row->childrenCount(), 3u);
        engine::Texture2D* lostPicture =
            engine::TextureCache::instance().addImage("climbTower/chance_lose.png");
        int lost = 0;
        for (const auto& icon : row->children())
            lost += static_cast<engine::Sprite*>(icon.get())->texture() == lostPicture ? 1 : 0;
        EXPECT_EQ(lost, c.lost) << c.failures;
        GameLayerManager::removeLayer(screen, false);
        advance(0.2);
    }
}

TEST_F(StagePass, TheFigureWalksFromTheLastStepAndFacesItsWay) {
    // The first drawing after a purchase or the first showing places it directly.
    open(state(0, 1, 6));
    engine::Vec2 target = screen->figure()->position();
    // Stage 2 step 6 lies left of step 5: once placed, the next showing walks and faces left.
    GameLayer* cover = GameLayer::create();
    GameLayerManager::addLayer(cover, true);
    advance(0.2);
    server.reply(msg::kStagePassState, state(0, 1, 6));
    GameLayerManager::removeLayer(cover, true);
    for (int i = 0; i < 30 && !screen->figure(); ++i) frame();
    ASSERT_NE(screen->figure(), nullptr);
    frame();
    EXPECT_NE(screen->figure()->position(), target) << "it starts from the step before";
    EXPECT_TRUE(screen->figure()->isFlipX());
    advance(0.6);
    EXPECT_EQ(screen->figure()->position(), target);
}

TEST_F(StagePass, ATappedStepAsksForItsFight) {
    open(state(0, 2, 4));
    tapNode(*this, screen->stepButtons()[5]);
    EXPECT_EQ(server.lastRequest(msg::kStagePassFight), Body().i32(2).i32(5));
}

TEST_F(StagePass, AnEntryIsBoughtOnlyWithTheGoldForIt) {
    open(state(0, 0, 0, 100));
    player().m_gold = 99;
    tapNode(*this, screen->getChildByTag(GameCGLayer::kBuyTag));
    ASSERT_FALSE(findAll<GameDialog>().empty());
    EXPECT_EQ(findAll<GameDialog>().back()->text(),
              "是否花费<font color='#FFFF00'>100元宝</font>购买进入闯关次数?");
    tapNode(*this, findAll<GameDialog>().back()->getChildByTag(GameDialog::kOkTag));
    EXPECT_FALSE(server.lastRequest(msg::kStagePassBuy).has_value());
    while (!findAll<GameDialog>().empty()) {
        GameLayerManager::removeToplayer(false);
        advance(0.2);
    }
    player().m_gold = 100;
    tapNode(*this, screen->getChildByTag(GameCGLayer::kBuyTag));
    tapNode(*this, findAll<GameDialog>().back()->getChildByTag(GameDialog::kOkTag));
    EXPECT_EQ(server.lastRequest(msg::kStagePassBuy), Body());
    EXPECT_TRUE(showsText("购买成功"));
    EXPECT_EQ(sent(msg::kStagePassState), 2u);
}

TEST_F(StagePass, TheRankingColoursNamesByGradeDownward) {
    open(state(0, 0, 0));
    Body names;
    names.i32(9);
    for (const char* n : {"一", "二", "三", "四", "五", "六", "七", "八", "九"}) names.str(n);
    server.reply(msg::kStagePassRank, names);
    tap("闯关排行");
    advance(0.3);
    ASSERT_EQ(findAll<GameScrollViewDialog>().size(), 1u);
    std::string expected;
    int grade = 6;
    for (const char* n : {"一", "二", "三", "四", "五", "六", "七", "八", "九"})
        expected += fmt::format("<font color='#{:X}'>{}</font> \n", getQualityColorToInt(grade--), n);
    EXPECT_TRUE(showsText(expected));
}

TEST_F(StagePass, EndingTheRunLeavesTheScreen) {
    open(state(0, 0, 0));
    server.reply(msg::kStagePassEnd, Body().str("闯关结束"));
    tap("结束闯关");
    advance(0.3);
    EXPECT_TRUE(showsText("闯关结束"));
    EXPECT_TRUE(findAll<GameCGLayer>().empty());
}

// The ranking, then the end of the run, are slow: past the wait the player closes the screen and
// opens it again. The closed screen's late answers neither open a ranking over the new screen nor
// close it.
TEST_F(StagePass, AClosedScreensLateAnswersLeaveTheNextScreenAsItIs) {
    struct Case {
        int id;
        const char* button;
        Body reply;
    };
    const Case cases[] = {{msg::kStagePassRank, "闯关排行", Body().i32(1).str("独孤求败")},
                          {msg::kStagePassEnd, "结束闯关", Body().str("闯关结束")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open(state(0, 0, 0));
        server.replyAfter(c.id, 25, sandbox::frame(c.id, c.reply));
        tap(c.button);
        advance(21);  // past the lock
        GameLayerManager::removeLayer(screen, false);
        advance(0.5);
        open(state(0, 0, 0));
        advance(5);
        EXPECT_TRUE(findAll<GameScrollViewDialog>().empty());
        EXPECT_EQ(findAll<GameCGLayer>().size(), 1u) << "the new screen closed";
        for (GameLayer* layer : findAll<GameScrollViewDialog>()) GameLayerManager::removeLayer(layer, false);
        for (GameLayer* layer : findAll<GameCGLayer>()) GameLayerManager::removeLayer(layer, false);
        advance(0.5);
    }
}

// The activity strip's "闯关" opens it once the server grants feature 18; the sample server
// grants another feature, so the tour pushes it as the grant would.
const TourRow stagePassRow{{"stage pass",
                            [](GameTest& t) {
                                GameLayerManager::addLayer(GameCGLayer::create(), false);
                                t.advance(1.0);
                            },
                            [](GameTest& t) {
                                // A hostile answer to the feature request opens nothing to close.
                                for (GameCGLayer* screen : t.findAll<GameCGLayer>())
                                    GameLayerManager::removeLayer(screen, false);
                            },
                            enterMainScreen}};

}  // namespace
}  // namespace game::test
