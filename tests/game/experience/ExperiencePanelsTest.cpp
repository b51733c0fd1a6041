// The experience panels: the details panel's layouts by type and limit, and the recruit offer's
// comparison, its fallback picture and its two answers.
#include <gtest/gtest.h>

#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "game/area/AreaTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "world/experience/ExperienceRecruitPanel.h"
#include "world/experience/GameExperiencePanel.h"

namespace game::test {
namespace {

// The id 104 and the forced price of 30 are fixed, and the tests below look for both, in the help
// request and in the caption 需花费30元宝. With the defaults there is no limit, no fight left and no
// drop, so a test names just the values its layout turns on.
StructExperiencNPCDetails army(int type, int limit = 0, int remaining = 0, std::string drop = "") {
    StructExperiencNPCDetails d;
    d.npcId = 104;
    d.name = "铜人阵";
    d.type = type;
    d.limit = limit;
    d.remaining = remaining;
    d.attackEnabled = true;
    d.headImage = "tongren";
    d.dropName = std::move(drop);
    d.goldCost = 30;
    return d;
}

class ExperiencePanels : public PagedMapTest {
protected:
    // Hands back the pointer it was given with its own type, so a test can create, show and
    // question a panel in one expression. The 0.3 seconds let the layer come up before it is
    // searched or tapped.
    template <class Panel>
    Panel* push(Panel* panel) {
        GameLayerManager::addLayer(panel, false);
        advance(0.3);
        return panel;
    }
    // Takes the first visible label whose whole text matches. The colour is written on a match
    // alone, so check the result before reading it.
    bool labelIn(engine::Node* node, std::string_view text, engine::Color3B* color = nullptr) const {
        for (engine::Label* label : findAll<engine::Label>()) {
            if (label->string() == text && label->isVisibleOnScreen()) {
                if (color) *color = label->color();
                return true;
            }
        }
        return false;
    }
};

TEST_F(ExperiencePanels, AGroupArmyHasNoHelpAndItsAttackInTheMiddle) {
    GameExperiencePanel* panel = push(GameExperiencePanel::create(army(kNpcMaster), nullptr));
    EXPECT_FALSE(showsText("挑战帮助"));
    // Measured against half of kWidth, so a wider panel does not break the test as long as the
    // button stays centred.
    EXPECT_FLOAT_EQ(panel->attackButton()->positionX(), WorldInfoPanel::kWidth / 2);
    EXPECT_TRUE(showsText("门派高手"));
    EXPECT_TRUE(showsText("无")) << "no limit and no drop";
}

TEST_F(ExperiencePanels, TheDaysFightsUsedLeaveAPaidForcedAttack) {
    struct Case {
        int limit, remaining;
        const char* caption;
    };
    // A limit of 5 with 0 left means the day's fights are used up and gives 强攻; 5 with 2 left
    // gives 攻击. A limit of 0 means no limit, so there 0 left still gives 攻击.
    for (Case c : {Case{5, 0, "强攻"}, Case{5, 2, "攻击"}, Case{0, 0, "攻击"}}) {
        GameExperiencePanel* panel =
            push(GameExperiencePanel::create(army(kNpcCommon, c.limit, c.remaining), nullptr));
        EXPECT_EQ(panel->attackButton()->getButtonLabelText(), c.caption) << c.limit << "/" << c.remaining;
        // The price has to show with 强攻 and be absent otherwise. The string_view makes this a
        // comparison of characters, not of pointers.
        EXPECT_EQ(showsText("需花费30元宝"), std::string_view(c.caption) == "强攻");
        // The panel of the 5/0 case shows a price; left on screen, it would fail the next case,
        // which expects none.
        GameLayerManager::removeLayer(panel, false);
        advance(0.2);
    }
}

TEST_F(ExperiencePanels, TheHelpButtonAsksForTheArmysVictories) {
    push(GameExperiencePanel::create(army(kNpcChief), nullptr));
    // Queued before the tap, so the request finds its answer waiting.
    server.reply(msg::kExperienceHelp, Body().str("").str("").i32(0));
    tap("挑战帮助");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kExperienceHelp), Body().i32(104));
}

// The offered general has force 200 and aptitude 80. An owned force of 300 comes with aptitude 60,
// so the offer is worse in one and better in the other; an owned force of 0 stands for owning
// none.
ComparisonGeneralDto offer(int ownedForce, const char* head = "husiseng") {
    ComparisonGeneralDto c;
    c.general.m_name = "黑煞老人";
    c.general.m_headImage = head;
    c.general.m_level = 30;
    c.general.m_force = 200;
    c.general.m_aptitude = 80;
    c.ownedForce = ownedForce;
    c.ownedAptitude = ownedForce ? 60 : 0;
    return c;
}

TEST_F(ExperiencePanels, TheRecruitOfferComparesOnlyWithAnOwnedGeneral) {
    push(ExperienceRecruitPanel::create(offer(300), nullptr));
    engine::Color3B colour;
    // An assertion, because the colour is left unset when the arrow is not found.
    ASSERT_TRUE(labelIn(nullptr, "↓", &colour));
    EXPECT_EQ(colour, (engine::Color3B{255, 0, 0}));
    EXPECT_TRUE(showsText("↑")) << "its aptitude is the better";
    // The first offer has to go, or its arrows would be found by the two checks that expect none.
    GameLayerManager::removeToplayer(false);
    advance(0.2);
    push(ExperienceRecruitPanel::create(offer(0), nullptr));
    EXPECT_FALSE(showsText("↓"));
    EXPECT_FALSE(showsText("↑"));
}

TEST_F(ExperiencePanels, TheRecruitButtonsCarryTheirTags) {
    std::vector<int> tags;
    // Records the sender's tag, so the vector holds the answers in the order of the taps. The
    // panel must still be up after the first answer for the second tap to land.
    push(ExperienceRecruitPanel::create(offer(0), [&tags](engine::Ref* sender, uint32_t) {
        tags.push_back(dynamic_cast<engine::Node*>(sender)->tag());
    }));
    tap("招募");
    tap("放弃");
    EXPECT_EQ(tags,
              (std::vector<int>{ExperienceRecruitPanel::kHireTag, ExperienceRecruitPanel::kDeclineTag}));
}

// The guide's hole is centred on the point it is given, so each panel gives its button's middle.
TEST_F(ExperiencePanels, TheGuidePointsAtTheMiddleOfAttackAndRecruit) {
    // The point handed over is in the button's own space, so half its content size gives its
    // middle, whatever its position in the panel.
    auto middle = [](engine::Node* button) {
        return button->convertToWorldSpace(
            {button->contentSize().width / 2, button->contentSize().height / 2});
    };
    enterMainScreen(*this);
    GameGuideCache::sharedGuideCache();
    ExperienceRecruitPanel* recruit = push(ExperienceRecruitPanel::create(offer(0), nullptr));
    EXPECT_EQ(GameGuideCache::getRectPoint(ExperienceRecruitPanel::kHireGuideRect),
              middle(recruit->frame()->getChildByTag(ExperienceRecruitPanel::kHireTag)));
    GameLayerManager::removeToplayer(false);
    advance(0.2);

    player().m_guideStep = "3";
    GameNewbieGuideManager::addLayer(GameGuideLayer::create("3"));
    // Without this the attack check could pass with no guide on screen, which is not the case it
    // is meant for.
    ASSERT_TRUE(GameNewbieGuideManager::hasTopLayer());
    GameExperiencePanel* panel = push(GameExperiencePanel::create(army(kNpcCommon), nullptr));
    EXPECT_EQ(GameGuideCache::getRectPoint(GameExperiencePanel::kAttackGuideRect),
              middle(panel->attackButton()));
}

const TourRow recruitRow{{"experience recruit", [](GameTest& t) {
                              // An owned force of 300 brings out the fuller layout, with both
                              // arrows.
                              GameLayerManager::addLayer(ExperienceRecruitPanel::create(offer(300), nullptr),
                                                         false);
                              t.advance(0.3);
                          }}};

}  // namespace
}  // namespace game::test
