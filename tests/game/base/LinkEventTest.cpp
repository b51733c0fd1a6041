// Taps on the links the label answers itself: what goes to the server, which requests wait for
// their reply, the tips and rewards that come back, and a label that dies before its reply.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "base/GameFadebox.h"
#include "base/GameLabelTTF.h"
#include "base/GamePasteboard.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameLayerManager.h"
#include "common/records/ItemDtos.h"
#include "engine/input/Clipboard.h"
#include "engine/text/Label.h"
#include "support/GameTest.h"
#include "tests/game/records/RecordBodies.h"

namespace game::test {
namespace {

sandbox::Body asBody(const WireBody& wire) {
    return sandbox::Body(wire.bytes());
}

// A screen that handles "event:item" links itself.
class ItemScreen : public engine::Node, public GameLabelTTFEventCallBack {
public:
    ENGINE_CREATE_FUNC(ItemScreen)
    void onEvenCallBack(TextEvent&) override { ++heard; }
    int heard = 0;
};

class LinkEvents : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        server.clearSamples();  // only what a test scripts is answered
        connect();
        root = engine::Layer::create();
        scene()->addChild(root);
        manager = GameLayerManager::create(root);
    }
    void TearDown() override {
        manager = nullptr;
        GameTest::TearDown();
    }
    GameLabelTTF* addLink(std::string_view target, engine::Vec2 at = {300, 300}) {
        auto* label = GameLabelTTF::create(fmt::format("<a href='{}'>链接</a>", target), "Helvetica", 20, 0);
        label->setPosition(at);
        scene()->addChild(label, 100);
        return label;
    }
    void tapLink(GameLabelTTF* label) { tap(label->convertToWorldSpace({5, 5})); }
    int labelsShowing(std::string_view text) const {
        int count = 0;
        for (engine::Label* label : findAll<engine::Label>()) count += label->string() == text;
        return count;
    }
    std::vector<GameDetailsInfoLayer*> tips() const { return findAll<GameDetailsInfoLayer>(); }

    engine::Layer* root = nullptr;
    engine::RefPtr<GameLayerManager> manager;
};

TEST_F(LinkEvents, OwnKeysSendTheirRequestsWithTheirLocksAndToasts) {
    struct Case {
        std::string target;
        int msgId;
        sandbox::Body body;
        bool locks;
        bool toast;
    };
    const Case cases[] = {
        {"event:agree|12", 880006, sandbox::Body().i64(12), false, true},
        {"event:refuse|-13", 880007, sandbox::Body().i64(-13), false, true},
        {"event:agree2|14", 910042, sandbox::Body().i64(14), false, true},
        {"event:refuse2| 15x", 910043, sandbox::Body().i64(15), false, true},
        {"event:keju|1", 660001, sandbox::Body(), true, false},
        {"event:item|42", 820005, sandbox::Body().i64(42), true, false},
        // The low 32 bits of 2^32 + 5.
        {"event:equip|4294967301", 820006, sandbox::Body().i32(5), true, false},
        {"event:report|r-77", 800001, sandbox::Body().str("r-77"), true, false},
        {"event:multiReport|r-78|3", 800113, sandbox::Body().str("r-78|3"), true, false},
        {"event:openDDX|4294967303", 680052, sandbox::Body().i32(7), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // A tap dismisses the toasts already shown; count only the one this tap brings.
        for (GameFadebox* box : findAll<GameFadebox>()) box->removeFromParent();
        int toasts = labelsShowing("消息已发送");
        GameLabelTTF* label = addLink(c.target);
        tapLink(label);
        EXPECT_EQ(session().lockId(), c.locks ? c.msgId : -1);
        EXPECT_EQ(labelsShowing("消息已发送"), toasts + (c.toast ? 1 : 0));
        advance(0.3);
        EXPECT_EQ(server.count(c.msgId), 1);
        EXPECT_EQ(server.lastRequest(c.msgId), c.body);
        GameScene::unlockMsg(-1);
    }
}

TEST_F(LinkEvents, LinksThatAreNotOursOrHaveNoKeySendNothing) {
    GameLabelTTF::registerEvenCallBack("event:item", nullptr);  // a null callback is no registration
    auto* screen = ItemScreen::create();
    scene()->addChild(screen);
    LinkKeys keys(screen);
    keys.on("event:item");
    std::size_t before = server.requests().size();
    for (std::string_view target : {"event:item|42", "event:unknown|1", "event:item", "|event:item|1"}) {
        GameLabelTTF* label = addLink(target);
        engine::Color3B colour = label->children()[0]->color();
        tapLink(label);
        EXPECT_EQ(label->children()[0]->color(), colour) << target;
    }
    advance(0.3);
    EXPECT_EQ(server.requests().size(), before);
    EXPECT_EQ(screen->heard, 1);  // only the link with the registered key reached the screen
    keys.off();
}

TEST_F(LinkEvents, CopyPutsTheKeyOnTheClipboardAndKeepsTheText) {
    tapLink(addLink("event:copy|玩家甲"));
    EXPECT_EQ(GamePasteboard::m_value, "玩家甲");
    EXPECT_EQ(engine::Clipboard::instance().text(), GamePasteboard::m_key);
    std::string typed = "找" + GamePasteboard::m_key;
    GamePasteboard::formatString(typed);
    EXPECT_EQ(typed, "找玩家甲");
    EXPECT_TRUE(showsText("已复制到粘贴板"));
}

TEST_F(LinkEvents, AnItemTipOpensWhereTheFingerWasAndClosesWithoutItsLabel) {
    server.reply(820005, asBody(storeItemBody()));
    engine::WeakRef<GameLabelTTF> label = addLink("event:item|42", {400, 200});
    engine::Vec2 at = label->convertToWorldSpace({5, 5});
    tap(at);
    EXPECT_TRUE(label->isWaitingItem());
    EXPECT_EQ(GameScene::findMsgObj(820005), label.get());
    advance(0.5);

    StoreItemDto expected;
    readStoreItemDto(expected, storeItemBody().message().get());
    ASSERT_EQ(tips().size(), 1u);
    GameDetailsInfoLayer* tip = tips()[0];
    EXPECT_EQ(tip->text(), expected.getShowInfo());
    EXPECT_EQ(tip->point(), at);
    EXPECT_FALSE(label->isWaitingItem());
    EXPECT_EQ(session().lockId(), -1);
    EXPECT_EQ(GameLayerManager::getTopLayer(), tip);

    // The chat line that opened it goes; the tip still closes.
    label->removeFromParent();
    frame();
    EXPECT_TRUE(label.expired());
    GameLabelTTF::onCloseLookItemLayer(tip->label(), engine::Control::kTouchUpInside);
    frame();
    EXPECT_TRUE(tips().empty());
    // A sender outside a tip is ignored.
    GameLabelTTF::onCloseLookItemLayer(root, engine::Control::kTouchUpInside);
}

TEST_F(LinkEvents, AGoodsTipShowsTheGoodsTooltip) {
    server.reply(820006, asBody(goodsBody()));
    GameLabelTTF* label = addLink("event:equip|2002");
    tapLink(label);
    advance(0.5);
    GoodsDto expected;
    readGoodsDto(expected, goodsBody().message().get());
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text(), expected.getShowInfo());
    EXPECT_FALSE(label->isWaitingGood());
    EXPECT_EQ(session().lockId(), -1);
}

TEST_F(LinkEvents, ABoxRewardIsShownAndTheWaitEnds) {
    sandbox::Body reward;
    for (int amount : {0, 100, 0, 0, 0, 0, 0, 5, 0}) reward.i32(amount);
    reward.i32(0);
    server.reply(680052, reward);
    GameLabelTTF* label = addLink("event:openDDX|9");
    tapLink(label);
    advance(0.5);
    EXPECT_FALSE(label->isWaitingBox());
    EXPECT_EQ(session().lockId(), -1);
    EXPECT_TRUE(showsText("获得 铜钱100 精力5"));
}

TEST_F(LinkEvents, ALabelThatDiesBeforeItsReplyGivesUpTheWaitAndTheHandler) {
    engine::WeakRef<GameLabelTTF> label = addLink("event:item|42");
    tapLink(label.get());
    EXPECT_EQ(session().lockId(), 820005);
    label->removeFromParent();
    frame();
    ASSERT_TRUE(label.expired());
    EXPECT_EQ(GameScene::findMsgObj(820005), nullptr);
    EXPECT_EQ(session().lockId(), -1);
    // A late reply finds nobody and shows nothing.
    server.push(820005, asBody(storeItemBody()));
    advance(0.5);
    EXPECT_TRUE(tips().empty());
}

TEST_F(LinkEvents, ADyingLabelLeavesTheHandlerAnotherLabelTookOver) {
    engine::WeakRef<GameLabelTTF> first = addLink("event:item|1", {300, 300});
    GameLabelTTF* second = addLink("event:item|2", {300, 100});
    tapLink(first.get());
    GameScene::unlockMsg(-1);
    tapLink(second);
    first->removeFromParent();
    frame();
    EXPECT_EQ(GameScene::findMsgObj(820005), second);
    // The first label's answer comes to the second, which did not ask it; the second's own
    // request leaves then, in its turn, and its answer opens the tip.
    server.reply(820005, asBody(storeItemBody()));
    server.push(820005, asBody(storeItemBody()));
    advance(0.5);
    EXPECT_EQ(tips().size(), 1u);
    EXPECT_FALSE(second->isWaitingItem());
    EXPECT_EQ(server.lastRequest(820005), sandbox::Body().i64(2));
    EXPECT_EQ(session().lockId(), -1);
}

// The first item's tip is slow: past the wait the player taps another item's link, whose tip
// comes at once. The first tip's late answer opens no second tip over the one he asked for.
TEST_F(LinkEvents, ALateTipOfALinkLeftBehindOpensNothing) {
    GameLabelTTF* first = addLink("event:item|1", {300, 300});
    GameLabelTTF* second = addLink("event:item|2", {300, 100});
    server.replyAfter(820005, 25, sandbox::frame(820005, asBody(storeItemBody())));
    tapLink(first);
    advance(21);
    server.reply(820005, asBody(storeItemBody()));
    engine::Vec2 at = second->convertToWorldSpace({5, 5});
    tap(at);
    advance(6);
    ASSERT_EQ(tips().size(), 1u) << "the first link's late tip opened too";
    EXPECT_EQ(tips()[0]->point(), at);
    EXPECT_FALSE(second->isWaitingItem());
    EXPECT_EQ(server.lastRequest(820005), sandbox::Body().i64(2));
}

}  // namespace
}  // namespace game::test
