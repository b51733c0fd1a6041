// The pavilion, played as a player plays it: switch tabs, read cards and tips, recruit, give up,
// open slots and refresh the recruit hall; the sandbox answers with its sample retainers.
#include <gtest/gtest.h>

#include <functional>

#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "game/generals/GeneralsTestSupport.h"
#include "game/pavilion/Retainers.h"
#include "general/generals/GameGeneralLayer.h"
#include "general/pavilion/GamePavilionLayer.h"
#include "general/pavilion/GamePavilionVirtueLayer.h"
#include "general/recruit/GamePavilionRecruitLayer.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIRadio.h"
#include "ui/UISelectSprite.h"
#include "ui/UITimeLabel.h"

namespace game::test {
namespace {

// The player's way in: the pavilion entry of the main screen's left column.
void openFromMainScreen(GameTest& t) {
    GameMainLayer* main = GameMainLayer::existing();
    // A missing main screen leaves this null too, so the one assertion below covers both cases.
    GameMenuLayer* hud = main ? main->menuLayer() : nullptr;
    ASSERT_NE(hud, nullptr);
    tapNode(t, hud->leftMenu()->getChildByTag(hud::kPavilion));
    // Time must pass for the window to open and for its first request to be answered.
    t.advance(0.5);
}

const TourRow pavilionRow{{"pavilion", openFromMainScreen, nullptr, enterMainScreen}};
const TourRow eliteRow{{"pavilion-elite",
                        [](GameTest& t) {
                            openFromMainScreen(t);
                            // The tab is found by its caption, so the row depends on the window
                            // having been drawn by the step before.
                            t.tap("精英家将");
                            t.advance(0.5);
                        },
                        nullptr, enterMainScreen}};
const TourRow recruitHallRow{{"pavilion-recruit-hall",
                              [](GameTest& t) {
                                  openFromMainScreen(t);
                                  // This caption exists only while the hall's feature is open; a
                                  // closed feature leaves the tab out altogether.
                                  t.tap("招贤馆");
                                  t.advance(0.5);
                              },
                              nullptr, enterMainScreen}};

void setHallOpen(bool open) {
    GameLayerManager* manager = GameLayerManager::instance();
    // The two arrays run in parallel: the position of a feature in kFlagFeatures is the position
    // of its flag in m_funOpen. Looking it up keeps the tests right if the table is reordered.
    for (std::size_t i = 0; i < GameUnopenedFun::kFlagFeatures.size(); ++i) {
        if (GameUnopenedFun::kFlagFeatures[i] == kFunPavilionRecruit) manager->m_funOpen[i] = open ? 1 : 0;
    }
}

class Pavilion : public GameTest {
protected:
    // The order matters. The connection, the purse and the hall's flag must be in place before the
    // layer is created, because opening it sends the first list request and decides how many tabs
    // there are.
    void SetUp() override {
        GameTest::SetUp();
        connect();
        // One entry for each tab, in tab order; a set entry means that tab's list is stale and
        // must be asked for again. The array outlives a single test, so it is cleared here.
        m_isZhaoMuEventOver.fill(0);
        // Both sums cover the prices met in these tests, the highest being 12000 copper and 200
        // gold. Tests about a short purse lower them afterwards.
        GameLayerManager::instance()->m_userData.m_coin = 100000;
        GameLayerManager::instance()->m_userData.m_gold = 1000;
        setHallOpen(hallOpen);
        GameLayerManager::addLayer(GamePavilionLayer::create(), false);
        advance(0.5);
        pavilion = findAll<GamePavilionLayer>().at(0);
    }
    // Gives null when the shown panel is of another type. The answer changes with each tab switch,
    // so tests ask for it anew instead of keeping it.
    GamePavilionTabLayer* shown() const {
        return dynamic_cast<GamePavilionTabLayer*>(pavilion->shownPanel());
    }
    // Goes through the shown tab, so the same index means another retainer after a switch.
    GamePavilionGeneral* card(int i) const { return shown()->card(i); }
    // A failed assertion leaves only this helper, not the test that called it. The pause
    // afterwards lets a quick reply arrive and be drawn.
    void press(std::string_view caption) {
        ASSERT_TRUE(tap(caption)) << caption;
        advance(0.3);
    }
    // Takes the last dialog found as the one in front, and null when there is none. A pointer from
    // before a press may belong to a dialog that has since closed, so each check asks again.
    const GameDialog* dialog() const {
        auto dialogs = findAll<GameDialog>();
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    // Read during SetUp, so a derived fixture has to set it before calling the base version.
    bool hallOpen = false;
    GamePavilionLayer* pavilion = nullptr;
};

TEST_F(Pavilion, OpensOnTheMartialWorldTabWithAPageOfCards) {
    EXPECT_EQ(pavilion->tabCount(), 3) << "no recruit hall while its feature is closed";
    EXPECT_EQ(server.lastRequest(msg::kPavilionWulinList), Body().i32(1));
    ASSERT_EQ(shown()->cardCount(), 6);
    EXPECT_TRUE(showsText("燕南天"));
    EXPECT_TRUE(showsText("5/12"));
    EXPECT_TRUE(showsText("声望达到1000招募地2个家将"));
    EXPECT_EQ(card(0)->generalId(), 301);
    EXPECT_TRUE(card(0)->primaryButton()->isVisible());
    // The sample fills four of the six cards. An empty one keeps its place but offers nothing to
    // press: no recruit button, and a disabled second button.
    for (int i : {4, 5}) {
        EXPECT_EQ(card(i)->stateLabel()->string(), "空缺");
        EXPECT_FALSE(card(i)->primaryButton()->isVisible());
        EXPECT_FALSE(card(i)->secondaryButton()->isEnabled());
    }
}

TEST_F(Pavilion, ClosingLeadsToTheGeneralsWindow) {
    pavilion->closeButtonEvent(nullptr, 0);
    advance(0.5);
    EXPECT_TRUE(findAll<GamePavilionLayer>().empty());
    // The generals window may fail to be created, and then there is nothing to expect on top. The
    // probe itself is not added to the layers, so it cannot be the one that is found.
    if (GameGeneralLayer* probe = GameGeneralLayer::create(0)) {
        (void)probe;
        EXPECT_NE(dynamic_cast<GameGeneralLayer*>(GameLayerManager::getTopLayer()), nullptr);
    }
}

TEST_F(Pavilion, RecruitingAsksForTheCopperThenSendsTheRetainerAndItsSource) {
    tapNode(*this, card(0)->primaryButton());
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "是否确认花费3000铜钱招募此家将？（可点击家将头像查看详细信息）");
    // Counted before confirming, so the difference below is the reload caused by the recruitment
    // alone.
    int pages = server.count(msg::kPavilionWulinList);
    press("确定");
    // The body is the retainer's id followed by its source. The source is the tab's place counted
    // from one: 1 here, 2 for reputation, 3 for elite and 4 for the recruit hall.
    EXPECT_EQ(server.lastRequest(msg::kPavilionRecruit), Body().i64(301).i32(1));
    advance(0.3);
    EXPECT_TRUE(showsText("成功招募"));
    EXPECT_EQ(server.count(msg::kPavilionWulinList), pages + 1) << "the page is asked again";
    // The tab that recruited reloads itself, so its own entry stays 0 while the other three are
    // marked.
    EXPECT_EQ(m_isZhaoMuEventOver, (std::array<int, 4>{0, 1, 1, 1}));
}

TEST_F(Pavilion, AShortPurseRecruitsNobodyAndMarksNothingStale) {
    // One copper short of the 3000 asked. The question still appears, and the purse is checked
    // after the player confirms.
    GameLayerManager::instance()->m_userData.m_coin = 2999;
    tapNode(*this, card(0)->primaryButton());
    press("确定");
    EXPECT_EQ(server.count(msg::kPavilionRecruit), 0);
    EXPECT_EQ(m_isZhaoMuEventOver, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_NE(dialog(), nullptr) << "the player is offered a way to get copper";
}

TEST_F(Pavilion, ATabReloadsOnlyAfterAnotherTabRecruited) {
    press("声望家将");
    EXPECT_EQ(server.lastRequest(msg::kPavilionReputationList), Body().i32(1));
    press("武林家将");
    // Coming back sends nothing because no entry marks the first tab stale.
    EXPECT_EQ(server.count(msg::kPavilionWulinList), 1) << "drawn from its last page";
    EXPECT_TRUE(showsText("燕南天"));

    press("声望家将");
    tapNode(*this, card(0)->primaryButton());
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kPavilionRecruit), Body().i64(401).i32(2));
    advance(0.3);
    EXPECT_TRUE(showsText("招募成功，已进入家将人物列表中"));
    // Taken after the tab's own reload has arrived, so the equality at the end shows that
    // returning to it adds no further request.
    int reputationPages = server.count(msg::kPavilionReputationList);
    press("武林家将");
    EXPECT_EQ(server.count(msg::kPavilionWulinList), 2) << "stale after the other tab recruited";
    EXPECT_EQ(server.lastRequest(msg::kPavilionWulinList), Body().i32(1));
    press("声望家将");
    EXPECT_EQ(server.count(msg::kPavilionReputationList), reputationPages)
        << "its own recruitment leaves it fresh";
}

// A slow server: a tab's action is answered after the reply lock gave up and the player went to
// another tab, which hears the answer in its place. Back on the tab that acted, the player sees
// its list asked again, not the list from before the action.
TEST_F(Pavilion, ATabLeftBeforeItsActionWasAnsweredAsksForItsListAgain) {
    // Each case names the tab, the message whose answer is held back, the list message to count,
    // and the tap that opens the question. The confirming press is shared by the cases.
    struct Case {
        const char* tab;
        int action, list;
        std::function<void()> act;
    };
    const Case cases[] = {
        // First, since a recruitment marks the other tabs stale anyway.
        {"精英家将", msg::kPavilionOpenSlot, msg::kPavilionEliteList,
         [this] { tapNode(*this, card(2)->secondaryButton()); }},
        {"武林家将", msg::kPavilionRecruit, msg::kPavilionWulinList,
         [this] { tapNode(*this, card(0)->primaryButton()); }},
    };
    for (const Case& c : cases) {
        press(c.tab);
        // The sandbox's own sample answer is used but delivered late, so the client gets a genuine
        // reply after it has stopped waiting.
        askPastTheLock(c.action, server.samples().repliesTo(c.action).at(0), [&] {
            c.act();
            press("确定");
        });
        // This tab is in neither case, so it is a different one that is listening when the late
        // answer arrives.
        press("声望家将");
        advance(5);
        // Counted just before going back, so requests made along the way do not blur the result.
        int lists = server.count(c.list);
        // A recruitment does not mark its own tab in m_isZhaoMuEventOver, so for the second case
        // those marks cannot explain the reload. The tab has to remember that its action went
        // unanswered.
        press(c.tab);
        EXPECT_EQ(server.count(c.list), lists + 1) << c.tab;
    }
}

TEST_F(Pavilion, GivingUpAsksFirst) {
    tapNode(*this, card(1)->secondaryButton());
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "你确定要放弃该家将？");
    press("确定");
    // Giving up sends the id without a source, unlike recruiting.
    EXPECT_EQ(server.lastRequest(msg::kPavilionGiveUp), Body().i64(302));
    advance(0.3);
    EXPECT_TRUE(showsText("放弃家将"));
}

TEST_F(Pavilion, AHeadShowsItsTipUntilATapElsewhere) {
    auto* head = dynamic_cast<UISelectSprite*>(card(0)->head());
    ASSERT_NE(head, nullptr);
    tapNode(*this, head);
    ASSERT_NE(shown()->tip(), nullptr);
    EXPECT_NE(shown()->tip()->text().find("燕南天"), std::string::npos);
    EXPECT_TRUE(head->isOn());
    // This point is away from the head and its tip. The tip and the head's selected state belong
    // together, so closing one must also switch off the other.
    tap(engine::Vec2(900, 40));
    advance(0.3);
    EXPECT_EQ(shown()->tip(), nullptr);
    EXPECT_FALSE(head->isOn());
}

TEST(PavilionTip, ReputationRetainersShowTheirOwnFiguresAndArrowsCompare) {
    // The figures straddle the comparison: force 100 lies below 120 and forceNow 130 above it. The
    // same retainer must therefore get a falling arrow on the martial tab and a rising one on the
    // reputation tab.
    Retainer r{.id = 1,
               .name = "甲",
               .quality = 4,
               .price = 900,
               .force = 100,
               .forceNow = 130,
               .aptitude = 50,
               .forceCompare = 120,
               .aptitudeCompare = 60};
    sandbox::Body body;
    putRetainer(body, r);
    // The retainer is written and read back as a server message, so the test also covers the field
    // order shared by putRetainer and readGeneralDto.
    const sandbox::Bytes& bytes = body.bytes();
    InputMessage* message = InputMessage::CreateInputMessage(1, static_cast<int>(bytes.size()), 0);
    message->put(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    message->resetPoInt32();
    GeneralDto g;
    readGeneralDto(g, message);
    // The data is used after this release, so the DTO must not point into the message's memory.
    message->release();
    std::string martial = GamePavilionGeneral::getGeneralInfoByData(g, kPavilionWulin);
    std::string reputation = GamePavilionGeneral::getGeneralInfoByData(g, kPavilionReputation);
    EXPECT_NE(martial.find("武力:100<font color='#FF0000'>↓(120)</font>\n"), std::string::npos) << martial;
    EXPECT_NE(reputation.find("武力:130<font color='#00FF00'>↑(120)</font>\n"), std::string::npos)
        << reputation;
    EXPECT_NE(martial.find("<font color='#FF0000'>↓(60)</font>\n"), std::string::npos) << "aptitude below";
    EXPECT_NE(martial.find("价格:900\n"), std::string::npos);
    // rfind from position 0 can match only at the very start, so this checks that the text begins
    // with the name line.
    EXPECT_EQ(martial.rfind("<font color='#FFFF00'>甲</font>(20)\n", 0), 0u);
}

TEST_F(Pavilion, TheEliteTabOpensSlotsForGoldAndClaimsForCopper) {
    press("精英家将");
    EXPECT_EQ(server.lastRequest(msg::kPavilionEliteList), Body().i32(1));
    EXPECT_TRUE(showsText("邀月"));
    // Three kinds of card stand side by side: card 0 holds a retainer, card 1 is open but empty,
    // and the rest are still closed. On a closed card the second button opens the slot instead of
    // giving up a retainer.
    EXPECT_EQ(card(1)->stateLabel()->string(), "已开启");
    EXPECT_FALSE(card(1)->primaryButton()->isVisible());
    for (int i = 2; i < 6; ++i) {
        EXPECT_EQ(card(i)->stateLabel()->string(), "未开启");
        EXPECT_EQ(card(i)->secondaryButton()->getButtonLabelText(), "开启");
        EXPECT_TRUE(card(i)->secondaryButton()->isVisible());
    }
    tapNode(*this, card(3)->secondaryButton());
    EXPECT_EQ(dialog()->text(), "你是否确定花费200元宝开启一个新位置？");
    press("确定");
    // The 1 stands for this tab, not for the slot tapped: card 3 is pressed here and in the
    // recruit hall, where the same message carries 2.
    EXPECT_EQ(server.lastRequest(msg::kPavilionOpenSlot), Body().i32(1));
    advance(0.3);

    tapNode(*this, card(0)->primaryButton());
    EXPECT_EQ(dialog()->text(), "是否确认花费12000铜钱招募此家将？（可点击家将头像查看详细信息）");
    press("确定");
    // Elite retainers have a recruit message of their own, though the body has the same shape as
    // in the other tabs.
    EXPECT_EQ(server.lastRequest(msg::kPavilionEliteRecruit), Body().i64(501).i32(3));
    advance(0.3);
    EXPECT_TRUE(showsText("招募成功"));

    // One below the price of 200. As with copper, the question is asked first and the purse is
    // checked on confirming, so the count stays at the one opening from above.
    GameLayerManager::instance()->m_userData.m_gold = 199;
    tapNode(*this, card(3)->secondaryButton());
    press("确定");
    EXPECT_EQ(server.count(msg::kPavilionOpenSlot), 1) << "not enough gold: nothing sent";
}

TEST_F(Pavilion, GivingUpAnEmptyEliteSlotSendsNothing) {
    press("精英家将");
    // An open slot whose retainer was given up keeps "放弃" hidden, but its id is 0 all the same.
    auto* elite = dynamic_cast<GamePavilionVirtueLayer*>(shown());
    ASSERT_NE(elite, nullptr);
    // The player cannot reach this question through a hidden button, so its answer is given
    // directly. The callback itself has to stop at an id of 0.
    elite->dialogDoGiveUpCallback(true);
    EXPECT_EQ(server.count(msg::kPavilionGiveUp), 0);
}

// ---- The recruit hall ----

class RecruitHall : public Pavilion {
protected:
    void SetUp() override {
        // Set before the base SetUp, which reads it to decide whether the fourth tab is built.
        hallOpen = true;
        Pavilion::SetUp();
        press("招贤馆");
        hall = dynamic_cast<GamePavilionRecruitLayer*>(shown());
        ASSERT_NE(hall, nullptr);
    }
    // The refresh buttons are children of an inner panel, not of the hall itself, so the lookup
    // takes two steps.
    engine::Node* refreshButton(int tag) const {
        return hall->getChildByTag(GamePavilionRecruitLayer::kPanelTag)->getChildByTag(tag);
    }
    GamePavilionRecruitLayer* hall = nullptr;
};

// Builds an offer field by field. The client reads by position, so the order and width of each
// field must match its reader, and the number of retainers must come right before them. With
// freeMillis at 0 the free refresh is available at once.
Body offer(long long freeMillis, std::initializer_list<Retainer> retainers, int openSlots = 4) {
    Body b;
    b.i32(0).i32(20).i32(50).i32(openSlots).i32(100).i32(0).i64(freeMillis);
    b.i32(0).i32(0).i32(0).i32(0).i32(3).i32(9).str("提示").i32(static_cast<int>(retainers.size()));
    for (const Retainer& r : retainers) putRetainer(b, r);
    return b;
}

TEST_F(RecruitHall, ShowsTheOfferTheCostsAndTheFreeRefreshCountdown) {
    EXPECT_EQ(pavilion->tabCount(), 4);
    EXPECT_EQ(server.count(msg::kRecruitHallOffer), 1);
    EXPECT_TRUE(showsText("花费50元宝"));
    EXPECT_TRUE(showsText("花费20元宝"));
    EXPECT_TRUE(showsText("怜星"));
    // Cards 0 to 2 are the open slots, so card 3 is the first closed one.
    EXPECT_EQ(card(3)->stateLabel()->string(), "未开启") << "three open slots";
    auto* countdown = dynamic_cast<UITimeLabel*>(hall->getChildByTag(GamePavilionRecruitLayer::kNoticeTag));
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(showsText("00:30:00"));
    // The free button stays disabled for as long as the countdown runs.
    EXPECT_FALSE(
        dynamic_cast<UIButtonObject*>(refreshButton(GamePavilionRecruitLayer::kFreeTag))->isEnabled());

    // The countdown is counted from the offer's arrival, across a tab switch.
    advance(60);
    press("武林家将");
    press("招贤馆");
    EXPECT_EQ(server.count(msg::kRecruitHallOffer), 1) << "drawn from the cache";
    // Looked up again after the switch, so that nothing depends on the old label having survived
    // the redraw.
    countdown = dynamic_cast<UITimeLabel*>(hall->getChildByTag(GamePavilionRecruitLayer::kNoticeTag));
    ASSERT_NE(countdown, nullptr);
    // The countdown started at 1800 seconds and 60 have passed. The tolerance of 2 covers the
    // short pauses in the presses. A count restarted from the cached offer would show close to
    // 1800 again.
    EXPECT_NEAR(countdown->timeValue(), 1740, 2);
}

TEST_F(RecruitHall, AFourStarOrHighQualityOfferMakesTheNextRefreshAskFirst) {
    EXPECT_TRUE(hall->asksFirst());
    EXPECT_NE(hall->confirmText().find("四星家将"), std::string::npos);
    EXPECT_NE(hall->confirmText().find("优质家将"), std::string::npos);
    // Equal first and last positions mean that the words occur once; the check two lines up rules
    // out that both searches found nothing.
    EXPECT_EQ(hall->confirmText().find("四星家将"), hall->confirmText().rfind("四星家将"))
        << "a four-star retainer of high quality is listed once";

    press("至尊刷新");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), hall->confirmText());
    // Closing the dialog without confirming must send nothing. The cast is needed because dialog()
    // hands out a const pointer.
    tapNode(*this, const_cast<GameDialog*>(dialog())->closeButton());
    EXPECT_EQ(server.count(msg::kRecruitHallRefresh), 0);
    press("至尊刷新");
    ASSERT_NE(dialog(), nullptr) << "declining keeps the question armed";
    press("确定");
    // The body is the kind of refresh: 0 for free, 2 for platinum and 3 for supreme.
    EXPECT_EQ(server.lastRequest(msg::kRecruitHallRefresh), Body().i32(3));
    advance(0.3);
    // The answer to a refresh does not bring the new retainers; the hall asks for them in a second
    // request.
    EXPECT_EQ(server.count(msg::kRecruitHallOffer), 2) << "the new offer is asked for";
}

TEST_F(RecruitHall, RefreshKindsAndTheFreeRefreshOnceTheTimeIsUp) {
    server.reply(msg::kRecruitHallOffer, offer(0, {Retainer{.id = 7, .name = "乙"}}));
    // The hall already drew the sample offer in SetUp, so it must ask again before the reply set
    // above can appear.
    hall->requestPostData();
    advance(0.3);
    // The one retainer is neither four-star nor of high quality, so the next refresh goes out
    // without a question.
    EXPECT_FALSE(hall->asksFirst());
    EXPECT_TRUE(showsText("可免费刷新"));
    // The offer fetched after the free refresh is empty, so the platinum refresh below is not held
    // up by a question either.
    server.reply(msg::kRecruitHallOffer, offer(0, {}));
    press("免费刷新");
    EXPECT_EQ(server.lastRequest(msg::kRecruitHallRefresh), Body().i32(0));
    advance(0.3);
    press("白金刷新");
    EXPECT_EQ(server.lastRequest(msg::kRecruitHallRefresh), Body().i32(2));
}

TEST_F(RecruitHall, ARefreshInFlightIgnoresClicksAndAnErrorFreesTheButtons) {
    // An empty offer keeps the question out of the way, so each accepted click leads straight to a
    // request.
    server.reply(msg::kRecruitHallOffer, offer(0, {}));
    hall->requestPostData();
    advance(0.3);
    // The new offer is slow to come: clicks meanwhile do nothing.
    server.replyAfter(msg::kRecruitHallOffer, 5, sandbox::frame(msg::kRecruitHallOffer, offer(0, {})));
    press("白金刷新");
    advance(0.5);
    // The refresh itself has been answered, but the hall counts as busy until the offer that
    // follows has arrived too.
    EXPECT_TRUE(hall->inFlight());
    press("白金刷新");
    EXPECT_EQ(server.count(msg::kRecruitHallRefresh), 1);
    // The delayed offer arrives within this step and makes the buttons work again.
    advance(5);
    EXPECT_FALSE(hall->inFlight());

    // A refused refresh leaves the buttons working.
    server.reply(msg::kRecruitHallRefresh, sandbox::errorFrame(msg::kRecruitHallRefresh, "元宝不足"));
    press("白金刷新");
    advance(0.3);
    ASSERT_NE(dialog(), nullptr);
    // Closes the error message, which would otherwise cover the buttons.
    press("确定");
    press("白金刷新");
    // One from the first part, the refused one, and one more that shows the refusal did not leave
    // the hall busy. The ignored click is not among them.
    EXPECT_EQ(server.count(msg::kRecruitHallRefresh), 3);
}

TEST_F(RecruitHall, RecruitingHereMarksTheOtherTabsAndReloadsTheEliteTab) {
    // The elite tab has to be loaded once beforehand. A first visit would ask for the list anyway
    // and prove nothing about the reload.
    press("精英家将");
    int elitePages = server.count(msg::kPavilionEliteList);
    press("招贤馆");
    tapNode(*this, card(0)->primaryButton());
    EXPECT_EQ(dialog()->text(), "是否确认花费9000铜钱招募此家将？（可点击家将头像查看详细信息）");
    press("确定");
    // The hall recruits with the same message as the first two tabs and is told apart by its
    // source, 4.
    EXPECT_EQ(server.lastRequest(msg::kPavilionRecruit), Body().i64(601).i32(4));
    EXPECT_EQ(m_isZhaoMuEventOver, (std::array<int, 4>{1, 1, 1, 0}));
    advance(0.3);
    EXPECT_TRUE(pavilion->recruitHallRecruited());
    m_isZhaoMuEventOver[2] = 0;  // only the hall's own flag should bring the reload
    press("精英家将");
    EXPECT_EQ(server.count(msg::kPavilionEliteList), elitePages + 1);
    // Showing the elite tab uses the flag up, so one recruitment in the hall brings one reload.
    EXPECT_FALSE(pavilion->recruitHallRecruited());
}

TEST_F(RecruitHall, AGuideOverlayIsToldWhereTheRecruitHallTabIs) {
    GameGuideCache::sharedGuideCache();
    GameNewbieGuideManager::setShow(true);
    GameNewbieGuideManager::addLayer(GameLayer::create());
    // The fixture's pavilion was opened before the guide was up, so a second one is created for
    // the anchor to be recorded. It is the last one found below.
    GameLayerManager::addLayer(GamePavilionLayer::create(), false);
    advance(0.5);
    ASSERT_TRUE(GameGuideCache::hasRectPoint(GamePavilionLayer::kGuideTabAnchor));
    auto* top = findAll<GamePavilionLayer>().back();
    UIRadio* hallTab = top->tab(3);
    engine::Vec2 expected = hallTab->parent()->convertToWorldSpace(hallTab->position());
    // The anchor is the tab's position in world coordinates, moved left by half the tab's width.
    expected.x -= hallTab->contentSize().width / 2;
    EXPECT_EQ(GameGuideCache::getRectPoint(GamePavilionLayer::kGuideTabAnchor), expected);
}

// A slow server: opening a slot is answered after the reply lock gave up and the player went to the
// first tab, which does not hear it. Back in the hall, the offer is asked again.
TEST_F(RecruitHall, ASlotOpenedWhileOnAnotherTabMakesTheHallAskAgain) {
    askPastTheLock(msg::kPavilionOpenSlot, server.samples().repliesTo(msg::kPavilionOpenSlot).at(0), [&] {
        tapNode(*this, card(3)->secondaryButton());
        press("确定");
    });
    press("武林家将");
    // The late answer arrives during this step, while the first tab is shown and the hall cannot
    // react to it.
    advance(5);
    // Taken before returning, so the extra request can come only from showing the hall again.
    int offers = server.count(msg::kRecruitHallOffer);
    press("招贤馆");
    EXPECT_EQ(server.count(msg::kRecruitHallOffer), offers + 1);
}

TEST_F(RecruitHall, OpeningASlotIsCheckedForGold) {
    tapNode(*this, card(3)->secondaryButton());
    EXPECT_EQ(dialog()->text(), "你是否确定花费100元宝开启一个新位置？");
    press("确定");
    // The hall sends 2 where the elite tab sends 1, and a slot costs 100 gold here instead of 200.
    EXPECT_EQ(server.lastRequest(msg::kPavilionOpenSlot), Body().i32(2));
}

}  // namespace
}  // namespace game::test
