// The recharge window played as a player plays it: open it, read the offers, buy one, enter a
// gift code; and the order's pushes arriving with the window open or closed.
#include <gtest/gtest.h>

#include "base/GameEditBox.h"
#include "base/GameLabelTTF.h"
#include "base/GamePasteboard.h"
#include "base/GameTTFLabelTextSprite.h"
#include "common/GameDialog.h"
#include "common/GameDialogConfirm.h"
#include "common/GameLayerManager.h"
#include "engine/input/TextInput.h"
#include "engine/java/DesktopJavaBridge.h"
#include "engine/resources/Settings.h"
#include "engine/widgets/ScrollView.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "entry/platform/PlatformHelper.h"
#include "entry/platform/ZorpHelper.h"
#include "entry/recharge/GameRechargeLayer.h"
#include "entry/spree/GameSpreeNewLayer.h"
#include "game/platform/RecordingJavaBridge.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// The player's way: the main screen's left menu.
const TourRow rechargeRow{
    {"recharge",
     [](GameTest& t) {
         // The rules text is stored before the menu item is tapped, so it is already in place when
         // the window opens.
         engine::Settings::instance().setString(
             GameRechargeLayer::kVipRulesKey,
             "<font color='#ffff00'>VIP1</font>：累计购买60元宝，每日多买1次精力。<br>"
             "<font color='#ffff00'>VIP2</font>：累计购买300元宝，免费补血冷却减半。<br>"
             "<font color='#ffff00'>VIP3</font>：累计购买980元宝，在线奖励多领一次。");
         GameMenuLayer* hud = GameMainLayer::existing()->menuLayer();
         for (engine::MenuItem* item : hud->leftMenu()->items()) {
             // The size is taken to find the middle of the item in its own space, which
             // convertToWorldSpace then turns into the point to tap.
             engine::Size size = item->contentSize();
             if (item->tag() != hud::kRecharge) continue;
             // The screen it opens covers the HUD, whose menus go with the items behind this one.
             t.tap(item->convertToWorldSpace({size.width / 2, size.height / 2}));
             break;
         }
         t.advance(0.5);
         // The first-recharge offer greets a player who has bought nothing; it is closed first.
         if (auto* pack = dynamic_cast<GameSpreeNewLayer*>(GameLayerManager::getTopLayer())) {
             engine::Size size = pack->closeButton()->contentSize();
             t.tap(pack->closeButton()->convertToWorldSpace({size.width / 2, size.height / 2}));
             t.advance(0.3);
         }
     },
     nullptr, enterMainScreen}};

// The order matters to the braced lists below: {2, 30, 300, 30} is goods 2, costing 30, giving 300
// yuanbao and 30 more as a gift. A gift of 0 means the offer has no gift line.
struct Goods {
    int id, price, gold, gift;
};

// Builds the body of a goods answer: the count, then id, name, price, gold, gift and icon name for
// each offer, then the total bought, a string and the two flags. goodsReply({{1, 6, 60, 0}}, 60)
// gives 1; 1, "元宝", 6, 60, 0, "yuanbao_1"; 60, the string, true, false. The fields carry no names,
// so a change of order here shifts whatever is read after it.
Body goodsReply(const std::vector<Goods>& goods, int totalBought, bool giftCode = true,
                bool firstPack = false) {
    Body body;
    body.i32(static_cast<int32_t>(goods.size()));
    for (const Goods& g : goods)
        body.i32(g.id).str("元宝").i32(g.price).i32(g.gold).i32(g.gift).str(fmt::format("yuanbao_{}", g.id));
    return body.i32(totalBought).str("").boolean(giftCode).boolean(firstPack);
}

// Puts a recording Java bridge, known login texts and a known player in place before each case.
// Cases set the server's answer first and call open() after, since the window asks for its goods
// as it comes up.
class Recharge : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto bridge = std::make_unique<RecordingJavaBridge>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty; from then
        // on the installed bridge is owned elsewhere and java only looks at it.
        java = bridge.get();
        engine::JavaBridge::install(std::move(bridge));
        // A purchase request carries these five texts in this order, ahead of the goods id.
        ZorpHelper::setLoginTexts({"oid", "tok", "ptok", "pf", "pfk"});
        // The result is dropped: the call is made for its effect, and Destroy in TearDown is its
        // counterpart. The order pushes are expected to work even with no recharge window open.
        PlatformHelper::SharedInstance();
        connect();
        // Set after connect(). The cases count from these: 120 yuanbao plus a paid 330 is the 450
        // expected later, and VIP 1 is what a failed payment must leave alone.
        player().m_gold = 120;
        player().m_vipLevel = 1;
    }
    // The helper, the login texts and the bridge outlive a single case, so each is put back here
    // before the base fixture goes down. The java pointer is not to be used after this.
    void TearDown() override {
        PlatformHelper::Destroy();
        ZorpHelper::setLoginTexts({});
        engine::JavaBridge::install(std::make_unique<engine::DesktopJavaBridge>());
        GameTest::TearDown();
    }
    // A reference into the layer manager's own data, so a case can both seed the player and read
    // back what an answer stored.
    static LoginUserData& player() { return GameLayerManager::instance()->m_userData; }
    // Opens the window; the first-recharge offer that greets a player who bought nothing is
    // closed as the player closes it, unless the case is about it.
    GameRechargeLayer* open(bool closeOffer = true) {
        GameLayerManager::addLayer(GameRechargeLayer::create(), false);
        // Gives the goods answer time to arrive; only after it can the first-recharge offer be on
        // top.
        advance(0.5);
        auto* pack = dynamic_cast<GameSpreeNewLayer*>(GameLayerManager::getTopLayer());
        if (pack && closeOffer) tapNode(pack->closeButton());
        // Null if no window is registered. With closeOffer false the offer may still lie over the
        // window returned.
        return GameRechargeLayer::SharedInstance();
    }
    // The value shown right of a caption of the content, in a box or plain.
    static std::string valueBeside(engine::Node* content, std::string_view caption) {
        const auto& children = content->children();
        // Written as i + 1 < size() because size() - 1 would wrap round on an empty list. The last
        // child has no neighbour and is not tried as a caption.
        for (std::size_t i = 0; i + 1 < children.size(); ++i) {
            auto* label = dynamic_cast<engine::Label*>(children[i].get());
            if (!label || label->string() != caption) continue;
            engine::Node* value = children[i + 1].get();
            // For a boxed value the search steps down to the label inside the box. If the box has
            // no such child, value becomes null and both casts below simply give null.
            if (auto* box = dynamic_cast<GameTTFLabelTextSprite*>(value))
                value = box->getChildByTag(GameTTFLabelTextSprite::kValueLabelTag);
            if (auto* text = dynamic_cast<engine::Label*>(value)) return text->string();
            if (auto* rich = dynamic_cast<GameLabelTTF*>(value)) return rich->getText();
        }
        return "(none)";
    }
    // Looks at direct children only and keeps their order, which is the order of the offers: at(0)
    // buys the first one, at(1) the second.
    static std::vector<UIButtonObject*> buyButtons(engine::Node* content) {
        std::vector<UIButtonObject*> buttons;
        for (const auto& child : content->children()) {
            if (auto* b = dynamic_cast<UIButtonObject*>(child.get());
                b && b->getButtonLabelText() == "立刻购买")
                buttons.push_back(b);
        }
        return buttons;
    }
    // Taps the point on the screen where the middle of the node lies, not the node itself, so
    // whatever covers it gets the tap first. The node may be gone after the advance if the tap
    // closed or redrew its window.
    void tapNode(engine::Node* node) {
        engine::Size size = node->contentSize();
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.3);
    }
    void typeIntoDialog(std::string_view text) {
        // at(0) throws when no dialog is up, which fails the case instead of reading past an empty
        // list.
        GameEditBox* box = findAll<GameDialogConfirm>().at(0)->editBox();
        // The tap gives the box the input; insertText names no box and goes to whichever one is
        // being edited.
        tapNode(box);
        engine::TextInput::instance().insertText(text);
    }
    // Both texts must be found in the same recorded call. The serial is matched as part of the
    // call, so serials used in one case must not contain one another.
    bool javaPaid(std::string_view serial) const {
        for (const std::string& call : java->calls) {
            if (call.find("callPay") != std::string::npos && call.find(serial) != std::string::npos)
                return true;
        }
        return false;
    }
    // Not owned; set in SetUp.
    RecordingJavaBridge* java = nullptr;
};

TEST_F(Recharge, ShowsTheOffersThreeToARowWithTheirLines) {
    // Seven offers fill two rows of three and leave one in a third. Four have a gift and three do
    // not, so both shapes of an offer are laid out side by side.
    server.reply(msg::kRechargeGoods, goodsReply({{1, 6, 60, 0},
                                                  {2, 30, 300, 30},
                                                  {3, 98, 980, 0},
                                                  {4, 198, 1980, 300},
                                                  {5, 328, 3280, 0},
                                                  {6, 648, 6480, 1500},
                                                  {7, 1000, 10000, 3000}},
                                                 300));
    GameRechargeLayer* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(server.lastRequest(msg::kRechargeGoods), Body().str("WenloMarl"));
    EXPECT_EQ(player().m_rechargeTotal, 300);

    engine::Node* left = window->leftContent();
    engine::Size size = left->contentSize();
    std::vector<UIButtonObject*> buttons = buyButtons(left);
    // An assert, because the checks below index up to 6.
    ASSERT_EQ(buttons.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // The tag is the offer's place in the list, counted from 0, not its goods id.
        EXPECT_EQ(buttons[i]->tag(), i);
        // Columns stand 160 apart around the middle: i % 3 of 0, 1 and 2 gives -160, 0 and +160,
        // so offer 5 is in the right column.
        EXPECT_FLOAT_EQ(buttons[i]->positionX(), size.width / 2 - 160 + (i % 3) * 160) << i;
    }
    // Rows 260 apart; the button sits below three lines whether or not a gift line shows.
    EXPECT_FLOAT_EQ(buttons[0]->positionY(), buttons[1]->positionY());
    EXPECT_FLOAT_EQ(buttons[3]->positionY(), buttons[0]->positionY() - 260);
    EXPECT_FLOAT_EQ(buttons[6]->positionY(), buttons[0]->positionY() - 520);

    EXPECT_TRUE(showsText("充值<font color='#ffff00'>6</font>元"));
    EXPECT_TRUE(showsText("获<font color='#ffff00'>60</font>元宝"));
    EXPECT_TRUE(showsText("<font color='#ff0000'>赠送</font><font color='#ffff00'>30</font>元宝"));
    int giftLines = 0;
    for (GameLabelTTF* line : findAll<GameLabelTTF>())
        giftLines += line->getText().find("赠送") != std::string::npos;
    // The gifts of 30, 300, 1500 and 3000 make the four; the three offers with 0 show no line.
    EXPECT_EQ(giftLines, 4) << "only offers with a gift have the gift line";

    // The 120 and the VIP level come from the player set up by the fixture, the 300 from the total
    // in the goods answer.
    EXPECT_EQ(valueBeside(left, "拥有元宝:"), "120");
    EXPECT_EQ(valueBeside(window->rightContent(), "当前VIP等级: "), "1");
    EXPECT_EQ(valueBeside(window->rightContent(), "累计购买元宝:"), "300");
}

TEST_F(Recharge, AnEmptyListLeavesOnlyTheYuanbaoLine) {
    server.reply(msg::kRechargeGoods, goodsReply({}, 0));
    GameRechargeLayer* window = open();
    EXPECT_TRUE(buyButtons(window->leftContent()).empty());
    EXPECT_EQ(window->leftContent()->children().size(), 2u);  // the caption and its value
}

TEST_F(Recharge, AnIconNameFromTheServerNeverLeavesThePackage) {
    // Built by hand because goodsReply writes its own icon names. One name climbs out by a
    // relative path, the other starts at the root.
    Body reply;
    reply.i32(2).i32(1).str("").i32(6).i32(60).i32(0).str("../../../../etc/passwd");
    reply.i32(2).str("").i32(30).i32(300).i32(0).str("/etc/hostname");
    reply.i32(0).str("").boolean(true).boolean(false);
    server.reply(msg::kRechargeGoods, reply);
    GameRechargeLayer* window = open();
    int icons = 0;
    for (const auto& child : window->leftContent()->children()) {
        // Labels can pass the cast to Sprite as well, so they are sorted out here; what remains
        // are the offers' icons.
        if (auto* icon = dynamic_cast<engine::Sprite*>(child.get());
            icon && !dynamic_cast<engine::Label*>(icon)) {
            EXPECT_TRUE(icon->isMissingPicture());
            ++icons;
        }
    }
    // Guards the loop above, which would pass without checking anything if no icon were drawn.
    EXPECT_EQ(icons, 2);
}

TEST_F(Recharge, BuyingSendsTheGoodsIdAndThePaidOrderRedrawsTheWindowUnderItsDialog) {
    GameRechargeLayer* window = open();  // the sample offers
    ASSERT_EQ(window->goods().size(), 6u);
    // The answer to a purchase holds the order's serial and the text for the payment.
    server.reply(PlatformHelper::kPurchaseMsg, Body().str("SN-77").str("amt=30&sign=9"));
    tapNode(buyButtons(window->leftContent()).at(1));
    // The login texts and the goods id; the price stays with the server.
    EXPECT_EQ(server.lastRequest(PlatformHelper::kPurchaseMsg),
              Body().str("oid").str("tok").str("ptok").str("pf").str("pfk").i32(102));
    // The serial came only from the server's answer, so finding it in a payment call shows the
    // answer was passed on to Java.
    EXPECT_TRUE(javaPaid("SN-77"));

    server.push(PlatformHelper::kOrderSubmittedMsg, Body().str("SN-77").str(""));
    advance(0.5);
    EXPECT_TRUE(showsText("已提交订单，请耐心等待..."));
    // The fields are success, yuanbao gained, yuanbao now owned, total bought and VIP level. Here
    // 120 + 330 = 450 is owned, and the level goes from 1 to 2.
    server.push(PlatformHelper::kOrderStatusMsg, Body().i32(1).i32(330).i32(450).i32(330).i32(2));
    advance(0.5);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "充值成功！获得<font color='#ffff00'>330</font>元宝");
    EXPECT_EQ(valueBeside(window->leftContent(), "拥有元宝:"), "450");
    EXPECT_EQ(valueBeside(window->rightContent(), "当前VIP等级: "), "2");
    EXPECT_EQ(valueBeside(window->rightContent(), "累计购买元宝:"), "330");
    EXPECT_EQ(server.count(msg::kRechargeGoods), 1) << "a purchase does not ask the goods again";

    // The redrawn buttons stay asleep under the dialog, and wake when it goes.
    UIButtonObject* first = buyButtons(window->leftContent()).at(0);
    // Counts are compared with this start, as one purchase has already gone out. The tap under the
    // dialog must add none, the tap after it exactly one.
    int purchases = server.count(PlatformHelper::kPurchaseMsg);
    tapNode(first);
    EXPECT_EQ(server.count(PlatformHelper::kPurchaseMsg), purchases);
    tap("确定");
    advance(0.3);
    tapNode(first);
    EXPECT_EQ(server.count(PlatformHelper::kPurchaseMsg), purchases + 1);
    EXPECT_EQ(server.lastRequest(PlatformHelper::kPurchaseMsg),
              Body().str("oid").str("tok").str("ptok").str("pf").str("pfk").i32(101));
}

// The order for one offer is slow: the wait gives up and the player buys another offer. Only the
// order last asked for goes to the payment; the given-up one is never put to the player to pay.
TEST_F(Recharge, AnOrderGivenUpOnIsNotPutToThePlayerToPayAfterTheNextOne) {
    GameRechargeLayer* window = open();
    // The first order's answer is held back by 25, while the one set next is given without that
    // delay, so the answers come in the opposite order to the purchases.
    server.replyAfter(PlatformHelper::kPurchaseMsg, 25,
                      sandbox::frame(PlatformHelper::kPurchaseMsg, Body().str("SN-LATE").str("amt=30")));
    server.reply(PlatformHelper::kPurchaseMsg, Body().str("SN-NEXT").str("amt=60"));
    tapNode(buyButtons(window->leftContent()).at(1));
    // Until the lock times out the session is still waiting for the first order; the extra 1 makes
    // sure the second tap comes after that.
    advance(GameSession::kLockTimeout + 1);
    tapNode(buyButtons(window->leftContent()).at(0));
    // The clock has to pass the late answer's time here, otherwise the missing SN-LATE payment
    // would prove nothing.
    advance(6);
    EXPECT_FALSE(javaPaid("SN-LATE")) << "the given-up order went to the payment";
    EXPECT_TRUE(javaPaid("SN-NEXT"));
    EXPECT_EQ(server.lastRequest(PlatformHelper::kPurchaseMsg),
              Body().str("oid").str("tok").str("ptok").str("pf").str("pfk").i32(101));
}

// The order is slow: past the wait the player closes the recharge window and opens it again. The
// order he left with the closed window never brings up the payment, over the next window or any
// other screen.
TEST_F(Recharge, AnOrderLeftWithItsClosedWindowIsNotPutToThePlayerToPay) {
    GameRechargeLayer* window = open();
    // The purchase is made inside the lambda, so that its answer is the one held until after the
    // wait has been given up.
    askPastTheLock(PlatformHelper::kPurchaseMsg,
                   sandbox::frame(PlatformHelper::kPurchaseMsg, Body().str("SN-LEFT").str("amt=30")),
                   [&] { tapNode(buyButtons(window->leftContent()).at(1)); });
    tapNode(window->closeButton());
    open();
    // Time for the held answer to land while the new window is open.
    advance(5);
    EXPECT_FALSE(javaPaid("SN-LEFT")) << "the closed window's order went to the payment";
}

// The goods are slow: the player closes the window and opens it again, and the next window's goods
// come at once. The closed window's late goods, from before the player bought, never replace
// them, nor greet him with the first-recharge offer.
TEST_F(Recharge, AClosedWindowsLateGoodsNeverReplaceTheNextWindows) {
    // Declared outside so the lambda can hand the window out to be closed below.
    GameRechargeLayer* first = nullptr;
    // The late answer differs from the next one in everything checked: one offer against two, a
    // total of 0 against 300, and the first-pack flag set. Any part of it that got through would
    // show.
    askPastTheLock(msg::kRechargeGoods,
                   sandbox::frame(msg::kRechargeGoods, goodsReply({{9, 6, 60, 0}}, 0, true, true)),
                   [&] { first = open(); });
    tapNode(first->closeButton());
    server.reply(msg::kRechargeGoods, goodsReply({{1, 6, 60, 0}, {2, 30, 300, 30}}, 300));
    GameRechargeLayer* next = open();
    advance(5);
    EXPECT_TRUE(findAll<GameSpreeNewLayer>().empty()) << "offered to a player who has bought";
    EXPECT_EQ(next->goods().size(), 2u);
    EXPECT_EQ(buyButtons(next->leftContent()).size(), 2u);
    EXPECT_EQ(player().m_rechargeTotal, 300);
}

TEST_F(Recharge, APaidOrderWithTheWindowClosedShowsInTheNextWindow) {
    // A status of 0 is a failure, and the message follows the numbers. The 999s and the 9 are
    // there to be noticed if a failed order were stored.
    server.push(PlatformHelper::kOrderStatusMsg,
                Body().i32(0).i32(0).i32(999).i32(999).i32(9).str("支付失败"));
    advance(0.5);
    EXPECT_TRUE(showsText("支付失败"));
    EXPECT_EQ(player().m_vipLevel, 1) << "a failed payment stores nothing";
    // 120 + 60 = 180 owned, at VIP level 3.
    server.push(PlatformHelper::kOrderStatusMsg, Body().i32(1).i32(60).i32(180).i32(60).i32(3));
    advance(0.5);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    tap("确定");
    advance(0.3);
    // The pushes brought up their dialogs without creating a recharge window.
    EXPECT_EQ(GameRechargeLayer::SharedInstance(), nullptr);

    // This answer carries the total but neither the yuanbao owned nor the VIP level, so the 180
    // and the 3 below can only come from what the push stored in the player's data.
    server.reply(msg::kRechargeGoods, goodsReply({{1, 6, 60, 0}}, 60));
    GameRechargeLayer* window = open();
    EXPECT_EQ(valueBeside(window->leftContent(), "拥有元宝:"), "180");
    EXPECT_EQ(valueBeside(window->rightContent(), "当前VIP等级: "), "3");
}

TEST_F(Recharge, TheVipRulesScrollFromTheirTop) {
    std::string rules;
    // Twelve lines, enough to overflow the view; the last check of the case confirms it.
    for (int level = 1; level <= 12; ++level) {
        rules += fmt::format("<font color='#ffff00'>VIP{}</font>：累计购买{}元宝，每日可多领{}次体力。<br>",
                             level, level * 100, level);
    }
    engine::Settings::instance().setString(GameRechargeLayer::kVipRulesKey, rules);
    GameRechargeLayer* window = open();
    ASSERT_TRUE(showsText(rules));
    auto views = findAll<engine::ScrollView>();
    ASSERT_EQ(views.size(), 1u);
    engine::Size content = window->rightContent()->contentSize();
    EXPECT_EQ(views[0]->viewSize(), (engine::Size{content.width - 20, content.height - 160}));
    EXPECT_EQ(views[0]->contentOffset(), views[0]->minContainerOffset()) << "scrolled to its top";
    // With rules that fit the view there would be nothing to scroll, and the offset check above
    // would say little.
    EXPECT_GT(views[0]->container()->contentSize().height, views[0]->viewSize().height);
}

TEST_F(Recharge, AGiftCodeIsSentAsTypedAndItsAnswerAsksTheGoodsAgain) {
    GamePasteboard::setPastebordString("<a href='item|9'>宝</a>");
    // Read after the pasteboard is filled. When the typed text holds this key, the request carries
    // the pasted link in its place.
    std::string key = GamePasteboard::m_key;
    struct Case {
        std::string typed;
        // An optional rather than an empty string, to tell "nothing is sent" from "an empty code
        // is sent".
        std::optional<std::string> sent;  // none: nothing goes out
        const char* toast;
    };
    // Only the empty text is refused before sending. Three spaces go out as three spaces: the code
    // is not trimmed.
    const Case cases[] = {
        {"WX-2024-AB", "WX-2024-AB", "兑换成功，获得铜钱x5000"},
        {"   ", "   ", "兑换成功，获得铜钱x5000"},
        {"CODE" + key, "CODE<a href='item|9'>宝</a>", "兑换成功，获得铜钱x5000"},
        {"", std::nullopt, "输入礼品码为空"},
    };
    GameRechargeLayer* window = open();
    for (const Case& c : cases) {
        // Taken afresh for each case, because one window serves them all and the counts keep
        // growing.
        int codes = server.count(msg::kGiftCode);
        int asks = server.count(msg::kRechargeGoods);
        tapNode(window->giftCodeButton());
        ASSERT_EQ(findAll<GameDialogConfirm>().size(), 1u) << c.typed;
        EXPECT_EQ(findAll<GameDialogConfirm>()[0]->text(), "请输入礼品码:");
        typeIntoDialog(c.typed);
        tap("确定");
        advance(0.5);
        EXPECT_TRUE(findAll<GameDialogConfirm>().empty());
        EXPECT_TRUE(showsText(c.toast)) << c.typed;
        if (c.sent) {
            EXPECT_EQ(server.lastRequest(msg::kGiftCode), Body().str(*c.sent));
            EXPECT_EQ(server.count(msg::kRechargeGoods), asks + 1) << c.typed;
        } else {
            EXPECT_EQ(server.count(msg::kGiftCode), codes);
        }
        // The first three cases expect the same toast, so one left over from the case before would
        // satisfy the next check by itself.
        advance(3);  // the toast fades
    }
    // Closed without OK: nothing at all.
    int codes = server.count(msg::kGiftCode);
    tapNode(window->giftCodeButton());
    findAll<GameDialogConfirm>().at(0)->closeButtonEvent(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kGiftCode), codes);
}

TEST_F(Recharge, TheServerCanHideTheGiftCodeButtonAndItTakesNoTapThen) {
    // The third argument turns the gift code off; the button still exists but is hidden and
    // disabled.
    server.reply(msg::kRechargeGoods, goodsReply({{1, 6, 60, 0}}, 0, false));
    GameRechargeLayer* window = open();
    UIButtonObject* button = window->giftCodeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    engine::Size size = button->contentSize();
    // Tapped where the button would be, since being invisible does not by itself show that it
    // takes no touch.
    tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    advance(0.3);
    EXPECT_TRUE(findAll<GameDialogConfirm>().empty());
}

TEST_F(Recharge, TheFirstRechargePackIsOfferedOncePerWindowToPlayersWhoBoughtNothing) {
    struct Case {
        int totalBought;
        bool offered;
        bool pendingAfter;
    };
    // The offer needs both the server's flag and a total of 0. {0, false} lacks the flag and {60,
    // true} has already bought, so both stay pending and nothing is shown.
    for (const Case& c : {Case{0, true, false}, Case{0, false, true}, Case{60, true, true}}) {
        server.reply(msg::kRechargeGoods, goodsReply({{1, 6, 60, 0}}, c.totalBought, true, c.offered));
        GameRechargeLayer* window = open(false);
        EXPECT_EQ(window->firstPackPending(), c.pendingAfter) << c.totalBought << " " << c.offered;
        auto* pack = dynamic_cast<GameSpreeNewLayer*>(GameLayerManager::getTopLayer());
        EXPECT_EQ(pack != nullptr, !c.pendingAfter) << "the offer's picture is up over the window";
        if (pack) {
            tapNode(pack->closeButton());
            EXPECT_EQ(GameLayerManager::getTopLayer(), window);
        }
        // Each pass needs a new window, as the pending state belongs to the window.
        GameLayerManager::removeLayer(window, false);
        advance(0.3);
    }
    // A new window may offer it again.
    server.reply(msg::kRechargeGoods, goodsReply({{1, 6, 60, 0}}, 0, true, true));
    EXPECT_FALSE(open(false)->firstPackPending());
    EXPECT_NE(dynamic_cast<GameSpreeNewLayer*>(GameLayerManager::getTopLayer()), nullptr);
}

TEST_F(Recharge, ClosingForgetsTheWindow) {
    GameRechargeLayer* window = open();
    ASSERT_NE(window->closeButton(), nullptr);
    tapNode(window->closeButton());
    advance(0.3);
    // After closing, the window pointer is stale; only the shared instance and the layer search
    // are asked.
    EXPECT_EQ(GameRechargeLayer::SharedInstance(), nullptr);
    EXPECT_TRUE(findAll<GameRechargeLayer>().empty());
}

}  // namespace
}  // namespace game::test
