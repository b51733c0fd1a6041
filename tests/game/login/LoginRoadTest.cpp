// The way in over the real socket, from "登 录" to the player record, with every request's bytes.
#include "base/LockLayer.h"
#include "base/SessionIds.h"
#include "entry/role/GameSelectGeneralLayer.h"
#include "entry/serverlist/GameServerList.h"
#include "tests/game/login/LoginFixture.h"

namespace game::test {
namespace {

using sandbox::Body;
using sandbox::Request;

TEST_F(LoginTest, DirectEditionLogsInFromTheButtonToThePlayerRecord) {
    ASSERT_EQ(top(), cover()) << "the cover is the first screen";
    EXPECT_TRUE(showsText("登 录"));
    logInToHome();

    EXPECT_EQ(server.lastRequest(msg::kServerList), serverListRequest());
    EXPECT_TRUE(showsText("点击屏幕进入游戏"));
    EXPECT_TRUE(showsText("当前服务器:"));
    EXPECT_TRUE(showsText("一区 青龙")) << "the last-login server is the default";
    EXPECT_EQ(top(), cover()) << "the list is only shown when asked for";
    EXPECT_EQ(engine::Settings::instance().getString(GameCover::kAccountKey), kAccount);

    tapToEnter();
    EXPECT_EQ(server.lastRequest(msg::kLogin), loginRequest());
    EXPECT_EQ(server.lastRequest(msg::kVipData), Body().str("")) << "no digest stored yet";
    EXPECT_EQ(server.lastRequest(msg::kPlayerRecord), Body());
    EXPECT_EQ(server.count(msg::kAfterRecord), 1);
    // The feature list puts up the main screen, whose menus ask for the online reward, and the
    // activity centre, which asks for the running events (and then, a tick or two on, for the
    // first event's page, which is not the login's business).
    std::vector<int> road{msg::kServerList,  msg::kLogin,       msg::kVipData, msg::kPlayerRecord,
                          msg::kAfterRecord, msg::kOpenFunList, 100501,        681001};
    std::vector<int> withPage = road;
    withPage.push_back(681002);
    std::vector<int> ids = requestIds();
    EXPECT_TRUE(ids == road || ids == withPage) << "the direct edition sends no preamble";
    EXPECT_EQ(server.connections(), 2) << "home server, then game server";

    const LoginUserData& u = GameLayerManager::instance()->m_userData;
    EXPECT_EQ(u.m_userId, 10001);
    EXPECT_EQ(u.m_nickName, "萧萧");
    EXPECT_EQ(u.m_roleModelId, 1325);
    EXPECT_EQ(u.m_gold, 880);
    EXPECT_EQ(u.m_forceName, "正气盟");
    EXPECT_EQ(u.m_guideStep, "100");
    EXPECT_EQ(u.m_membershipLevel, 0);
    EXPECT_EQ(u.m_renameCost, 50);
    EXPECT_TRUE(GameLayerManager::instance()->m_hotActivityFlag);
    EXPECT_EQ(engine::Settings::instance().getString(GameCover::kVipDigestKey), "sandbox-vip-1");
    EXPECT_EQ(engine::Settings::instance().getString(GameCover::kVipRulesKey),
              "VIP1：每日可多领体力一次\nVIP2：可跳过战斗");
}

TEST_F(LoginTest, TheStoredVipDigestGoesWithTheNextLoginAndEmptyAnswersAreStoredToo) {
    engine::Settings::instance().setString(GameCover::kVipDigestKey, "old-digest");
    server.reply(msg::kVipData, Body().str("").str(""));
    logInToHome();
    tapToEnter();
    EXPECT_EQ(server.lastRequest(msg::kVipData), Body().str("old-digest"));
    EXPECT_EQ(engine::Settings::instance().getString(GameCover::kVipDigestKey), "");
    EXPECT_EQ(engine::Settings::instance().getString(GameCover::kVipRulesKey), "");
}

TEST_F(LoginTest, TheSpinnerShowsAtOnceAndStaysPastTheRecordUntilTheMainScreen) {
    server.replyAfter(msg::kOpenFunList, 3.0, sandbox::Frame{msg::kOpenFunList, Body().i32(0), 0});
    logInToHome();
    tap(engine::Vec2(480, 420));
    advance(0.15);
    EXPECT_EQ(session().lockId(), msg::kLoginWait);
    ASSERT_NE(session().lockLayer(), nullptr);
    EXPECT_TRUE(session().lockLayer()->isVisible());
    advance(1);
    EXPECT_EQ(GameLayerManager::instance()->m_userData.m_userId, 10001);
    // Waiting now for the feature list, the spinner still up.
    EXPECT_NE(session().lockId(), -1);
    ASSERT_NE(session().lockLayer(), nullptr);
    EXPECT_TRUE(session().lockLayer()->isVisible());
    advance(3);
    EXPECT_NE(session().lockId(), msg::kLoginWait) << "the main screen ends the wait";
}

// The publisher edition: the Java part's login, its openid as the account and its token as the
// key, and a preamble opening every connection, before frames queued earlier.
TEST_F(LoginTest, PublisherEditionLogsInThroughTheJavaPartWithThePreambleFirst) {
    usePublisher("pub-openid", "pub-token");
    // A poll left over from before, queued while nothing was connected.
    OutputMessage::CreateOutputMessage(100600)->Send();
    logInToHome();
    EXPECT_TRUE(showsText("点击屏幕进入游戏"));
    tapToEnter();
    std::vector<Request> requests = server.requests();
    ASSERT_GE(requests.size(), 5u);
    EXPECT_EQ(requests[0].id, Request::kPreamble);
    EXPECT_EQ(requests[0].connection, 1);
    EXPECT_EQ(requests[1].id, 100600) << "the old frame goes after the preamble";
    EXPECT_EQ(requests[2].id, msg::kServerList);
    auto firstOnGame =
        std::find_if(requests.begin(), requests.end(), [](const Request& r) { return r.connection == 2; });
    ASSERT_NE(firstOnGame, requests.end());
    EXPECT_EQ(firstOnGame->id, Request::kPreamble);
    EXPECT_EQ(std::next(firstOnGame)->id, msg::kLogin);
    EXPECT_EQ(
        server.lastRequest(msg::kServerList),
        Body().str("pub-openid").str(kVersion).str(kModel).str(kRelease).str(kPhone).str("001a2b3c4d5e"));
    EXPECT_EQ(server.lastRequest(msg::kLogin), Body()
                                                   .str("pub-openid")
                                                   .str("pub-token")
                                                   .str("001a2b3c4d5e")
                                                   .str(kVersion)
                                                   .str("p1")
                                                   .str("s1")
                                                   .str(""))
        << "the publisher's token replaces the list's key";
    EXPECT_EQ(engine::Settings::instance().getString(GameCover::kAccountKey), "pub-openid");
}

TEST_F(LoginTest, NoRoleOpensRoleCreationAboveTheCover) {
    server.reply(msg::kLogin, Body().i8(login::kNoRole));
    logInToHome();
    tapToEnter();
    ASSERT_NE(dynamic_cast<GameSelectGeneralLayer*>(top()), nullptr);
    std::vector<GameLayer*> stack = GameLayerManager::instance()->stack().layers();
    EXPECT_EQ(stack.front(), cover());
    EXPECT_EQ(session().lockId(), -1);
    EXPECT_EQ(server.count(msg::kPlayerRecord), 0);
}

// The login is slow: the wait gives up and the player taps to enter again, which logs in anew. The
// given-up login's late answer (another account state) opens nothing over what the new one opened.
TEST_F(LoginTest, ALoginGivenUpOnIsNotAnsweredAgainByItsLateAnswer) {
    server.replyAfter(msg::kLogin, 25, sandbox::frame(msg::kLogin, Body().i8(login::kRoleExists)));
    server.reply(msg::kLogin, Body().i8(login::kNoRole));
    logInToHome();
    tapToEnter();
    advance(GameSession::kLockTimeout + 1);
    tapToEnter();
    ASSERT_NE(dynamic_cast<GameSelectGeneralLayer*>(top()), nullptr);
    advance(6);
    EXPECT_NE(dynamic_cast<GameSelectGeneralLayer*>(top()), nullptr) << "the late answer left role creation";
    EXPECT_EQ(server.count(msg::kPlayerRecord), 0) << "the late answer asked for the player record";
}

TEST_F(LoginTest, ChangingServerFromTheGameServerGoesBackToTheHomeServerAndShowsTheList) {
    logInToHome();
    tapToEnter();
    closeActivityCentre();
    advance(0.2);
    ASSERT_EQ(GameCover::connectSeverType, GameCover::kGameServer);
    // From the main screen: the main menu, its system dialog, then the change of server.
    tap(engine::Vec2(960 - 64, 60));
    advance(0.6);
    ASSERT_TRUE(tap("系统"));
    advance(0.3);
    ASSERT_TRUE(tap("换服务器"));
    advance(0.5);
    EXPECT_EQ(server.connections(), 3);
    EXPECT_NE(dynamic_cast<GameServerList*>(top()), nullptr);
}

TEST_F(LoginTest, LogoutLeavesTheAccountButtonAndNoServerArea) {
    logInToHome();
    GameCover::logout();
    advance(0.2);
    EXPECT_TRUE(showsText("登录帐号"));
    EXPECT_FALSE(showsText("当前服务器:"));
    EXPECT_FALSE(showsText("一区 青龙"));
    EXPECT_EQ(GameCover::defserver, nullptr);
    tap("登录帐号");
    advance(0.5);
    EXPECT_TRUE(showsText("点击屏幕进入游戏")) << "the road starts again";
}

}  // namespace
}  // namespace game::test
