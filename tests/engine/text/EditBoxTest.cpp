/*
 * Plays taps and keyboard input against an edit box and checks its text, its label, its focus and
 * what it tells its delegate. A tap travels through the touch dispatcher to the box, which then
 * becomes the client of the one shared TextInput. Typing, deleting, composing and submitting go
 * through TextInput to that client, and the box reports the results to the recorder in order.
 * Catcher nodes compete with the box for touches at chosen priorities. The keyboard area belongs
 * to the shared TextInput, so it is reset after every test.
 */
#include <string>
#include <vector>

#include "engine/input/Clipboard.h"
#include "engine/input/TextInput.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

// A screen that records what its edit boxes tell it.
class Recorder : public Node, public EditBoxDelegate {
public:
    ENGINE_CREATE_FUNC(Recorder)
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        events.push_back("changed " + text);
    }
    // With `removeOnReturn` set, the box leaves the scene while submit() is still running, so the
    // keyboard must cope with losing its client inside the callback.
    void editBoxReturn(EditBox* box) override {
        events.push_back("return");
        if (removeOnReturn) box->removeFromParent();
    }
    std::vector<std::string> events;
    bool removeOnReturn = false;
};

// Claims every touch that reaches it.
class Catcher : public Node, public TouchDelegate {
public:
    ENGINE_CREATE_FUNC(Catcher)
    bool onTouchBegan(Touch*) override {
        ++caught;
        return true;
    }
    int caught = 0;
};

// The RefPtr keeps `box` readable after a test removes it from the scene; `recorder` is a plain
// pointer to a node added to the scene.
class EditBoxes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        recorder = Recorder::create();
        scene->addChild(recorder);
        box = EditBox::create(Size{200, 40});
        box->setPosition(480, 320);  // covers x 380..580, y 300..340
        box->setDelegate(recorder);
        scene->addChild(box.get());
    }
    // The fixture's reference to the box goes first, so it does not keep the box alive past the
    // engine's teardown.
    void TearDown() override {
        box = nullptr;
        EngineTest::TearDown();
        TextInput::instance().setKeyboardArea({});
    }
    TextInput& keyboard() { return TextInput::instance(); }
    // Lower numbers are asked first: 0 lies behind the box's default priority, -200 and -1000 in
    // front of it. The last argument makes a claimed touch stop at the catcher.
    Catcher* catcher(int priority) {
        Catcher* c = Catcher::create();
        scene->addChild(c);
        Director::instance().touchDispatcher().addTargetedDelegate(c, c, priority, true);
        return c;
    }

    Recorder* recorder = nullptr;
    RefPtr<EditBox> box;
    const Vec2 inside{480, 320}, outside{100, 100};
};

TEST_F(EditBoxes, ATapFocusesAndTheKeyboardTypesDeletesAndReturns) {
    EXPECT_FALSE(keyboard().isActive());
    tap(inside);
    ASSERT_TRUE(box->isEditing());
    EXPECT_EQ(keyboard().client(), box.get());

    keyboard().insertText("你好");
    keyboard().deleteBackward();  // one whole character, three bytes
    keyboard().insertText("😀a");
    // These two deletions take "a" and then the four-byte emoji, leaving 你 from the first
    // insertion.
    keyboard().deleteBackward();
    keyboard().deleteBackward();
    EXPECT_EQ(box->text(), "你");
    EXPECT_EQ(box->textLabel()->string(), "你");
    // Submitting ends the editing first and reports the return afterwards, hence "end" before
    // "return" in the list below.
    keyboard().submit();

    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(keyboard().isActive());
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"begin", "changed 你好", "changed 你", "changed 你😀a", "changed 你😀",
                                        "changed 你", "end", "return"}));
    keyboard().insertText("x");
    EXPECT_EQ(box->text(), "你") << "a box without focus takes no text";
}

TEST_F(EditBoxes, ATapElsewhereEndsEditingEvenWhereAnotherHandlerSwallowsIt) {
    tap(inside);
    // Added after the box has focus, since at -1000 it would have claimed the first tap too. The
    // box never receives the second tap as an ordinary touch and still has to end its editing.
    Catcher* blocker = catcher(-1000);
    tap(outside);
    EXPECT_EQ(blocker->caught, 1);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(EditBoxes, TouchPriorityDecidesAndAClaimedTouchIsSwallowed) {
    Catcher* behind = catcher(0);
    tap(inside);
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(behind->caught, 0);
    box->endEditing();

    Catcher* front = catcher(-200);
    tap(inside);
    EXPECT_FALSE(box->isEditing());
    // -300 puts the box ahead of `front` again, so the count of 1 below comes from the earlier tap
    // alone.
    box->setTouchPriority(-300);
    frame();
    tap(inside);
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(front->caught, 1);
    box->endEditing();

    // Disabled or hidden, the box lets the touch through.
    Director::instance().touchDispatcher().removeDelegate(front);
    // With `front` gone, a touch the box declines reaches `behind`: one tap while disabled and one
    // while hidden make its count 2.
    box->setEnabled(false);
    tap(inside);
    box->setEnabled(true);
    box->setVisible(false);
    tap(inside);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(behind->caught, 2);
}

TEST_F(EditBoxes, MaximumLengthAndNumberModeFilterTypingAndPasting) {
    struct Case {
        EditBoxInputMode mode;
        int maxLength;
        std::vector<std::string> typed;
        std::string text;
    };
    // The limit counts characters, not bytes: 你好 is six bytes and fits a limit of 2. A limit of 0
    // means none. Too long an insertion is cut, not refused, so "ab" and "cde" under 3 give "abc".
    // Line feeds and tabs are dropped, and number mode keeps ASCII digits only, losing the
    // full-width ３ and the minus sign.
    const Case cases[] = {
        {EditBoxInputMode::Any, 3, {"ab", "cde"}, "abc"},
        {EditBoxInputMode::Any, 2, {"你好吗"}, "你好"},
        {EditBoxInputMode::Any, 0, {"a\nb\tc"}, "abc"},
        {EditBoxInputMode::Number, 0, {"1a2", "３", "-4"}, "124"},
        {EditBoxInputMode::Number, 3, {"12345"}, "123"},
    };
    for (const auto& c : cases) {
        // All cases share one box, so the text of the previous one is cleared before the new mode
        // and limit apply.
        box->setText("");
        box->setInputMode(c.mode);
        box->setMaxLength(c.maxLength);
        tap(inside);
        for (const auto& t : c.typed) keyboard().insertText(t);
        EXPECT_EQ(box->text(), c.text) << c.typed[0];
        box->endEditing();
    }

    // Full: more typing changes nothing and tells nobody.
    recorder->events.clear();
    // The box still holds "123" under the last case's limit of 3, so the "9" finds no room.
    tap(inside);
    keyboard().insertText("9");
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"begin"}));

    // Number mode and the limit of 3 still apply. Letters are filtered out before the length is
    // counted; cutting "7x8y9z" to three characters first would leave just "78".
    box->setText("");
    Clipboard::instance().setText("7x8y9z");
    keyboard().paste();
    EXPECT_EQ(box->text(), "789");
}

TEST_F(EditBoxes, ShowsPlaceholderPasswordMasksAndComposition) {
    box->setPlaceholder("请输入密码");
    box->setPlaceholderFontColor(Color3B{100, 100, 100});
    box->setFontColor(colors::kYellow);
    EXPECT_EQ(box->textLabel()->string(), "请输入密码");
    EXPECT_EQ(box->textLabel()->color(), (Color3B{100, 100, 100}));

    box->setPassword(true);
    tap(inside);
    // Text being composed shows unmasked even in password mode. The insertion that follows
    // replaces it, and the label then has one mask sign per character, not per byte.
    keyboard().setComposition("mi");
    EXPECT_EQ(box->textLabel()->string(), "mi") << "text being composed replaces the placeholder";
    keyboard().insertText("密码");
    EXPECT_EQ(box->textLabel()->string(), "●●");
    keyboard().insertText("abc");
    EXPECT_EQ(box->textLabel()->string(), "●●●●●");
    EXPECT_EQ(box->textLabel()->color(), colors::kYellow);
    EXPECT_EQ(box->text(), "密码abc");
    // A new mask redraws text that is already there, without waiting for more typing.
    box->setPasswordMask("*");
    EXPECT_EQ(box->textLabel()->string(), "*****");

    box->setPassword(false);
    // The box is still being edited here, so the placeholder depends on the text being empty and
    // not on focus.
    box->setText("");
    EXPECT_EQ(box->textLabel()->string(), "请输入密码");
}

TEST_F(EditBoxes, TheSceneShiftsUpWhileTheKeyboardCoversTheBox) {
    box->setPosition(480, 100);  // bottom edge at 80
    tap(Vec2(480, 100));
    // The shift is the keyboard's top edge minus the box's bottom edge: 250 - 80 = 170. At height
    // 200 it is 200 - 80 = 120, measured from the box's unshifted place and not added to the shift
    // already made.
    keyboard().setKeyboardArea(Rect(0, 0, 960, 250));
    EXPECT_FLOAT_EQ(box->keyboardAdjustment(), 170);
    EXPECT_FLOAT_EQ(scene->positionY(), 170);
    keyboard().setKeyboardArea(Rect(0, 0, 960, 200));
    EXPECT_FLOAT_EQ(scene->positionY(), 120);
    keyboard().setKeyboardArea({});
    EXPECT_FLOAT_EQ(scene->positionY(), 0);

    // A keyboard already up when editing starts, and editing that ends under it.
    keyboard().setKeyboardArea(Rect(0, 0, 960, 250));
    tap(Vec2(480, 100));
    EXPECT_FLOAT_EQ(scene->positionY(), 170);
    // The keyboard area is still set, so it is the end of editing that brings the scene back.
    keyboard().submit();
    EXPECT_FLOAT_EQ(scene->positionY(), 0);

    // A box above the keyboard moves nothing.
    box->setPosition(480, 500);
    tap(Vec2(480, 500));
    EXPECT_FLOAT_EQ(scene->positionY(), 0);
}

TEST_F(EditBoxes, KeyboardMovesBetweenBoxesAndOutlivesNoBox) {
    // This box gets no delegate, so the recorder's list holds events of the first box alone.
    EditBox* other = EditBox::create(Size{200, 40});
    other->setPosition(480, 200);
    scene->addChild(other);
    tap(inside);
    tap(Vec2(480, 200));
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(other->isEditing());
    EXPECT_EQ(keyboard().client(), other);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"begin", "end"}));

    // Removed while focused, and removed inside its own Return: the keyboard lets go.
    other->removeFromParent();
    EXPECT_EQ(keyboard().client(), nullptr);
    recorder->removeOnReturn = true;
    tap(inside);
    keyboard().submit();
    EXPECT_EQ(box->parent(), nullptr);
    // The fixture's reference kept the box alive through its own Return and the parent() check.
    // Once it is dropped and a frame has run, the keyboard must hold no client, and the final
    // insertion has nowhere to go.
    box = nullptr;
    frame();
    EXPECT_EQ(keyboard().client(), nullptr);
    keyboard().insertText("safe");
}

}  // namespace
}  // namespace engine::test
