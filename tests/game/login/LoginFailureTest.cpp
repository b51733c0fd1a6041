// What goes wrong on the way in: no server, a refused login, a forced update, the take-over
// kick, the server closing mid-frame, and servers in maintenance.
#include "base/LockLayer.h"
#include "base/SessionIds.h"
#include "engine/scene/Director.h"
#include "tests/game/login/LoginFixture.h"

namespace game::test {
namespace {

using sandbox::Body;

bool ending() {
    return engine::Director::instance().isEnding();
}

TEST_F(LoginTest, AFailedHomeConnectionOnlyShowsTheDialogAndTheButtonStartsAgain) {
    // Changed after SetUp and still effective, since the port is read when the button starts the
    // connection.
    GameConfig::instance().g_port = "1";  // nothing listens there
    logInToHome();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "连接服务器失败，请检查网络后再试!");
    // A lock id of -1 means that no request is being waited for.
    EXPECT_EQ(session().lockId(), -1);
    answerDialog(true);
    EXPECT_FALSE(ending()) << "the dialog only closes";
    EXPECT_TRUE(showsText("登 录"));
    GameConfig::instance().g_port = std::to_string(server.port());
    logInToHome();
    EXPECT_TRUE(showsText("点击屏幕进入游戏"));
}

// The server refuses with an error frame: its text shows, and the login wait that stood in for
// the request's own lock ends, so the player can read it and try again.
TEST_F(LoginTest, AnErrorFrameForTheLoginOrTheRecordEndsTheLoginWait) {
    // Both refusals come from the same tap: in the second round the login itself succeeds and only
    // the record after it is refused.
    for (int refused : {msg::kLogin, msg::kPlayerRecord}) {
        SCOPED_TRACE(refused);
        // Each round gets its own server and cover. TearDown has to come first: SetUp saves the
        // current GameConfig, so without the restore it would save the fixture's changed values
        // and the final TearDown would leave them to later tests. The last round is torn down by
        // the framework.
        TearDown();
        SetUp();
        // The final 1 marks the frame as an error, where ordinary answers carry 0, and the body
        // holds nothing but the text to show.
        server.reply(refused, sandbox::Frame{refused, Body().str("帐号已被封停"), 1});
        logInToHome();
        tapToEnter();
        EXPECT_EQ(session().lockId(), -1);
        // The lock layer stays in existence after the wait and is merely hidden, so visibility is
        // what counts.
        ASSERT_NE(session().lockLayer(), nullptr);
        EXPECT_FALSE(session().lockLayer()->isVisible());
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->text(), "帐号已被封停");
        answerDialog(true);
        EXPECT_EQ(top(), cover());
    }
}

TEST_F(LoginTest, AForcedUpdateShowsTheTextAndEitherButtonEndsTheGame) {
    struct Case {
        bool ok;
        std::string url;
        bool opens;
    };
    // The page opens only for OK with an address: OK with the address opens it once, the close
    // button with the same address opens nothing, and OK with an empty address opens nothing. The
    // game ends in all three.
    for (const Case& c : {Case{true, "http://update.example/get", true},
                          Case{false, "http://update.example/get", false}, Case{true, "", false}}) {
        SCOPED_TRACE(c.ok);
        TearDown();
        SetUp();
        std::vector<std::string> opened;
        // Registered after SetUp, which installs a fresh bridge and would drop an earlier
        // registration. That same bridge makes the cast valid.
        static_cast<engine::DesktopJavaBridge&>(engine::JavaBridge::instance())
            .registerMethod(javapart::kActivityClass, "openUrl", "(Ljava/lang/String;)V",
                            [&opened](const std::vector<engine::JavaArg>& args) -> engine::JavaValue {
                                opened.push_back(std::get<std::string>(args.at(0)));
                                return {};
                            });
        server.reply(msg::kLogin, Body().i8(login::kForcedUpdate).str("请下载新版本").str(c.url));
        logInToHome();
        tapToEnter();
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->text(), "请下载新版本");
        EXPECT_EQ(session().lockId(), -1);
        // The update notice alone does not end the game; the player's answer does.
        EXPECT_FALSE(ending());
        answerDialog(c.ok);
        EXPECT_TRUE(ending());
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    }
}

TEST_F(LoginTest, AKickOnTheGameServerReturnsToTheCoverWhichOffersToEnterAgain) {
    logInToHome();
    tapToEnter();
    GameScene::unlockMsg(msg::kLoginWait);  // as the main screen would
    // Stands in for a screen above the cover, so that the return to the cover has something to
    // remove.
    GameLayerManager::addLayer(GameLayer::create(), false);
    server.kick();
    advance(0.5);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "你的帐号在其它地方登录,被踢下线!");
    answerDialog(false);  // the close button acts as OK
    EXPECT_FALSE(ending());
    EXPECT_EQ(top(), cover());
    EXPECT_TRUE(showsText("点击屏幕进入游戏"));
    // Counted just before the tap, so the check is for exactly one more login. No trip through the
    // login button is needed, as the cover still has its server.
    int logins = server.count(msg::kLogin);
    tapToEnter();
    EXPECT_EQ(server.count(msg::kLogin), logins + 1) << "entering connects anew";
}

TEST_F(LoginTest, TheServerClosingMidFrameOnTheHomeConnectionEndsTheGame) {
    // The list's answer starts, and the connection closes before its end.
    server.replyAfter(msg::kServerList, 60, sandbox::Frame{msg::kServerList, Body(), 0});
    // Tapped here rather than through logInToHome, to leave just enough time for the request to
    // arrive. The prepared answer is held back by 60, far beyond what the test advances, so the
    // only bytes the client gets are the half frame below.
    tap("登 录");
    advance(0.2);
    sandbox::Bytes half = sandbox::Frame{msg::kServerList, Body().str("k").str("").str("").i32(0), 0}.bytes();
    half.resize(half.size() / 2);
    server.pushBytes(half);
    server.closeConnection();
    advance(0.5);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "网络异常断开，请检查网络后再试!errId(0)");
    answerDialog(true);
    EXPECT_TRUE(ending()) << "nothing to return to while the home server is the connection";
}

TEST_F(LoginTest, AServerInMaintenanceShowsItsTextAndEndsTheGameFromTheCover) {
    // The list's first domain, s9, is also that of its single entry, so the cover has server 9
    // chosen and the tap goes straight to it.
    server.reply(
        msg::kServerList,
        serverList("s9", "",
                   {serverEntry(9, "九区", ServerDto::kMaintenance, false, "s9", "", "九区维护中")}));
    logInToHome();
    tapToEnter();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "九区维护中");
    // The one connection is the home server's.
    EXPECT_EQ(server.connections(), 1) << "nothing connects to a server in maintenance";
    answerDialog(true);
    EXPECT_TRUE(ending());
}

TEST_F(LoginTest, WithoutAnyServerTappingOnlyAsksToChooseOne) {
    // With no entries and no domains there is nothing to choose by default, so the tap ends in a
    // toast and the home connection stays the only one.
    server.reply(msg::kServerList, serverList("", "", {}));
    logInToHome();
    tapToEnter();
    EXPECT_TRUE(toasted("请点击[换服务器]按钮选择一个服务器"));
    EXPECT_EQ(server.connections(), 1);
}

}  // namespace
}  // namespace game::test
