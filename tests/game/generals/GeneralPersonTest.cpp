// The details tab: the seat column, one general's numbers and gear, and what the player does with
// them; each case checks what was sent and what the page shows.
#include <gtest/gtest.h>

#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/Markup.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "game/generals/GeneralsTestSupport.h"
#include "general/generals/GeneralMessages.h"
#include "general/person/GameGeneralPersonLayer.h"
#include "general/person/GeneralNode.h"
#include "general/useequip/GameGeneralUseEquipLayer.h"
#include "general/washmarrow/GameGeneralWashMarrowLayer.h"
#include "support/Road.h"
#include "support/Tour.h"

namespace game::test {
namespace {

// The put-on dialog, reached by tapping the general's empty amulet slot.
const TourRow putOnRow{{"generals-put-on",
                        [](GameTest& t) {
                            // Half a second after a tap lets the next step find what it opened.
                            // at(0) throws when no details page came up, which stops the row here
                            // instead of reading a null page.
                            t.tap("家将");
                            t.advance(0.5);
                            GameGeneralPersonLayer* page = t.findAll<GameGeneralPersonLayer>().at(0);
                            engine::Size size = page->contentSize();
                            // The slot's point in page coordinates, worked out as slotAt does in
                            // the fixture below: a page 700 wide and 400 high gives (300, 280),
                            // plus the offset of table entry 7. A change in the page's layout has
                            // to be followed in both places.
                            engine::Vec2 at = engine::Vec2((size.width - 100) / 2, size.height / 2 + 80) +
                                              kEquipSlots[7].offset;
                            t.tap(page->convertToWorldSpace(at));
                            t.advance(0.5);
                        },
                        [](GameTest& t) {
                            for (auto* dialog : t.findAll<GameGeneralUseEquipLayer>())
                                GameLayerManager::removeLayer(dialog, false);
                            for (auto* window : t.findAll<GameGeneralLayer>())
                                GameLayerManager::removeLayer(window, false);
                            t.advance(0.5);
                        },
                        openMainMenu}};

// Opens the generals window on its details tab for each case and keeps two borrowed pointers to
// it. Seats and slot buttons are looked up in the node tree on each call instead of being stored,
// because a new list rebuilds the column and an old pointer may then name a node that is gone.
class GeneralPerson : public GameTest {
protected:
    // The order matters: first the connection, then the main screen, then the window opened from
    // it. A failed ASSERT in SetUp makes GoogleTest skip the test body, so the cases use page
    // without checking it again.
    void SetUp() override {
        GameTest::SetUp();
        connect();
        enterMainScreen(*this);
        window = openGenerals(*this, 0);
        page = window->personPage();
        ASSERT_NE(page, nullptr);
    }
    std::vector<GeneralNode*> seats() const { return findAll<GeneralNode>(); }
    // Finds the button for an item type in two steps: the type gives an index in kEquipSlots, and
    // the index gives the place where the button must stand. A match also needs the page as its
    // grandparent, with the menu in between, so image items elsewhere are passed over. Positions
    // are compared exactly, so slotAt has to agree with the page's layout. An unknown type, or a
    // place with no button, gives null.
    engine::MenuItemImage* slot(int itemType) const {
        for (std::size_t i = 0; i < kEquipSlots.size(); ++i) {
            if (kEquipSlots[i].itemType != itemType) continue;
            for (auto* item : findAll<engine::MenuItemImage>()) {
                if (item->position() ==
                        page->convertToNodeSpace(page->convertToWorldSpace(item->position())) &&
                    item->parent() && item->parent()->parent() == page && item->position() == slotAt(i))
                    return item;
            }
        }
        return nullptr;
    }
    // Takes an index into kEquipSlots, not an item type: the amulet is type 10 but index 7, so
    // slot(10) and slotAt(7) speak of the same place.
    engine::Vec2 slotAt(std::size_t i) const {
        engine::Size size = page->contentSize();
        return engine::Vec2((size.width - 100) / 2, size.height / 2 + 80) + kEquipSlots[i].offset;
    }
    static bool hasIcon(engine::Node* slotItem) {
        return slotItem->getChildByTag(GameGeneralPersonLayer::kIconTag) != nullptr;
    }
    // The 0.3 s lets an undelayed answer arrive and be handled. An answer that replyAfter holds
    // back for a second is still on its way when this returns, and some cases rely on that gap.
    void press(std::string_view caption) {
        tap(caption);
        advance(0.3);
    }
    GameGeneralLayer* window = nullptr;
    GameGeneralPersonLayer* page = nullptr;
};

TEST_F(GeneralPerson, TheColumnHasTheOwnedSeatsAndTheNextOnesPrice) {
    std::vector<GeneralNode*> column = seats();
    ASSERT_EQ(column.size(), 4u);
    EXPECT_EQ(column[0]->generalDto()->m_generalId, kLiu);
    EXPECT_EQ(column[2]->generalDto()->m_generalId, kLei);
    EXPECT_EQ(column[3]->generalDto(), nullptr) << "an owned seat without a general";
    EXPECT_TRUE(column[0]->isOn());
    EXPECT_TRUE(showsText("1.5万声\n望开启"));

    struct Case {
        int seats, prestige;
        const char* locked;
    };
    const Case cases[] = {{3, 5000, "5000声\n望开启"}, {7, 5000, nullptr}, {9, 0, nullptr}};
    for (const Case& c : cases) {
        // The body is read by position, so the leading 2 has to match the two generals written
        // after it. With two generals, three owned seats leave one empty, seven leave five and
        // nine leave seven, and the column must draw those too.
        server.push(msg::kGeneralList, Body()
                                           .i32(2)
                                           .i64(kLiu)
                                           .str("柳随风")
                                           .str("liusuifeng")
                                           .str("")
                                           .i64(kShen)
                                           .str("沈青衣")
                                           .str("shenqingyi")
                                           .str("")
                                           .i32(0)
                                           .i32(c.seats)
                                           .i32(c.prestige));
        advance(0.3);
        EXPECT_EQ(static_cast<int>(seats().size()), c.seats);
        if (c.locked) {
            EXPECT_TRUE(showsText(c.locked)) << c.seats;
        }
        EXPECT_FALSE(showsText("1.5万声\n望开启")) << c.seats;
        auto* view =
            dynamic_cast<engine::ScrollView*>(page->getChildByTag(GameGeneralPersonLayer::kSeatViewTag));
        ASSERT_NE(view, nullptr);
        // position().y is taken as a seat's top edge: the bottom is y less the height and may not
        // fall below 0, while y may not pass the container's height. Nine seats fail here if the
        // container is too short for them.
        for (GeneralNode* seat : seats()) {
            EXPECT_GE(seat->position().y - seat->contentSize().height, 0) << "every seat inside the column";
            EXPECT_LE(seat->position().y, view->container()->contentSize().height);
        }
    }
}

TEST_F(GeneralPerson, AGeneralIsFetchedOnceAndThenShownFromItsRecord) {
    EXPECT_EQ(server.lastRequest(msg::kGeneralInfo), Body().i64(10001).i64(kLiu));
    EXPECT_TRUE(showsText("柳随风"));
    EXPECT_TRUE(showsText("LV 18"));
    EXPECT_TRUE(showsText("2400/2400"));
    EXPECT_TRUE(showsText("3重2层"));
    EXPECT_TRUE(showsText("[出战中]"));
    // The node is kept and read again after the second general is chosen, so the page has to
    // refill this same node; a replacement would leave stars pointing at the old one.
    auto* stars = page->getChildByTag(GameGeneralPersonLayer::kStarsTag);
    EXPECT_EQ(stars->children().size(), 3u) << "star value 35";
    auto* power = dynamic_cast<engine::LabelAtlas*>(page->getChildByTag(GameGeneralPersonLayer::kPowerTag));
    EXPECT_EQ(power->string(), "3560");
    EXPECT_TRUE(page->getChildByTag(GameGeneralPersonLayer::kRebirthTag)->isVisible());

    tapNode(*this, seats()[1]);
    EXPECT_EQ(server.count(msg::kGeneralInfo), 2);
    EXPECT_TRUE(showsText("LV 11"));
    EXPECT_FALSE(showsText("[出战中]"));
    EXPECT_TRUE(showsText("12级开放")) << "level 11, an empty slot opening at 12";
    EXPECT_FALSE(showsText("8级开放")) << "a filled slot never shows it";
    EXPECT_EQ(stars->children().size(), 2u);

    tapNode(*this, seats()[0]);
    tapNode(*this, seats()[1]);
    EXPECT_EQ(server.count(msg::kGeneralInfo), 2) << "full records are not asked for again";
    EXPECT_EQ(page->currentGeneral()->m_generalId, kShen);
}

TEST_F(GeneralPerson, TakingOffLowersThePowerOfTheGeneralItWasAskedFor) {
    tapNode(*this, slot(1));
    ASSERT_NE(page->slotEquip(), nullptr);
    EXPECT_EQ(page->slotEquip()->m_uid, kQingfengSword);
    // The answer is built without a body, so it names neither the general nor the piece. The page
    // has to remember whom it asked for, and the one-second delay leaves time to choose someone
    // else first.
    server.replyAfter(msg::kGeneralTakeOff, 1.0, sandbox::frame(msg::kGeneralTakeOff));
    press("卸下");
    EXPECT_EQ(server.lastRequest(msg::kGeneralTakeOff), Body().i64(kLiu).i64(kQingfengSword));
    tapNode(*this, seats()[1]);  // another general is chosen before the answer
    advance(1.2);
    const auto& list = window->generalList();
    EXPECT_EQ(list[0].m_power, 3560 - 860);
    EXPECT_EQ(list[0].m_equips.size(), 1u);
    EXPECT_EQ(list[1].m_power, 1800) << "the general shown now keeps his gear";
    EXPECT_EQ(list[1].m_equips.size(), 1u);
}

// The first general's take-off is slow and the player takes a piece off the next general
// meanwhile: each answer meets its own request, so both generals lose the piece taken off them.
TEST_F(GeneralPerson, TakeOffsOfTwoGeneralsEachMeetTheirOwnAnswer) {
    tapNode(*this, slot(1));
    server.replyAfter(msg::kGeneralTakeOff, 10, sandbox::frame(msg::kGeneralTakeOff));
    press("卸下");
    tapNode(*this, seats()[1]);
    const auto& list = window->generalList();
    ASSERT_EQ(list[1].m_equips.size(), 1u);
    // A copy, because the piece leaves m_equips once the answer comes, while its uid and power are
    // still needed for the checks.
    EquipDto shens = list[1].m_equips[0];
    tapNode(*this, slot(shens.m_itemType));
    press("卸下");
    advance(11);
    EXPECT_EQ(server.lastRequest(msg::kGeneralTakeOff), Body().i64(kShen).i64(shens.m_uid));
    EXPECT_EQ(list[0].m_power, 3560 - 860);
    EXPECT_EQ(list[0].m_equips.size(), 1u) << "the first general still wears what he took off";
    EXPECT_EQ(list[1].m_power, 1800 - shens.m_power);
    EXPECT_TRUE(list[1].m_equips.empty());
}

// New records arrive while a slot's menu or the put-on dialog is up: the page keeps the general and
// the piece by their ids, so the player's choice still acts on what they name.
TEST_F(GeneralPerson, NewRecordsUnderTheSlotMenuOrThePutOnDialogLeaveTheChoiceStanding) {
    Body liu = server.samples().repliesTo(msg::kGeneralInfo).at(0).body;
    tapNode(*this, slot(1));
    server.push(msg::kGeneralInfo, liu);
    advance(0.3);
    ASSERT_NE(page->slotEquip(), nullptr);
    EXPECT_EQ(page->slotEquip()->m_uid, kQingfengSword);
    press("卸下");
    EXPECT_EQ(server.lastRequest(msg::kGeneralTakeOff), Body().i64(kLiu).i64(kQingfengSword));
    EXPECT_EQ(window->generalList()[0].m_equips.size(), 1u);

    tapNode(*this, slot(10));
    ASSERT_EQ(findAll<GameGeneralUseEquipLayer>().size(), 1u);
    // This time the whole list is replaced while the dialog is up. The put-on below still has to
    // carry kLiu, and its result has to land on his record in the new list, not on the one the
    // dialog was opened over.
    server.push(msg::kGeneralList, server.samples().repliesTo(msg::kGeneralList).at(0).body);
    advance(0.3);
    press("装备");
    EXPECT_EQ(server.lastRequest(msg::kGeneralPutOn), Body().i64(kLiu).i64(kAmulet));
    advance(0.5);
    ASSERT_NE(page->currentGeneral(), nullptr);
    EXPECT_EQ(page->currentGeneral()->m_generalId, kLiu);
    EXPECT_TRUE(hasIcon(slot(10))) << "the piece is on the general of the new list";
}

TEST_F(GeneralPerson, AnEmptySlotListsWhatFitsAndPutsThePickOnTheGeneralItWasFor) {
    tapNode(*this, slot(10));
    EXPECT_EQ(server.lastRequest(msg::kGeneralEquips), Body().i32(10));
    auto dialogs = findAll<GameGeneralUseEquipLayer>();
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_NE(dialogs[0]->picked(), nullptr) << "the page's first piece is picked";
    EXPECT_EQ(dialogs[0]->picked()->m_uid, kAmulet);
    server.replyAfter(msg::kGeneralPutOn, 1.0, sandbox::frame(msg::kGeneralPutOn));
    press("装备");
    EXPECT_EQ(server.lastRequest(msg::kGeneralPutOn), Body().i64(kLiu).i64(kAmulet));
    // The dialog closes on sending, not on the answer, which is still about 0.7 s away here.
    EXPECT_TRUE(findAll<GameGeneralUseEquipLayer>().empty());
    tapNode(*this, seats()[1]);  // another general is chosen before the answer
    advance(1.2);
    const auto& list = window->generalList();
    EXPECT_EQ(list[0].m_power, 3560 + 200);
    EXPECT_EQ(list[0].m_equips.size(), 3u);
    EXPECT_EQ(list[1].m_power, 1800) << "the general shown now keeps his gear";
    EXPECT_EQ(list[1].m_equips.size(), 1u);
    EXPECT_FALSE(hasIcon(slot(10)));
    tapNode(*this, seats()[0]);
    EXPECT_TRUE(hasIcon(slot(10)));
}

// The amulet list is slow: it comes past the lock, once the player is on another general. It was
// the first general's slot that asked, so it opens nothing over the second one.
TEST_F(GeneralPerson, ALateListOfASlotLeftBehindOpensNoDialogOverAnotherGeneral) {
    server.replyAfter(msg::kGeneralEquips, 25,
                      server.samples().repliesTo(msg::kGeneralEquips, Body().i32(10).bytes()).at(0));
    tapNode(*this, slot(10));
    // At 21 s the lock has given up but the 25 s answer is still due, so another seat can be
    // chosen. The 6 s after that reach 27 s, by which time the list has come with the second
    // general on screen.
    advance(21);
    tapNode(*this, seats()[1]);
    advance(6);
    ASSERT_EQ(page->currentGeneral()->m_generalId, kShen);
    EXPECT_TRUE(findAll<GameGeneralUseEquipLayer>().empty()) << "the first general's list over the second";
    tapNode(*this, slot(10));
    EXPECT_EQ(findAll<GameGeneralUseEquipLayer>().size(), 1u) << "the slot asks again and opens its list";
}

TEST_F(GeneralPerson, TheSlotBeingFilledIsStillMarkedWhenAScreenAboveGoes) {
    // Looks for a visible sprite exactly at the slot's place among the page's direct children. The
    // slot buttons sit one level deeper, inside a menu, so they can't be mistaken for the mark. i
    // is a table index, 7 for the amulet.
    auto markedAt = [this](std::size_t i) {
        for (const auto& child : page->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && sprite->isVisible() && sprite->position() == slotAt(i)) return true;
        }
        return false;
    };
    tapNode(*this, slot(10));
    ASSERT_EQ(findAll<GameGeneralUseEquipLayer>().size(), 1u);
    ASSERT_TRUE(markedAt(7));
    coverAndUncover(false, 0.3, 0.3);
    EXPECT_TRUE(markedAt(7));
    GameLayerManager::removeLayer(findAll<GameGeneralUseEquipLayer>().at(0), false);
    advance(0.3);
    tapNode(*this, seats()[1]);
    advance(0.3);
    tapNode(*this, seats()[0]);
    EXPECT_FALSE(markedAt(7)) << "another general came between: nothing is marked";
}

TEST_F(GeneralPerson, ChangingAWornPieceReplacesItAndItsPower) {
    tapNode(*this, slot(1));
    press("更换");
    EXPECT_EQ(server.lastRequest(msg::kGeneralEquips), Body().i32(1));
    auto dialogs = findAll<GameGeneralUseEquipLayer>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->candidates().size(), 2u);
    press("装备");
    GeneralDto& liu = window->generalList()[0];
    // 3560 less the sword's 860 plus the new piece's 640 is 3340. The count stays at two because
    // the old piece goes as the new one comes, and the new one is appended, which is why back()
    // finds it.
    EXPECT_EQ(liu.m_power, 3560 - 860 + 640);
    EXPECT_EQ(liu.m_equips.size(), 2u);
    EXPECT_EQ(liu.m_equips.back().m_uid, 7101);
    // The dialog's tip compared it against the sword; the worn piece shows its own plain tip.
    EXPECT_EQ(liu.m_equips.back().getShowInfo().find(markupArrow(false)), std::string::npos);
}

TEST_F(GeneralPerson, NothingToPutOnIsSaid) {
    tapNode(*this, slot(5));
    EXPECT_EQ(server.lastRequest(msg::kGeneralEquips), Body().i32(5));
    EXPECT_TRUE(findAll<GameGeneralUseEquipLayer>().empty());
    EXPECT_TRUE(showsText("无可用装备"));
}

TEST_F(GeneralPerson, DismissingAsksFirstAndDropsTheGeneral) {
    // The flag is static and outlives a case, so it is cleared first; otherwise a true left by
    // another case would satisfy the check below.
    GameGeneralPersonLayer::m_isDismissGeneral = false;
    press("解聘");
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_NE(findAll<GameDialog>()[0]->text().find("是否确认解聘该家将"), std::string::npos);
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kGeneralDismiss), Body().i64(kLiu));
    advance(0.3);
    EXPECT_EQ(window->generalList().size(), 2u);
    EXPECT_TRUE(GameGeneralPersonLayer::m_isDismissGeneral);
    ASSERT_NE(page->currentGeneral(), nullptr);
    EXPECT_EQ(page->currentGeneral()->m_generalId, kShen) << "the rebuilt column selects its first seat";
    EXPECT_TRUE(seats()[0]->isOn());
}

TEST_F(GeneralPerson, ReincarnationAsksFirstThenFetchesTheGeneralAgain) {
    press("转生");
    press("确定");
    auto requests = server.requests();
    // Guards the size() - 2 below, which would wrap round to a huge index with fewer than two
    // requests.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2].id, msg::kGeneralReincarnate);
    EXPECT_EQ(requests[requests.size() - 2].body, Body().i64(kLiu));
    // The record is already held in full, so without this new request the page would go on showing
    // the numbers from before the reincarnation.
    EXPECT_EQ(requests.back().id, msg::kGeneralInfo);
    EXPECT_EQ(requests.back().body, Body().i64(10001).i64(kLiu));
}

TEST_F(GeneralPerson, WithoutGeneralsTheActionsDoNothing) {
    // Same field order as in the column case: no generals, a 0, two owned seats and 100 as the
    // next price. Seats without generals leave currentGeneral null, and the three actions must
    // cope with that.
    server.push(msg::kGeneralList, Body().i32(0).i32(0).i32(2).i32(100));
    advance(0.3);
    EXPECT_EQ(page->currentGeneral(), nullptr);
    for (const char* action : {"解聘", "转生", "洗髓"}) {
        press(action);
        EXPECT_TRUE(findAll<GameDialog>().empty()) << action;
    }
    EXPECT_EQ(server.count(msg::kGeneralDismiss), 0);
    EXPECT_EQ(server.count(msg::kGeneralReincarnate), 0);
    EXPECT_TRUE(findAll<GameGeneralWashMarrowLayer>().empty());
    EXPECT_EQ(server.count(msg::kWashLoad), 0);
}

TEST_F(GeneralPerson, ARecordArrivingWhileTheTabIsHiddenIsKeptAndShownLater) {
    tapNode(*this, seats()[1]);
    // The delay carries the third general's record past the change of tab. The record is first
    // read from the window's list while the page is hidden, and the drawn level is checked after
    // the return.
    server.replyAfter(msg::kGeneralInfo, 1.0, server.samples().repliesTo(msg::kGeneralInfo).at(2));
    tapNode(*this, seats()[2]);
    tap("修炼");
    advance(1.5);
    EXPECT_EQ(window->generalList()[2].m_kind, GeneralDto::kFull);
    tap("人物");
    advance(0.3);
    EXPECT_TRUE(showsText("LV 30"));
}

TEST_F(GeneralPerson, ThePowerHelpOpensAndCloses) {
    press("战力帮助");
    auto tips = findAll<GameDetailsInfoLayer>();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0]->text().find("战力为家将当前装备的战斗力综合指数"), std::string::npos);
    page->onCloseInfoLayer(nullptr, 0);
    advance(0.2);
    EXPECT_TRUE(findAll<GameDetailsInfoLayer>().empty());
}

}  // namespace
}  // namespace game::test
