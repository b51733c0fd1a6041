// The desktop's stand-in for the Java part, played through the game's own calls: the update
// check lets the player on, the login reports a local account, the device tells its data, and
// sharing, payment, addresses and pictures go the desktop way.
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/GameScene.h"
#include "base/JavaPart.h"
#include "desktop/JavaStandIn.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/input/Clipboard.h"
#include "engine/java/DesktopJavaBridge.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Settings.h"
#include "engine/resources/TestFolder.h"
#include "engine/widgets/Control.h"
#include "entry/platform/PlatformHelper.h"
#include "entry/platform/ZorpHelper.h"
#include "support/GameTest.h"

namespace game::test {
namespace {

using host::JavaStandIn;

class DesktopJavaPart : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Three cards for the address search: the loopback with zeros, a card with a device
        // folder, and a bridge without one. That folder is what sets the network card apart from
        // the bridge here.
        folder.write("net/lo/address", "00:00:00:00:00:00\n");
        folder.write("net/wlan0/address", "52:54:00:ab:cd:ef\n");
        folder.write("net/wlan0/device/vendor", "0x8086\n");
        folder.write("net/docker0/address", "02:42:ac:11:00:02\n");
        install({});
        helper = PlatformHelper::SharedInstance();
        engine::setLogObserver([this](std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        // The observer holds this fixture, so it is taken away first, before anything later in the
        // teardown can log into it.
        engine::setLogObserver({});
        PlatformHelper::Destroy();
        ZorpHelper::setLoginTexts({});
        // Tasks still waiting on the main loop are run now, so they cannot fire in the next test.
        engine::drainMainLoopTasks();
        engine::JavaBridge::install(std::make_unique<engine::DesktopJavaBridge>());
        GameTest::TearDown();
    }
    void install(std::string account) {
        JavaStandIn::Options options;
        options.account = std::move(account);
        options.netFolder = (folder.path() / "net").string();
        options.openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        JavaStandIn::install(std::move(options));
    }
    // The whole publisher road up to the login texts: the update check, its answer, the login.
    void logIn() {
        // The reports come back through the main loop, so the road needs two frames after the
        // check before the login texts can be read.
        helper->CheckUpdate();
        frame();
        frame();
    }
    bool logged(std::string_view text) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    engine::test::TestFolder folder;
    PlatformHelper* helper = nullptr;
    std::vector<std::string> opened;
    std::vector<std::string> logLines;
};

// Asks for the exact length and for lower-case digits only; upper-case hex fails.
bool isHex(const std::string& text, std::size_t length) {
    return text.size() == length && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(DesktopJavaPart, TheUpdateCheckLetsTheGivenAccountLogIn) {
    install("侠客甲");
    logIn();
    EXPECT_EQ(ZorpHelper::getOpenID(), "侠客甲");
    EXPECT_TRUE(isHex(ZorpHelper::getToken(), 32)) << ZorpHelper::getToken();
    EXPECT_TRUE(isHex(ZorpHelper::getPayToken(), 32));
    // Two equal tokens would hide a mix-up between login and payment.
    EXPECT_NE(ZorpHelper::getToken(), ZorpHelper::getPayToken());
    EXPECT_EQ(ZorpHelper::getPf(), "desktop");
    EXPECT_FALSE(ZorpHelper::getPfkey().empty());
    EXPECT_EQ(engine::Settings::instance().getString(JavaStandIn::kAccountKey), "侠客甲");
    // The texts must not be empty for this to mean anything: logged finds an empty text in any
    // line. The checks above make sure of that.
    for (const std::string& secret :
         {ZorpHelper::getToken(), ZorpHelper::getPayToken(), ZorpHelper::getPfkey()})
        EXPECT_FALSE(logged(secret));
}

TEST_F(DesktopJavaPart, WithoutAnAccountTheKeptOneOrANewKeptOneLogsIn) {
    // The first run makes an account and keeps it; later logins use it again.
    logIn();
    std::string made = ZorpHelper::getOpenID();
    EXPECT_TRUE(made.starts_with("local-")) << made;
    // Emptied so that the name read next must come from the second login and not be left over from
    // the first.
    ZorpHelper::setLoginTexts({});
    logIn();
    EXPECT_EQ(ZorpHelper::getOpenID(), made);

    // An account kept from an earlier run (by --account then) is used when none is given now.
    engine::Settings::instance().setString(JavaStandIn::kAccountKey, "老玩家");
    logIn();
    EXPECT_EQ(ZorpHelper::getOpenID(), "老玩家");
}

TEST_F(DesktopJavaPart, TheDeviceTellsItsOwnData) {
    // The network card's address, before a bridge's; the loopback's zero address is never one.
    EXPECT_EQ(GameScene::MACAddress(), "525400abcdef");
    // With the card's folder gone the bridge is the one left, and the next call finds it, so the
    // address is looked up anew on each call.
    std::filesystem::remove_all(folder.path() / "net/wlan0");
    EXPECT_EQ(GameScene::MACAddress(), "0242ac110002");
    EXPECT_EQ(JavaStandIn::macAddress((folder.path() / "none").string()), "");
    EXPECT_EQ(GameScene::getAPPVersion(), JavaStandIn::kAppVersion);
    EXPECT_EQ(GameScene::getPhoneNum(), "");
    utsname name{};
    ASSERT_EQ(uname(&name), 0);
    EXPECT_EQ(GameScene::getModel(), fmt::format("{} {}", name.sysname, name.machine));
    EXPECT_EQ(GameScene::getRelease(), name.release);
}

TEST_F(DesktopJavaPart, OnlyWebAddressesAreOpened) {
    const std::vector<std::string> web = {"http://wuxia.example/", "https://wuxia.example/下载?a=1&b=2",
                                          "HTTPS://WUXIA.EXAMPLE"};
    // Besides other schemes the list holds web addresses that must fail too: one without a host,
    // one with a space and one with a line break. The text starting with dashes would read as an
    // option to a program.
    const std::vector<std::string> refused = {
        "file:///etc/passwd", "javascript:alert(1)", "--help", "http://",   "https://a b",
        "http://a\nb",        "ftp://wuxia.example", "",       "httpx://a", "/usr/bin/xterm"};
    for (const auto& url : web) openURL(url);
    for (const auto& url : refused) openURL(url);
    // Comparing the whole list checks both sides at once: the three web addresses in order,
    // unchanged, and nothing from the refused list.
    EXPECT_EQ(opened, web);
}

TEST_F(DesktopJavaPart, ClipboardAndSharingUseTheSystemClipboard) {
    // The Java method is called by name and signature, as the game does it, and the result is read
    // from the engine's clipboard.
    javapart::call("setClipboardTest", "(Ljava/lang/String;)V", {"[0]"});
    EXPECT_EQ(engine::Clipboard::instance().text(), "[0]");
    engine::Clipboard::instance().setText("粘贴 😀");
    EXPECT_EQ(javapart::text("getClipboardTest"), "粘贴 😀");

    ZorpHelper* zorp = ZorpHelper::ShareInstance();
    EXPECT_EQ(zorp->getPlatformName(), JavaStandIn::kPlatformName);
    zorp->setShareStr("我在江湖中击败了对手！");
    helper->EnterPlatform();
    frame();
    EXPECT_EQ(engine::Clipboard::instance().text(), "我在江湖中击败了对手！");
}

TEST_F(DesktopJavaPart, PaymentIsRefusedWithoutLeakingTheOrder) {
    // The refusal must be logged, but neither the serial nor the signed order text may be in it.
    ZorpHelper::ShareInstance()->Buy("SN-secret", "sign=secret");
    frame();
    EXPECT_TRUE(logged("payment is not available"));
    EXPECT_FALSE(logged("SN-secret"));
    EXPECT_FALSE(logged("sign=secret"));
}

TEST_F(DesktopJavaPart, APictureIsPickedFromTheFileTheSettingsName) {
    // The form stands for the window that asked for a picture; its hidden button is what a
    // successful pick reveals.
    engine::Layer* form = engine::Layer::create();
    scene()->addChild(form);
    engine::Control* look = engine::Control::create();
    form->addChild(look, 0, PlatformHelper::kRevealedButtonTag);
    look->setVisible(false);
    helper->setTarget(form);

    // Nothing named: the pick is cancelled and nothing is handed over.
    helper->pickImage();
    frame();
    EXPECT_FALSE(look->isVisible());
    // Starts at -1 so that the 0 below proves the call wrote it.
    int size = -1;
    helper->GetImagePath(size);
    EXPECT_EQ(size, 0);

    // 13 bytes: four before the word, its seven letters and two after it. Bytes above 0x7F show
    // that the picture is not treated as text.
    const std::string bytes = "\xFF\xD8\xFF\xE0picture\xFF\xD9";
    engine::Settings::instance().setString(JavaStandIn::kPictureKey, folder.write("shot.jpg", bytes));
    helper->pickImage();
    // Still hidden until the frame, because the pick's report takes effect on the main loop.
    EXPECT_FALSE(look->isVisible());
    frame();
    EXPECT_TRUE(look->isVisible());
    std::string path = helper->GetImagePath(size);
    EXPECT_EQ(size, static_cast<int>(bytes.size()));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    helper->lookImage();
    EXPECT_TRUE(logged("shot.jpg"));
}

}  // namespace
}  // namespace game::test
