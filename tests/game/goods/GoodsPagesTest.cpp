// The goods pages of the activity centre, played as a player plays them: the event's pages open
// on the newest offer, a tap on a goods picture shows its tip, and a page's button sends the
// page's request and brings the content again. The sandbox answers with one event of each kind.
#include <gtest/gtest.h>

#include "activity/centre/ActivityMessages.h"
#include "activity/centre/GameHotActivityLayer.h"
#include "activity/goods/ActivityAnotherCell.h"
#include "activity/goods/ActivityAnotherNewCell.h"
#include "activity/goods/ActivityPage.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameLayerManager.h"
#include "common/GamePageView.h"
#include "game/activity/ActivityReplies.h"
#include "support/GameTest.h"

namespace game::test {
namespace {

// Sample events (sandbox/replies/goods.txt and activity.txt).
constexpr int kShopEvent = 115, kPointsEvent = 116;
// A page's content names the request its button sends, so these numbers must agree with the sample
// pages; the test that builds its own page writes kShopRequest into it.
constexpr int kShopRequest = 681010, kPointsRequest = 681011;

// The cells hang on a plain layer instead of the activity centre, so the tests see a cell's own
// requests and pages without the centre's list around them.
class GoodsPages : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        host = GameLayer::create();
        GameLayerManager::addLayer(host, false);
    }
    // Works for any cell class with create(activityId, size). The cell asks for its content by
    // itself, and the half second lets the answer arrive and the pages be built, so a test must
    // set a special reply before calling this.
    template <class Cell>
    Cell* open(int activityId) {
        Cell* cell = Cell::create(activityId, GameHotActivityLayer::kPageSize);
        host->addChild(cell);
        advance(0.5);
        return cell;
    }
    // Null when the view has no current page or the page is of another type, so callers check the
    // result before using it.
    ActivityPage* current(GoodsEventCell* cell) const {
        return dynamic_cast<ActivityPage*>(cell->pageView()->getCurGamePageLayer());
    }
    void tapSlot(ActivityPage* page, int k) {
        engine::Node* slot = page->getChildByTag(ActivityPage::kFirstSlotTag + k);
        ASSERT_NE(slot, nullptr);
        engine::Size size = slot->contentSize();
        tap(slot->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.3);
    }
    // Counts pictures, not slots: a slot that exists but has no child adds nothing. The 6 is the
    // number of slots on a page.
    int picturesShown(ActivityPage* page) const {
        int shown = 0;
        for (int k = 0; k < 6; ++k) {
            engine::Node* slot = page->getChildByTag(ActivityPage::kFirstSlotTag + k);
            shown += slot && !slot->children().empty() ? 1 : 0;
        }
        return shown;
    }

    // Made anew by SetUp for each test; every cell a test opens becomes its child.
    GameLayer* host = nullptr;
};

TEST_F(GoodsPages, AShopEventOpensOnItsLastPageWithBothHeaders) {
    auto* cell = open<ActivityAnotherCell>(kShopEvent);
    EXPECT_EQ(server.lastRequest(msg::kActivityInfo), Body().i32(kShopEvent));
    for (const char* text : {"活动时间", "剩余次数", "3"}) EXPECT_TRUE(showsText(text)) << text;
    ASSERT_EQ(cell->pageView()->getPageCount(), 3);
    // Pages count from 0, so 2 is the last of the three.
    EXPECT_EQ(cell->pageView()->getCurrentPage(), 2);
    ActivityPage* page = current(cell);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(picturesShown(page), 6) << "six goods fill the six slots";
    EXPECT_TRUE(showsText("X999999"));
    EXPECT_TRUE(showsText("今日特价"));
}

TEST_F(GoodsPages, QuantitiesAboveSixDigitsAreCountedInTenThousands) {
    struct Case {
        int quantity;
        const char* text;
    };
    // Up to 999999 the number is written out. From 1000000 it is divided by ten thousand and the
    // rest dropped: 1234567 gives 123, shown as X123W.
    for (const Case& c :
         {Case{1, "X1"}, Case{999999, "X999999"}, Case{1000000, "X100W"}, Case{1234567, "X123W"}}) {
        EXPECT_EQ(goodsQuantityText(c.quantity), c.text);
    }
}

TEST_F(GoodsPages, APageWithMoreGoodsThanSlotsShowsNone) {
    // The 7 announces the goods that follow, so it must match the number the loop appends. It is
    // one more than the page has slots.
    Body seven = Body().i32(1).str("").str("购 买").i32(kShopRequest).i32(7);
    for (int i = 0; i < 7; ++i) seven.append(goodsBody(3001 + i, "yao_jinchuang", 1));
    server.reply(msg::kActivityInfo,
                 Body().str("活动时间").str("今天").str("剩余次数").str("1").str("").i32(1).append(seven));
    auto* cell = open<ActivityAnotherCell>(kShopEvent);
    ActivityPage* page = current(cell);
    ASSERT_NE(page, nullptr);
    // The page does not show the first six and drop the seventh: with too many goods it draws no
    // picture, yet keeps its empty slots.
    EXPECT_EQ(picturesShown(page), 0);
    EXPECT_NE(page->getChildByTag(ActivityPage::kFirstSlotTag + 5), nullptr) << "the slots stay";
}

TEST_F(GoodsPages, AClaimEventDrawsOnlyItsFirstHeaderPair) {
    // The reply fills both header pairs, so the second one is missing on screen because this cell
    // leaves it out, not because it had no text.
    server.reply(msg::kActivityInfo,
                 Body().str("当前积分").str("120").str("第二标题").str("第二数值").str("说明").i32(0));
    open<ActivityAnotherNewCell>(kPointsEvent);
    EXPECT_TRUE(showsText("当前积分"));
    EXPECT_FALSE(showsText("第二标题"));
    EXPECT_FALSE(showsText("第二数值"));
}

TEST_F(GoodsPages, APagesButtonSendsItsRequestToastsByKindAndReloads) {
    struct Case {
        bool claimKind;
        int activityId, request, pageId;
        const char* toast;
    };
    for (const Case& c : {Case{false, kShopEvent, kShopRequest, 3, "操作成功"},
                          Case{true, kPointsEvent, kPointsRequest, 12, "领取成功"}}) {
        // The former round's cell goes first, so the texts and request counts below belong to this
        // round's cell alone.
        host->removeAllChildren(true);
        // The two branches give pointers to different classes, so one is cast to the shared base
        // and the other converts to it.
        GoodsEventCell* cell = c.claimKind
                                   ? static_cast<GoodsEventCell*>(open<ActivityAnotherNewCell>(c.activityId))
                                   : open<ActivityAnotherCell>(c.activityId);
        // Taken after opening, which asks for the content itself; the button must add exactly one
        // more.
        int loads = server.count(msg::kActivityInfo);
        ActivityPage* page = current(cell);
        ASSERT_NE(page, nullptr);
        engine::Node* button = page->getChildByTag(ActivityPage::kButtonTag);
        ASSERT_NE(button, nullptr);
        engine::Size size = button->contentSize();
        tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.5);
        EXPECT_EQ(server.lastRequest(c.request), Body().i32(c.pageId)) << c.toast;
        EXPECT_TRUE(showsText(c.toast));
        EXPECT_EQ(server.count(msg::kActivityInfo), loads + 1);
        EXPECT_EQ(cell->pageView()->getCurrentPage(), cell->pageView()->getPageCount() - 1)
            << "the reload opens on the last page again";
    }
}

TEST_F(GoodsPages, ATapOnAGoodsPictureOpensItsTipOnTheCellAndAnotherReplacesIt) {
    auto* cell = open<ActivityAnotherCell>(kShopEvent);
    ActivityPage* page = current(cell);
    ASSERT_NE(page, nullptr);
    tapSlot(page, 0);
    ASSERT_NE(page->infoLayer(), nullptr);
    EXPECT_EQ(page->infoLayer()->parent(), cell);
    // Kept only to compare addresses. The second tap replaces this tip, so the pointer must not be
    // followed after it.
    GameDetailsInfoLayer* first = page->infoLayer();
    tapSlot(page, 1);
    EXPECT_NE(page->infoLayer(), first);
    EXPECT_EQ(findAll<GameDetailsInfoLayer>().size(), 1u);
}

}  // namespace
}  // namespace game::test
