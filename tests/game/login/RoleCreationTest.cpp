// Role creation by swipes, taps and typing: the carousel, the nickname and the new role.
#include "base/GameEditBox.h"
#include "engine/input/TextInput.h"
#include "entry/role/GameSelectGeneralLayer.h"
#include "tests/game/login/LoginFixture.h"

namespace game::test {
namespace {

using sandbox::Body;

// Drives the role creation screen by simulated swipes, taps and typing, and checks what it shows
// against what it sends to the scripted server. SetUp logs in with an answer that says the player
// has no role yet, which brings this screen up after the tap that enters the game. A test queues
// its replies before the tap that asks for them, then advances the clock until turns and answers
// are done. Roles are counted from 1 to 4, and the screen is reached through the raw pointer that
// SetUp stores.
class RoleCreationTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // Must stand before tapToEnter, since that tap is what sends kLogin; the kNoRole in the
        // answer leads to this screen.
        server.replyAlways(msg::kLogin, Body().i8(login::kNoRole));
        logInToHome();
        tapToEnter();
        screen = dynamic_cast<GameSelectGeneralLayer*>(top());
        // A fatal failure in SetUp keeps the test body from running, so the tests use the pointer
        // without a check of their own.
        ASSERT_NE(screen, nullptr);
    }
    // A horizontal swipe across the pictures.
    void swipeBy(float dx) {
        // The small rise of 5 keeps the path from being perfectly level, as with a real finger.
        swipe({480, 420}, {480 + dx, 425});
        advance(0.7);
    }
    // Text goes to the shared input and not to a given box, so the tap that starts editing has to
    // come before insertText.
    void typeName(std::string_view name) {
        engine::Node* box = screen->nameBox();
        tap(box->convertToWorldSpace({box->contentSize().width / 2, box->contentSize().height / 2}));
        engine::TextInput::instance().insertText(name);
        engine::TextInput::instance().submit();
        advance(0.1);
    }
    GameSelectGeneralLayer* screen = nullptr;
};

TEST_F(RoleCreationTest, SwipesTurnTheCarouselAndWrapAround) {
    EXPECT_TRUE(showsText("[鞭手]莫轩寒"));
    // Taken before any turn: afterwards another picture is in front but its parent must be this
    // same node, so pictures change slots while the slots stay.
    engine::Node* rightHand = screen->frontPicture()->parent();  // the front slot
    swipeBy(-100);
    EXPECT_EQ(screen->roleIndex(), 4) << "left from the first role";
    EXPECT_TRUE(showsText("[刀手]习雪祺"));
    EXPECT_EQ(screen->frontPicture()->parent(), rightHand);
    EXPECT_EQ(screen->frontPicture()->opacity(), 255);
    EXPECT_EQ(screen->frontPicture()->position(), (engine::Vec2{0, 0})) << "it has moved into the slot";
    // From role 4 the first swipe wraps forward to 1 and the second goes on to 2, so the wrap is
    // covered in both directions.
    swipeBy(100);
    swipeBy(100);
    EXPECT_EQ(screen->roleIndex(), 2);
    EXPECT_TRUE(showsText("[剑客]上官岚"));
}

TEST_F(RoleCreationTest, ShortSwipesAndTouchesOnTheBottomBandTurnNothing) {
    for (float dx : {20.f, -20.f, 5.f}) {
        swipeBy(dx);
        EXPECT_EQ(screen->roleIndex(), 1) << dx;
    }
    // At 300 units this is far longer than a turn needs, so only its height on the screen can be
    // why it is ignored.
    swipe({300, 100}, {600, 100});
    advance(0.7);
    EXPECT_EQ(screen->roleIndex(), 1) << "the band belongs to the name box and the buttons";
    // One unit more than the 20 that turned nothing above: the limit itself does not count as a
    // swipe.
    swipeBy(21);
    EXPECT_EQ(screen->roleIndex(), 2);
}

TEST_F(RoleCreationTest, TheRandomNameAsksByTheRoleKindAndReplacesTheTypedName) {
    EXPECT_EQ(server.lastRequest(msg::kRandomName), Body().i32(1)) << "asked once when the screen opens";
    EXPECT_EQ(screen->nameBox()->getText(), "逍遥子");
    typeName("自己的名字");
    // Two turns lead from role 1 to role 3, whose request carries kind 2 where the opening one
    // carried 1.
    swipeBy(100);
    swipeBy(100);
    ASSERT_EQ(screen->roleIndex(), 3);
    server.reply(msg::kRandomName, Body().str("夜雨"));
    // The dice button, right of the name box.
    tap(engine::Vec2(480 + 120 + 20 + 30, screen->nameBox()->position().y - 20));
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kRandomName), Body().i32(2));
    EXPECT_EQ(screen->nameBox()->getText(), "夜雨");
}

// A random name for the first role is slow; the player turns to a role of the other kind and asks
// again. The late name of the first kind never lands in the box over the second role's.
TEST_F(RoleCreationTest, ALateRandomNameOfTheOtherKindIsNotWrittenIn) {
    // Replies are used up in the order they were queued: the first tap on the dice gets the one
    // delayed by 25 seconds, the second tap the immediate one.
    server.replyAfter(msg::kRandomName, 25, sandbox::frame(msg::kRandomName, Body().str("铁牛")));
    server.reply(msg::kRandomName, Body().str("夜雨"));
    engine::Vec2 dice(480 + 120 + 20 + 30, screen->nameBox()->position().y - 20);
    tap(dice);
    advance(GameSession::kLockTimeout + 1);
    swipeBy(100);
    swipeBy(100);
    ASSERT_EQ(screen->roleIndex(), 3);
    tap(dice);
    // The wait must carry the clock past 25 seconds from the first tap, or the late name would not
    // have arrived when the box is read. With a lock of 20 seconds the sum is 21 + 1.4 + 6 = 28.4.
    advance(6);
    EXPECT_EQ(server.lastRequest(msg::kRandomName), Body().i32(2));
    EXPECT_EQ(screen->nameBox()->getText(), "夜雨");
}

TEST_F(RoleCreationTest, ANameOfSixCharactersCreatesTheRoleAndLongerOrEmptyOnesAreRefused) {
    struct Case {
        const char* name;
        const char* toast;  // null: sent
    };
    swipeBy(-100);  // role 4: 习雪祺, role id 1323
    // The refused names have none and seven characters, the accepted one six. Those six take 18
    // bytes in UTF-8, so the limit has to count characters. The accepted case stays last because
    // the checks after the loop look at what it set off.
    for (const Case& c :
         {Case{"", "请输入您的昵称！"}, Case{"七个字的名字啊", "您的昵称过长，请输入6位汉字或字母"},
          Case{"六个字的名字", nullptr}}) {
        SCOPED_TRACE(c.name);
        // The box still holds the random name or the one refused before; the empty case depends on
        // this line alone, as nothing is typed for it.
        screen->nameBox()->setText("");
        if (*c.name) typeName(c.name);
        // Comparing with a count from before the tap shows that this very case sent nothing.
        int sent = server.count(msg::kCreateRole);
        tap("创建");
        advance(0.5);
        if (c.toast) {
            EXPECT_TRUE(toasted(c.toast));
            EXPECT_EQ(server.count(msg::kCreateRole), sent);
        } else {
            EXPECT_EQ(server.lastRequest(msg::kCreateRole), Body().str(c.name).i32(1323));
        }
    }
    EXPECT_EQ(server.lastRequest(msg::kPlayerRecord), Body()) << "the new role's record follows";
    EXPECT_TRUE(toasted("正在进入游戏，请稍等..."));
    // Differs from the name just typed, so the user data is not filled from the box.
    EXPECT_EQ(GameLayerManager::instance()->m_userData.m_nickName, "萧萧");
}

TEST_F(RoleCreationTest, ARefusedNameShowsTheServersTextAndTheScreenStays) {
    typeName("重名");
    // The closing 1 marks the answer as a refusal, and the text in its body is what the dialog
    // shows.
    server.reply(msg::kCreateRole, sandbox::Frame{msg::kCreateRole, Body().str("该昵称已被使用"), 1});
    tap("创建");
    advance(0.5);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "该昵称已被使用");
    // The name box beneath is held with the rest of the screen: a tap on it opens no keyboard.
    engine::Node* box = screen->nameBox();
    tap(box->convertToWorldSpace({box->contentSize().width / 2, box->contentSize().height / 2}));
    advance(0.1);
    EXPECT_FALSE(screen->nameBox()->isEditing()) << "the box under the dialog took the tap";
    answerDialog(true);
    EXPECT_EQ(top(), screen);
    // Same tap as under the dialog, so the dialog alone accounts for the different result.
    tap(box->convertToWorldSpace({box->contentSize().width / 2, box->contentSize().height / 2}));
    EXPECT_TRUE(screen->nameBox()->isEditing()) << "the box answers again once the dialog closes";
}

TEST_F(RoleCreationTest, ClosingReturnsToTheCoverAndEnteringAgainOpensItAnew) {
    GameScene::unlockMsg(-1);
    tap(engine::Vec2(935, 615));  // the close button in the top-right corner
    advance(0.2);
    EXPECT_EQ(top(), cover());
    EXPECT_TRUE(showsText("点击屏幕进入游戏"));
    tapToEnter();
    // Reopening does not update the screen member, so the new layer is looked up through top().
    EXPECT_NE(dynamic_cast<GameSelectGeneralLayer*>(top()), nullptr);
}

}  // namespace
}  // namespace game::test
