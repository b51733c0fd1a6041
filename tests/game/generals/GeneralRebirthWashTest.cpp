// The rebirth and marrow-washing dialogs, opened from the details tab's "还原" and "洗髓" for the
// first sample general.
#include <gtest/gtest.h>

#include <functional>

#include "common/GameDialog.h"
#include "game/generals/GeneralsTestSupport.h"
#include "general/person/GeneralNode.h"
#include "general/rebirth/GameGeneralRebirthLayer.h"
#include "general/rebirth/RebirthMessages.h"
#include "general/washmarrow/GameGeneralWashMarrowLayer.h"
#include "general/washmarrow/WashMarrowMessages.h"
#include "item/bag/GameBagLayer.h"
#include "sandbox/Frame.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

// Closes whichever of the two dialogs is open; with none open the loops do nothing. That lets both
// tour rows and the late-load case share it without knowing which dialog they opened.
void closeDialogs(GameTest& t) {
    for (auto* d : t.findAll<GameGeneralRebirthLayer>()) GameLayerManager::removeLayer(d, false);
    for (auto* d : t.findAll<GameGeneralWashMarrowLayer>()) GameLayerManager::removeLayer(d, false);
    t.advance(0.3);
}

void closeDialogAndWindow(GameTest& t) {
    closeDialogs(t);
    // The window goes last, after the dialogs that were opened from it.
    for (auto* w : t.findAll<GameGeneralLayer>()) GameLayerManager::removeLayer(w, false);
    t.advance(0.5);
}

const TourRow rebirthRow{{"generals-rebirth",
                          [](GameTest& t) {
                              t.tap("家将");
                              t.advance(0.5);
                              t.tap("还原");
                              t.advance(0.5);
                          },
                          closeDialogAndWindow, openMainMenu}};
const TourRow washRow{{"generals-wash-marrow",
                       [](GameTest& t) {
                           t.tap("家将");
                           t.advance(0.5);
                           t.tap("洗髓");
                           t.advance(0.5);
                       },
                       closeDialogAndWindow, openMainMenu}};

class GeneralDialogs : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        enterMainScreen(*this);
        // 100 covers the 40 yuanbao for the missing pills; the washing case lowers it to 49 to
        // fall short of 50.
        GameLayerManager::instance()->m_userData.m_gold = 100;
        window = openGenerals(*this, 0);
    }
    void press(std::string_view caption) {
        tap(caption);
        advance(0.3);
    }
    GameGeneralLayer* window = nullptr;
};

TEST_F(GeneralDialogs, RebirthBuysTheMissingRestorePillsAfterTheQuestion) {
    press("还原");
    auto dialogs = findAll<GameGeneralRebirthLayer>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(server.lastRequest(msg::kRebirthLoad), Body().i64(kLiu));
    EXPECT_EQ(dialogs[0]->selectedMode(), 1);
    EXPECT_TRUE(showsText("拥有<font color='#FFFF00'>还原丹</font> 3"));
    std::vector<std::string> shown = textsShown();
    // A dash stands in for each of the four new numbers until a roll is waiting.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "-"), 4) << "no roll waiting";

    press("还原");  // the dialog's own button, above the details tab's
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    // Three pills are held and two are missing, so a roll takes five, and 40 yuanbao for two is 20
    // apiece.
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "还原丹不足,是否花费<font color='#FF0000'>40元宝</font>购买剩余的<font "
              "color='#00FF00'>2</font>个<font "
              "color='#FFFF00'>还原丹</font>!");
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kRebirthRoll), Body().i64(kLiu).i32(1).boolean(true));
    EXPECT_EQ(server.count(msg::kRebirthLoad), 2) << "an empty answer loads again";
}

TEST_F(GeneralDialogs, RebirthPillsAreOnlyToldAbout) {
    press("还原");
    for (UIRadio* radio : findAll<UIRadio>()) {
        if (radio->getValue() == "2") tapNode(*this, radio);
    }
    ASSERT_EQ(findAll<GameGeneralRebirthLayer>()[0]->selectedMode(), 2);
    press("还原");
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "重生丹不足,通过活动可以获得<font color='#FF7F00'>重生丹</font>!");
    // Confirming sends no roll: unlike the question about the other pill, this notice offers no
    // purchase.
    press("确定");
    EXPECT_EQ(server.count(msg::kRebirthRoll), 0);
}

TEST_F(GeneralDialogs, APendingRollOffersGiveUpAndReplace) {
    // The sample with a roll waiting: its last five numbers replaced.
    Bytes bytes = server.samples().repliesTo(msg::kRebirthLoad).at(0).body.bytes();
    // Five 32-bit numbers take 20 bytes. Cutting them off the end and writing five new ones keeps
    // the rest of the record as the sample has it. The reply is set before the dialog opens
    // because opening it is what sends the load.
    bytes.resize(bytes.size() - 20);
    server.reply(msg::kRebirthLoad, Body().raw(bytes).i32(90).i32(4).i32(130).i32(95).i32(60));
    press("还原");
    EXPECT_TRUE(showsText("替换"));
    EXPECT_TRUE(showsText("放弃"));
    EXPECT_TRUE(showsText("130     <font color='#00FF00'>↑</font>")) << "force 130 against 130: not lower";
    EXPECT_TRUE(showsText("60     <font color='#FF0000'>↓</font>")) << "spirit 60 against 70";
    press("替换");
    EXPECT_EQ(server.lastRequest(msg::kRebirthKeep), Body().i64(kLiu));
    EXPECT_TRUE(showsText("还原成功"));
}

TEST_F(GeneralDialogs, WashingChecksTheYuanbaoPriceAndShowsTheNewBonuses) {
    // The same caption serves twice: this press opens the dialog from the details tab, and the
    // next one lands on the dialog's own button, which lies above it.
    press("洗髓");
    auto dialogs = findAll<GameGeneralWashMarrowLayer>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(server.lastRequest(msg::kWashLoad), Body().i64(kLiu));
    EXPECT_TRUE(showsText("500修为"));
    EXPECT_TRUE(showsText("10元宝"));
    EXPECT_EQ(dialogs[0]->selectedMode(), 1);

    press("洗髓");  // priced in cultivation: no yuanbao check
    EXPECT_EQ(server.lastRequest(msg::kWashRoll), Body().i64(kLiu).i32(1));
    EXPECT_TRUE(dialogs[0]->pending());
    EXPECT_TRUE(showsText("+ 12 ↓")) << "12 against a current 15";
    EXPECT_TRUE(showsText("+ 14 ↑"));
    // 维持 sends false and keeps the old bonuses, so the force bonus stays at 15 and does not become
    // the rolled 12.
    press("维持");
    EXPECT_EQ(server.lastRequest(msg::kWashDecide), Body().i64(kLiu).boolean(false));
    EXPECT_FALSE(dialogs[0]->pending());
    EXPECT_EQ(dialogs[0]->attributes().forceBonus, 15);
    EXPECT_TRUE(showsText("洗髓"));

    for (UIRadio* radio : findAll<UIRadio>()) {
        if (radio->getValue() == "3") tapNode(*this, radio);
    }
    // One yuanbao below the 50 that this mode costs, so the press is refused and the count stays
    // at the one earlier roll.
    GameLayerManager::instance()->m_userData.m_gold = 49;
    press("洗髓");
    EXPECT_EQ(server.count(msg::kWashRoll), 1) << "50 yuanbao needed";
}

// A general's dialog is slow to load: the player gives up, closes it and opens the same dialog for
// the next general. The first general's late numbers never fill the second one's.
TEST_F(GeneralDialogs, ALateLoadOfOneGeneralNeverFillsTheNextGeneralsDialog) {
    // shown reads back the id of the general whose numbers the open dialog holds; the two dialogs
    // keep it in different places, hence a function for each case.
    struct Case {
        const char* caption;
        int load;
        std::function<long long(GameTest&)> shown;
    };
    const Case cases[] = {
        {"还原", msg::kRebirthLoad,
         [](GameTest& t) { return t.findAll<GameGeneralRebirthLayer>().at(0)->general().m_generalId; }},
        {"洗髓", msg::kWashLoad,
         [](GameTest& t) { return t.findAll<GameGeneralWashMarrowLayer>().at(0)->attributes().generalId; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Body liu = server.samples().repliesTo(c.load).at(0).body;
        // The load starts with the general's 64-bit id. Skipping those 8 bytes leaves numbers that
        // can be sent again under the second general's id.
        Bytes rest(liu.bytes().begin() + 8, liu.bytes().end());
        server.replyAfter(c.load, 30, sandbox::frame(c.load, liu));
        press(c.caption);
        // The late answer is due 30 s after the request. 24.5 s pass here, and the later presses
        // and the final 7 s carry the clock beyond 30 while the second dialog is open, so both
        // answers have come when the id is checked.
        advance(24.5);  // past the lock and its toast
        closeDialogs(*this);
        // The second general as rebirth allows it: the first one's record under his own id.
        Bytes first = server.samples()
                          .repliesTo(msg::kGeneralInfo, Body().i64(10001).i64(kLiu).bytes())
                          .at(0)
                          .body.bytes();
        server.reply(msg::kGeneralInfo, Body().i64(kShen).raw(Bytes(first.begin() + 8, first.end())));
        tapNode(*this, findAll<GeneralNode>().at(1));
        server.reply(c.load, Body().i64(kShen).raw(rest));
        press(c.caption);
        EXPECT_EQ(server.lastRequest(c.load), Body().i64(kShen));
        advance(7);
        EXPECT_EQ(c.shown(*this), kShen) << "the first general's numbers in the second one's dialog";
        closeDialogs(*this);
        // The next case starts from the first general again, whose seat must be chosen for its
        // load to ask for kLiu.
        tapNode(*this, findAll<GeneralNode>().at(0));
    }
}

TEST_F(GeneralDialogs, ReplacingTakesTheNewBonusesAndACoveredDialogKeepsItsFrame) {
    press("洗髓");
    press("洗髓");
    press("替换");
    auto* dialog = findAll<GameGeneralWashMarrowLayer>().at(0);
    EXPECT_EQ(server.lastRequest(msg::kWashDecide), Body().i64(kLiu).boolean(true));
    EXPECT_EQ(dialog->attributes().forceBonus, 12);
    EXPECT_EQ(dialog->attributes().innerBonus, 14);

    // A full-screen screen covers it and goes again.
    GameBagLayer* cover = GameBagLayer::create();
    GameLayerManager::addLayer(cover, true);
    // A covered dialog stops running and starts again when uncovered, so anything it builds on
    // entering could be built a second time; the radio count below must still find one set.
    advance(0.3);
    ASSERT_FALSE(dialog->isRunning()) << "covered";
    GameLayerManager::removeLayer(cover, true);
    advance(0.3);
    ASSERT_TRUE(dialog->isRunning());
    EXPECT_NE(dialog->closeButton(), nullptr);
    EXPECT_TRUE(dialog->closeButton()->parent() == dialog);
    EXPECT_TRUE(showsText("原属性"));
    int modeRadios = 0;
    for (UIRadio* radio : findAll<UIRadio>()) {
        // Adds 1 when all three hold. The label is tested before it is read, and its text is
        // compared because another radio could carry the value 1 as well.
        modeRadios +=
            radio->getValue() == "1" && radio->getLabel() && radio->getLabel()->string() == "普通洗髓";
    }
    EXPECT_EQ(modeRadios, 1) << "the modes once, not twice";
}

}  // namespace
}  // namespace game::test
