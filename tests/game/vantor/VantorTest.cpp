// The membership window: the level the player record names, the two daily gifts the server
// allows, the introduction and the way to the publisher's payment page.
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/GameScrollViewDialog.h"
#include "engine/java/DesktopJavaBridge.h"
#include "entry/vantor/ZorpVantorLayer.h"
#include "game/platform/RecordingJavaBridge.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// No screen opens the window; the tour opens it directly.
const TourRow vantorRow{{"membership",
                         [](GameTest& t) {
                             // The level goes into the player record before the window is created,
                             // and half a second then runs so the added window can settle before
                             // the tour goes on.
                             GameLayerManager::instance()->m_userData.m_membershipLevel = 2;
                             GameLayerManager::addLayer(ZorpVantorLayer::create(), false);
                             t.advance(0.5);
                         },
                         nullptr, nullptr}};

// Builds the state answer in wire order: level, flag of the first gift, flag of the second,
// introduction text. The fields carry no names, so the order is the whole contract.
Body state(int level, bool gift1, bool gift2, std::string_view intro = "每日两份礼包") {
    return Body().i32(level).boolean(gift1).boolean(gift2).str(intro);
}
// Ten integers in all: the gold, eight zeros from the loop and one more on return. With reward(20)
// the body is 20 followed by nine zeros.
Body reward(int gold) {
    Body body;
    body.i32(gold);
    for (int i = 0; i < 8; ++i) body.i32(0);
    return body.i32(0);
}

// Each test scripts the server's answers, opens the window and taps its buttons by tag; calls to
// the platform land in a recorder and can be counted.
class Vantor : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto bridge = std::make_unique<RecordingJavaBridge>();
        // The raw pointer is taken before the move, because install() receives the ownership. It
        // is a borrowed view, to be used only while this bridge is installed.
        java = bridge.get();
        engine::JavaBridge::install(std::move(bridge));
        connect();
    }
    void TearDown() override {
        // Puts a desktop bridge back, so the recorder does not stay installed for tests that run
        // later in the same process.
        engine::JavaBridge::install(std::make_unique<engine::DesktopJavaBridge>());
        GameTest::TearDown();
    }
    // The record's level and the server's answer are separate arguments so a test can make them
    // disagree. Both are in place before the window is created, since it asks for its state while
    // opening.
    ZorpVantorLayer* open(int recordLevel, const Body& answer) {
        GameLayerManager::instance()->m_userData.m_membershipLevel = recordLevel;
        server.reply(msg::kVantorState, answer);
        auto* window = ZorpVantorLayer::create();
        GameLayerManager::addLayer(window, false);
        advance(0.5);
        return window;
    }
    void tapButton(ZorpVantorLayer* window, int tag) {
        UIButtonObject* b = window->button(tag);
        // ASSERT_NE leaves only this helper when the button is missing; the calling test goes on.
        ASSERT_NE(b, nullptr);
        engine::Size size = b->contentSize();
        // The tap needs a world position, so the middle of the button is converted from the
        // button's own coordinates.
        tap(b->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.3);
    }
    RecordingJavaBridge* java = nullptr;
};

// A gift button is enabled when the level is above zero and that gift's own flag is set. Level 2
// with flags true and false enables the first alone; levels 0 and -1 enable neither, although both
// flags are true.
TEST_F(Vantor, GiftsOpenOnlyToAMemberAndAsTheServerAllows) {
    struct Case {
        int level;
        bool gift1, gift2;
        bool enabled1, enabled2;
    };
    for (const Case& c : {Case{0, true, true, false, false}, Case{2, true, false, true, false},
                          Case{1, false, true, false, true}, Case{-1, true, true, false, false}}) {
        SCOPED_TRACE(c.level);
        // The record says level 0 in each case, so buttons enabled for levels 1 and 2 prove that
        // the server's answer decides.
        ZorpVantorLayer* window = open(0, state(c.level, c.gift1, c.gift2));
        EXPECT_EQ(server.lastRequest(msg::kVantorState), Body());
        EXPECT_EQ(window->button(ZorpVantorLayer::kGift1Tag)->isEnabled(), c.enabled1);
        EXPECT_EQ(window->button(ZorpVantorLayer::kGift2Tag)->isEnabled(), c.enabled2);
        // Takes the window away before the next case opens its own.
        GameLayerManager::removeLayer(window, false);
        advance(0.1);
    }
}

TEST_F(Vantor, TakingAGiftShowsTheRewardAndAsksTheStateAgain) {
    ZorpVantorLayer* window = open(2, state(2, true, true));
    server.reply(msg::kVantorGift1, reward(20));
    // The second state is scripted before the tap, because taking the gift makes the window ask
    // again without further input.
    server.reply(msg::kVantorState, state(2, false, true));
    tapButton(window, ZorpVantorLayer::kGift1Tag);
    EXPECT_EQ(server.lastRequest(msg::kVantorGift1), Body());
    advance(0.3);
    // One request came from opening the window and one followed the gift.
    EXPECT_EQ(server.count(msg::kVantorState), 2);
    EXPECT_FALSE(window->button(ZorpVantorLayer::kGift1Tag)->isEnabled()) << "taken today";

    // A reward of zero gold still leads to a new state request, which brings the count to 3.
    server.reply(msg::kVantorGift2, reward(0));
    tapButton(window, ZorpVantorLayer::kGift2Tag);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kVantorGift2), 1);
    EXPECT_EQ(server.count(msg::kVantorState), 3);
}

// The state is slow: past the wait the player closes the window and opens it again, and the next
// window's state, with the first gift taken since, comes at once. The closed window's late state
// never offers that gift again.
TEST_F(Vantor, AClosedWindowsLateStateNeverOffersAGiftTakenSince) {
    GameLayerManager::instance()->m_userData.m_membershipLevel = 2;
    auto* first = ZorpVantorLayer::create();
    // The late answer still has both gift flags set, as they stood before the first gift was
    // taken.
    askPastTheLock(msg::kVantorState, sandbox::frame(msg::kVantorState, state(2, true, true)),
                   [&] { GameLayerManager::addLayer(first, false); });
    first->closeButtonEvent(nullptr, 0);
    advance(0.5);
    ZorpVantorLayer* next = open(2, state(2, false, true));
    // The buttons are checked after five more seconds, so one that was right at first and got
    // enabled later would still fail.
    advance(5);
    EXPECT_FALSE(next->button(ZorpVantorLayer::kGift1Tag)->isEnabled()) << "a gift taken offered again";
    // The second gift being enabled shows that the new window did apply its own state, and is not
    // merely showing disabled buttons.
    EXPECT_TRUE(next->button(ZorpVantorLayer::kGift2Tag)->isEnabled());
}

TEST_F(Vantor, TheIntroductionOpensOnlyWithAText) {
    // Same level and flags as in the second half, so the empty text is the one difference in the
    // answer.
    ZorpVantorLayer* window = open(1, state(1, false, false, ""));
    tapButton(window, ZorpVantorLayer::kIntroTag);
    EXPECT_TRUE(findAll<GameScrollViewDialog>().empty());
    GameLayerManager::removeLayer(window, false);
    advance(0.1);

    window = open(1, state(1, false, false, "会员每日可领两份礼包"));
    tapButton(window, ZorpVantorLayer::kIntroTag);
    EXPECT_EQ(findAll<GameScrollViewDialog>().size(), 1u);
    EXPECT_TRUE(showsText(ZorpVantorLayer::kIntroTitle));
}

TEST_F(Vantor, BuyingAsksFirstAndOpensThePaymentPageOnlyWhenConfirmed) {
    ZorpVantorLayer* window = open(0, state(0, false, false));
    // Counts recorded calls that hold both "openUrl" and the payment address; each match adds
    // true, that is 1, to the sum.
    auto opened = [this] {
        int n = 0;
        for (const std::string& call : java->calls) {
            n += call.find("openUrl") != std::string::npos &&
                 call.find(ZorpVantorLayer::payPageAddress()) != std::string::npos;
        }
        return n;
    };
    tapButton(window, ZorpVantorLayer::kBuyTag);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), ZorpVantorLayer::kBuyQuestion);
    // Closes the question without confirming, after which no page may have been opened.
    findAll<GameDialog>()[0]->closeButtonEvent(nullptr, 32);
    advance(0.3);
    EXPECT_EQ(opened(), 0);

    // The question can be asked again after a refusal, and this time it is confirmed.
    tapButton(window, ZorpVantorLayer::kBuyTag);
    tap("确定");
    advance(0.3);
    EXPECT_EQ(opened(), 1);
    EXPECT_NE(ZorpVantorLayer::payPageAddress().find("/h5/index.shtml?m=buy&c="), std::string::npos);
}

}  // namespace
}  // namespace game::test
