// The platform facade and the publisher bridge against a Java part that writes down every call:
// the methods and signatures the game calls, what a missing method gives, and the reports of the
// Java part arriving from its own thread and taking effect on the main loop only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "base/GamePasteboard.h"
#include "base/GameScene.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/java/DesktopJavaBridge.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Control.h"
#include "entry/platform/FennicJniHelper.h"
#include "entry/platform/JavaCallbacks.h"
#include "entry/platform/PlatformHelper.h"
#include "entry/platform/ZorpHelper.h"
#include "game/platform/RecordingJavaBridge.h"
#include "support/GameTest.h"

namespace game::test {
namespace {

// The class that stands in every expected call line, so a changed class name is corrected in one
// place.
constexpr const char* kActivity = "com/zentiq/pdrn/lumbraadr/LumbraMarl";

// The recorded form of a call on the activity object; onClass gives the form of a static call.
// Mixing the two up makes a row fail even when method and signature are right.
std::string onActivity(std::string_view rest) {
    return fmt::format("on rtnActivity {}.{}", kActivity, rest);
}
std::string onClass(std::string_view rest) {
    return fmt::format("static {}.{}", kActivity, rest);
}

// Runs `report` on a thread of its own, as the Java part does, and waits for it to end.
void fromJavaThread(const std::function<void()>& report) {
    // The join ends the thread before the next line runs, so whatever has changed by then was done
    // on the Java thread, and what needs a frame was left to the main loop.
    std::thread(report).join();
}

class PlatformBridge : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto bridge = std::make_unique<RecordingJavaBridge>();
        // The plain pointer is taken before the bridge is moved away. It stays usable until
        // another bridge is installed in TearDown.
        java = bridge.get();
        engine::JavaBridge::install(std::move(bridge));
        engine::setLogObserver([this](std::string_view line) { logLines.emplace_back(line); });
        helper = PlatformHelper::SharedInstance();
    }
    void TearDown() override {
        engine::setLogObserver({});
        PlatformHelper::Destroy();
        FennicJniHelper::Destroy();
        ZorpHelper::setLoginTexts({});
        // The leftover tasks run while the recording bridge is still installed, so a late call
        // lands there and not in the desktop bridge.
        engine::drainMainLoopTasks();
        engine::JavaBridge::install(std::make_unique<engine::DesktopJavaBridge>());
        GameTest::TearDown();
    }
    // Whether some log line holds the text.
    bool logged(std::string_view text) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    RecordingJavaBridge* java = nullptr;
    PlatformHelper* helper = nullptr;
    std::vector<std::string> logLines;
};

TEST_F(PlatformBridge, EachCallReachesItsJavaMethodWithItsSignature) {
    // The texts set here and below are the arguments some rows expect: the share text for
    // EnterPlatform, u1 to u4 for the payment.
    ZorpHelper::ShareInstance()->setShareStr("我赢了 😀");
    FennicJniHelper* fennic = FennicJniHelper::ShareInstance();
    fennic->SetPayUserInfo("u1", "u2", "u3", "u4");
    int size = 0;
    // The pasteboard row expects this id in place of the item link: 5 becomes the text [5], and
    // the recorder's own brackets make it [[5]].
    GamePasteboard::m_id = 5;
    struct Case {
        std::function<void()> act;
        std::string call;
    };
    // A row pairs an action with the one line it must record. Two pairs of braces around the text
    // mean a list with one argument, and [] means no arguments.
    const Case cases[] = {
        {[&] { helper->CheckUpdate(); }, onClass("checkUpdate ()V []")},
        {[&] { helper->Login(); }, onActivity("callLogin ()V []")},
        {[&] { helper->Platform_CheckUpdateFinish(); }, onActivity("callLogin ()V []")},
        {[&] { helper->Logout(); }, onClass("callLogout ()V []")},
        {[&] { helper->EnterPlatform(); }, onActivity("callShareToWenlo (Ljava/lang/String;)V [我赢了 😀]")},
        {[&] { ZorpHelper::ShareInstance()->Buy("S-1", "a=1&b=2"); },
         onActivity("callPay (Ljava/lang/String;Ljava/lang/String;)V [S-1, a=1&b=2]")},
        {[&] { ZorpHelper::ShareInstance()->getPlatformName(); },
         onClass("getPlatformName ()Ljava/lang/String; []")},
        {[&] { helper->pickImage(); }, onActivity("askImage ()V []")},
        {[&] { helper->lookImage(); }, onActivity("lookupImage ()V []")},
        {[&] { helper->GetImagePath(size); }, onActivity("getBitmapByte ()[B []")},
        {[] { GameScene::MACAddress(); }, onClass("getMACAddress ()Ljava/lang/String; []")},
        {[] { GameScene::getAPPVersion(); }, onClass("getAppVersionName ()Ljava/lang/String; []")},
        {[] { GameScene::getPhoneNum(); }, onClass("getPhoneNum ()Ljava/lang/String; []")},
        {[] { GameScene::getModel(); }, onClass("getModel ()Ljava/lang/String; []")},
        {[] { GameScene::getRelease(); }, onClass("getRelease ()Ljava/lang/String; []")},
        {[] { openURL("https://wuxia.example/更新?v=2&x=1"); },
         onClass("openUrl (Ljava/lang/String;)V [https://wuxia.example/更新?v=2&x=1]")},
        {[&] { fennic->Login(); }, onClass("fennicSdkLogin ()V []")},
        {[&] { fennic->ExitSDK(); }, onClass("fennicSdkExit ()V []")},
        {[&] { fennic->EnterPlatform(); }, onClass("fennicSdkEnterUserCenter ()V []")},
        {[&] { fennic->Buy(30); },
         onClass("fennicPay (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V "
                 "[u1, u2, u3, u4, 30]")},
        {[&] { fennic->getSID(); }, onClass("fennicSdkSidFetch ()Ljava/lang/String; []")},
        {[&] { fennic->showFloatButton(true); }, onClass("showFloatButton (Z)V [true]")},
        {[&] { fennic->CheckUpdate(); }, onActivity("callLogin ()V []")},
        {[] { GamePasteboard::setPastebordString("<a href='event:item|7'>剑</a>"); },
         onClass("setClipboardTest (Ljava/lang/String;)V [[5]]")},
        {[] { GamePasteboard::getPastebordString(); }, onClass("getClipboardTest ()Ljava/lang/String; []")},
    };
    for (const Case& c : cases) {
        // Cleared for every row, so comparing with a list of one shows that the action made
        // exactly one call and no second one.
        java->calls.clear();
        c.act();
        EXPECT_EQ(java->calls, std::vector<std::string>{c.call});
    }
    // The calls that have nothing to do on this edition reach nothing.
    java->calls.clear();
    helper->Init();
    helper->ExitSDK();
    helper->Pause();
    helper->CheckUncheckedRecord();
    helper->UserFeedBack();
    helper->EnterBBS();
    helper->SetPayUserInfo("a", "b", "c", "d");
    helper->SetUserServerId(3);
    helper->Buy("a", "b", "c", 1, 2);
    EXPECT_EQ(helper->GetSid(), "");
    // front() is evaluated only when the check fails, and then the list has an entry, so an empty
    // list is never asked for its first one.
    EXPECT_TRUE(java->calls.empty()) << java->calls.front();
}

TEST_F(PlatformBridge, MissingMethodsGiveEmptyTextsAndNoPicture) {
    // The recorder has no answers set here, so each of these texts must fall back to an empty one.
    for (const auto& text :
         {GameScene::MACAddress(), GameScene::getAPPVersion(), GameScene::getPhoneNum(),
          GameScene::getModel(), GameScene::getRelease(), ZorpHelper::ShareInstance()->getPlatformName(),
          FennicJniHelper::ShareInstance()->getSID()})
        EXPECT_EQ(text, "");
    // An odd starting value shows that a missing picture method leaves the size alone. A method
    // that answers with no bytes differs: the desktop's sets it to 0.
    int size = 77;
    EXPECT_EQ(helper->GetImagePath(size), "");
    EXPECT_EQ(size, 77);
    // No picture must leave no file either, or a later reader would take an empty one for a
    // picture.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(engine::FileUtils::instance().writablePath()) /
                                         PlatformHelper::kPictureFile));
}

TEST_F(PlatformBridge, TheMacAddressComesWithoutItsColons) {
    // Mixed case in the answer shows that just the colons are dropped and the letters keep their
    // case.
    java->answers["getMACAddress"] = std::string("00:1A:2b:3C:4d:5E");
    EXPECT_EQ(GameScene::MACAddress(), "001A2b3C4d5E");
}

TEST_F(PlatformBridge, APickedPictureReplacesTheOldFileWhole) {
    namespace fs = std::filesystem;
    fs::path file = fs::path(engine::FileUtils::instance().writablePath()) / PlatformHelper::kPictureFile;
    // The old file is longer than the new picture, 500 bytes against 6, so bytes left behind by a
    // partial overwrite would show. The stream is a temporary and closes at the end of this
    // statement.
    std::ofstream(file, std::ios::binary) << std::string(500, 'x');
    // The zero as third byte catches a picture handled as a C string, which would end after two
    // bytes.
    const std::vector<uint8_t> picture = {0xFF, 0xD8, 0x00, 0x10, 0xFF, 0xD9};
    java->answers["getBitmapByte"] = picture;
    int size = -1;
    EXPECT_EQ(fs::path(helper->GetImagePath(size)), file);
    EXPECT_EQ(size, 6);
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), picture);
}

// By the table, code 3 goes on to the login, 4 ends the application, and 0 and 5 do nothing.
TEST_F(PlatformBridge, TheUpdateAnswerActsOnTheMainLoopOnly) {
    struct Case {
        int code;
        bool logsIn, quits;
    };
    // Quitting comes last: the application stays ended.
    for (Case c :
         {Case{3, true, false}, Case{0, false, false}, Case{5, false, false}, Case{4, false, true}}) {
        java->calls.clear();
        // The lambda may refer to c because fromJavaThread waits for the thread to end.
        fromJavaThread([&] { JavaCallbacks::updateCallBack(c.code); });
        // Calls and the ending flag are checked before the frame as well as after it, so an answer
        // handled on the wrong thread fails even if its effect is right.
        EXPECT_TRUE(java->calls.empty()) << "the Java thread itself called back, code " << c.code;
        EXPECT_FALSE(engine::Director::instance().isEnding());
        frame();
        auto expected =
            c.logsIn ? std::vector<std::string>{onActivity("callLogin ()V []")} : std::vector<std::string>{};
        EXPECT_EQ(java->calls, expected) << c.code;
        EXPECT_EQ(engine::Director::instance().isEnding(), c.quits) << c.code;
    }
}

TEST_F(PlatformBridge, TheLoginTextsAreKeptOnTheMainLoopAndNeverLogged) {
    // Known old values make an early change visible: after the Java thread ends they must still be
    // there, and one frame later they must be replaced.
    ZorpHelper::setLoginTexts({"old", "old", "old", "old", "old"});
    fromJavaThread(
        [] { JavaCallbacks::startGame("侠客😀", "tok-secret", "pay-secret", "pf-秘", "key-secret"); });
    EXPECT_EQ(ZorpHelper::getOpenID(), "old");
    frame();
    EXPECT_EQ(ZorpHelper::getOpenID(), "侠客😀");
    EXPECT_EQ(ZorpHelper::getToken(), "tok-secret");
    EXPECT_EQ(ZorpHelper::getPayToken(), "pay-secret");
    EXPECT_EQ(ZorpHelper::getPf(), "pf-秘");
    EXPECT_EQ(ZorpHelper::getPfkey(), "key-secret");
    // The payment report's text may carry order data.
    fromJavaThread([] { JavaCallbacks::payCallBack("order-secret"); });
    frame();
    // The open id and pf are left out of the search, as the test holds just the two tokens, the
    // key and the order text to be secret.
    for (const char* secret : {"tok-secret", "pay-secret", "key-secret", "order-secret"})
        EXPECT_FALSE(logged(secret)) << secret;
}

TEST_F(PlatformBridge, APickedPictureRevealsTheTargetsButtonOnTheMainLoop) {
    engine::Layer* form = engine::Layer::create();
    scene()->addChild(form);
    engine::Control* button = engine::Control::create();
    form->addChild(button, 0, PlatformHelper::kRevealedButtonTag);
    button->setVisible(false);
    // Hidden and disabled, because the report has to undo both: a button that is shown but
    // disabled would take no tap.
    button->setEnabled(false);

    // Without a target nothing is touched.
    fromJavaThread([] { JavaCallbacks::setBtnVisible(); });
    frame();
    EXPECT_FALSE(button->isVisible());

    helper->setTarget(form);
    // The same report as before, now with a target. The button must stay hidden until the frame,
    // since nodes are changed on the main loop.
    fromJavaThread([] { JavaCallbacks::setBtnVisible(); });
    EXPECT_FALSE(button->isVisible()) << "changed from the Java thread";
    frame();
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());

    // A child with the tag that is not a button stays as it is; a target that has gone is skipped.
    engine::Layer* other = engine::Layer::create();
    scene()->addChild(other);
    // A plain node has the right tag but is no Control, so a lookup by tag alone would reveal it.
    engine::Node* plain = engine::Node::create();
    other->addChild(plain, 0, PlatformHelper::kRevealedButtonTag);
    plain->setVisible(false);
    helper->setTarget(other);
    JavaCallbacks::setBtnVisible();
    frame();
    EXPECT_FALSE(plain->isVisible());
    // Once removed from its parent the layer goes away, and the helper must give nullptr and not
    // the address of a dead layer.
    other->removeFromParent();
    frame();
    EXPECT_EQ(helper->getTarget(), nullptr);
    // Nothing is left to compare here; the report has to pass through a frame without touching the
    // target that has gone.
    JavaCallbacks::setBtnVisible();
    frame();
}

TEST_F(PlatformBridge, DestroyingTheFacadeTakesThePublisherBridgeAndTheOrderHandlers) {
    // Both values differ from those of a new bridge, so the last two checks can tell a new one
    // from the old one kept alive.
    ZorpHelper::ShareInstance()->setShareStr("x");
    ZorpHelper::ShareInstance()->setIsComplete(true);
    EXPECT_NE(GameScene::findMsgObj(PlatformHelper::kOrderStatusMsg), nullptr);
    // From here on the fixture's helper pointer must not be used. TearDown calls Destroy once
    // more, so it has to accept that nothing is left.
    PlatformHelper::Destroy();
    EXPECT_EQ(PlatformHelper::current(), nullptr);
    EXPECT_EQ(GameScene::findMsgObj(PlatformHelper::kOrderStatusMsg), nullptr);
    EXPECT_EQ(ZorpHelper::ShareInstance()->getShareStr(), "");
    EXPECT_FALSE(ZorpHelper::ShareInstance()->getIsComplete());
}

// ---- The order road over a real connection ----

class PlatformOrders : public PlatformBridge {
protected:
    // The base comes first because it installs the recorder and makes the helper. The manager is
    // then built on a layer of the scene, and the connection comes last.
    void SetUp() override {
        PlatformBridge::SetUp();
        root = engine::Layer::create();
        scene()->addChild(root);
        manager = GameLayerManager::create(root);
        // The login cover it pushes read the device's version as it was made.
        java->calls.clear();
        connect();
    }
    void TearDown() override {
        // The manager is released while the scene and the recording bridge still exist, before the
        // base takes them down.
        manager = nullptr;
        PlatformBridge::TearDown();
    }
    engine::Layer* root = nullptr;
    engine::RefPtr<GameLayerManager> manager;
};

TEST_F(PlatformOrders, APurchaseSendsTheLoginTextsAndStartsThePaymentWithTheOrder) {
    ZorpHelper::setLoginTexts({"oid", "tok", "ptok", "pf", "pfk"});
    // Set before the purchase, as the request is answered during the advance. The two texts are
    // the order's serial and its signed form.
    server.reply(PlatformHelper::kPurchaseMsg, Body().str("SN-20240101").str("sig=abc&amt=30"));
    // The first number is the goods and the second the price. Just the 7 is in the expected
    // request, after the five login texts.
    helper->Buy(7, 30);
    advance(0.5);
    // The price stays with the server.
    EXPECT_EQ(server.lastRequest(PlatformHelper::kPurchaseMsg),
              Body().str("oid").str("tok").str("ptok").str("pf").str("pfk").i32(7));
    EXPECT_EQ(helper->goodsId(), 7);
    EXPECT_EQ(helper->orderSerial(), "SN-20240101");
    // Serial and signed text must reach the payment unchanged and in this order, in a single call.
    EXPECT_EQ(java->calls,
              std::vector<std::string>{onActivity(
                  "callPay (Ljava/lang/String;Ljava/lang/String;)V [SN-20240101, sig=abc&amt=30]")});
    // Both have passed through the helper by now, so this covers the request, its answer and the
    // start of the payment.
    EXPECT_FALSE(logged("SN-20240101"));
    EXPECT_FALSE(logged("sig=abc"));
}

TEST_F(PlatformOrders, OrderPushesUpdateThePlayerWithTheWindowClosed) {
    // The second text is empty, and the notice shown is still the game's own.
    server.push(PlatformHelper::kOrderSubmittedMsg, Body().str("SN-9").str(""));
    advance(0.5);
    EXPECT_TRUE(showsText("已提交订单，请耐心等待..."));
    EXPECT_EQ(helper->payState(), PlatformHelper::kPaySubmitted);
    EXPECT_EQ(helper->orderSerial(), "SN-9");

    // State 0 is the failed payment: its text is shown and nothing is stored.
    server.push(PlatformHelper::kOrderStatusMsg,
                Body().i32(0).i32(60).i32(999).i32(999).i32(9).str("支付被取消"));
    advance(0.5);
    EXPECT_EQ(helper->payState(), PlatformHelper::kPayIdle);
    EXPECT_EQ(manager->m_userData.m_gold, 0);
    EXPECT_TRUE(showsText("支付被取消"));
    // A failure shows its text without a dialog, so the one dialog found further down belongs to
    // the successful payment.
    EXPECT_TRUE(findAll<GameDialog>().empty());

    // The success push ends after the level, without a text. The total is taken as sent: gold
    // becomes 1060, not the old 0 plus 60.
    server.push(PlatformHelper::kOrderStatusMsg, Body().i32(1).i32(60).i32(1060).i32(300).i32(2));
    advance(0.5);
    EXPECT_EQ(manager->m_userData.m_gold, 1060);
    EXPECT_EQ(manager->m_userData.m_rechargeTotal, 300);
    EXPECT_EQ(manager->m_userData.m_vipLevel, 2);
    auto dialogs = findAll<GameDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->text(), "充值成功！获得<font color='#ffff00'>60</font>元宝");
    EXPECT_EQ(dialogs[0]->title(), "提示");

    // The serial and the receipt are put in the helper first, since the status request takes no
    // arguments. The 4 is not part of the body expected below.
    helper->RequestUncheckedOrder("SN-10", 4);
    helper->SetReceipt("rcpt");
    helper->RequestServerPayStatus();
    advance(0.5);
    // Question and push share one message number but not one layout: the game sends two texts, the
    // server sends numbers.
    EXPECT_EQ(server.lastRequest(PlatformHelper::kOrderStatusMsg), Body().str("SN-10").str("rcpt"));
}

}  // namespace
}  // namespace game::test
