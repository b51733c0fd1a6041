// The special general event, played as a player plays it: the figure with its name and stars, the
// description, the affinity bar, and recruiting.
#include <gtest/gtest.h>

#include "activity/specialgeneral/SpecialGeneralLayer.h"
#include "activity/specialgeneral/SpecialGeneralRole.h"
#include "common/GameLayerManager.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIProgressBar.h"

namespace game::test {
namespace {

// Pushes the window straight onto the layer stack, with no button pressed; the half second leaves
// time for its request to be answered and drawn. The tour row, the fixture and the reopening below
// all share it.
void openSpecialGeneral(GameTest& t) {
    GameLayerManager::addLayer(SpecialGeneralLayer::create("家将招募"), false);
    t.advance(0.5);
}

// No sandbox event opens it yet: the tour opens it over the main screen.
const TourRow specialGeneralRow{{"special general", openSpecialGeneral, nullptr, enterMainScreen}};

// Each case starts with the window already open and answered. The layer manager holds the window
// and the fixture keeps only a bare pointer, so a case that removes the layer must look the new
// one up before using it again.
class SpecialGeneral : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The connection comes first because the window sends its request as it opens.
        connect();
        openSpecialGeneral(*this);
        dialog = findAll<SpecialGeneralLayer>().at(0);
    }
    SpecialGeneralLayer* dialog = nullptr;
};

TEST_F(SpecialGeneral, ShowsTheFigureTheDescriptionAndTheAffinity) {
    EXPECT_EQ(server.lastRequest(msg::kSpecialGeneral), Body());
    auto roles = findAll<SpecialGeneralRole>();
    ASSERT_EQ(roles.size(), 1u);
    EXPECT_EQ(roles[0]->getPath(), "jianke");
    EXPECT_EQ(roles[0]->getMatrix(), "tianjiang");
    EXPECT_EQ(roles[0]->getStarLevel(), 3) << "a star value of 35";
    EXPECT_NE(roles[0]->getChildByTag(SpecialGeneralRole::kFigureTag), nullptr) << "the animated figure";
    EXPECT_TRUE(showsText("燕南天"));
    ASSERT_NE(dialog->affinityBar(), nullptr);
    // 37 of 50 is 74 percent; the label shows the same two numbers unreduced.
    EXPECT_FLOAT_EQ(dialog->affinityBar()->percentage(), 74);
    EXPECT_EQ(dialog->affinityBar()->getProgressLabel()->string(), "37/50");
    // The text is compared with its markup, so the colour tags and the line breaks inside them
    // count too.
    EXPECT_TRUE(
        showsText("<font color='#FFFF00'>职业名称:</font>\n剑客\n\n<font color='#FFFF00'>职业特点:</font>\n"
                  "剑法凌厉，攻守兼备，擅长单体重击。\n\n<font color='#FFFF00'>家将属性:</font>\n<font "
                  "color='#00FF00'>武力:</font>100-140<font color='#00FF00'>\n内力:</font>60-90<font "
                  "color='#00FF00'>\n灵力:</font>40-70\n\n<font color='#FFFF00'>特殊技能:</font>嫁衣神功\n"
                  "以内力催动剑气，重创前排敌人。"));
}

TEST_F(SpecialGeneral, RecruitingSendsAnEmptyRequestAndToasts) {
    tap("招募");
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kRecruitSpecial), Body());
    EXPECT_TRUE(showsText("恭喜，您已成功招募此家将！"));
}

// The reply is positional, so the filler values must keep their number and order for the last two
// strings to be read as the figure's keys.
TEST_F(SpecialGeneral, AServerKeyCannotLeaveItsFolder) {
    Body reply =
        Body().i32(0).i32(0).str("").i64(1).str("名").str("").i32(1).i32(0).str("").i32(1).i32(1).i32(10);
    reply.i32(1).i32(1).str("").str("");
    for (int i = 0; i < 15; ++i) reply.i32(0);
    reply.boolean(false).boolean(false).i32(0).boolean(false).i32(0).i32(0).i32(0).i64(0);
    for (int i = 0; i < 6; ++i) reply.i32(0);
    reply.boolean(false).i32(0).i32(0).i32(0).i32(0).str("").str("../../etc/passwd").str("../x");
    // The reply is set before the window is reopened, since opening is what asks for it; the old
    // window goes first so that the lookup at index 0 finds the new one.
    server.reply(msg::kSpecialGeneral, reply);
    GameLayerManager::removeLayer(dialog, false);
    advance(0.3);
    openSpecialGeneral(*this);
    dialog = findAll<SpecialGeneralLayer>().at(0);
    auto roles = findAll<SpecialGeneralRole>();
    ASSERT_EQ(roles.size(), 1u);
    // The role itself is still built; it only lacks the animated child that the first case finds
    // under this tag.
    EXPECT_EQ(roles[0]->getChildByTag(SpecialGeneralRole::kFigureTag), nullptr);
    EXPECT_FLOAT_EQ(dialog->affinityBar()->percentage(), 0) << "no target, an empty bar";
}

}  // namespace
}  // namespace game::test
