// The workshop's dialogs, opened from their cards: forging, tempering, punching and inlaying,
// composing and decomposing.
#include <fmt/format.h>

#include "base/GameLabelTTF.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/text/Label.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "item/workshop/GameCompositeLayer.h"
#include "item/workshop/GameDecompositionLayer.h"
#include "item/workshop/GameForgingLayer.h"
#include "item/workshop/GameGrownupLayer.h"
#include "item/workshop/GamePunchLayer.h"
#include "sandbox/Frame.h"
#include "support/Tour.h"
#include "tests/game/workshop/WorkshopTest.h"
#include "ui/UICheckBox.h"
#include "ui/UIRadio.h"
#include "ui/UITimeLabel.h"

namespace game::test {
namespace {

// Opens the workshop on a type and presses the button of its first card.
TourStop::Step openDialog(int type, int card = 0) {
    // The step looks for the first button among the card's direct children and taps its middle in
    // screen coordinates. If the workshop, the page, the card or its record is missing, it returns
    // without tapping. Both arguments are captured by value, because the step runs after this call
    // has returned.
    return [type, card](GameTest& t) {
        GameUPgradesLayer* workshop = openWorkshop(t, type);
        UPgradesPageLayer* page = workshop ? workshop->page(workshop->pageView()->getCurrentPage()) : nullptr;
        GameUPgradesItem* item = page ? page->card(card) : nullptr;
        if (!item || !item->record()) return;
        for (const auto& child : item->children()) {
            if (auto* button = dynamic_cast<UIButtonObject*>(child.get())) {
                engine::Size size = button->contentSize();
                t.tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
                // Leaves time for the dialog to open before the stop is looked at.
                t.advance(0.5);
                return;
            }
        }
    };
}

// Each of these rows holds a stop's name, the step that opens it and the step that closes the
// workshop again, so that the next stop starts without a dialog left open.
const TourRow forgingRow{{"forging", openDialog(kShowForge), closeWorkshop}};
const TourRow temperingRow{{"tempering", openDialog(kShowTemper), closeWorkshop}};
const TourRow punchRow{{"punching and inlaying", openDialog(kShowPunch), closeWorkshop}};
const TourRow composeRow{{"composing gems", openDialog(kShowCompose), closeWorkshop}};
const TourRow decomposeRow{{"decomposing", openDialog(kShowDecompose), closeWorkshop}};

// One piece of equipment as the dialogs' replies carry it.
Body equip(long long id, int forge, const char* name, bool canDown, int temper, int pending,
           int degeneration) {
    // The calls follow the order in which the record is read, so a value added, dropped or given
    // another width shifts everything after it. Only the arguments vary; the other values are the
    // same for every item built here. The callers in this file pass 0, -1 and 0 for the last
    // three.
    Body b;
    b.i64(id)
        .str(name)
        .i32(forge)
        .str("")
        .str("jian_a")
        .i32(1)
        .i32(10)
        .i32(120)
        .i32(50)
        .i32(3)
        .i32(0)
        .boolean(false);
    b.i32(2000).boolean(canDown).i32(800).str("").i32(0).str("");
    b.i32(0).i32(0).i32(temper).i32(0).i32(pending).i32(degeneration).i32(0).i32(700);
    return b.i32(0).i32(0);
}

class Dialogs : public WorkshopTest {
protected:
    // `k` is the card's place on the page. Card 0 holds the sword that the requests name as
    // kSword.
    void openOn(int type, int k = 0) {
        open(type);
        pressCard(k);
    }
    // The index follows the order in which findAll() returns the boxes, so it depends on the
    // layout of the dialog that is open. An index past the end gives null.
    UICheckBox* checkBox(int index) const {
        std::vector<UICheckBox*> boxes = findAll<UICheckBox>();
        return index < static_cast<int>(boxes.size()) ? boxes[index] : nullptr;
    }
    void tapNode(const engine::Node* node) {
        tap(node);
        advance(0.3);
    }
    // The hole radio of a hole id in the open punch dialog.
    UIRadio* holeRadio(int id) const {
        // A tag alone does not pick out a hole, since other radios may carry the same number. The
        // radio must also be in group 0, sit two levels below the punch dialog, have a parent
        // without the info text, and stand at y 20. Moving the holes in the layout breaks this
        // search, and the result is then null.
        auto* punch = top<GamePunchLayer>();
        for (UIRadio* r : findAll<UIRadio>()) {
            if (r->tag() == id && r->getGroupID() == 0 && r->parent() && r->parent()->parent() == punch &&
                r->parent()->getChildByTag(GamePunchLayer::kInfoTextTag) == nullptr && r->positionY() == 20)
                return r;
        }
        return nullptr;
    }
    std::string digits() const {
        for (auto* atlas : findAll<engine::LabelAtlas>()) {
            if (atlas->isVisibleOnScreen() && atlas->parent() &&
                atlas->parent()->parent() == top<GameLayer>())
                return atlas->string();
        }
        return "<none>";
    }
};

// ---- Forging ----

TEST_F(Dialogs, ForgingSureSuccessShowsOneHundredAndSurvivesTheRebuild) {
    openOn(kShowForge);
    auto* forge = top<GameForgingLayer>();
    ASSERT_NE(forge, nullptr);
    EXPECT_TRUE(showsText("花费20元宝"));
    EXPECT_TRUE(showsText("2000铜钱"));
    // Ticking the box changes the shown chance from 75 to 100.
    tapNode(checkBox(0));
    EXPECT_EQ(digits(), "100");
    press("升级");
    // The request still carries the base chance of 75; the flag after it is what asks for sure
    // success. The 100 is for display only.
    EXPECT_EQ(server.lastRequest(840002), Body().i64(kSword).i32(75).boolean(true));
    EXPECT_TRUE(showsText("升级成功！"));
    // The answer rebuilds the dialog for the item's new level. The tick and the 100 have to be
    // carried over, or the player's next press would go out without the choice.
    EXPECT_TRUE(forge->sureSuccess());
    EXPECT_EQ(digits(), "100");
    EXPECT_TRUE(checkBox(0)->isOn());
    EXPECT_TRUE(showsText("+4 玄铁剑"));
    // The card beneath shows the forged item, and the workshop still takes no touch.
    EXPECT_EQ(dynamic_cast<EquipDto*>(card(0)->record())->m_forgeLevel, 4);
    EXPECT_FALSE(workshop->gameLayerTouch());
    // Unticking after the rebuild brings the base chance back, so the 100 has not replaced it.
    tapNode(checkBox(0));
    EXPECT_EQ(digits(), "75");
}

TEST_F(Dialogs, ForgingChecksCopperThenYuanbao) {
    openOn(kShowForge);
    // 100 copper does not cover the 2000 the dialog asks for, so a message comes up and no request
    // is sent.
    user().m_coin = 100;
    press("升级");
    EXPECT_EQ(server.count(840002), 0);
    ASSERT_NE(top<GameDialog>(), nullptr);
    // The message has to go first, or the next press would not reach the forging dialog beneath
    // it.
    GameLayerManager::removeLayer(top<GameDialog>(), false);
    user().m_coin = 100000;
    // Copper is covered now, but 5 yuanbao is less than the 20 that sure success costs. The box
    // must be ticked for that price to matter.
    user().m_gold = 5;
    advance(0.1);
    tapNode(checkBox(0));
    press("升级");
    EXPECT_EQ(server.count(840002), 0);
}

TEST_F(Dialogs, ForgingTwoLevelsAndFailure) {
    openOn(kShowForge);
    // The reply carries the whole new record, already at level 5, and the dialog shows the level
    // from the record.
    server.reply(840002, Body().boolean(true).i64(0).boolean(false).boolean(true).append(
                             equip(kSword, 5, "玄铁剑", true, 0, -1, 0)));
    press("升级");
    EXPECT_TRUE(showsText("恭喜连升两级！"));
    EXPECT_TRUE(showsText("+5 玄铁剑"));
    // A failure is a false followed by its message, with no record after it, and the message is
    // shown word for word.
    server.reply(840002, Body().boolean(false).str("运气不佳，打造失败。"));
    press("升级");
    auto* failure = top<GameDialog>();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->text(), "运气不佳，打造失败。");
    // {10, 10} is a point inside the OK button in the button's own coordinates. Confirming the
    // failure closes the forging dialog as well.
    tap(failure->getChildByTag(GameDialog::kOkTag)->convertToWorldSpace({10, 10}));
    advance(0.3);
    EXPECT_EQ(findAll<GameForgingLayer>().size(), 0u);
}

// Forging the sword is slow: past the wait the player closes its dialog and opens the next card's.
// The sword's late record is the sword's: the next dialog and card keep their own item, whose
// "升级" still forges it.
TEST_F(Dialogs, ALateForgeOfAClosedDialogNeverTakesTheNextItemsPlace) {
    openOn(kShowForge);
    // The answer comes 25 seconds after the request. 21 seconds get the player past the wait, and
    // 5 more, at 26, let the answer arrive while the next dialog is open.
    server.replyAfter(840002, 25,
                      sandbox::frame(840002, Body().boolean(true).i64(0).boolean(false).boolean(false).append(
                                                 equip(kSword, 4, "玄铁剑", true, 0, -1, 0))));
    press("升级");
    advance(21);
    tapNode(top<GameForgingLayer>()->closeButton());
    pressCard(1);
    ASSERT_NE(top<GameForgingLayer>(), nullptr);
    long long next = dynamic_cast<EquipDto*>(card(1)->record())->m_uid;
    // If both cards held the same item, the checks below would prove nothing.
    ASSERT_NE(next, kSword);
    advance(5);
    EXPECT_EQ(dynamic_cast<EquipDto*>(card(1)->record())->m_uid, next)
        << "the sword took the next card's place";
    EXPECT_FALSE(showsText("+4 玄铁剑"));
    press("升级");
    // The id in the request shows which record the open dialog really holds.
    EXPECT_EQ(server.lastRequest(840002), Body().i64(next).i32(75).boolean(false));
}

TEST_F(Dialogs, DowngradeAsksNothingAndIsOffWhenImpossible) {
    openOn(kShowForge);
    press("降级");
    // The request is out right after the press, with no question in between.
    EXPECT_EQ(server.lastRequest(840003), Body().i64(kSword));
    EXPECT_TRUE(showsText("获得铜钱800"));
    EXPECT_TRUE(showsText("+2 玄铁剑"));
    // The workshop is closed so that it can be opened again on another card.
    closeWorkshop(*this);
    openOn(kShowForge, 2);  // the book cannot be lowered
    // The button stays in place and is only disabled, so the test first makes sure that it exists.
    ASSERT_NE(button("降级"), nullptr);
    EXPECT_FALSE(button("降级")->isEnabled());
}

// ---- Tempering ----

TEST_F(Dialogs, TemperChecksEachPriceOnItsOwn) {
    openOn(kShowTemper);
    auto* temper = top<GameGrownupLayer>();
    ASSERT_NE(temper, nullptr);
    EXPECT_TRUE(showsText("淬炼需花费晶石20个"));
    std::vector<UIRadio*> modes;
    // Group 0 holds the tempering modes; radios of other groups are left out.
    for (UIRadio* r : findAll<UIRadio>()) {
        if (r->getGroupID() == 0) modes.push_back(r);
    }
    // The lines below index into the list, so a wrong count has to stop the test here.
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_TRUE(modes[0]->isOn());
    tapNode(modes[2]);     // 50 yuanbao
    tapNode(checkBox(0));  // sure success, 30
    tapNode(checkBox(1));  // halving, 10
    user().m_gold = 50;    // each price alone is covered, their sum is not
    press("淬炼");
    // 50, 30 and 10 add up to 90, yet with 50 yuanbao the request goes out, because no price is
    // added to another. As in forging, the base chance, 60 here, is sent beside the choices.
    EXPECT_EQ(server.lastRequest(840012), Body().i64(kSword).i32(60).i32(2).i32(3).boolean(true));
}

TEST_F(Dialogs, APendingBonusWaitsForKeepOrReplaceAndTheCoolDownEnds) {
    openOn(kShowTemper);
    press("淬炼");
    EXPECT_TRUE(showsText("新属性  普攻+105<font color='#ff00'>+22</font>"));
    // While a new bonus waits, tempering again or degenerating is barred until the player has
    // decided about it.
    EXPECT_FALSE(button("淬炼")->isEnabled());
    EXPECT_FALSE(button("退化")->isEnabled());
    EXPECT_TRUE(button("替换")->isEnabled());
    // Stops the test before the first element is read from an empty list.
    ASSERT_EQ(findAll<UITimeLabel>().size(), 1u);
    EXPECT_EQ(findAll<UITimeLabel>()[0]->color(), (engine::Color3B{255, 0, 0}));
    press("替换");
    EXPECT_EQ(server.lastRequest(840013), Body().i64(kSword).i32(1));
    // After replacing, the new bonus appears on the line of the original one.
    EXPECT_TRUE(showsText("原属性  普攻+105<font color='#ff00'>+22</font>"));
    // Runs past the end of the cool-down, and its time label is removed without any press.
    advance(301);
    EXPECT_EQ(findAll<UITimeLabel>().size(), 0u);
}

// Tempering the sword is slow: past the wait the player closes its dialog and opens the next
// card's. The sword's late new bonus is never offered on the next item, whose "替换" would take it.
TEST_F(Dialogs, ALateTemperOfAClosedDialogOffersNothingOnTheNextItem) {
    openOn(kShowTemper);
    // Due 25 seconds after the press: 21 pass before the sword's dialog is closed and 5 more with
    // the next one open.
    server.replyAfter(840012, 25, sandbox::frame(840012, Body().i32(22).i64(300000).boolean(false).i32(100)));
    press("淬炼");
    advance(21);
    tapNode(top<GameGrownupLayer>()->closeButton());
    pressCard(1);
    ASSERT_NE(top<GameGrownupLayer>(), nullptr);
    // Makes sure that the second card is another item, so that a bonus showing there could only be
    // the sword's.
    ASSERT_NE(dynamic_cast<EquipDto*>(card(1)->record())->m_uid, kSword);
    advance(5);
    ASSERT_NE(button("淬炼"), nullptr);
    EXPECT_TRUE(button("淬炼")->isEnabled()) << "the sword's new bonus waits on the next item";
    // With no bonus of its own the next item has nothing to replace. An enabled button here would
    // act on that item with the sword's bonus.
    EXPECT_FALSE(button("替换")->isEnabled());
}

TEST_F(Dialogs, ClearingTheCoolDownAsksThePriceFirst) {
    openOn(kShowTemper);
    press("淬炼");
    UIButtonObject* clear = nullptr;
    // The clear button is recognised by its place: a visible button whose parent is itself a
    // button. If several match, the last one is taken.
    for (UIButtonObject* b : findAll<UIButtonObject>()) {
        if (dynamic_cast<UIButtonObject*>(b->parent()) && b->isVisibleOnScreen()) clear = b;
    }
    tapNode(clear);
    // The first press only asks for the price. The request that clears the cool-down goes out
    // after the player agrees, with the same two values.
    EXPECT_EQ(server.lastRequest(100602), Body().i32(19).i32(0));
    auto* question = top<GameDialog>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(),
              "您确定花费<font color='#FF7F00'>20元宝</font><font color='#FFFFFF'>清除该冷却时间?</font>");
    tap(question->getChildByTag(GameDialog::kOkTag)->convertToWorldSpace({10, 10}));
    advance(0.3);
    EXPECT_EQ(server.lastRequest(100603), Body().i32(19).i32(0));
    // The label goes with the answer, without waiting for the time to run out.
    EXPECT_EQ(findAll<UITimeLabel>().size(), 0u);
}

// Another screen's clear of its own queue is slow and that screen is closed; its late answer,
// which names no queue, comes while a tempering's cool-down runs and leaves it running.
TEST_F(Dialogs, AnotherScreensLateClearLeavesTheTemperingCoolDownRunning) {
    clearElsewherePastTheLock(40);
    openOn(kShowTemper);
    press("淬炼");
    // Makes sure that a cool-down is running before the other screen's answer arrives; otherwise
    // the last check could not tell the two apart.
    ASSERT_EQ(findAll<UITimeLabel>().size(), 1u);
    advance(20);
    EXPECT_EQ(findAll<UITimeLabel>().size(), 1u);
}

TEST_F(Dialogs, DegenerationGivesCrystalsAndATemperWithoutModesSendsNothing) {
    openOn(kShowTemper);
    press("退化");
    EXPECT_EQ(server.lastRequest(840014), Body().i64(kSword));
    EXPECT_TRUE(showsText("获得晶石X12"));
    EXPECT_TRUE(showsText("132"));
    closeWorkshop(*this);
    // Stays in force for the reopened workshop and offers the sword without a tempering mode, so
    // the press has no mode to send.
    server.replyAlways(840011, Body()
                                   .i32(60)
                                   .i32(0)
                                   .i32(30)
                                   .i32(0)
                                   .i32(0)
                                   .i32(10)
                                   .i64(0)
                                   .boolean(true)
                                   .boolean(false)
                                   .i32(1)
                                   .i32(1)
                                   .append(equip(kSword, 1, "玄铁剑", false, 0, -1, 0))
                                   .i32(0)
                                   .i32(20));
    openOn(kShowTemper);
    press("淬炼");
    // No temper was pressed earlier in this test, so the count over the whole test has to be zero.
    EXPECT_EQ(server.count(840012), 0);
}

// ---- Punching and inlaying ----

TEST_F(Dialogs, PunchDialogAsksAboutTheFirstHoleOnceAndFollowsTheServersMode) {
    openOn(kShowPunch);
    auto* punch = top<GamePunchLayer>();
    ASSERT_NE(punch, nullptr);
    EXPECT_EQ(server.count(850002), 1);
    // The dialog opens on hole 1 and asks about it by itself; the answer, not the dialog, decides
    // which mode the hole is in.
    EXPECT_EQ(server.lastRequest(850002), Body().i64(kSword).i32(1));
    EXPECT_EQ(punch->holeMode(), GamePunchLayer::kRemoveMode);
    press("摘除宝石");
    advance(0.5);
    EXPECT_EQ(server.lastRequest(850007), Body().i64(kSword).i32(1));
    // Once the gem is out the dialog's picture of the hole is out of date, so it asks the server
    // again.
    EXPECT_EQ(server.count(850002), 2);  // asked again about the same hole
}

TEST_F(Dialogs, InlayingAndPunchingAHole) {
    openOn(kShowPunch);
    auto* punch = top<GamePunchLayer>();
    // Choosing the hole already shown sends nothing, so the count stays at the one request made on
    // opening.
    tapNode(holeRadio(1));  // the hole shown already
    EXPECT_EQ(server.count(850002), 1);
    tapNode(holeRadio(2));
    EXPECT_EQ(server.lastRequest(850002), Body().i64(kSword).i32(2));
    EXPECT_EQ(punch->holeMode(), GamePunchLayer::kInlayMode);
    EXPECT_TRUE(showsText("一级蓝宝石 2/1"));
    press("开始镶嵌");
    advance(0.5);  // the dialog asks about the hole again after the answer
    // Inlaying names a third value after the item and the hole. Punching, further down, sends only
    // those two.
    EXPECT_EQ(server.lastRequest(850006), Body().i64(kSword).i32(2).i32(7101));

    tapNode(holeRadio(3));
    EXPECT_EQ(punch->holeMode(), GamePunchLayer::kPunchMode);
    EXPECT_TRUE(
        showsText("开启该孔需要打孔钻X2,不足的将自动扣除<font color='#FFFF00'>元宝</font>进行补满。"));
    press("开始打孔");
    // Two drills are needed and one is missing, so the player has to agree to the 15 yuanbao
    // before the request is sent.
    auto* question = top<GameDialog>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(
        question->text(),
        "打孔需打孔钻X2,您还缺少1个,将自动扣除<font color='#FFFF00'>15元宝</font>补满,按确定键开始打孔。");
    tap(question->getChildByTag(GameDialog::kOkTag)->convertToWorldSpace({10, 10}));
    advance(0.3);
    EXPECT_EQ(server.lastRequest(850005), Body().i64(kSword).i32(3));
}

// Hole 2's offer is slow: past the wait the player taps hole 3, whose offer comes at once. Hole
// 2's late offer of gems to inlay sets no mode on hole 3, whose "开始镶嵌" would inlay a gem there.
TEST_F(Dialogs, ALateOfferOfAHoleLeftBehindSetsNothingOnTheHoleShown) {
    openOn(kShowPunch);
    auto* punch = top<GamePunchLayer>();
    ASSERT_NE(punch, nullptr);
    // The slow reply has to be in place before the tap that asks for it. at(0) throws if the
    // samples hold no such answer, so the test cannot go on without one.
    server.replyAfter(850002, 25,
                      server.samples().repliesTo(850002, Body().i64(kSword).i32(2).bytes()).at(0));
    tapNode(holeRadio(2));
    advance(21);
    tapNode(holeRadio(3));
    // 21 + 6 seconds is past the 25, so hole 2's offer has arrived by now, while hole 3 is shown.
    advance(6);
    // Indexes count from zero while hole ids count from one: hole 3 has index 2.
    EXPECT_EQ(punch->selectedHoleIndex(), 2);
    EXPECT_EQ(punch->holeMode(), GamePunchLayer::kPunchMode) << "hole 2's offer on hole 3";
    EXPECT_FALSE(showsText("一级蓝宝石 2/1"));
}

// A punch of hole 3 is answered late, once the player is on hole 1: the answer is hole 3's, and
// hole 1 keeps its gem.
TEST_F(Dialogs, ALateHoleAnswerGoesToItsOwnHole) {
    openOn(kShowPunch);
    auto* punch = top<GamePunchLayer>();
    ASSERT_NE(punch, nullptr);
    tapNode(holeRadio(3));
    // Delays the answer to the punch itself, not the offer, so hole 3's own offer still comes at
    // once.
    server.replyAfter(850005, 25, server.samples().repliesTo(850005).at(0));
    press("开始打孔");
    // The request goes out with this OK, so the 25 seconds count from here and end during the last
    // wait.
    tap(top<GameDialog>()->getChildByTag(GameDialog::kOkTag)->convertToWorldSpace({10, 10}));
    advance(21);
    tapNode(holeRadio(1));
    advance(6);
    EXPECT_EQ(punch->holeMode(), GamePunchLayer::kRemoveMode) << "hole 1 still holds its gem";
    EXPECT_TRUE(showsText("摘除宝石"));
}

TEST_F(Dialogs, NineGemsMakeTwoPagesAndAnEmptyOfferPunchesNothing) {
    Body nine;
    // The third number is the count of gems, and it has to match the nine entries the loop adds.
    nine.i32(2).i32(0).i32(9);
    for (int i = 0; i < 9; ++i) {
        nine.i32(100 + i)
            .str(fmt::format("宝石{}", i))
            .i32(1)
            .i32(1)
            .str("")
            .i32(5)
            .str("")
            .i32(0)
            .i32(0)
            .i32(0)
            .i32(5)
            .f32(0)
            .str("普攻");
    }
    server.reply(850002, nine);
    openOn(kShowPunch);
    auto* punch = top<GamePunchLayer>();
    EXPECT_TRUE(showsText("1/2"));
    // Pages count from one here and entries from zero. Six gems fit on a page, so page 2 begins
    // with entry 6 and holds entries 6 to 8.
    punch->onInlayPageChange(nullptr, 2);
    advance(0.1);
    EXPECT_EQ(punch->selectedEntry(), 6);
    EXPECT_TRUE(showsText("宝石6 1/1"));

    // An offer with no entries: the punch button is there, but a press opens no question and sends
    // no request.
    server.reply(850002, Body().i32(1).i32(0).i32(0));
    closeWorkshop(*this);
    openOn(kShowPunch);
    press("开始打孔");
    EXPECT_EQ(top<GameDialog>(), nullptr);
    EXPECT_EQ(server.count(850005), 0);
}

TEST_F(Dialogs, BuyAndComposeGoToTheWorkshopTabOfTheHole) {
    openOn(kShowPunch);
    auto* punch = top<GamePunchLayer>();
    tapNode(holeRadio(2));
    // The list requests below end with the page size, which is read from the workshop, not written
    // into the test. It is taken while the workshop is open, since the dialog closes on the next
    // press.
    int n = workshop->cellsPerPage();
    press("购买宝石");
    EXPECT_EQ(findAll<GamePunchLayer>().size(), 0u);
    EXPECT_EQ(workshop->curType(), kShowBuy);
    // The tab asks for a list that fits the hole the player came from, so hole 2 has to be chosen
    // before the button is pressed.
    EXPECT_EQ(server.lastRequest(830001), Body().i32(5).i32(255).i32(0).i32(n));

    workshop->setShowTypeAndMenuIndex(kShowPunch, 0);
    advance(0.3);
    pressCard(0);
    // The first dialog was closed by the buy button, so the old pointer must not be used again.
    punch = top<GamePunchLayer>();
    ASSERT_NE(punch, nullptr);
    tapNode(holeRadio(2));
    press("合成宝石");
    EXPECT_EQ(workshop->curType(), kShowCompose);
    EXPECT_EQ(server.lastRequest(860001), Body().i32(2).i32(-1).i32(0).i32(n));
}

// ---- Composing ----

TEST_F(Dialogs, ComposeShowsTheHintAndPaysForWhatIsMissing) {
    openOn(kShowCompose);
    auto* compose = top<GameCompositeLayer>();
    ASSERT_NE(compose, nullptr);
    // The dialog asks for the gem's recipe as soon as it opens.
    EXPECT_EQ(server.lastRequest(860002), Body().i32(11).i32(1));
    bool hint = false;
    for (GameLabelTTF* label : findAll<GameLabelTTF>()) {
        // Only the beginning of the text is compared, so the rest of the hint may change freely.
        // One matching label is enough.
        hint |=
            label->getText().starts_with("需要合成材料:\n一级绿宝石 2/3\n \n提示:一级宝石升级二级,目前只有");
    }
    EXPECT_TRUE(hint);
    press("合成");
    auto* question = top<GameDialog>();
    ASSERT_NE(question, nullptr);
    // Three gems are needed and two are owned, so one is missing, at a price of 10 yuanbao.
    EXPECT_EQ(question->text(),
              "合成需一级绿宝石X3,您还缺少1个,将自动扣除<font "
              "color='#FFFF00'>10元宝</font>补满,按确定键开始合成。");
    tap(question->getChildByTag(GameDialog::kOkTag)->convertToWorldSpace({10, 10}));
    advance(0.3);
    EXPECT_EQ(server.lastRequest(860005), Body().i32(7001).i32(1));
    // Asked once on opening and again after composing, because the number of gems owned has
    // changed.
    EXPECT_EQ(server.count(860002), 2);
    EXPECT_TRUE(showsText("获得二级绿宝石X1"));
    // The workshop has already loaded its list, so the test counts from here and expects exactly
    // one more load on closing.
    int lists = server.count(860001);
    compose->closeButtonEvent(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(server.count(860001), lists + 1);
}

// The first gem's compose is slow: past the wait the player closes it and opens the second gem's,
// which comes at once. The first gem's late compose is not shown, nor paid for, as the second's.
TEST_F(Dialogs, AClosedComposesLateInfoIsNotTheNextGems) {
    // Set before the dialog opens, since opening it sends this request. The first gem's answer
    // then falls due while the second gem's dialog is up.
    server.replyAfter(860002, 25, server.samples().repliesTo(860002, Body().i32(11).i32(1).bytes()).at(0));
    openOn(kShowCompose);
    advance(21);
    ASSERT_NE(top<GameCompositeLayer>(), nullptr);
    top<GameCompositeLayer>()->closeButtonEvent(nullptr, 0);
    advance(0.3);
    // With the first dialog surely gone, the one found further down can only be the second.
    ASSERT_EQ(top<GameCompositeLayer>(), nullptr);
    // Put in place only now, so that the second gem's request gets it and the first one's slow
    // answer is not touched.
    server.reply(860002, Body()
                             .i32(2)
                             .str("三级绿宝石")
                             .str("")
                             .i32(3)
                             .i32(0)
                             .f32(0)
                             .i32(0)
                             .str("绿")
                             .i32(0)
                             .str("二级绿宝石")
                             .i32(3)
                             .i32(1)
                             .i32(40)
                             .i32(9)
                             .i32(2)
                             .i32(0));
    pressCard(1);
    // Together with the 21 seconds before, this passes the 25 at which the first gem's answer
    // comes.
    advance(6);
    auto* compose = top<GameCompositeLayer>();
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(server.lastRequest(860002), Body().i32(12).i32(2));
    EXPECT_EQ(compose->compose().m_composeName, "三级绿宝石")
        << "the first gem's compose in the second's dialog";
}

TEST_F(Dialogs, ComposeWithEverythingOwnedOnlyAsksToUseIt) {
    // Three gems are needed and three are owned. Nothing has to be bought, so the question names
    // the gems used and no yuanbao.
    server.replyAlways(860002, Body()
                                   .i32(1)
                                   .str("二级绿宝石")
                                   .str("")
                                   .i32(2)
                                   .i32(0)
                                   .f32(0)
                                   .i32(0)
                                   .str("绿")
                                   .i32(0)
                                   .str("一级绿宝石")
                                   .i32(3)
                                   .i32(3)
                                   .i32(0)
                                   .i32(3)
                                   .i32(3)
                                   .i32(0));
    openOn(kShowCompose);
    press("合成");
    ASSERT_NE(top<GameDialog>(), nullptr);
    EXPECT_EQ(top<GameDialog>()->text(), "将扣除一级绿宝石X3,按确定键开始合成。");
}

// ---- Decomposing ----

TEST_F(Dialogs, DecomposeChecksBothPricesAndReloadsThePage) {
    openOn(kShowDecompose);
    auto* decompose = top<GameDecompositionLayer>();
    ASSERT_NE(decompose, nullptr);
    ASSERT_NE(decompose->mode(), nullptr);
    // The first mode is chosen from the start, so a press without touching the radios would send
    // mode 1.
    EXPECT_EQ(decompose->mode()->id, 1);
    UIRadio* priced = nullptr;
    // Tags count from zero and mode ids from one: the radio tagged 1 is the mode sent as 2.
    for (UIRadio* r : findAll<UIRadio>())
        if (r->tag() == 1 && r->getGroupID() == 0) priced = r;
    tapNode(priced);
    tapNode(checkBox(0));
    user().m_gold = 20;  // 10 for the sure success, 20 for the mode: each alone is covered
    // Taken before the press, because opening the workshop has already asked for the list.
    int lists = server.count(840021);
    press("分解");
    // The base chance of 80 is sent unchanged beside the sure-success flag, as in forging.
    EXPECT_EQ(server.lastRequest(840022), Body().i64(kSword).i32(80).boolean(true).i32(2));
    // The item is gone, so its dialog closes by itself and the list is asked for again.
    EXPECT_EQ(findAll<GameDecompositionLayer>().size(), 0u);
    EXPECT_EQ(server.count(840021), lists + 1);
    EXPECT_TRUE(showsText("分解获得晶石X25"));
}

// Decomposing the sword is slow: past the wait the player closes its dialog and opens the next
// card's. The sword's late answer never closes that dialog as though its item were gone; the
// workshop still lists again what is left.
TEST_F(Dialogs, ALateDecomposeOfAClosedDialogLeavesTheNextOneOpen) {
    openOn(kShowDecompose);
    // 25 seconds again: the player leaves at 21, and the answer arrives with the next item's
    // dialog open.
    server.replyAfter(840022, 25, sandbox::frame(840022, Body().i32(0).i32(25)));
    press("分解");
    advance(21);
    tapNode(top<GameDecompositionLayer>()->closeButton());
    pressCard(1);
    ASSERT_NE(top<GameDecompositionLayer>(), nullptr);
    // Counted after the second dialog is open, so the one extra list request can only come from
    // the late answer.
    int lists = server.count(840021);
    advance(5);
    EXPECT_NE(top<GameDecompositionLayer>(), nullptr) << "the sword's answer closed the next item's dialog";
    EXPECT_FALSE(showsText("分解获得晶石X25"));
    // The answer must not close the new dialog, but it still has to refresh the list, since the
    // sword no longer exists.
    EXPECT_EQ(server.count(840021), lists + 1);
}

TEST_F(Dialogs, DecomposeWithoutModesSendsNothing) {
    // The list reply ends without a decomposing mode, so the press sends nothing and the dialog
    // stays open.
    server.replyAlways(840021, Body()
                                   .i32(80)
                                   .i32(1)
                                   .i32(10)
                                   .boolean(false)
                                   .i32(1)
                                   .i32(1)
                                   .append(equip(kSword, 1, "玄铁剑", false, 0, -1, 0))
                                   .i32(0));
    openOn(kShowDecompose);
    press("分解");
    EXPECT_EQ(server.count(840022), 0);
    EXPECT_NE(top<GameDecompositionLayer>(), nullptr);
}

// ---- A dialog outliving its page ----

TEST_F(Dialogs, ADialogKeepsItsRecordWhenAFullScreenCoversTheWorkshop) {
    openOn(kShowForge);
    // A full-screen layer goes over the workshop and is removed again; the waits let both changes
    // take effect.
    GameDialogBaseLayer* cover = GameDialogBaseLayer::create("盖", kListTypeFull);
    GameLayerManager::addLayer(cover, false);
    advance(0.2);
    GameLayerManager::removeLayer(cover, false);
    advance(0.3);
    ASSERT_NE(top<GameForgingLayer>(), nullptr);
    press("升级");
    // The request still names the sword, so the dialog has kept its record through the cover, and
    // the answer still reaches it.
    EXPECT_EQ(server.lastRequest(840002), Body().i64(kSword).i32(75).boolean(false));
    EXPECT_TRUE(showsText("+4 玄铁剑"));
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

class WorkshopGuide : public Dialogs {
protected:
    void TearDown() override {
        // The guide cache is shared by the whole process. Purging it keeps the points recorded
        // here out of the next test.
        GameGuideCache::purgeSharedGuideCache();
        Dialogs::TearDown();
    }
};

TEST_F(WorkshopGuide, PointsOutTheFirstCardAndTheForgeButtons) {
    // The step, the cache and the guide layer are all in place before the workshop opens, because
    // the points are recorded as the screens come up.
    user().m_guideStep = "3";
    GameGuideCache::sharedGuideCache();
    GameNewbieGuideManager::m_instance->m_isShow = true;
    GameNewbieGuideManager::addLayer(GameLayer::create());
    open(kShowForge);
    EXPECT_EQ(GameGuideCache::getRectPoint(31), card(0)->convertToWorldSpace({245, 30}));
    pressCard(0);
    auto* forge = findAll<GameForgingLayer>().at(0);
    // The point lies 30 points in from the dialog's top right corner.
    EXPECT_EQ(
        GameGuideCache::getRectPoint(33),
        forge->convertToWorldSpace({forge->contentSize().width - 30, forge->contentSize().height - 30}));
    engine::Size button = forge->upButton()->contentSize();
    // The middle of the upgrade button in world coordinates, which are the ones the recorded
    // points use.
    EXPECT_EQ(GameGuideCache::getRectPoint(32),
              forge->upButton()->convertToWorldSpace({button.width / 2, button.height / 2}));
}

}  // namespace
}  // namespace game::test
