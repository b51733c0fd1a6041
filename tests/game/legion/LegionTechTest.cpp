// The skills tab: pages of nine, the details tip, the default switch, and the donation dialog
// with its limits and cycling amount.
#include "common/GameDetailsInfoLayer.h"
#include "legion/tech/LegionTechDonatePanel.h"
#include "legion/tech/LegionTechPanel.h"
#include "legion/window/LegionFlags.h"
#include "tests/game/legion/LegionFixture.h"
#include "ui/UINumBox.h"
#include "ui/UIPageBox.h"
#include "ui/UISelectSprite.h"

namespace game::test {
namespace {

// Opens the skills tab on a made-up list of skills and checks paging, the details tip, the choice
// of the default skill and the donation dialog. tech and techs build the reply, openTechs queues
// it and opens the tab, and buttonIn finds a button in one of the nine boxes of a page. Boxes
// count from 0 and skill ids from 1, so on the first page box k holds skill k + 1. Many tests read
// panel members directly to tell what the panel remembers from what it draws.
class LegionTech : public LegionTest {
protected:
    // Level 3, donations of 300 out of 5000 and a required leader level of 4 are the same for all
    // skills. The id, the name and the default flag tell them apart.
    static Body tech(int id, std::string_view name, bool isDefault) {
        return Body().i32(id).str(name).i32(3).str("强身健体").i32(300).i32(5000).boolean(isDefault).i32(4);
    }
    // donated and limit come after the skills and are the player's own daily figures, shown as
    // 800/1000 by default.
    static Body techs(int count, int defaultId, int donated = 800, int limit = 1000) {
        Body body = Body().i32(count);
        for (int i = 1; i <= count; ++i) body.append(tech(i, "技" + std::to_string(i), i == defaultId));
        return body.i32(donated).i32(limit);
    }
    LegionTechPanel* openTechs(Body reply) {
        server.reply(msg::kLegionTechs, std::move(reply));
        window = open(kLegionPanelTech);
        auto* panel = dynamic_cast<LegionTechPanel*>(window->shownPanel());
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // The enabled state of the button with this caption inside box k.
    static UIButtonObject* buttonIn(engine::Node* box, std::string_view caption) {
        // Looks at the direct children of the box and gives null when none has the caption. That
        // is how a test recognises an empty frame.
        for (auto& child : box->children()) {
            auto* button = dynamic_cast<UIButtonObject*>(child.get());
            if (button && button->getButtonLabelText() == caption) return button;
        }
        return nullptr;
    }
    GameLegionLayer* window = nullptr;
};

TEST_F(LegionTech, TenSkillsMakeTwoPagesAndTheSecondHasOneBox) {
    LegionTechPanel* panel = openTechs(techs(10, 2));
    EXPECT_EQ(server.lastRequest(msg::kLegionTechs), Body());
    // Ten skills at nine to a page need a second page for the last one.
    EXPECT_EQ(panel->m_pageCount, 2);
    EXPECT_EQ(panel->m_defaultTech.m_techName, "技2");
    // The two literals join into 技13级, name and level in one label. For skill 10 the text is
    // 技103级, which does not contain the first, so the two cannot be mixed up.
    EXPECT_TRUE(
        showsText("技1"
                  "3级"));
    EXPECT_TRUE(showsText("800/1000"));
    UIPageBox* pager = findAll<UIPageBox>().at(0);
    pager->setInitData(2, 2);
    panel->controlPage(pager, 2);
    advance(0.1);
    EXPECT_TRUE(
        showsText("技10"
                  "3级"));
    EXPECT_FALSE(
        showsText("技1"
                  "3级"));
    // Box 0 now holds skill 10. Boxes 1 to 8 still exist but have no donate button.
    ASSERT_NE(panel->box(0), nullptr);
    EXPECT_NE(buttonIn(panel->box(0), "捐献"), nullptr);
    for (int k = 1; k < 9; ++k) {
        ASSERT_NE(panel->box(k), nullptr) << "an empty frame stays";
        EXPECT_EQ(buttonIn(panel->box(k), "捐献"), nullptr) << k;
    }
}

TEST_F(LegionTech, ANewDefaultMovesTheSwitchAfterTheReply) {
    LegionTechPanel* panel = openTechs(techs(3, 2));
    // The skill that is already the default has its button disabled, so the disabled button shows
    // which one it is.
    EXPECT_FALSE(buttonIn(panel->box(1), "设为默认")->isEnabled());
    EXPECT_TRUE(buttonIn(panel->box(0), "设为默认")->isEnabled());
    tap(buttonIn(panel->box(0), "设为默认"));
    advance(0.6);
    EXPECT_EQ(server.lastRequest(msg::kLegionDefaultTech), Body().i32(1));
    EXPECT_TRUE(toasted("设置默认捐献成功"));
    EXPECT_FALSE(buttonIn(panel->box(0), "设为默认")->isEnabled());
    EXPECT_TRUE(buttonIn(panel->box(1), "设为默认")->isEnabled());
    EXPECT_EQ(panel->m_defaultTech.m_techId, 1);
}

// The first skill's default is slow: past the wait the player looks at the third skill's details.
// The late acknowledgement is the first skill's, not the skill picked last.
TEST_F(LegionTech, ALateDefaultMarksTheSkillItWasAskedFor) {
    LegionTechPanel* panel = openTechs(techs(3, 2));
    // The acknowledgement has no body and names no skill, so the panel has to keep the id it asked
    // for apart from the skill picked later.
    server.replyAfter(msg::kLegionDefaultTech, 25, sandbox::frame(msg::kLegionDefaultTech));
    tap(buttonIn(panel->box(0), "设为默认"));
    advance(21);
    // Picks skill 3 at 21 seconds, before the answer for skill 1 arrives at 25.
    tap(findAll<UISelectSprite>().at(2));
    advance(0.2);
    findAll<GameDetailsInfoLayer>().at(0)->close();
    // 27 seconds in all, so the acknowledgement has now come.
    advance(6);
    EXPECT_TRUE(toasted("设置默认捐献成功"));
    EXPECT_EQ(panel->m_defaultTech.m_techId, 1) << "the skill picked last made the default";
    EXPECT_FALSE(buttonIn(panel->box(0), "设为默认")->isEnabled());
    EXPECT_TRUE(buttonIn(panel->box(2), "设为默认")->isEnabled());
}

TEST_F(LegionTech, TheDetailsTipNamesTheLimitAndClosesWithThePick) {
    LegionTechPanel* panel = openTechs(techs(3, 2));
    std::vector<UISelectSprite*> pictures = findAll<UISelectSprite>();
    // Three skills give three pictures, so the empty boxes add none and the index matches the box.
    ASSERT_EQ(pictures.size(), 3u);
    tap(pictures[1]);
    advance(0.2);
    ASSERT_EQ(findAll<GameDetailsInfoLayer>().size(), 1u);
    EXPECT_EQ(findAll<GameDetailsInfoLayer>()[0]->text(),
              "<font color='#FFFF00'>技2</font>(3级)\n<font color='#00FF00'>限制:帮主等级4级</font>\n<font "
              "color='#00FF00'>捐献:300/5000</font>\n<font color='#FFFFFF'>说明:强身健体</font>");
    EXPECT_EQ(panel->m_pendingTechId, 2);
    // Closing the tip must also drop the pointer to the picked picture.
    findAll<GameDetailsInfoLayer>()[0]->close();
    advance(0.1);
    EXPECT_TRUE(findAll<GameDetailsInfoLayer>().empty());
    EXPECT_EQ(panel->m_pickedIcon, nullptr);
}

TEST_F(LegionTech, NoDonationOnceTheDailyLimitIsReached) {
    // Donated and limit are equal, so nothing is left to give today.
    LegionTechPanel* panel = openTechs(techs(3, 2, 1000, 1000));
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(buttonIn(panel->box(k), "捐献")->isEnabled()) << k;
}

TEST_F(LegionTech, TheLargestDonationIsWhatTheLimitLeavesAndThePurseHoldsInHundreds) {
    struct Case {
        int limit, donated, coin, most;
    };
    // The result is the smaller of what the limit leaves and the purse rounded down to hundreds.
    // 1000 - 800 leaves 200, but 150 coins allow 100. A donated sum above the limit gives 0 and
    // not -200. In the last case limit minus donated is 4294967295, too large for an int, yet the
    // answer must be 0 because 99 coins make no full hundred.
    for (Case c : {Case{1000, 800, 5000, 200}, Case{1000, 800, 150, 100}, Case{1000, 1000, 5000, 0},
                   Case{1000, 1200, 5000, 0}, Case{2147483647, -2147483647 - 1, 99, 0}}) {
        EXPECT_EQ(LegionTechDonatePanel::maxAmount(c.limit, c.donated, c.coin), c.most)
            << c.limit << " " << c.donated << " " << c.coin;
    }
}

TEST_F(LegionTech, DonatesTheCycledAmountAfterTheCopperCheck) {
    player().m_coin = 5000;
    LegionTechPanel* panel = openTechs(techs(3, 2, 200, 1000));
    tap(buttonIn(panel->box(0), "捐献"));
    advance(0.3);
    ASSERT_EQ(findAll<LegionTechDonatePanel>().size(), 1u);
    LegionTechDonatePanel* dialog = findAll<LegionTechDonatePanel>()[0];
    // The limit leaves 1000 - 200 = 800, and 5000 coins cover it.
    EXPECT_EQ(dialog->m_maxAmount, 800);
    press("确定");
    EXPECT_TRUE(toasted("捐献不能为空"));
    EXPECT_FALSE(server.lastRequest(msg::kLegionDonate));

    // Each press sets the amount named by the caption, which then moves on to the next: largest,
    // smallest, middle and largest again. The middle of 800 is 400.
    const std::pair<const char*, int> cycle[] = {
        {"最大数量", 800}, {"最小数量", 0}, {"中间数量", 400}, {"最大数量", 800}};
    for (auto [caption, amount] : cycle) {
        press(caption);
        EXPECT_EQ(dialog->numBox()->getValue(), amount) << caption;
    }
    // The cycle stopped at the largest amount, so two presses lead to 400.
    press("最小数量");
    press("中间数量");
    ASSERT_EQ(dialog->numBox()->getValue(), 400);
    // The purse shrinks after the dialog has worked out its maximum. The confirmation must compare
    // 400 with the 300 held now.
    player().m_coin = 300;
    press("确定");
    EXPECT_FALSE(server.lastRequest(msg::kLegionDonate)) << "short of copper";
    // Takes away the layer raised by the failed check. The donation dialog stays below it with its
    // amount and is confirmed again.
    GameLayerManager::removeToplayer();
    advance(0.2);
    player().m_coin = 5000;
    int asked = server.count(msg::kLegionTechs);
    // Lowered first, so that finding it raised at the end is the work of the donation.
    LegionMember_hasLoadNew = false;
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kLegionDonate), Body().i32(1).i32(400));
    EXPECT_TRUE(findAll<LegionTechDonatePanel>().empty());
    EXPECT_TRUE(toasted("捐献成功!"));
    EXPECT_EQ(server.count(msg::kLegionTechs), asked + 1);
    EXPECT_TRUE(LegionMember_hasLoadNew);
}

}  // namespace
}  // namespace game::test
