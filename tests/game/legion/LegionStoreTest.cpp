// The exploit store tab: its loading and closed states, its cells, exchanging and reloading after
// a legion war entry.
#include "legion/store/LegionExploitStorePanel.h"
#include "legion/window/LegionFlags.h"
#include "sandbox/Frame.h"
#include "tests/game/legion/LegionFixture.h"
#include "ui/UIPageBox.h"

namespace game::test {
namespace {

// Opens the exploit store on scripted pages of offers and checks its states, the layout of its
// cells, an exchange, and when a return to the tab asks the server again. offer and page build the
// replies, and openStore queues the first one before the tab opens and asks for it. Panel 4 is the
// store; the tests go to panel 0 and back to leave it and return.
class LegionStore : public LegionTest {
protected:
    static Body offer(long long id, std::string_view name, int price) {
        return Body().i64(id).str(name).str("dan_dahuan").str("恢复全部血量").i32(price);
    }
    // The fourth value, 80, is the player's merit. Offer i has id 500 + i, name 货i and price 10 +
    // i, so the fifth is 504, 货4 at 14.
    static Body page(bool open, int page, int pages, int offers) {
        Body body = Body().boolean(open).i32(page).i32(pages).i32(80).i32(offers);
        for (int i = 0; i < offers; ++i) body.append(offer(500 + i, "货" + std::to_string(i), 10 + i));
        return body;
    }
    LegionExploitStorePanel* openStore(Body reply) {
        server.reply(msg::kLegionStore, std::move(reply));
        window = open(kLegionPanelStore);
        auto* panel = dynamic_cast<LegionExploitStorePanel*>(window->shownPanel());
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    GameLegionLayer* window = nullptr;
};

TEST_F(LegionStore, AClosedShopSaysSoButShowsTheMerit) {
    openStore(page(false, 1, 1, 0));
    EXPECT_EQ(server.lastRequest(msg::kLegionStore), Body().i32(1));
    EXPECT_TRUE(showsText("即将开放"));
    EXPECT_TRUE(showsText("80"));
    EXPECT_FALSE(showsText("兑换"));
}

TEST_F(LegionStore, ShowsLoadingUntilThePageComes) {
    // The answer takes 5 seconds, so the text is checked while the request is still open.
    server.replyAfter(msg::kLegionStore, 5, sandbox::frame(msg::kLegionStore, page(true, 1, 1, 1)));
    open(kLegionPanelStore);
    EXPECT_TRUE(showsText("加载中..."));
}

TEST_F(LegionStore, FiveOffersFillTwoTwoAndOneAndExchangeTellsTheServer) {
    openStore(page(true, 1, 2, 5));
    std::vector<engine::Label*> names;
    for (int i = 0; i < 5; ++i) {
        engine::Label* name = labelShowing("货" + std::to_string(i));
        ASSERT_NE(name, nullptr) << i;
        names.push_back(name);
    }
    // World coordinates make labels comparable even when they sit in different parent nodes.
    auto at = [](engine::Label* l) { return l->convertToWorldSpace({0, 0}); };
    EXPECT_FLOAT_EQ(at(names[0]).y, at(names[1]).y);
    EXPECT_LT(at(names[0]).x, at(names[1]).x);
    EXPECT_FLOAT_EQ(at(names[4]).x, at(names[0]).x) << "the fifth on the left";
    // The y axis points up, so the second row has a larger y than the third.
    EXPECT_GT(at(names[2]).y, at(names[4]).y);
    EXPECT_TRUE(showsText("10功勋"));

    // 70 is the merit left after paying 10 out of 80, and the text is what the toast shows. The
    // panel takes both from the reply.
    server.reply(msg::kLegionStoreBuy, Body().i32(70).str("兑换成功，获得货0"));
    std::vector<UIButtonObject*> exchanges;
    for (UIButtonObject* b : findAll<UIButtonObject>())
        if (b->getButtonLabelText() == "兑换") exchanges.push_back(b);
    ASSERT_EQ(exchanges.size(), 5u);
    tap(exchanges[0]);
    advance(0.6);
    EXPECT_EQ(server.lastRequest(msg::kLegionStoreBuy), Body().i64(500));
    EXPECT_TRUE(toasted("兑换成功，获得货0"));
    EXPECT_TRUE(showsText("70"));
}

// The second page never comes: past the wait the player looks at another tab and comes back. The
// pager shows the page whose goods are drawn, not the one asked for.
TEST_F(LegionStore, APageThatNeverCameIsNotShownOnThePagerOverThePageBefore) {
    openStore(page(true, 1, 2, 2));
    // 600 seconds is far beyond the length of this test, so page 2 never arrives in it.
    server.replyAfter(msg::kLegionStore, 600, sandbox::frame(msg::kLegionStore, page(true, 2, 2, 1)));
    tap(findAll<UIPageBox>().at(0)->getNextButton());
    advance(21);
    // Confirms that page 2 really was asked. Otherwise a pager still on 1 would prove nothing.
    ASSERT_EQ(server.lastRequest(msg::kLegionStore), Body().i32(2));
    window->showPanel(0);
    advance(0.6);
    window->showPanel(4);
    advance(0.6);
    ASSERT_TRUE(showsText("货1")) << "the first page's goods";
    EXPECT_EQ(findAll<UIPageBox>().at(0)->getCurrent(), 1);
}

TEST_F(LegionStore, AWarEntryReloadsTheFirstPage) {
    LegionExploitStorePanel* panel = openStore(page(true, 1, 2, 2));
    server.reply(msg::kLegionStore, page(true, 2, 2, 1));
    // Turns the page directly, without a pager, and so covers the request and the stored page
    // number alone.
    panel->controlPage(nullptr, 2);
    advance(0.6);
    EXPECT_EQ(server.lastRequest(msg::kLegionStore), Body().i32(2));
    EXPECT_EQ(panel->m_page, 2);

    window->showPanel(0);
    advance(0.6);
    // The count is taken away from the tab, so a request made on the return would show as one
    // more.
    int asked = server.count(msg::kLegionStore);
    window->showPanel(4);
    advance(0.6);
    EXPECT_EQ(server.count(msg::kLegionStore), asked) << "nothing changed: drawn from what it has";

    // Set by hand in place of a war entry. The return to the tab must then ask for page 1,
    // although page 2 was the one last shown, and lower the flag again.
    KLegionExploitStore_HasChange = true;
    window->showPanel(0);
    advance(0.6);
    server.reply(msg::kLegionStore, page(true, 1, 2, 2));
    window->showPanel(4);
    advance(0.6);
    EXPECT_EQ(server.lastRequest(msg::kLegionStore), Body().i32(1));
    EXPECT_FALSE(KLegionExploitStore_HasChange);
    EXPECT_EQ(panel->m_page, 1);
}

}  // namespace
}  // namespace game::test
