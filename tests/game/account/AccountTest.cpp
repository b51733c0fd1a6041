// The publisher's own account screens, posting their forms to a real HTTP server on loopback:
// what each form sends, how each answer code reads, and that no password reaches the log or the
// settings.
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "base/GameEditBox.h"
#include "base/SessionIds.h"
#include "common/GameLayerManager.h"
#include "engine/core/Log.h"
#include "engine/input/TextInput.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Settings.h"
#include "entry/account/AccountForm.h"
#include "entry/account/KelvoBindAccountLayer.h"
#include "entry/account/KelvoHelper.h"
#include "entry/account/KelvoLogin.h"
#include "entry/account/KelvoRequests.h"
#include "entry/account/KelvoUserForgetPassword.h"
#include "entry/account/KelvoUserRegister.h"
#include "entry/cover/GameCover.h"
#include "game/account/LoopbackWeb.h"
#include "support/GameTest.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// No screen opens these; the tour opens them directly.
const TourRow bindRow{{"account bind",
                       [](GameTest& t) {
                           // Runs when the row is opened, not while these globals are initialised,
                           // so no screen is created before the game is up.
                           GameLayerManager::addLayer(KelvoBindAccountLayer::create(), false);
                           t.advance(0.3);
                       },
                       nullptr, nullptr}};
const TourRow registerRow{{"account register",
                           [](GameTest& t) {
                               GameLayerManager::addLayer(KelvoUserRegister::create(), false);
                               t.advance(0.3);
                           },
                           nullptr, nullptr}};
const TourRow recoverRow{{"account recover",
                          [](GameTest& t) {
                              GameLayerManager::addLayer(KelvoUserForgetPassword::create(), false);
                              t.advance(0.3);
                          },
                          nullptr, nullptr}};

// Contains the two characters that separate fields and values in a posted form. Sent unescaped,
// the password would be cut at the first of them and the rest read as another field.
constexpr const char* kPassword = "s3cr&t=pw";

class Account : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A copy, not a reference: the next lines change the shared settings, and TearDown puts
        // this copy back.
        saved = kelvo::Settings::instance();
        // The server's port is known only at run time, so both addresses are built from it here,
        // before a screen can send anything.
        kelvo::Settings::instance().serviceBase = "http://127.0.0.1:" + std::to_string(web.port());
        kelvo::Settings::instance().webBase = "http://127.0.0.1:" + std::to_string(web.port());
        // The observer writes into this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        engine::setLogObserver([this](std::string_view line) { logged += std::string(line) + "\n"; });
        // The account already in play. The bind form sends it as sysuname, beside the one typed
        // into the box.
        GameCover::setAccount("player-7", true);
    }
    void TearDown() override {
        engine::setLogObserver({});
        // Stops the client while the server, a member of this fixture, still exists; members are
        // destroyed only after TearDown.
        engine::HttpClient::instance().shutdown();
        kelvo::Settings::instance() = saved;
        KelvoHelper::Destroy();
        GameTest::TearDown();
    }

    void answer(const char* path, std::string body) { web.answer(path, std::move(body)); }
    std::vector<LoopbackWeb::Fields> postsTo(const char* path) { return web.postsTo(path); }
    // Runs frames until every account request has its answer on the main loop.
    void settleWeb() {
        // Measured in real time, because the requests go over real sockets while frames run on
        // simulated time. After five seconds the loop gives up quietly, and the checks that follow
        // fail instead of the run hanging.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (engine::HttpClient::instance().pending() > 0 && std::chrono::steady_clock::now() < until) {
            frame();
            // Frames run quickly, so this leaves the network and the server some real time between
            // them.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A few more frames, so that what the last answer set off, such as a toast or a closing
        // dialog, is in place.
        advance(0.1);
    }
    void type(engine::Node* form, int tag, std::string_view text) {
        auto* box = dynamic_cast<GameEditBox*>(form->getChildByTag(tag));
        // An ASSERT in a helper leaves only the helper. The calling test goes on, and its later
        // checks show the missing text.
        ASSERT_NE(box, nullptr) << tag;
        engine::Size size = box->contentSize();
        // The tap on the middle of the box gives it the input, insertText goes to whichever box
        // has it, and the tap in the corner of the screen takes it away again.
        tap(box->convertToWorldSpace({size.width / 2, size.height / 2}));
        engine::TextInput::instance().insertText(text);
        tap(engine::Vec2(5, 5));
    }
    // Looks for text on display, so ask before the toast has faded.
    bool toasted(std::string_view text) { return showsText(text); }

    LoopbackWeb web;
    kelvo::Settings saved;
    std::string logged;
};

TEST_F(Account, RegisterAndBindSendsTheFormAndReadsEachAnswer) {
    auto* dialog = KelvoBindAccountLayer::create();
    GameLayerManager::addLayer(dialog, false);
    advance(0.2);
    // The form is checked in order, first the account, then the password, then whether the two
    // passwords match. Each tap gets one step further.
    tap("注册绑定");
    EXPECT_TRUE(toasted("请输入帐号！"));
    type(dialog->form(), account::kEmailTag, "a@b.cn");
    tap("注册绑定");
    EXPECT_TRUE(toasted("请输入密码！"));
    type(dialog->form(), account::kPasswordTag, kPassword);
    type(dialog->form(), account::kConfirmTag, "other");
    tap("注册绑定");
    EXPECT_TRUE(toasted("两次输入的密码不匹配！"));
    // None of the three refused attempts may have reached the server.
    EXPECT_TRUE(postsTo(kelvo::kBindPath).empty());

    auto* confirm = dynamic_cast<GameEditBox*>(dialog->form()->getChildByTag(account::kConfirmTag));
    // Replaces the text outright, where typing would have to deal with the "other" already there.
    confirm->setText(kPassword);
    // The answer has to be set before the tap that sends the request.
    answer(kelvo::kBindPath, "6");
    tap("注册绑定");
    settleWeb();
    ASSERT_EQ(postsTo(kelvo::kBindPath).size(), 1u);
    // Copied into a map so that fields can be looked up by name; one that wasn't sent reads as an
    // empty string and fails its check.
    std::map<std::string, std::string> sent = postsTo(kelvo::kBindPath)[0];
    EXPECT_EQ(sent["uname"], "a@b.cn");
    EXPECT_EQ(sent["sysuname"], "player-7");
    EXPECT_EQ(sent["pwd"], kPassword) << "\"&\" and \"=\" stay inside their field";
    EXPECT_EQ(sent["repwd"], kPassword);
    // 0 means that a new account is registered and bound; binding an existing one sends 1.
    EXPECT_EQ(sent["has"], "0");
    EXPECT_EQ(sent["from"], kelvo::Settings::instance().from);
    EXPECT_EQ(sent["gameid"], kelvo::Settings::instance().gameId);
    EXPECT_TRUE(toasted("您两次输入的密码不一致，请重新输入")) << "6 of a register-and-bind";

    // Success is the account name itself, not a code, and the line break after it must not get in
    // the way.
    answer(kelvo::kBindPath, "player-7\n");
    tap("注册绑定");
    settleWeb();
    EXPECT_TRUE(toasted("绑定成功!"));
    EXPECT_TRUE(findAll<KelvoBindAccountLayer>().empty()) << "the dialog closed";
    // The log has been collected since SetUp, so this covers both the refused form and the
    // accepted one.
    EXPECT_EQ(logged.find(kPassword), std::string::npos);
    EXPECT_EQ(engine::Settings::instance().getString("GameAccount").find(kPassword), std::string::npos);
}

TEST_F(Account, BindingAnExistingAccountReadsSixAsAWrongPassword) {
    auto* dialog = KelvoBindAccountLayer::create();
    GameLayerManager::addLayer(dialog, false);
    advance(0.2);
    tap("已有帐号");
    EXPECT_EQ(dialog->mode(), KelvoBindAccountLayer::kBindExisting);
    // An existing password needs no confirmation, so this mode has no second box.
    EXPECT_FALSE(account::hasBox(dialog->form(), account::kConfirmTag));
    type(dialog->form(), account::kEmailTag, "a@b.cn");
    type(dialog->form(), account::kPasswordTag, kPassword);
    struct Case {
        const char* code;
        const char* toast;
    };
    // The same filled form is sent three times: a refusal keeps the dialog open and its boxes
    // filled. Code 6 reads differently here than when registering, so its meaning depends on the
    // mode and not on the number alone.
    for (const Case& c : {Case{"6", "您输入的帐号或密码有误，请重新输入"},
                          Case{"7", "您输入的Pellwyn帐号已有绑定，此次绑定失败！请选择注册绑定！"},
                          Case{"2", "帐号必须为邮箱地址，请重新输入"}}) {
        answer(kelvo::kBindPath, c.code);
        tap("绑定帐号");
        settleWeb();
        EXPECT_TRUE(toasted(c.toast)) << c.code;
    }
    ASSERT_EQ(postsTo(kelvo::kBindPath).size(), 3u);
    std::map<std::string, std::string> sent = postsTo(kelvo::kBindPath).back();
    EXPECT_EQ(sent["has"], "1");
    // repwd is still sent without a box for it, and repeats the password.
    EXPECT_EQ(sent["repwd"], kPassword);
    EXPECT_EQ(GameLayerManager::getTopLayer(), dialog);
    tap("没有帐号");
    EXPECT_EQ(dialog->mode(), KelvoBindAccountLayer::kRegisterAndBind);
}

TEST_F(Account, RegisteringEntersWithTheNewAccount) {
    auto* dialog = KelvoUserRegister::create();
    GameLayerManager::addLayer(dialog, false);
    advance(0.2);
    type(dialog, account::kEmailTag, "new@b.cn");
    type(dialog, account::kPasswordTag, kPassword);
    type(dialog, account::kConfirmTag, kPassword);
    answer(kelvo::kRegisterPath, "3");
    tap("注册帐号");
    settleWeb();
    EXPECT_TRUE(toasted("您输入的帐号已存在，请重新输入"));
    // The second answer is one character but three bytes in UTF-8, so a check that counted bytes
    // would take it for an account name.
    for (const char* code : {"x", "好"}) {
        answer(kelvo::kRegisterPath, code);
        tap("注册帐号");
        settleWeb();
        EXPECT_EQ(GameLayerManager::getTopLayer(), dialog) << "a one-character answer does nothing: " << code;
    }
    answer(kelvo::kRegisterPath, "new@b.cn");
    tap("注册帐号");
    settleWeb();
    EXPECT_TRUE(toasted("注册成功!"));
    EXPECT_EQ(GameCover::getAccount(), "new@b.cn");
    // One refusal, two one-character answers and the success; the ignored answers didn't stop the
    // form from being sent again.
    ASSERT_EQ(postsTo(kelvo::kRegisterPath).size(), 4u);
    std::map<std::string, std::string> sent = postsTo(kelvo::kRegisterPath).back();
    // The exact count catches a field added to or dropped from the form.
    EXPECT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent["pwd"], kPassword);
    EXPECT_TRUE(findAll<KelvoUserRegister>().empty());
}

TEST_F(Account, RecoveryMailsThePassword) {
    auto* recover = KelvoUserForgetPassword::create();
    GameLayerManager::addLayer(recover, false);
    advance(0.2);
    tap("找回密码");
    EXPECT_TRUE(toasted("请输入邮箱号！"));
    advance(4.5);  // the toast sits over the box until it fades
    type(recover, account::kEmailTag, "new@b.cn");
    // Makes sure the typing reached the box; if the toast had taken the tap, the form would be
    // sent empty and the later failures would mislead.
    ASSERT_EQ(account::boxText(recover, account::kEmailTag), "new@b.cn");
    for (auto [code, toast] :
         {std::pair{"2", "此帐号不存在，请重新输入"}, std::pair{"0", "邮件已发出,请注意查收"}}) {
        answer(kelvo::kRecoverPath, code);
        tap("找回密码");
        settleWeb();
        EXPECT_TRUE(toasted(toast)) << code;
    }
    ASSERT_EQ(postsTo(kelvo::kRecoverPath).size(), 2u);
    // Compares the whole form, so an additional field would fail too.
    EXPECT_EQ(postsTo(kelvo::kRecoverPath).back(),
              (std::map<std::string, std::string>{{"uname", "new@b.cn"},
                                                  {"from", kelvo::Settings::instance().from}}));
    EXPECT_EQ(logged.find(kPassword), std::string::npos);
}

TEST_F(Account, LoggingInReadsTheAnswerAndSixBindsTheAccountToItself) {
    auto* host = GameLayer::create();
    GameLayerManager::addLayer(host, false);
    KelvoLogin* form = KelvoLogin::addLoginForm(host);
    ASSERT_NE(form, nullptr);
    advance(0.2);
    type(form, KelvoLogin::kAccountTag, "a@b.cn");
    type(form, KelvoLogin::kPasswordTag, kPassword);
    answer(kelvo::kLoginPath, "5");
    tap("登录游戏");
    settleWeb();
    EXPECT_TRUE(toasted("您输入的帐号或密码有误，请重新输入"));
    // Logging in sends only the name and password, without the from and gameid fields that binding
    // adds.
    ASSERT_EQ(postsTo(kelvo::kLoginPath).size(), 1u);
    EXPECT_EQ(postsTo(kelvo::kLoginPath).back(),
              (std::map<std::string, std::string>{{"uname", "a@b.cn"}, {"pwd", kPassword}}));

    // Here 6 isn't an error: it makes the client send a bind request by itself. settleWeb waits
    // until nothing is pending, so it covers the login and the bind that follows.
    answer(kelvo::kLoginPath, "6");
    tap("登录游戏");
    settleWeb();
    ASSERT_EQ(postsTo(kelvo::kBindPath).size(), 1u);
    std::map<std::string, std::string> bind = postsTo(kelvo::kBindPath)[0];
    EXPECT_EQ(bind["uname"], "a@b.cn");
    // The account is bound to itself, so player-7 from SetUp must not appear here.
    EXPECT_EQ(bind["sysuname"], "a@b.cn");
    EXPECT_EQ(bind["has"], "1");
    EXPECT_EQ(GameCover::getAccount(), "a@b.cn");

    // Differs from the name in the box, which shows that the game enters with the account the
    // server names.
    answer(kelvo::kLoginPath, "c@d.cn");
    tap("登录游戏");
    settleWeb();
    EXPECT_EQ(GameCover::getAccount(), "c@d.cn");
    EXPECT_EQ(logged.find(kPassword), std::string::npos);
}

// The login service is slow: the wait gives up and the player types another account. The late
// answer for the first account binds and enters with the account it was asked for, never with
// what the boxes hold now; once the player has logged in again, it does nothing at all.
TEST_F(Account, ALateLoginAnswerActsOnTheAccountItWasAskedFor) {
    connect();  // the home server's connection, whose wait gives up
    auto* host = GameLayer::create();
    GameLayerManager::addLayer(host, false);
    KelvoLogin* form = KelvoLogin::addLoginForm(host);
    ASSERT_NE(form, nullptr);
    advance(0.2);
    // Clears the box first, so that the new name isn't added to the old one. The parameter hides
    // the account namespace inside the lambda, which is why the tag comes from KelvoLogin.
    auto retype = [&](const char* account) {
        dynamic_cast<GameEditBox*>(form->getChildByTag(KelvoLogin::kAccountTag))->setText("");
        type(form, KelvoLogin::kAccountTag, account);
    };
    type(form, KelvoLogin::kPasswordTag, kPassword);
    retype("a@b.cn");
    answer(kelvo::kLoginPath, "6");
    // Has to come before the tap: the server then keeps the reply back until release, so the boxes
    // can change while the request is under way.
    web.holdNext(kelvo::kLoginPath);
    tap("登录游戏");
    advance(GameSession::kLockTimeout + 5);  // past the lock and its toast
    retype("typed@later.cn");
    // The test proves something only if the box really holds another name when the answer arrives.
    ASSERT_EQ(dynamic_cast<GameEditBox*>(form->getChildByTag(KelvoLogin::kAccountTag))->getText(),
              "typed@later.cn");
    web.release();
    settleWeb();
    ASSERT_EQ(postsTo(kelvo::kLoginPath).size(), 1u);
    EXPECT_EQ(postsTo(kelvo::kLoginPath)[0]["uname"], "a@b.cn");
    ASSERT_EQ(postsTo(kelvo::kBindPath).size(), 1u);
    EXPECT_EQ(postsTo(kelvo::kBindPath)[0]["uname"], "a@b.cn");
    EXPECT_EQ(GameCover::getAccount(), "a@b.cn");
}

TEST_F(Account, AFailedRequestOnlyReleasesTheWait) {
    // Replaces the fixture's address with a port where no server is expected, so the connection
    // itself fails. TearDown restores the settings.
    kelvo::Settings::instance().serviceBase = "http://127.0.0.1:1";
    auto* recover = KelvoUserForgetPassword::create();
    GameLayerManager::addLayer(recover, false);
    advance(0.2);
    type(recover, account::kEmailTag, "a@b.cn");
    tap("找回密码");
    // Checked before settleWeb runs any frames: the wait starts with the tap, not with the answer.
    EXPECT_EQ(session().lockId(), msg::kLoginWait);
    settleWeb();
    // A failed request brings no answer code, yet it must still end the wait, or the player would
    // stay locked out until the timeout.
    EXPECT_NE(session().lockId(), msg::kLoginWait);
    EXPECT_FALSE(toasted("邮件已发出,请注意查收"));
}

}  // namespace
}  // namespace game::test
