// The cover's debug login panel, which nothing in the game builds: its captions and picks, and
// its login with the typed account.
#include "base/GameEditBox.h"
#include "engine/core/Log.h"
#include "tests/game/login/LoginFixture.h"
#include "ui/UISelectBox.h"

namespace game::test {
namespace {

// The four create calls put the panel on the live cover, and the login handler is then called
// directly, once with an empty account box and once with a filled one.
TEST_F(LoginTest, TheDebugPanelEntersWithTheTypedAccountAndRefusesAnEmptyOne) {
    // Stored before the panel is built, because the account box is expected to open with this
    // text.
    engine::Settings::instance().setString("GameAccount", "stored-1");
    cover()->createSelectIP();
    cover()->createSelectPort();
    cover()->createIsSDK();
    cover()->createSelectNetStyle();
    advance(0.2);
    for (const char* caption : {"ip：", "port：", "是否通过sdk登陆：", "帐号："})
        EXPECT_TRUE(showsText(caption)) << caption;
    EXPECT_EQ(findAll<UISelectBox>().size(), 3u);
    EXPECT_TRUE(showsText(GameCover::kDebugHosts[0]));
    EXPECT_TRUE(showsText("否")) << "the direct edition";
    std::vector<GameEditBox*> boxes = findAll<GameEditBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getText(), "stored-1");

    std::string logged;
    // The observer holds a reference to the local string, so it is removed further down before the
    // test returns. Keep to EXPECT in between: a failing ASSERT would return early and leave it
    // installed.
    engine::setLogObserver([&logged](std::string_view line) { logged += std::string(line) + "\n"; });
    boxes[0]->setText("");
    cover()->onLoinButton(nullptr, 32);
    EXPECT_NE(logged.find("请输入登录的帐号"), std::string::npos);
    // The refusal leaves the earlier account in force.
    EXPECT_EQ(GameCover::getAccount(), "stored-1");

    boxes[0]->setText("debug-2");
    cover()->onLoinButton(nullptr, 32);
    engine::setLogObserver({});
    EXPECT_EQ(GameCover::getAccount(), "debug-2");
    EXPECT_EQ(engine::Settings::instance().getString("GameAccount"), "debug-2");
}

}  // namespace
}  // namespace game::test
