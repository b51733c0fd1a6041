// The online reward and the gift bag played over a small stand-in for the HUD that, like the real
// one, is torn down whenever a full screen covers it and built again when it shows: the entry
// counts down, blinks when ready, is claimed through its dialog; the gift bag is shown and bought.
#include <gtest/gtest.h>

#include "base/GameSession.h"
#include "base/PendingRequests.h"
#include "base/util/TimeFunctions.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/menus/GameMenuItemImage.h"
#include "engine/scene/Director.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/reward/GameGiftBagDialog.h"
#include "entry/reward/GameMenuOnlineReward.h"
#include "entry/reward/GameMenuRewards.h"
#include "entry/reward/GameOnlineRewardDialog.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeLabel.h"

namespace game::test {
namespace {

// The HUD's share in the reward: its right menu with the entry, a left-menu gift entry, and the
// clicks of entries 10 and 23 handed on.
class StandInHud : public GameLayer {
public:
    ENGINE_CREATE_FUNC(StandInHud)
    bool init() override {
        if (!GameLayer::init()) return false;
        // Made once in init and not in onEnter: the menus go with each covering screen, but this
        // object keeps the reward's state and the moment it arrived, from which the entry is built
        // again.
        rewards = GameMenuRewards::create();
        // The state is asked here, once for the life of the HUD. A test must therefore set its
        // reply before the HUD is created.
        GameMenuRewards::postOnlineReward();
        return true;
    }
    // Both menus share this handler, and the sender's tag tells which dialog to open. A sender
    // that is not a node is ignored.
    void onMenuItem(engine::Ref* sender) {
        auto* item = dynamic_cast<engine::Node*>(sender);
        if (item && item->tag() == GameMenuRewards::kOnlineRewardTag) rewards->openOnlineRewardDialog();
        if (item && item->tag() == GameMenuRewards::kGiftBagTag) rewards->openGiftBagDialog();
    }
    // The menus belong to the layer's children and live from onEnter to onExit. In between two
    // showings both pointers are null, so they are to be read again after a rebuild and not kept.
    GameTouchMenu* rightMenu = nullptr;
    GameTouchMenu* leftMenu = nullptr;
    engine::RefPtr<GameMenuRewards> rewards;

protected:
    void onEnter() override {
        // The base class enters first, then the menus are built from nothing, as onExit left no
        // children behind.
        GameLayer::onEnter();
        engine::Size win = engine::Director::instance().winSize();
        rightMenu = sideMenu({1, 1}, {win.width - 50, win.height - 120});
        leftMenu = sideMenu({0, 1}, {10, win.height - 120});
        auto* gift = GameMenuItemImage::createWithLabel("礼包", this, &StandInHud::onMenuItem);
        leftMenu->addChild(gift, 1, GameMenuRewards::kGiftBagTag);
        leftMenu->alignItemsVerticallyByAnchor(GameMenuRewards::kMenuSpacing);
        // The gift entry is a new node after each rebuild, so it is handed over again; the one
        // known from before is gone.
        rewards->setGiftBagEntry(gift);
        // The right menu has to be known before the next call, which puts the reward's entry into
        // it. After a rebuild that call brings the entry back from the kept state, without a new
        // request.
        rewards->setRightMenu(rightMenu, this, &StandInHud::onMenuItem);
        rewards->newOnlineRewardControl();
    }
    void onExit() override {
        // Destroys the menus and their entries, so the pointers are cleared right after, before
        // anything can read them.
        removeAllChildren();
        rightMenu = leftMenu = nullptr;
        GameLayer::onExit();
    }

private:
    GameTouchMenu* sideMenu(engine::Vec2 anchor, engine::Vec2 at) {
        GameTouchMenu* menu = GameTouchMenu::create();
        menu->setContentSize({80, 400});
        // Makes the position count from the anchor point. With anchor {1, 1} the menu's top right
        // corner lies at the given point, with {0, 1} its top left corner.
        menu->setIgnoreAnchorPointForPosition(false);
        menu->setAnchorPoint(anchor);
        menu->setPosition(at);
        addChild(menu, 1);
        return menu;
    }
};

OnlineRewardDto copper(int amount);
// Declared ahead because the gift row calls it, while its body stands with the gift bag tests.
std::vector<GoodsDto> sampleGift();

// Pops the dialog and the HUD under it.
void closeHud(GameTest&) {
    for (int i = 0; i < 2; ++i) {
        // The layer is looked up anew on each pass, as the first removal uncovers the next one.
        // The check covers a run that ended with fewer layers.
        if (GameLayer* top = GameLayerManager::getTopLayer()) GameLayerManager::removeLayer(top, false);
    }
}

// The player's way: the main screen's right menu, whose entry the sample reward put there.
const TourRow rewardRow{{"online reward",
                         [](GameTest& t) {
                             GameMenuLayer* hud = GameMainLayer::existing()->menuLayer();
                             // A player still in the tutorial has no right menu, and the entry may
                             // be missing too. In both cases the row goes on without a dialog.
                             if (!hud->rightMenu()) return;
                             if (engine::Node* entry =
                                     hud->rightMenu()->getChildByTag(GameMenuRewards::kOnlineRewardTag)) {
                                 engine::Size size = entry->contentSize();
                                 // The tap needs a point on the screen, so the middle of the entry
                                 // is turned from the entry's own coordinates into world ones.
                                 t.tap(entry->convertToWorldSpace({size.width / 2, size.height / 2}));
                             }
                             t.advance(0.3);
                         },
                         nullptr, enterMainScreen}};
// No main-screen entry opens the gift bag: the dialog shows over the stand-in HUD, as its entry
// would open it.
const TourRow giftRow{{"gift bag",
                       [](GameTest&) {
                           // The HUD goes in first and the dialog over it, which is the order that
                           // closeHud takes apart.
                           GameLayerManager::addLayer(StandInHud::create(), false);
                           GameLayerManager::addLayer(
                               GameGiftBagDialog::create(sampleGift(), 288,
                                                         "今日只需<font color='#ffff00'>288</font>元宝",
                                                         nullptr, {}),
                               false);
                       },
                       closeHud, nullptr}};

// The other amounts stay at their defaults of 0, so the dialog lists copper alone.
OnlineRewardDto copper(int amount) {
    OnlineRewardDto reward;
    reward.m_tongqian = amount;
    return reward;
}

// The order on the wire is also the order of the struct's fields, so {100, 500, 10, 1, 5} is sent
// as it is written. State and claim replies share this part and differ in where they put it.
Body amounts(const OnlineRewardDto& r) {
    return Body().i32(r.m_xiuwei).i32(r.m_tongqian).i32(r.m_yuanbao).i32(r.m_tianshanxuelian).i32(r.m_jingli);
}
// The state's reply: pending and time first, then the reward.
Body state(bool pending, long long ms, const OnlineRewardDto& r) {
    return Body().boolean(pending).i64(ms).append(amounts(r));
}
// The claim's reply: the next reward first.
Body claimed(const OnlineRewardDto& next, bool pending, long long ms, int left) {
    // left is the number of claims still open today, which the state's reply does not carry.
    return amounts(next).boolean(pending).i64(ms).i32(left);
}

class OnlineReward : public GameTest {
protected:
    void SetUp() override {
        // The base class sets up the game and its server before the player is connected.
        GameTest::SetUp();
        connect();
    }
    void tapNode(engine::Node* node) {
        engine::Size size = node->contentSize();
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.3);
    }
    // The reply to the state must be set before this call, since creating the HUD sends the
    // request. The half second lets the answer arrive and the entry appear. The caller stores the
    // result in hud, which the helpers below read.
    StandInHud* openHud() {
        auto* made = StandInHud::create();
        GameLayerManager::addLayer(made, false);
        advance(0.5);
        return made;
    }
    // Looks the entry up each time, because a rebuild replaces it and an older pointer would
    // dangle. It may be called only while the HUD is shown, when rightMenu is set.
    GameMenuOnlineReward* entry() const {
        return dynamic_cast<GameMenuOnlineReward*>(
            hud->rightMenu->getChildByTag(GameMenuRewards::kOnlineRewardTag));
    }
    // The placeholder text makes a missing entry fail the comparison with a readable message
    // instead of crashing the test.
    std::string timeShown() const {
        GameMenuOnlineReward* e = entry();
        return e && e->timeLabel() ? e->timeLabel()->string() : "(no entry)";
    }
    // A full screen over the HUD: the HUD is torn down, and built again when the screen goes
    // `millis` after the reward's state arrived.
    void coverUntil(long long millis) {
        GameLayer* cover = GameLayer::create();
        // The loop below measures from the moment the state arrived, not from this call, and stops
        // about one frame of 17 ms early. The time spent opening the HUD is thus part of millis
        // and not added to it.
        GameLayerManager::addLayer(cover, false);
        // The last frame before the moment, not the first after it.
        while (millisecondNow() - hud->rewards->timeLeft().receivedAt + 17 <= millis) frame();
        GameLayerManager::removeLayer(cover, false);
    }
    // Needs an entry in the menu, as the tap reads its size. Null means that the tap opened no
    // dialog.
    GameOnlineRewardDialog* tapEntry() {
        tapNode(entry());
        auto dialogs = findAll<GameOnlineRewardDialog>();
        return dialogs.empty() ? nullptr : dialogs[0];
    }
    // Calls the close handler directly, so it works wherever the button lies and whatever covers
    // it.
    void closeDialogs() {
        for (GameOnlineRewardDialog* dialog : findAll<GameOnlineRewardDialog>())
            dialog->closeButtonEvent(nullptr, 0);
        advance(0.3);
    }
    StandInHud* hud = nullptr;
};

TEST_F(OnlineReward, TheEntryCountsWhatIsReallyLeftAcrossARebuildAndBlinksWhenReady) {
    server.reply(msg::kOnlineRewardState, state(true, 120000, copper(500)));
    hud = openHud();
    // The request has an empty body: the server knows the player from the session.
    EXPECT_EQ(server.lastRequest(msg::kOnlineRewardState), Body());
    ASSERT_NE(entry(), nullptr);
    EXPECT_EQ(timeShown(), "00:02:00");
    EXPECT_FALSE(entry()->isReady());

    coverUntil(30000);
    ASSERT_NE(entry(), nullptr) << "the entry comes back with the HUD";
    // 120 s less the 30 s under cover. The HUD comes back just before the 30 s are full, so
    // slightly more than 90 s remain and read as 1:30; one frame later they would read 1:29.
    EXPECT_EQ(timeShown(), "00:01:30");
    // Half a second more than what is left, so that the countdown has surely ended.
    advance(90.5);
    ASSERT_TRUE(entry()->isReady());
    // Blinking is seen as running actions, on the entry and on its label separately.
    EXPECT_GT(entry()->numberOfRunningActions(), 0) << "a ready entry blinks";
    EXPECT_GT(entry()->timeLabel()->numberOfRunningActions(), 0);

    GameOnlineRewardDialog* dialog = tapEntry();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->claimButton()->isEnabled());
}

// A pending reward with 0 ms has no countdown that could end, so it must be made ready when the
// entry is built.
TEST_F(OnlineReward, ARewardWithNoTimeLeftIsReadyAtOnce) {
    server.reply(msg::kOnlineRewardState, state(true, 0, copper(500)));
    hud = openHud();
    ASSERT_NE(entry(), nullptr);
    EXPECT_TRUE(entry()->isReady());
    EXPECT_GT(entry()->numberOfRunningActions(), 0);
}

TEST_F(OnlineReward, NothingPendingShowsNoEntry) {
    // The time is above zero on purpose: the pending flag alone decides that there is no entry.
    server.reply(msg::kOnlineRewardState, state(false, 60000, copper(500)));
    hud = openHud();
    EXPECT_EQ(entry(), nullptr);
}

TEST_F(OnlineReward, OnlyAReadyRewardCanBeClaimedAndTheNextOneFollows) {
    OnlineRewardDto all{100, 500, 10, 1, 5};
    server.reply(msg::kOnlineRewardState, state(true, 60000, all));
    hud = openHud();
    GameOnlineRewardDialog* dialog = tapEntry();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->claimButton()->isEnabled());
    // A tap on the disabled button must send nothing, which the count below proves.
    tapNode(dialog->claimButton());
    EXPECT_EQ(server.count(msg::kOnlineRewardClaim), 0);
    dialog->closeButtonEvent(nullptr, 0);
    // The taps before this have used up part of the minute already, so 60 s are enough to end it.
    advance(60);

    dialog = tapEntry();
    ASSERT_NE(dialog, nullptr);
    // The reply carries the next reward, 600 s to wait and 4 claims left, and each of the three is
    // looked for below.
    server.reply(msg::kOnlineRewardClaim, claimed(copper(3000), true, 600000, 4));
    tapNode(dialog->claimButton());
    EXPECT_EQ(server.lastRequest(msg::kOnlineRewardClaim), Body());
    EXPECT_TRUE(findAll<GameOnlineRewardDialog>().empty());
    advance(0.2);
    EXPECT_TRUE(showsText("领取奖励,当天剩余4次领取奖励次数"));
    EXPECT_EQ(hud->rewards->rewardsLeft(), 4);
    ASSERT_NE(entry(), nullptr);
    EXPECT_FALSE(entry()->isReady());
    // Still the full ten minutes, as less than a second has gone by since the claim's answer.
    EXPECT_EQ(timeShown(), "00:10:00");
    // The claim's reply put the next reward before its flag and time.
    EXPECT_EQ(entry()->reward().m_tongqian, 3000);
    // Reading the flag and time first, as in the state's reply, would shift the amounts, so a
    // field that should be 0 is checked as well.
    EXPECT_EQ(entry()->reward().m_xiuwei, 0);
    ASSERT_NE(tapEntry(), nullptr);
    // The dialog must show the new reward; the old one's cultivation would mean that it still held
    // the claimed amounts.
    EXPECT_TRUE(showsText("铜钱x3000"));
    EXPECT_FALSE(showsText("修为x100"));
}

TEST_F(OnlineReward, TheLastClaimOfTheDayTakesTheEntryAway) {
    struct Case {
        bool pending;
        long long ms;
    };
    // Pending with nothing left to wait counts as used up too.
    for (Case c : {Case{false, 600000}, Case{true, 0}}) {
        server.reply(msg::kOnlineRewardState, state(true, 0, copper(500)));
        hud = openHud();
        server.reply(msg::kOnlineRewardClaim, claimed(copper(800), c.pending, c.ms, 0));
        tapNode(tapEntry()->claimButton());
        advance(0.2);
        EXPECT_EQ(entry(), nullptr) << c.pending;
        EXPECT_TRUE(showsText("领取奖励,今天在线奖励已领完了")) << c.pending;
        // The rebuild makes the entry again from the kept state, so the state has to remember that
        // the day is used up, not just drop the node.
        coverUntil(1000);
        advance(0.1);
        EXPECT_EQ(entry(), nullptr) << "not back after a rebuild " << c.pending;
        // The next case needs a new HUD, because the state is asked when one is created and this
        // one has its day used up.
        GameLayerManager::removeLayer(hud, false);
        advance(3);
    }
}

// The claim is slow: the player, seeing the entry still blink, opens the dialog again. The reward
// being claimed cannot be claimed a second time; its answer starts the next countdown, and a claim
// whose answer is lost is given up, so the reward can be claimed again.
TEST_F(OnlineReward, ARewardBeingClaimedIsNotOfferedForASecondClaim) {
    server.reply(msg::kOnlineRewardState, state(true, 0, copper(500)));
    hud = openHud();
    // The tap sends the claim and the helper gets past the input lock while the answer is still on
    // its way, so the player can act in between.
    askPastTheLock(msg::kOnlineRewardClaim,
                   sandbox::frame(msg::kOnlineRewardClaim, claimed(copper(800), true, 600000, 3)),
                   [this] { tapNode(tapEntry()->claimButton()); });
    GameOnlineRewardDialog* again = tapEntry();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->claimButton()->isEnabled()) << "the reward in claim offered again";
    tapNode(again->claimButton());
    // Still one claim: neither the reopened dialog nor the tap on its disabled button may send
    // another.
    EXPECT_EQ(server.count(msg::kOnlineRewardClaim), 1);
    closeDialogs();
    advance(5);
    EXPECT_FALSE(entry()->isReady());
    EXPECT_EQ(entry()->reward().m_tongqian, 800);

    // Passes the 600 s that the first claim's answer set, so that the next reward is ready to be
    // claimed.
    advance(600.5, 0.5f);
    server.neverReply(msg::kOnlineRewardClaim);
    tapNode(tapEntry()->claimButton());
    // Past the lock the player can tap again, but the claim still counts as under way, so the
    // reopened dialog must not offer it.
    advance(GameSession::kLockTimeout + 5);
    GameOnlineRewardDialog* meanwhile = tapEntry();
    ASSERT_NE(meanwhile, nullptr);
    EXPECT_FALSE(meanwhile->claimButton()->isEnabled());
    closeDialogs();
    // Added to the time already waited, this goes beyond the point where an unanswered claim is
    // given up. Without giving up, the button would stay disabled.
    advance(PendingRequests::kGiveUpAfter, 0.5f);
    EXPECT_TRUE(tapEntry()->claimButton()->isEnabled()) << "a lost claim keeps the reward for good";
}

TEST_F(OnlineReward, TheDialogShowsEachAmountAboveZeroInItsPlace) {
    struct Case {
        OnlineRewardDto reward;
        float width;
        std::vector<std::string> lines;
        std::vector<engine::Vec2> at;
    };
    // From two amounts on, each takes 150 and the frame 44: 2 * 150 + 44 = 344 and 5 * 150 + 44 =
    // 794, with the icons at 95, 245, 395 and so on. A single amount has a dialog of its own, 454
    // wide, with the icon in the middle at 227 and 5 lower.
    const Case cases[] = {
        {copper(500), 454, {"铜钱x500"}, {{227, 149}}},
        {{0, 500, 0, 0, 5}, 344, {"铜钱x500", "精力x5"}, {{95, 154}, {245, 154}}},
        {{100, 500, 10, 1, 5},
         794,
         {"修为x100", "铜钱x500", "元宝x10", "天山雪莲x1", "精力x5"},
         {{95, 154}, {245, 154}, {395, 154}, {545, 154}, {695, 154}}},
    };
    engine::Size win = engine::Director::instance().winSize();
    for (const Case& c : cases) {
        GameOnlineRewardDialog* dialog = GameOnlineRewardDialog::create(c.reward, false, nullptr, {});
        GameLayerManager::addLayer(dialog, false);
        advance(0.1);
        EXPECT_EQ(dialog->contentSize(), (engine::Size{c.width, 273}));
        EXPECT_EQ(dialog->position(), (engine::Vec2{win.width / 2, win.height / 2}));
        std::vector<std::string> lines;
        std::vector<engine::Vec2> at;
        for (const auto& child : dialog->children()) {
            auto* icon = dynamic_cast<engine::Sprite*>(child.get());
            // An amount is an icon with one child, its label. Plain labels, and sprites with no
            // child or several, belong to the rest of the dialog and are passed over.
            if (!icon || dynamic_cast<engine::Label*>(icon) || icon->children().size() != 1) continue;
            auto* label = dynamic_cast<engine::Label*>(icon->children()[0].get());
            if (!label) continue;
            lines.push_back(label->string());
            at.push_back(icon->position());
        }
        // The lists are compared in order, so the amounts must follow the struct's fields and
        // amounts of 0 must leave no gap.
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(at, c.at);
        GameLayerManager::removeLayer(dialog, false);
        advance(0.1);
    }
}

// ---- The gift bag ----

Body giftPush(int price) {
    // One good as the push carries it. The arguments are what differs between the two goods; the
    // other fields are the same for both.
    auto good = [](int id, const char* name, int quality, int level, const char* icon, int attack, int hp) {
        return Body()
            .i32(id)
            .str(name)
            .i32(quality)
            .i32(level)
            .i32(1)
            .i32(0)
            .str("")
            .str(icon)
            .str("")
            .i32(888)
            .i32(attack)
            .i32(hp)
            .i32(1)
            .str("")
            .i32(1);
    };
    // Flag, price and the number of goods come first, then the goods and the advertising text. The
    // text names 288 whatever price is passed, so another price would not change what is shown.
    return Body()
        .boolean(true)
        .i32(price)
        .i32(2)
        .append(good(7001, "玄铁重剑", 4, 30, "jian_xuantie", 320, 600))
        .append(good(7002, "金丝软甲", 3, 25, "jia_jinsi", 180, 900))
        .str("今日只需<font color='#ffff00'>288</font>元宝");
}

// The same two goods as in giftPush, filled in directly: the tour opens the dialog without a push
// from the server.
std::vector<GoodsDto> sampleGift() {
    std::vector<GoodsDto> goods(2);
    goods[0].m_name = "玄铁重剑";
    goods[0].m_quality = 4;
    goods[0].m_levelLimit = 30;
    goods[0].m_icon = "jian_xuantie";
    goods[0].m_attributeValue = 320;
    goods[0].m_hpBonus = 600;
    goods[0].m_itemType = 1;
    goods[1].m_name = "金丝软甲";
    goods[1].m_quality = 3;
    goods[1].m_levelLimit = 25;
    goods[1].m_icon = "jia_jinsi";
    goods[1].m_attributeValue = 180;
    goods[1].m_hpBonus = 900;
    goods[1].m_itemType = 2;
    return goods;
}

TEST_F(OnlineReward, NoGiftBagSaysSo) {
    server.reply(msg::kOnlineRewardState, state(false, 0, copper(0)));
    hud = openHud();
    // The entry is there without a gift too, so the tap must end in a message and not in an empty
    // dialog.
    tapNode(hud->leftMenu->getChildByTag(GameMenuRewards::kGiftBagTag));
    EXPECT_TRUE(showsText("当前没有礼包"));
    EXPECT_TRUE(findAll<GameGiftBagDialog>().empty());
}

TEST_F(OnlineReward, ThePushedGiftBagShowsItsGoodsAndIsBoughtForYuanbao) {
    server.reply(msg::kOnlineRewardState, state(false, 0, copper(0)));
    hud = openHud();
    // The gift bag is not asked for; the server sends it unbidden, and the HUD must be up to take
    // it in.
    server.push(msg::kGiftBagPush, giftPush(288));
    advance(0.3);
    ASSERT_TRUE(hud->rewards->hasGift());
    ASSERT_EQ(hud->rewards->giftGoods().size(), 2u);

    // Less than the price of 288, for the refused purchase first.
    GameLayerManager::instance()->m_userData.m_gold = 100;
    tapNode(hud->leftMenu->getChildByTag(GameMenuRewards::kGiftBagTag));
    auto dialogs = findAll<GameGiftBagDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->title(), "神装优惠购");
    EXPECT_EQ(dialogs[0]->contentSize(), (engine::Size{694, 518}));
    for (const char* text :
         {"玄铁重剑", "金丝软甲", "等级限制:30", "等级限制:25", "<font color='#00FF00'>血量+600</font>",
          "今日只需<font color='#ffff00'>288</font>元宝"})
        EXPECT_TRUE(showsText(text)) << text;
    // Two goods a quarter of the area's width either side of its middle.
    engine::Node* area = dialogs[0]->goodsArea();
    float middle = area->contentSize().width / 2;
    std::vector<float> xs;
    for (const auto& child : area->children()) {
        // The icons of the goods have children of their own, which tells them from the other
        // sprites in the area.
        if (auto* icon = dynamic_cast<engine::Sprite*>(child.get()); icon && !icon->children().empty())
            xs.push_back(icon->positionX());
    }
    // With two goods the places are one quarter and three quarters of the width, and the first
    // good is on the left.
    EXPECT_EQ(xs, (std::vector<float>{middle - middle / 2, middle + middle / 2}));

    // Short of yuanbao: the dialog goes, recharge is offered, nothing is sent.
    tap("购买");
    advance(0.3);
    EXPECT_TRUE(findAll<GameGiftBagDialog>().empty());
    EXPECT_EQ(server.count(msg::kGiftBagBuy), 0);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "您拥有的元宝不足，是否充值?");
    // The recharge offer has to go before the entry under it can be tapped again.
    findAll<GameDialog>()[0]->closeButtonEvent(nullptr, 0);
    advance(0.3);

    // Enough for 288. The refused purchase must have left the gift bag in place, or the tap below
    // would open nothing.
    GameLayerManager::instance()->m_userData.m_gold = 300;
    tapNode(hud->leftMenu->getChildByTag(GameMenuRewards::kGiftBagTag));
    tap("购买");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kGiftBagBuy), Body());
    EXPECT_TRUE(showsText("获得礼包"));
    EXPECT_FALSE(hud->rewards->hasGift());
    // The bought bag takes its entry out of the menu, so there is nothing left to open.
    EXPECT_EQ(hud->leftMenu->getChildByTag(GameMenuRewards::kGiftBagTag), nullptr);
}

// The purchase is slow: past the wait the player opens the gift bag again and buys. The bag being
// bought is not paid for a second time; its answer takes the entry away.
TEST_F(OnlineReward, AGiftBagBeingBoughtIsNotBoughtASecondTime) {
    server.reply(msg::kOnlineRewardState, state(false, 0, copper(0)));
    hud = openHud();
    server.push(msg::kGiftBagPush, giftPush(288));
    advance(0.3);
    // Enough for two purchases at 288, so that a second one could not fail for want of yuanbao and
    // hide the fault this test looks for.
    GameLayerManager::instance()->m_userData.m_gold = 1000;
    // Long enough for the toast at the wait's end, which lies over the dialog's button, to go.
    server.replyAfter(msg::kGiftBagBuy, 50, sandbox::frame(msg::kGiftBagBuy, Body()));
    tapNode(hud->leftMenu->getChildByTag(GameMenuRewards::kGiftBagTag));
    tap("购买");
    // The three times belong together: the second purchase must fall before the answer at 50 s,
    // and the 6 s further down must reach past it. Whoever changes one has to check the others.
    advance(GameSession::kLockTimeout + 25);
    tapNode(hud->leftMenu->getChildByTag(GameMenuRewards::kGiftBagTag));
    // Both ways are fine: the entry may open no dialog while the bag is being bought, or the
    // dialog may open and its button send nothing.
    if (!findAll<GameGiftBagDialog>().empty()) tap("购买");
    advance(6);
    EXPECT_EQ(server.count(msg::kGiftBagBuy), 1);
    EXPECT_TRUE(showsText("获得礼包"));
    EXPECT_EQ(hud->leftMenu->getChildByTag(GameMenuRewards::kGiftBagTag), nullptr);
}

}  // namespace
}  // namespace game::test
