// The server list: the default choice, paging, choosing on touch-down, maintenance and the legend.
#include "entry/serverlist/GameServerList.h"
#include "entry/serverlist/GameServerPanel.h"
#include "tests/game/login/LoginFixture.h"
#include "ui/UIPageBox.h"
#include "ui/UIPanelColor.h"

namespace game::test {
namespace {

using sandbox::Body;

// Checks the server list from its answer to the login that uses the chosen server. Most tests open
// it from the cover through openList, which scripts the answer first; the default choice test
// builds the screen by hand around a record of its own. The choice is shared state: the list
// writes it into a ServerDto, GameCover::defserver in the game, and the cover shows its name and
// logs in with its address. Tiles are read back from the panels by tag.
class ServerListTest : public LoginTest {
protected:
    // Logs in to the home server and opens the list as "换服务器" does.
    GameServerList* openList(const Body& answer) {
        // A standing answer, so that a list opened a second time in the same test is filled too.
        server.replyAlways(msg::kServerList, answer);
        logInToHome();
        tap("换服务器");
        advance(0.5);
        // Null when another layer is on top, which is why the callers assert the result before
        // using it.
        return dynamic_cast<GameServerList*>(top());
    }
    // Collects the tile names in child order and passes over children of other types, so the
    // result can be compared directly with the order of the answer.
    static std::vector<std::string> namesIn(GameServerList* list, int panelTag) {
        std::vector<std::string> names;
        for (const auto& child : list->panel(panelTag)->children()) {
            if (auto* tile = dynamic_cast<GameServerPanel*>(child.get()))
                names.push_back(tile->server().name);
        }
        return names;
    }
    // Numbers run from 1 and go into name and domain alike: servers(3) ends with "3区" at "d3".
    // Tests pick a last login by such a domain.
    std::vector<Body> servers(int count) const {
        std::vector<Body> all;
        for (int i = 1; i <= count; ++i) {
            all.push_back(
                serverEntry(i, fmt::format("{}区", i), ServerDto::kSmooth, false, fmt::format("d{}", i)));
        }
        return all;
    }
};

// Last-login domains first (the first found), then the first recommended server, else nothing.
TEST_F(ServerListTest, TheDefaultIsTheLastLoginThenTheFirstRecommendedServer) {
    struct Case {
        const char* domain1;
        const char* domain2;
        const char* chosen;  // "" keeps the record as it was
    };
    // In the first case both domains match and "dA" comes earlier in the list, yet "dB" wins: the
    // order of the domains counts, not that of the servers. The second falls through to "dA". The
    // last two match nothing and take "丙区", the first of two recommended servers.
    for (const Case& c : {Case{"dB", "dA", "乙区"}, Case{"nowhere", "dA", "甲区"}, Case{"", "", "丙区"},
                          Case{"nowhere", "", "丙区"}}) {
        SCOPED_TRACE(c.chosen);
        std::vector<Body> list{serverEntry(1, "甲区", 1, false, "dA"), serverEntry(2, "乙区", 1, false, "dB"),
                               serverEntry(3, "丙区", 1, true, "dC"), serverEntry(4, "丁区", 1, true, "dD")};
        // The screen writes its choice through this pointer, so the record is declared first and
        // outlives it. The preset name would show up if nothing were chosen.
        ServerDto chosen;
        chosen.name = "原来";
        // The list is never added as a layer here, so this reference is what keeps it alive during
        // the case.
        engine::RefPtr<GameServerList> screen(GameServerList::create(&chosen));
        // Pushed, because no tap on the cover asks for a list here; the handler is registered
        // before the clock runs and the frame is delivered.
        server.push(msg::kServerList, serverList(c.domain1, c.domain2, list));
        GameScene::registerOnMsg(msg::kServerList, screen.get(), &GameServerList::onMsg);
        connect();
        advance(0.3);
        EXPECT_EQ(chosen.name, c.chosen);
        EXPECT_EQ(namesIn(screen.get(), GameServerList::kRecommendedTag),
                  (std::vector<std::string>{"丙区", "丁区"}));
        // Gives the next case a fresh session and server. The framework's own TearDown then pairs
        // with the last SetUp.
        TearDown();
        SetUp();
    }
}

TEST_F(ServerListTest, NoServerAndNoMatchLeavesTheChoiceAsItWas) {
    GameServerList* list = openList(serverList("dX", "", {}));
    ASSERT_NE(list, nullptr);
    auto* pager = dynamic_cast<UIPageBox*>(list->getChildByTag(GameServerList::kPagerTag));
    // An empty list still counts as one page, so the pager never reads 1 of 0.
    EXPECT_EQ(pager->getCurrent(), 1);
    EXPECT_EQ(pager->getTotal(), 1);
    EXPECT_TRUE(namesIn(list, GameServerList::kAllTag).empty());
    ASSERT_NE(GameCover::defserver, nullptr);
    EXPECT_EQ(GameCover::defserver->name, "");
}

TEST_F(ServerListTest, TwentyOneServersMakeTwoPagesAndTheSecondHoldsTheLast) {
    GameServerList* list = openList(serverList("", "", servers(21)));
    ASSERT_NE(list, nullptr);
    auto* pager = dynamic_cast<UIPageBox*>(list->getChildByTag(GameServerList::kPagerTag));
    EXPECT_EQ(pager->getTotal(), 2);
    std::vector<std::string> first = namesIn(list, GameServerList::kAllTag);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first.front(), "1区");
    // Four to a row, in answer order, rows downwards.
    UIPanelColor* all = list->panel(GameServerList::kAllTag);
    // The tiles are the last 20 children, behind whatever else the panel holds: with 22 children
    // tile(0) would be child 2. This works on a full page only.
    auto tile = [all](std::size_t i) { return all->children()[all->childrenCount() - 20 + i].get(); };
    EXPECT_LT(tile(0)->position().x, tile(1)->position().x);
    // Tile 4 opens the second row straight below tile 0; y grows upwards, so its value is smaller.
    EXPECT_GT(tile(0)->position().y, tile(4)->position().y);
    EXPECT_FLOAT_EQ(tile(0)->position().x, tile(4)->position().x);
    tap(pager->getNextButton()->convertToWorldSpace({10, 10}));
    advance(0.1);
    // pageIndex counts from 0 while the pager counts from 1, so this is the second page, with the
    // 21 - 20 = 1 server left over.
    EXPECT_EQ(list->pageIndex(), 1);
    EXPECT_EQ(namesIn(list, GameServerList::kAllTag), (std::vector<std::string>{"21区"}));
}

TEST_F(ServerListTest, TouchDownOnAServerChoosesItAndTheCoverShowsItsName) {
    // The last login "d1" makes "1区" the default, so "3区" can only come from the touch below.
    GameServerList* list = openList(serverList("d1", "", servers(3)));
    ASSERT_NE(list, nullptr);
    engine::Label* name = labelShowing("3区");
    ASSERT_NE(name, nullptr);
    // Built by hand because tap sends down and up together, while the choice has to be checked
    // between the two. The same touch object is ended later.
    engine::Touch touch(1, name->convertToWorldSpace({2, 2}));
    engine::Director::instance().touchDispatcher().touchBegan(&touch);
    EXPECT_EQ(GameCover::defserver->name, "3区") << "the choice is made on touch-down";
    advance(0.1);
    EXPECT_EQ(top(), cover());
    engine::Director::instance().touchDispatcher().touchEnded(&touch);  // reaches no dead panel
    advance(0.1);
    EXPECT_TRUE(showsText("3区"));
    tapToEnter();
    std::optional<Body> sent = server.lastRequest(msg::kLogin);
    ASSERT_TRUE(sent);
    sandbox::BodyReader login(*sent);
    // The reader goes strictly in order, so the four strings ahead of the proxy and the domain
    // have to be read off first.
    for (int i = 0; i < 4; ++i) login.str();
    EXPECT_EQ(login.str(), "proxy-3");
    EXPECT_EQ(login.str(), "d3");
}

TEST_F(ServerListTest, AServerInMaintenanceShowsItsTextAndTheListStays) {
    GameServerList* list = openList(serverList(
        "", "", {serverEntry(1, "甲区", ServerDto::kMaintenance, false, "dA", "", "甲区今日维护")}));
    ASSERT_NE(list, nullptr);
    tap("甲区");
    advance(0.1);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "甲区今日维护");
    answerDialog(true);
    EXPECT_EQ(top(), list);
    // The default name is still empty: a server in maintenance is not taken as the choice, even
    // though its tile was touched.
    EXPECT_EQ(GameCover::defserver->name, "");
}

TEST_F(ServerListTest, TilesNameTheRoleOrSayNoRoleAndTheLegendNamesEveryState) {
    GameServerList* list = openList(serverList("", "",
                                               {serverEntry(1, "甲区", ServerDto::kFull, false, "dA", "铁掌"),
                                                serverEntry(2, "乙区", ServerDto::kCrowded, false, "dB")}));
    ASSERT_NE(list, nullptr);
    engine::Label* role = labelShowing("铁掌");
    engine::Label* none = labelShowing("无角色");
    ASSERT_NE(role, nullptr);
    ASSERT_NE(none, nullptr);
    // Yellow marks a server where the player has a role, red one where there is none.
    EXPECT_EQ(role->color(), (engine::Color3B{255, 255, 0}));
    EXPECT_EQ(none->color(), (engine::Color3B{255, 0, 0}));
    for (const char* word :
         {"服务器状态", "爆满", "拥挤", "流畅", "维护", "最近登录", "推荐服务器", "所有服务器"})
        EXPECT_TRUE(showsText(word)) << word;
    tap(list->closeButton()->convertToWorldSpace({10, 10}));
    advance(0.1);
    EXPECT_EQ(top(), cover());
    // The rebuilt cover's buttons come before its tap-to-enter.
    tap("换服务器");
    advance(0.5);
    EXPECT_NE(dynamic_cast<GameServerList*>(top()), nullptr);
    // Had the tap on the button fallen through to tap-to-enter, a login would have been sent.
    EXPECT_EQ(server.count(msg::kLogin), 0);
}

}  // namespace
}  // namespace game::test
