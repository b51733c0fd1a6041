// The centre's announcement and action pages: the content they ask for and draw, the action
// button's state, the event's own request, and the screen each jump value or event type opens.
#include <gtest/gtest.h>

#include <functional>

#include "activity/balloons/ChildrenDay.h"
#include "activity/centre/ActivityMessages.h"
#include "activity/centre/GameActivityBaseLayer.h"
#include "activity/centre/GameHotActivityLayer.h"
#include "activity/digging/LabourDay.h"
#include "activity/dumplings/DragonBoatFestival.h"
#include "activity/pages/ActivityCell.h"
#include "activity/pages/AnnouncementLayer.h"
#include "activity/ranking/ActivityRankLayer.h"
#include "activity/signin/ActivitySevenLoginLayer.h"
#include "common/GameLayerManager.h"
#include "game/activity/ActivityReplies.h"
#include "legion/window/GameLegionLayer.h"
#include "support/GameTest.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// Drives the activity centre against a scripted server and checks what is drawn, which request
// went out and which layer ends on top. `open` queues a list of one event and that event's
// content, adds the centre and returns its page; `openAction` narrows the page to the kind with a
// button. `closeAll` pops back to the layer that was on top before, so a test can loop over cases.
// `centre` and `rootLayer` mean nothing until `open` has run. The last test needs no event: it
// puts a small frame of its own on the layer stack.
constexpr int kEventId = 501;

class ActivityPages : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
    }
    // Both replies must be queued before the centre is added, because it asks for them as the
    // clock runs. No event is tapped: the only one in the list gets its page by itself. Returns
    // null when the centre is not on top or its page is not a `ContentPage`, so callers assert on
    // the result.
    ContentPage* open(int kind, const Content& content) {
        server.reply(msg::kOpenHotActivities, eventList({{kEventId, "测试活动", kind}}));
        server.reply(msg::kActivityInfo, contentBody(content));
        // Taken before the centre goes on, as this is where `closeAll` stops.
        rootLayer = GameLayerManager::getTopLayer();
        GameLayerManager::addLayer(GameHotActivityLayer::create(), false);
        advance(0.5);
        centre = dynamic_cast<GameHotActivityLayer*>(GameLayerManager::getTopLayer());
        return centre ? dynamic_cast<ContentPage*>(centre->page()) : nullptr;
    }
    ActivityCell* openAction(const Content& content) { return dynamic_cast<ActivityCell*>(open(1, content)); }
    // The loop ends only because each removal uncovers the layer below. A screen opened over the
    // centre takes one more pass than the centre alone.
    void closeAll() {
        while (GameLayerManager::getTopLayer() && GameLayerManager::getTopLayer() != rootLayer) {
            GameLayerManager::removeLayer(GameLayerManager::getTopLayer(), false);
            advance(0.1);
        }
    }

    // Refreshed by each `open`. After `closeAll` it keeps the old address, so it must not be used
    // until the next `open`.
    GameHotActivityLayer* centre = nullptr;
    GameLayer* rootLayer = nullptr;
};

TEST_F(ActivityPages, TheAnnouncementAsksForItsEventAndShowsTitleAndText) {
    Content c{.title = "新版本公告", .description = "各位少侠：新版本已经上线。"};
    ASSERT_NE(dynamic_cast<AnnouncementLayer*>(open(0, c)), nullptr);
    // The request carries the event id 501 and nothing else.
    EXPECT_EQ(server.lastRequest(msg::kActivityInfo), Body().i32(kEventId));
    EXPECT_TRUE(showsText("新版本公告"));
    EXPECT_TRUE(showsText("各位少侠：新版本已经上线。"));
}

TEST_F(ActivityPages, ANewReplyReplacesWhatThePageDrew) {
    ASSERT_NE(openAction({.title = "旧标题", .info = "旧时间", .action = 2, .caption = "进入"}), nullptr);
    // Counts the centre's own buttons too, so the number serves only for comparison: a redraw that
    // left the old action button behind would make it one higher.
    std::size_t buttons = findAll<UIButtonObject>().size();
    // Pushed without a request, so the page has to be still listening after its first content.
    server.push(msg::kActivityInfo,
                contentBody({.title = "新标题", .info = "新时间", .action = 2, .caption = "前往"}));
    advance(0.3);
    EXPECT_TRUE(showsText("新标题"));
    EXPECT_TRUE(showsText("新时间"));
    EXPECT_FALSE(showsText("旧标题"));
    EXPECT_FALSE(showsText("进入"));
    EXPECT_EQ(findAll<UIButtonObject>().size(), buttons) << "one action button";
}

TEST_F(ActivityPages, TheButtonShowsWhatItCanDo) {
    struct Case {
        int action;
        bool received, usable;
        const char* caption;
        bool visible, enabled;
        const char* shown;
    };
    // Rows two and three share their flags and differ in caption: once received, 领取 turns into
    // 已领取, while 已完成 stays as sent. Being received disables action 1 but not action 2, and action
    // 0 hides the button altogether.
    const Case cases[] = {
        {1, false, true, "领取", true, true, "领取"},
        {1, true, true, "领取", true, false, "已领取"},
        {1, true, true, "已完成", true, false, "已完成"},
        {2, true, true, "进入", true, true, "进入"},     // a screen opens whatever was received
        {2, false, false, "进入", true, false, "进入"},  // the server may still refuse it
        {0, false, true, "无", false, false, "无"},
    };
    for (const Case& c : cases) {
        ActivityCell* page = openAction(
            {.usable = c.usable, .received = c.received, .action = c.action, .caption = c.caption});
        ASSERT_NE(page, nullptr);
        UIButtonObject* button = page->actionButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), c.visible) << c.action << c.caption;
        EXPECT_EQ(button->isEnabled(), c.enabled) << c.action << c.caption << c.received;
        EXPECT_EQ(button->isHighlight(), c.enabled) << c.action << c.caption;
        EXPECT_EQ(button->getButtonLabelText(), c.shown);
        // Without this the next `open` would take the old centre as its root layer and stack
        // another on it.
        closeAll();
    }
}

// The message id comes from the content's `msgId`, and the request has an empty body: the event id
// is not sent along.
TEST_F(ActivityPages, ASendingButtonSendsTheEventsOwnRequestAndShowsTheReward) {
    ActivityCell* page = openAction({.action = 1, .caption = "领取", .msgId = 680005});
    ASSERT_NE(page, nullptr);
    server.reply(680005, rewardBody(100));
    tap("领取");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(680005), Body());
    EXPECT_TRUE(showsText("获得 铜钱100"));
    EXPECT_EQ(session().findMsgObj(680005), nullptr) << "the reply's handler goes with it";
    EXPECT_EQ(page->actionButton()->getButtonLabelText(), "领取") << "the button keeps its look";
    tap("领取");
    advance(0.3);
    EXPECT_EQ(server.count(680005), 2) << "no lock: it may be sent again";
}

// Here the content names the very message the page listens on. The count stays at the one request
// made on opening, and the page's handler is still there after the tap.
TEST_F(ActivityPages, AServerIdThatIsThePagesOwnIsNotSent) {
    ASSERT_NE(openAction({.action = 1, .caption = "领取", .msgId = msg::kActivityInfo}), nullptr);
    tap("领取");
    advance(0.3);
    EXPECT_EQ(server.count(msg::kActivityInfo), 1);
    EXPECT_NE(session().findMsgObj(msg::kActivityInfo), nullptr) << "the page still hears its content";
}

TEST_F(ActivityPages, LeavingDropsThePagesHandlers) {
    ASSERT_NE(openAction({.action = 1, .caption = "领取", .msgId = 680005}), nullptr);
    // Held back 5 seconds, so at 0.2 the request is still waiting and its handler exists; leaving
    // the centre then has to remove it.
    server.replyAfter(680005, 5, sandbox::frame(680005, rewardBody(1)));
    tap("领取");
    advance(0.2);
    ASSERT_NE(session().findMsgObj(680005), nullptr);
    GameLayerManager::removeLayer(centre, false);
    advance(0.2);
    EXPECT_EQ(session().findMsgObj(680005), nullptr);
    EXPECT_EQ(session().findMsgObj(msg::kActivityInfo), nullptr);
    EXPECT_EQ(session().findMsgObj(msg::kNewPlayerReward), nullptr);
}

TEST_F(ActivityPages, TheJumpValueThenTheTypeChoosesTheScreen) {
    struct Case {
        int type;
        const char* jump;
        std::function<bool(GameLayer*)> opened;
        const char* what;
    };
    // The argument is a null pointer that only carries a type. The result tests whether the top
    // layer is of that type.
    auto is = [](auto* sample) {
        using T = std::remove_pointer_t<decltype(sample)>;
        return [](GameLayer* top) { return dynamic_cast<T*>(top) != nullptr; };
    };
    // Captures `this`, not the pointer, because `centre` changes with each `open` and must be read
    // when the check runs.
    auto nothing = [this](GameLayer* top) { return top == centre; };
    // Type 29 shows the order: "ranking,abc" opens the ranking, "elsewhere,1" opens the dumplings.
    // A bare "ranking" does not fall back: type 2 would open the sign-in, yet the centre stays on
    // top.
    const Case cases[] = {
        {29, "ranking,abc", is(static_cast<ActivityRankLayer*>(nullptr)), "ranking before the type"},
        {2, "", is(static_cast<ActivitySevenLoginLayer*>(nullptr)), "sign-in"},
        {5, "", is(static_cast<GameLegionLayer*>(nullptr)), "legion"},
        {24, "", is(static_cast<LabourDay*>(nullptr)), "digging"},
        {28, "", is(static_cast<ChildrenDay*>(nullptr)), "balloons"},
        {29, "", is(static_cast<DragonBoatFestival*>(nullptr)), "dumplings"},
        {29, "elsewhere,1", is(static_cast<DragonBoatFestival*>(nullptr)),
         "an unknown jump falls back on the type"},
        {2, "ranking", nothing, "a ranking without its key"},
        {99, "", nothing, "an unknown type"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(
            openAction({.type = c.type, .title = "活动标题", .action = 2, .caption = "进入", .jump = c.jump}),
            nullptr);
        tap("进入");
        advance(0.3);
        EXPECT_TRUE(c.opened(GameLayerManager::getTopLayer())) << c.what;
        closeAll();
    }
    // The part after the comma, "abc", is sent as the ranking's key.
    ASSERT_NE(openAction({.type = 3, .action = 2, .caption = "进入", .jump = "ranking,abc"}), nullptr);
    tap("进入");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kOpenRanking), Body().str("abc"));
}

// Action 2 normally opens a screen, but type 1 sends a request of its own instead and the centre
// stays on top.
TEST_F(ActivityPages, TheNewcomersGiftIsClaimedWithoutAScreen) {
    ASSERT_NE(openAction({.type = 1, .action = 2, .caption = "领取"}), nullptr);
    server.reply(msg::kNewPlayerReward, rewardBody(5000));
    tap("领取");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kNewPlayerReward), Body());
    EXPECT_EQ(GameLayerManager::getTopLayer(), static_cast<GameLayer*>(centre));
    EXPECT_TRUE(showsText("获得 铜钱5000"));
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// The least a subclass has to supply: a size and a title.
class TowerFrame : public GameActivityBaseLayer {
public:
    bool init() override { return initWithConfig({960, 640}, "千机阁"); }
};

TEST_F(ActivityPages, TheTowerFrameShowsItsTitleAndClosesOnceDrawnAgain) {
    auto* frame = engine::create<TowerFrame>();
    ASSERT_NE(frame, nullptr);
    GameLayerManager::addLayer(frame, false);
    advance(0.2);
    EXPECT_FALSE(frame->isFull());
    EXPECT_TRUE(showsText("千机阁"));
    // Taken before the frame is covered; a redraw that did not clear the first drawing would raise
    // it.
    std::size_t drawn = frame->childrenCount();
    coverAndUncover(true, 0.2, 0.2);
    EXPECT_EQ(frame->childrenCount(), drawn) << "the frame is drawn once again, not twice";
    ASSERT_NE(frame->closeButton(), nullptr);
    engine::Size size = frame->closeButton()->contentSize();
    tap(frame->closeButton()->convertToWorldSpace({size.width / 2, size.height / 2}));
    advance(0.2);
    // Compares addresses only, since the frame may be gone once it has closed.
    EXPECT_NE(GameLayerManager::getTopLayer(), static_cast<GameLayer*>(frame));
}

}  // namespace
}  // namespace game::test
