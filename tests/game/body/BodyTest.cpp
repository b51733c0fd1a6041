// Body cultivation, played as a player plays it: take pills, break through, look at past stages
// and upgrade the scripture; the sandbox answers with its sample body at the fourth stage.
#include <gtest/gtest.h>

#include "base/GameEditBox.h"
#include "common/GameDialogConfirm.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "engine/input/TextInput.h"
#include "game/generals/GeneralsTestSupport.h"
#include "general/body/GameBodyLayer.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UICheckBox.h"
#include "ui/UIProgressBar.h"

namespace game::test {
namespace {

// The window is reached as a player reaches it, through the activity strip of the main screen,
// whereas BodyWindow adds the layer directly.
const TourRow bodyRow{
    {"body", [](GameTest& t) { openFromActivityStrip(t, "肉身"); }, nullptr, enterMainScreen}};

// A state at `stage` whose attributes are all at `value` of 400 (the last of 4000).
Body state(int stage, int value, std::string_view maxima = "") {
    // The seventh attribute runs on ten times the scale: a value of 100 gives 100/400 six times
    // and 1000/4000 once. Stages count from 0, so 3 is the fourth. The third number of an
    // attribute is the bonus the scripture view appends, "+1" for the first, and the 40 and 100
    // near the end appear as "40/100" beside the break-through.
    Body b;
    b.i32(85).i32(12).i32(3).i32(7);
    for (int i = 0; i < 7; ++i) b.i32(i == 6 ? value * 10 : value).i32(i == 6 ? 4000 : 400).i32(i + 1);
    b.i32(0).i32(stage).i32(5).i32(8).i32(2).i32(0).i32(1).str("").i32(2).i32(40).i32(100).str(maxima);
    return b.i32(6);
}

class BodyWindow : public GameTest {
protected:
    // The window opens with the server's sample body, so every test starts with one kBodyInfo
    // already counted.
    void SetUp() override {
        GameTest::SetUp();
        connect();
        GameLayerManager::addLayer(GameBodyLayer::create(), false);
        advance(0.5);
        window = findAll<GameBodyLayer>().at(0);
    }
    // ASSERT_TRUE leaves only this helper when the caption is not found; the test is marked failed
    // but goes on with its next line.
    void press(std::string_view caption) {
        ASSERT_TRUE(tap(caption)) << caption;
        advance(0.3);
    }
    // The test itself asks for the body, and the open window takes the answer. This adds one to
    // the count of kBodyInfo, which matters to a test that counts reloads.
    void showState(const Body& body) {
        server.reply(msg::kBodyInfo, body);
        sendLocked(msg::kBodyInfo);
        advance(0.3);
    }
    // The text sits in the bar's child with tag 1. A missing label gives an empty string, so the
    // comparison fails instead of the test crashing.
    std::string barText(int attribute) const {
        auto* label = dynamic_cast<engine::Label*>(window->attributeBar(attribute)->getChildByTag(1));
        return label ? label->string() : "";
    }
    // The box opens holding "0", so the old text is deleted first; otherwise "12" would be typed
    // next to that zero. The tap gives the box the focus, which the text input needs before it can
    // delete or insert.
    void typeIntoDialog(std::string_view text) {
        GameDialogConfirm* dialog = findAll<GameDialogConfirm>().at(0);
        GameEditBox* box = dialog->editBox();
        tapNode(*this, box);
        for (std::size_t i = box->getText().size(); i > 0; --i)
            engine::TextInput::instance().deleteBackward();
        engine::TextInput::instance().insertText(text);
    }
    GameBodyLayer* window = nullptr;
};

TEST_F(BodyWindow, ShowsTheCurrentStageAndOffersPillsWhileAttributesAreShort) {
    EXPECT_EQ(server.count(msg::kBodyInfo), 1);
    EXPECT_EQ(window->selectedStage(), 3);
    EXPECT_TRUE(showsText("神爽体健"));
    EXPECT_EQ(barText(0), "400/400");
    EXPECT_EQ(barText(6), "1500/4000");
    EXPECT_FLOAT_EQ(window->attributeBar(3)->percentage(), 62);
    EXPECT_TRUE(window->panelShown(GameBodyLayer::kTakeTag));
    EXPECT_FALSE(window->panelShown(GameBodyLayer::kBreakTag));
    EXPECT_FALSE(window->panelShown(GameBodyLayer::kScriptureTag));
    EXPECT_TRUE(showsText("85"));
    EXPECT_TRUE(showsText("本次操作<font color='#FF00'>消耗聚气丹</font><font color='#FFFF00'>X5</font>"));
}

TEST_F(BodyWindow, TakingPillsSendsTheBoxModeAndAsksAgain) {
    press("服用");
    EXPECT_EQ(server.lastRequest(msg::kBodyTakePills), Body().i32(1).i32(1));
    advance(0.3);
    EXPECT_TRUE(showsText("服用成功，普通攻击提升"));
    // One request from SetUp and one reload after the pills were taken.
    EXPECT_EQ(server.count(msg::kBodyInfo), 2);
    engine::Node* take = window->panel(GameBodyLayer::kTakeTag);
    UICheckBox* box = nullptr;
    for (auto& child : take->children()) {
        if (auto* b = dynamic_cast<UICheckBox*>(child.get())) box = b;
    }
    tapNode(*this, box);
    press("服用");
    // The first number is the check box's state, 1 before the tap and 2 after it; the second is
    // the count.
    EXPECT_EQ(server.lastRequest(msg::kBodyTakePills), Body().i32(2).i32(1));
}

TEST_F(BodyWindow, TheTypedCountIsSentOnlyWhenItIsANumber) {
    struct Case {
        std::optional<std::string> typed;  // none: the box is closed
        std::optional<int> sent;
    };
    // The limit is the largest 32-bit int: 2147483647 is sent, one more is refused. An empty box
    // counts as 0, and "-3" loses its sign on entry, so 3 is sent.
    const Case cases[] = {{"12", 12},
                          {"0", 0},
                          {"", 0},
                          {"2147483647", 2147483647},
                          {"2147483648", std::nullopt},
                          {"99999999999", std::nullopt},
                          {"12a", 12},  // the box takes digits only
                          {"-3", 3},
                          {std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or("(closed)"));
        int before = server.count(msg::kBodyTakePills);
        press("一键服用");
        ASSERT_EQ(findAll<GameDialogConfirm>().size(), 1u);
        // Each dialog starts from "0" again, not from what the case before typed.
        EXPECT_EQ(findAll<GameDialogConfirm>()[0]->editBox()->getText(), "0");
        if (c.typed) {
            typeIntoDialog(*c.typed);
            press("确定");
        } else {
            tapNode(*this, findAll<GameDialogConfirm>()[0]->closeButton());
        }
        advance(0.3);
        if (c.sent) {
            EXPECT_EQ(server.lastRequest(msg::kBodyTakePills), Body().i32(1).i32(*c.sent));
        } else {
            EXPECT_EQ(server.count(msg::kBodyTakePills), before);
        }
        // A text that is no count is refused aloud; a closed box just closes.
        EXPECT_EQ(showsText("输入的字符非法！"), c.typed && !c.sent);
        // Gives the refusal time to fade. Without it the message for "99999999999" would still be
        // found in the next case, "12a", which expects none.
        advance(5);
    }
}

TEST_F(BodyWindow, StagesAboveTheCurrentOneStayClosed) {
    // Button 5 lies beyond the current stage 3, so the tap shows a message and leaves the
    // selection alone.
    tapNode(*this, window->stageButton(5));
    EXPECT_TRUE(showsText("未突破至该阶段"));
    EXPECT_EQ(window->selectedStage(), 3);
}

TEST_F(BodyWindow, APastStageShowsItsMaximaFullAndNoActions) {
    tapNode(*this, window->stageButton(1));
    EXPECT_EQ(window->selectedStage(), 1);
    EXPECT_TRUE(showsText("健步如飞"));
    // A past stage shows the maximum from the window's own table on both sides, here 200 from
    // maxima()[1][0], and not the current 400/400.
    EXPECT_EQ(barText(0), "200/200");
    EXPECT_EQ(barText(6), "2000/2000");
    EXPECT_FLOAT_EQ(window->attributeBar(3)->percentage(), 100);
    ASSERT_NE(window->stagePicture(), nullptr);
    EXPECT_TRUE(window->stagePicture()->isVisible());
    EXPECT_FALSE(window->panelShown(GameBodyLayer::kTakeTag));
    EXPECT_FALSE(window->panelShown(GameBodyLayer::kBreakTag));
}

TEST_F(BodyWindow, FullAttributesOfferTheBreakThroughAndTheLastStageNothing) {
    showState(state(3, 400));
    EXPECT_TRUE(window->panelShown(GameBodyLayer::kBreakTag));
    EXPECT_FALSE(window->panelShown(GameBodyLayer::kTakeTag));
    EXPECT_TRUE(showsText("40/100"));
    press("突破");
    EXPECT_EQ(server.lastRequest(msg::kBodyBreak), Body().i32(1).i32(1));
    advance(0.3);

    // Stage 7 is the last. Its attributes are as full as those of stage 3 above, yet no
    // break-through is offered, so being full is not enough by itself.
    showState(state(7, 400));
    EXPECT_FALSE(window->panelShown(GameBodyLayer::kBreakTag));
    EXPECT_FALSE(window->panelShown(GameBodyLayer::kTakeTag));
    EXPECT_TRUE(window->stagePicture()->isVisible());
}

TEST_F(BodyWindow, TheScriptureOpensFromTheFourthStageAndStaysInViewAfterAnUpgrade) {
    // Stage 2 is the third stage, one short of the fourth that opens the scripture; the same tap
    // works once the state says 3.
    showState(state(2, 100));
    tapNode(*this, window->pointer());
    EXPECT_TRUE(showsText("突破至第四阶段开启真经"));
    EXPECT_FALSE(window->panelShown(GameBodyLayer::kScriptureTag));

    showState(state(3, 100));
    tapNode(*this, window->pointer());
    EXPECT_TRUE(window->panelShown(GameBodyLayer::kScriptureTag));
    EXPECT_FALSE(window->panelShown(GameBodyLayer::kTakeTag));
    EXPECT_EQ(barText(0), "100/400    +1");
    press("升级");
    EXPECT_EQ(server.lastRequest(msg::kBodyScripture), Body().i32(1));
    advance(0.5);
    EXPECT_TRUE(showsText("真经升级成功"));
    EXPECT_TRUE(window->panelShown(GameBodyLayer::kScriptureTag)) << "the reload keeps the scripture in view";
    // The mode flag is already false while the panel is still shown, so scriptureMode() must not
    // be read as meaning that the scripture is in view.
    EXPECT_FALSE(window->scriptureMode());
}

// A slow server: the scripture upgrade is answered after the reply lock gave up and the player
// turned to his stage's pills. The answer is told, and the reload leaves him on the pills.
TEST_F(BodyWindow, ALateScriptureUpgradeDoesNotBringTheScriptureBack) {
    tapNode(*this, window->pointer());
    ASSERT_TRUE(window->panelShown(GameBodyLayer::kScriptureTag));
    askPastTheLock(msg::kBodyScripture, server.samples().repliesTo(msg::kBodyScripture).at(0),
                   [&] { press("升级"); });
    // Button 3 is the current stage, and tapping it turns from the scripture back to the pills
    // while the upgrade is still unanswered.
    tapNode(*this, window->stageButton(3));
    ASSERT_TRUE(window->panelShown(GameBodyLayer::kTakeTag));
    advance(4);
    EXPECT_TRUE(showsText("真经升级成功"));
    // One request from SetUp and one caused by the late answer, so the late upgrade is still acted
    // on; only the view stays as the player left it.
    EXPECT_EQ(server.count(msg::kBodyInfo), 2) << "reloaded";
    EXPECT_TRUE(window->panelShown(GameBodyLayer::kTakeTag));
    EXPECT_FALSE(window->panelShown(GameBodyLayer::kScriptureTag));
}

TEST_F(BodyWindow, AnEmptyMaximaTextKeepsTheTableAcrossWindows) {
    // The table is static and shared by all windows, so a bad text taken once would spoil each
    // window opened later. The entry read here is the first attribute of stage 1.
    int before = GameBodyLayer::maxima()[1][0];
    EXPECT_EQ(before, 200);
    showState(state(3, 100, ""));
    EXPECT_EQ(GameBodyLayer::maxima()[1][0], 200);
    // Three values cannot fill the table. Had they been taken even in part, entries would no
    // longer fit their stages.
    showState(state(3, 100, "1|2|3|"));
    EXPECT_EQ(GameBodyLayer::maxima()[1][0], 200) << "a short table is not taken";
}

TEST_F(BodyWindow, TheFrameSurvivesAScreenThatCoveredIt) {
    expectFrameSurvivesACover(*this, window);
    // Coming back from the cover costs one more request, after the one made in SetUp.
    EXPECT_EQ(server.count(msg::kBodyInfo), 2);
    EXPECT_TRUE(showsText("神爽体健"));
}

}  // namespace
}  // namespace game::test
