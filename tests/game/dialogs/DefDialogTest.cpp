// The server-described windows, over a real session: the sandbox pushes the message that
// describes one, the player taps its buttons, and the answers are checked byte for byte.
#include <gtest/gtest.h>

#include <optional>

#include "base/GameEditBox.h"
#include "base/GameLabelTTF.h"
#include "base/MessageHandlers.h"
#include "common/GameDefDialog_EnterDialog.h"
#include "common/GameDefDialog_ListDialog.h"
#include "common/GameDefDialog_TextDialog.h"
#include "common/GameLayerManager.h"
#include "engine/input/TextInput.h"
#include "support/GameTest.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// The client binds no message id to these windows; the tests pick one of their own.
constexpr int kDialogPush = 990001;

// One button as the tests describe it to the window. `stay` keeps the window open after a press;
// `id` and `value` are what the answer gives back.
struct Btn {
    std::string caption;
    int id = 0;
    bool stay = false;
    std::string value;
};

// The order and widths are the message format: caption, 16-bit id, stay flag, value. The caption
// and the flag serve the window alone and do not return in the answer.
Body button(const Btn& b) {
    return Body().str(b.caption).i16(b.id).boolean(b.stay).str(b.value);
}

// The head shared by all three windows. The kind is 1 for text, 2 for a list and 3 for input, and
// the answer opens with the same number. The time-out is in seconds and travels as a signed byte;
// the sizes are 16-bit, so 30000 and -5 both pass through unchanged.
Body frame(int kind, std::string_view title, std::string_view text, int w, int h, int timeout) {
    return Body().i8(kind).str(title).str(text).i16(w).i16(h).i8(timeout);
}

// Each of the two places is led by a flag. An absent button writes just its flag, so the reader
// knows to skip straight to the next field.
Body textDialog(int w, int h, int timeout, const std::optional<Btn>& first,
                const std::optional<Btn>& second) {
    Body body = frame(1, "江湖告示", "少侠，是否接受这个任务？", w, h, timeout);
    body.boolean(first.has_value());
    if (first) body.append(button(*first));
    body.boolean(second.has_value());
    if (second) body.append(button(*second));
    return body;
}

// A negative `announced` writes the real number of buttons. Any other value, 0 included, goes out
// as given, while the whole list is appended regardless.
Body listDialog(int timeout, const std::vector<Btn>& buttons, int announced = -1) {
    Body body = frame(2, "选择门派", "请选择你要加入的门派", 400, 500, timeout);
    body.i8(announced < 0 ? static_cast<int>(buttons.size()) : announced);
    for (const Btn& b : buttons) body.append(button(b));
    return body;
}

// The number and the string after the head are not shown to the player; they come back with the
// entered text.
Body enterDialog(int timeout) {
    return frame(3, "取名", "请输入帮派名称", 420, 260, timeout).i16(31).str("legion-name");
}

// No player path leads to these windows: the tour opens each from a record.
ShortBtn tourButton(std::string caption, int id) {
    // The cast is needed because braces do not allow an int to narrow to int16_t.
    return {std::move(caption), static_cast<int16_t>(id), false, "v"};
}
const TourRow textRow{
    {"server text dialog",
     [](GameTest&) {
         // The 0 after the sizes is the time-out, so the window waits. Each flag says whether the
         // button after it is present.
         TestDialog d{"江湖告示", "少侠，是否接受这个任务？", 400, 300, 0, true, tourButton("接受", 1),
                      true,       tourButton("拒绝", 2)};
         GameLayerManager::addLayer(GameDefDialog_TextDialog::create(d), false);
     },
     nullptr}};
const TourRow listRow{{"server list dialog",
                       [](GameTest&) {
                           ListDialog d{"选择门派", "请选择你要加入的门派", 400, 400, 0, 3, {}};
                           const char* names[] = {"少林", "武当", "峨眉"};
                           // Three places are filled to match the count of 3 given above.
                           for (int i = 0; i < 3; ++i) d.m_btns[i] = tourButton(names[i], i);
                           GameLayerManager::addLayer(GameDefDialog_ListDialog::create(d), false);
                       },
                       nullptr}};
const TourRow enterRow{{"server input dialog",
                        [](GameTest&) {
                            EnterDialog d{"取名", "请输入帮派名称", 420, 260, 0, 31, "name"};
                            GameLayerManager::addLayer(GameDefDialog_EnterDialog::create(d), false);
                        },
                        nullptr}};

// Gives each test a connected session and binds the tests' message id to the layer manager, so
// that a pushed message opens its window. Answers are then read back from the sandbox server.
class DefDialogs : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        // Held in an optional because it can be built only after the base set-up and the
        // connection, not together with the fixture.
        handlers.emplace(GameLayerManager::instance());
        handlers->on(kDialogPush, &GameLayerManager::onDefDialogMsg);
    }
    void TearDown() override {
        // Dropped before the base tear-down. Left to the destructor, the binding would still exist
        // while the base takes the game apart.
        handlers.reset();
        GameTest::TearDown();
    }
    // Pushes a message, gives it 0.3 seconds to arrive and show, and takes whatever is on top. The
    // result is null if that is another type, so callers assert on it before use. The check here
    // is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    template <class T>
    T* pushed(Body body) {
        server.push(kDialogPush, std::move(body));
        advance(0.3);
        auto* dialog = dynamic_cast<T*>(GameLayerManager::getTopLayer());
        EXPECT_NE(dialog, nullptr) << "the message shows no such window";
        return dialog;
    }
    // The wait lets the answer reach the sandbox before the test looks at it.
    void press(std::string_view caption) {
        tap(caption);
        advance(0.3);
    }
    void tapNode(engine::Node* node) {
        tap(static_cast<const engine::Node*>(node));
        advance(0.3);
    }
    // Answers every answer at once, so that the lock it arms does not hold the next tap.
    void serverAcknowledges() { server.replyAlways(msg::kDefDialogAnswer, Body()); }
    template <class T>
    bool shown() {
        return !findAll<T>().empty();
    }

    std::optional<MessageHandlers> handlers;
};

TEST_F(DefDialogs, TheTextDialogShowsTheMessageAndAnswersWithTheButtonPressed) {
    auto* dialog = pushed<GameDefDialog_TextDialog>(
        textDialog(400, 300, 0, Btn{"接受", 7, false, "yes"}, Btn{"拒绝", 8, false, "no"}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isFull());
    EXPECT_EQ(dialog->title(), "江湖告示");
    EXPECT_EQ(dialog->contentSize(), (engine::Size{400, 300}));
    ASSERT_NE(dialog->closeButton(), nullptr);
    GameLabelTTF* text = dialog->textLabel();
    EXPECT_EQ(text->getText(), "少侠，是否接受这个任务？");
    // The wrap width leaves 25 on each side of the 400.
    EXPECT_FLOAT_EQ(text->wrapWidth(), 350);
    EXPECT_EQ(text->anchorPoint(), (engine::Vec2{0.5f, 1}));
    // The top of the text lies 70 below the upper edge: 300 gives 230 here, and the same rule
    // gives 430 in the list of height 500 and 190 in the input window of height 260.
    EXPECT_EQ(text->position(), (engine::Vec2{200, 230}));

    // The buttons are asked for by place, 1 and 2, and not by the ids 7 and 8 that the message
    // gave them.
    UIButtonObject* accept = dialog->button(1);
    UIButtonObject* refuse = dialog->button(2);
    ASSERT_NE(accept, nullptr);
    ASSERT_NE(refuse, nullptr);
    EXPECT_EQ(accept->getButtonLabelText(), "接受");
    EXPECT_EQ(accept->boundingBox().origin, (engine::Vec2{20, 20}));
    // The second button mirrors the first: its right edge is 20 in from the width of 400.
    EXPECT_FLOAT_EQ(refuse->boundingBox().maxX(), 380);
    EXPECT_FLOAT_EQ(refuse->boundingBox().minY(), 20);

    press("拒绝");
    // Kind 1, then the id and value of the pressed button.
    EXPECT_EQ(server.lastRequest(msg::kDefDialogAnswer), Body().i8(1).i16(8).str("no"));
    // Nothing replies in this test, so the lock is still held. Tests that answer more than once
    // call serverAcknowledges() first.
    EXPECT_EQ(session().lockId(), msg::kDefDialogAnswer) << "the answer waits for its reply";
    EXPECT_FALSE(shown<GameDefDialog_TextDialog>());
}

TEST_F(DefDialogs, AButtonThatStaysAnswersEachTimeAndKeepsTheWindow) {
    serverAcknowledges();
    struct Case {
        const char* name;
        std::function<Body()> message;
        std::string_view caption;
        Body answer;
    };
    const Case cases[] = {
        {"text",
         [] {
             return textDialog(400, 300, 0, Btn{"再看看", 3, true, "again"}, std::nullopt);
         },
         "再看看", Body().i8(1).i16(3).str("again")},
        {"list",
         [] {
             return listDialog(0, {{"少林", 1, false, "sl"}, {"武当", 2, true, "wd"}});
         },
         "武当", Body().i8(2).i16(2).str("wd")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count runs over the whole test, so each case measures from where the last one ended.
        int before = server.count(msg::kDefDialogAnswer);
        server.push(kDialogPush, c.message());
        advance(0.3);
        GameLayer* dialog = GameLayerManager::getTopLayer();
        press(c.caption);
        press(c.caption);
        EXPECT_EQ(server.count(msg::kDefDialogAnswer), before + 2);
        EXPECT_EQ(server.lastRequest(msg::kDefDialogAnswer), c.answer);
        ASSERT_EQ(GameLayerManager::getTopLayer(), dialog) << "still open";
        // The pressed button leaves the window up, so it is closed by hand before the next case
        // pushes its own.
        static_cast<GameDefDialog*>(dialog)->close();
        EXPECT_NE(GameLayerManager::getTopLayer(), dialog);
    }
}

TEST_F(DefDialogs, ALoneButtonSitsInTheMiddleWhicheverItIs) {
    serverAcknowledges();
    ShortBtn ok{"知道了", 5, false, "ok"};
    struct Case {
        std::optional<ShortBtn> first, second;
        int tag;
    };
    for (const Case& c : {Case{ok, std::nullopt, 1}, Case{std::nullopt, ok, 2}}) {
        SCOPED_TRACE(c.tag);
        // Built directly and not from a message, so the test has to add it to the screen itself
        // further down.
        auto* dialog = GameDefDialog_TextDialog::create("提示", "今日已签到", c.first, c.second, 360, 240);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->timeLeft(), 0) << "built from its parts, it has no time-out";
        UIButtonObject* lone = dialog->button(c.tag);
        ASSERT_NE(lone, nullptr);
        // 3 minus the place is the other place: 1 gives 2 and 2 gives 1. A lone second button
        // keeps its place number although it is drawn in the middle, at half of 360.
        EXPECT_EQ(dialog->button(3 - c.tag), nullptr);
        EXPECT_FLOAT_EQ(lone->boundingBox().midX(), 180);
        EXPECT_FLOAT_EQ(lone->boundingBox().minY(), 20);
        GameLayerManager::addLayer(dialog, false);
        press("知道了");
        EXPECT_EQ(server.lastRequest(msg::kDefDialogAnswer), Body().i8(1).i16(5).str("ok"));
        EXPECT_FALSE(shown<GameDefDialog_TextDialog>());
    }
}

TEST_F(DefDialogs, TheCloseButtonPopsWithoutAnAnswer) {
    auto* dialog =
        pushed<GameDefDialog_TextDialog>(textDialog(400, 300, 0, Btn{"接受", 7, false, "yes"}, {}));
    ASSERT_NE(dialog, nullptr);
    tapNode(dialog->closeButton());
    EXPECT_FALSE(shown<GameDefDialog_TextDialog>());
    EXPECT_EQ(server.count(msg::kDefDialogAnswer), 0);
}

TEST_F(DefDialogs, TheListDialogStacksItsButtonsUnderTheTextAndKeepsTwentyAtMost) {
    std::vector<Btn> buttons;
    for (int i = 0; i < 25; ++i)
        buttons.push_back({"门派" + std::to_string(i), 100 + i, false, "v" + std::to_string(i)});
    auto* dialog = pushed<GameDefDialog_ListDialog>(listDialog(0, buttons));
    ASSERT_NE(dialog, nullptr);
    // The first twenty are kept and the last five dropped, as the captions checked below show.
    ASSERT_EQ(dialog->buttons().size(), 20u);
    GameLabelTTF* text = dialog->textLabel();
    EXPECT_FLOAT_EQ(text->wrapWidth(), 370);
    EXPECT_EQ(text->position(), (engine::Vec2{200, 430}));
    // Starts at the lower edge of the text, which hangs from y 430, and then moves down to the
    // lower edge of each button in turn.
    float top = 430 - text->contentSize().height;
    for (int i = 0; i < 20; ++i) {
        UIButtonObject* b = dialog->buttons()[i];
        // Tags count from 0 here, unlike the places 1 and 2 of the text dialog.
        EXPECT_EQ(b->tag(), i);
        EXPECT_EQ(b->getButtonLabelText(), "门派" + std::to_string(i));
        EXPECT_FLOAT_EQ(b->boundingBox().midX(), 200);
        EXPECT_LT(b->boundingBox().maxY(), top) << "each below the one before, the first below the text";
        top = b->boundingBox().minY();
    }

    // Only as many as the bytes hold: a short list announcing more shows what came.
    GameLayerManager::removeLayer(dialog, false);
    auto* few = pushed<GameDefDialog_ListDialog>(
        listDialog(0, {{"少林", 1, false, "sl"}, {"武当", 2, false, "wd"}, {"峨眉", 3, false, "em"}}));
    ASSERT_NE(few, nullptr);
    ASSERT_EQ(few->buttons().size(), 3u);
    press("峨眉");
    // The answer carries the button's id and not its position: the third button has tag 2 but id
    // 3.
    EXPECT_EQ(server.lastRequest(msg::kDefDialogAnswer), Body().i8(2).i16(3).str("em"));
    EXPECT_FALSE(shown<GameDefDialog_ListDialog>());
}

TEST_F(DefDialogs, TheInputDialogAnswersWithTheEnteredTextOnlyWhenThereIsOne) {
    auto* dialog = pushed<GameDefDialog_EnterDialog>(enterDialog(0));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->contentSize(), (engine::Size{420, 260}));
    EXPECT_EQ(dialog->textLabel()->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(dialog->textLabel()->position(), (engine::Vec2{15, 190}));
    GameEditBox* field = dialog->editBox();
    EXPECT_EQ(dialog->getChildByTag(GameDefDialog_EnterDialog::kFieldTag), field);
    // 390 is the width of 420 less 15 on each side, and the field is centred in the window both
    // ways.
    EXPECT_EQ(field->contentSize(), (engine::Size{390, 50}));
    EXPECT_FLOAT_EQ(field->boundingBox().midX(), 210);
    EXPECT_FLOAT_EQ(field->boundingBox().midY(), 130);
    EXPECT_EQ(dialog->confirmButton()->boundingBox().origin, (engine::Vec2{10, 10}));

    // Nothing is sent, so no lock is armed and the second press further down goes through without
    // a reply from the server.
    press("确认");
    EXPECT_EQ(server.count(msg::kDefDialogAnswer), 0) << "an empty field sends nothing";
    ASSERT_EQ(GameLayerManager::getTopLayer(), dialog);

    // The field has to be tapped first to take the input; the inserted text then goes to it.
    tapNode(field);
    engine::TextInput::instance().insertText("逍遥派");
    press("确认");
    // Kind 3, the number from the message, the entered text, and last the string from the message.
    EXPECT_EQ(server.lastRequest(msg::kDefDialogAnswer),
              Body().i8(3).i16(31).str("逍遥派").str("legion-name"));
    EXPECT_FALSE(shown<GameDefDialog_EnterDialog>());
}

// Runs the same clock against all three kinds through their common base, then checks the values
// that mean no time-out.
TEST_F(DefDialogs, ATimeOutClosesTheWindowWithoutAnAnswer) {
    struct Case {
        const char* name;
        Body message;
    };
    const Case cases[] = {
        {"text", textDialog(400, 300, 3, Btn{"接受", 7, false, "yes"}, {})},
        {"list", listDialog(3, {{"少林", 1, false, "sl"}})},
        {"input", enterDialog(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.push(kDialogPush, c.message);
        advance(0.3);
        auto* dialog = dynamic_cast<GameDefDialog*>(GameLayerManager::getTopLayer());
        ASSERT_NE(dialog, nullptr);
        advance(1.0);
        // About 1.3 seconds have passed since the push, yet exactly 2 are left: the time goes down
        // in whole seconds.
        EXPECT_FLOAT_EQ(dialog->timeLeft(), 2);
        // Brings the total to about 2.8 seconds, just short of the limit of 3. The next 0.7 takes
        // it to about 3.5, past the limit.
        advance(1.5);
        ASSERT_EQ(GameLayerManager::getTopLayer(), dialog) << "open until the third second";
        advance(0.7);
        EXPECT_TRUE(findAll<GameDefDialog>().empty());
    }
    EXPECT_EQ(server.count(msg::kDefDialogAnswer), 0);

    // No time-out, or a negative one: the window waits for the player.
    for (int timeout : {0, -1}) {
        auto* dialog =
            pushed<GameDefDialog_TextDialog>(textDialog(400, 300, timeout, std::nullopt, std::nullopt));
        ASSERT_NE(dialog, nullptr);
        advance(5);
        EXPECT_EQ(GameLayerManager::getTopLayer(), dialog) << timeout;
        // A window with neither buttons nor a time-out stays up, so the test closes it before the
        // next round.
        dialog->close();
    }
}

TEST_F(DefDialogs, BadMessagesShowNothingOrAWindowThatFits) {
    // Some of the messages below end before all their fields, so reading past the end is expected
    // here.
    allowOverruns();
    GameLayer* before = GameLayerManager::getTopLayer();
    // An unknown kind, and windows cut short.
    Body cut = textDialog(400, 300, 0, Btn{"接受", 7, false, "yes"}, {});
    Body input = enterDialog(0);
    // An unknown kind, a text message without its last three bytes, and an input message of eight
    // bytes. The kind and the six UTF-8 bytes of the title leave no room in those eight for the
    // sizes.
    const Body bad[] = {Body().i8(9).str("?"), Body(Bytes(cut.bytes().begin(), cut.bytes().end() - 3)),
                        Body(Bytes(input.bytes().begin(), input.bytes().begin() + 8))};
    for (const Body& body : bad) {
        server.push(kDialogPush, body);
        advance(0.3);
        EXPECT_EQ(GameLayerManager::getTopLayer(), before);
    }
    // Sizes beyond the window or below any frame are kept inside.
    struct Case {
        int w, h;
        engine::Size size;
    };
    // Too large a size comes down to the 960 by 640 of the game window; a negative or zero one
    // comes up to 160 by 120.
    for (Case c : {Case{30000, 30000, {960, 640}}, Case{-5, 0, {160, 120}}}) {
        auto* dialog = pushed<GameDefDialog_TextDialog>(textDialog(c.w, c.h, 0, std::nullopt, std::nullopt));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->contentSize(), c.size) << c.w;
        dialog->close();
    }
}

}  // namespace
}  // namespace game::test
