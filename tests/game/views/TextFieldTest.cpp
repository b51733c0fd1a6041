/*
 * Types, pastes and taps into GameEditBox and GameTextView and compares the text they store with
 * the text their label shows. The keyboard, the clipboard and GamePasteboard are shared by the
 * whole process, so the fixture puts the pasteboard and the keyboard area back to a known state
 * around the tests. A field reports to the Screen through its delegate calls, the text view
 * through a change target. The text view tests build on the field's fixture, because tapping the
 * view opens a field of its own that hands the text back when editing ends.
 */
#include <string>
#include <vector>

#include "base/GameEditBox.h"
#include "base/GamePasteboard.h"
#include "base/GameTextView.h"
#include "engine/input/Clipboard.h"
#include "engine/input/TextInput.h"
#include "engine/text/Label.h"
#include "game/views/ViewsTest.h"

namespace views::test {
namespace {

using engine::Vec2;

// Appends whole pieces, so a character of several bytes is never split.
std::string repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Whether some text piece of the label shows exactly `text`.
bool showsPiece(engine::Node* label, std::string_view text) {
    // Looks at direct children only. Rich text is laid out as separate labels, so the words of a
    // link can be found here without their markup.
    for (auto& child : label->children()) {
        auto* piece = dynamic_cast<engine::Label*>(child.get());
        if (piece && piece->string() == text) return true;
    }
    return false;
}

// Writes down what a screen hears from a field.
class Screen : public engine::Ref, public engine::EditBoxDelegate {
public:
    bool init() { return true; }
    void editBoxEditingDidBegin(engine::EditBox*) override { heard.push_back("begin"); }
    void editBoxEditingDidEnd(engine::EditBox*) override { heard.push_back("end"); }
    void editBoxTextChanged(engine::EditBox*, const std::string& text) override {
        heard.push_back("change " + text);
    }
    void editBoxReturn(engine::EditBox*) override { heard.push_back("return"); }
    // Takes the text view's change events; the edit boxes use the delegate calls above.
    void onValue(engine::Ref*, uint32_t event) { events.push_back(event); }
    std::vector<std::string> heard;
    std::vector<uint32_t> events;
};

class TextFieldTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // These are static and outlive a test. With the id at 0, the first string copied gets the
        // key "[0]", which the paste test expects.
        GamePasteboard::m_key.clear();
        GamePasteboard::m_value.clear();
        GamePasteboard::m_id = 0;
        // An empty area covers no field, so no scene is lifted unless a test sets an area.
        engine::TextInput::instance().setKeyboardArea({});
        screen = engine::create<Screen>();
    }
    void TearDown() override {
        engine::TextInput::instance().setKeyboardArea({});
        ViewsTest::TearDown();
    }
    // The box is centred on `at`, so tapping the same point hits it.
    GameEditBox* field(Vec2 at = {480, 320}) {
        auto* box = GameEditBox::create({300, 40}, engine::Scale9Sprite::create("ui/UI_16.png"));
        box->setPosition(at);
        box->setDelegate(screen.get());
        scene->addChild(box);
        return box;
    }
    // Taps the field, types, and presses Return.
    void type(Vec2 at, std::string_view text) {
        // The tap has to come first: the inserted text goes to the field being edited.
        tap(at);
        engine::TextInput::instance().insertText(text);
        engine::TextInput::instance().submit();
    }
    static engine::TextInput& keyboard() { return engine::TextInput::instance(); }

    engine::RefPtr<Screen> screen;
};

TEST_F(TextFieldTest, TypedTextShowsThroughTheLabelOnceThePlayerIsDone) {
    GameEditBox* box = field();
    tap({480, 320});
    ASSERT_TRUE(box->isEditing());
    EXPECT_FALSE(box->displayLabel()->isVisible()) << "the typing line shows the text while typing";
    EXPECT_TRUE(box->textLabel()->isVisible());
    keyboard().insertText("侠客");
    keyboard().submit();
    EXPECT_EQ(box->getText(), "侠客");
    EXPECT_TRUE(box->displayLabel()->isVisible());
    EXPECT_FALSE(box->textLabel()->isVisible());
    EXPECT_EQ(box->displayLabel()->getText(), "侠客");
    // The insert counts as one change however many characters it brings, and "end" comes before
    // "return".
    EXPECT_EQ(screen->heard, (std::vector<std::string>{"begin", "change 侠客", "end", "return"}));
    EXPECT_FLOAT_EQ(box->displayLabel()->fontSize(), 0.68f * 40);

    // A tap elsewhere ends the editing without Return; the label shows the text all the same.
    tap({480, 320});
    // Typing goes on after the text already stored, which gives "侠客!".
    keyboard().insertText("!");
    tap({100, 100});
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(box->displayLabel()->isVisible());
    EXPECT_EQ(box->displayLabel()->getText(), "侠客!");
}

TEST_F(TextFieldTest, WhatTheLabelShows) {
    struct Case {
        const char* name;
        bool password;
        std::string text;
        std::string shown;
    };
    // 200 characters but 600 bytes in UTF-8. The label keeps 150, so the cut counts characters.
    const std::string longText = repeat("剑", 200);
    // A password gets one dot for each character, not for each byte: "剑客" is six bytes and shows
    // two dots.
    for (const Case& c :
         {Case{"password letters", true, "abc", "●●●"}, Case{"password Chinese", true, "剑客", "●●"},
          Case{"long", false, longText, repeat("剑", 150)},
          Case{"just under the cut", false, repeat("a", 149), repeat("a", 149)}}) {
        GameEditBox* box = field();
        box->setPassword(c.password);
        box->setText(c.text);
        EXPECT_EQ(box->displayLabel()->getText(), c.shown) << c.name;
        EXPECT_EQ(box->getText(), c.text) << c.name << ": the stored text is never cut";
        // The next case puts its box at the same place.
        box->removeFromParent();
    }
}

TEST_F(TextFieldTest, AnEmptyFieldShowsThePlaceholderInItsColour) {
    GameEditBox* box = field();
    box->setPlaceholderFontColor({120, 120, 120});
    box->setFontColor({255, 255, 0});
    box->setPlaceHolder("请输入收件人");
    EXPECT_EQ(box->displayLabel()->getText(), "请输入收件人");
    EXPECT_EQ(box->displayLabel()->getColor(), (engine::Color3B{120, 120, 120}));
    box->setText("张三");
    // The field holds text, so the new placeholder is stored but not shown, and the text's own
    // colour stays.
    box->setPlaceHolder("请输入标题");
    EXPECT_EQ(box->displayLabel()->getText(), "张三");
    EXPECT_EQ(box->displayLabel()->getColor(), (engine::Color3B{255, 255, 0}));
    EXPECT_EQ(box->placeholder(), "请输入标题");
    // Null is ignored and does not empty the field.
    box->setText(nullptr);
    EXPECT_EQ(box->getText(), "张三");
}

TEST_F(TextFieldTest, APastedKeyShowsAsTheCopiedLinkButIsStoredAsTyped) {
    const std::string link = "<a href='event:item|42'><font color='#FF00'>青锋剑</font></a>";
    // The clipboard receives only the short key; the pasteboard keeps the link that the key stands
    // for.
    GamePasteboard::setPastebordString(link);
    EXPECT_EQ(engine::Clipboard::instance().text(), "[0]");
    GameEditBox* box = field();
    tap({480, 320});
    keyboard().insertText("看 ");
    keyboard().paste();
    keyboard().submit();
    // What is stored, and so what getText() hands on, is the key. The label alone puts the link in
    // its place.
    EXPECT_EQ(box->getText(), "看 [0]");
    EXPECT_EQ(box->displayLabel()->getText(), "看 " + link);
    EXPECT_TRUE(showsPiece(box->displayLabel(), "青锋剑"));

    // The second copy takes the key "[1]", and from then on "[0]" is shown as plain characters.
    GamePasteboard::setPastebordString("later");
    box->setText("[0][1]");
    EXPECT_EQ(box->displayLabel()->getText(), "[0]later") << "only the latest key expands";
    box->setPassword(true);
    // Six dots for the six characters of "[0][1]".
    EXPECT_EQ(box->displayLabel()->getText(), "●●●●●●") << "a password is never expanded";
}

TEST_F(TextFieldTest, TypingStopsAtTheMaximumLength) {
    GameEditBox* box = field();
    // The limit counts characters: five of the seven are kept, which is 15 bytes. Text that is too
    // long is cut, not refused.
    box->setMaxLength(5);
    type({480, 320}, "侠客行天下无双");
    EXPECT_EQ(box->getText(), "侠客行天下");
}

TEST_F(TextFieldTest, AFieldTheKeyboardWouldCoverLiftsTheSceneWhileTyping) {
    GameEditBox* low = field({480, 60});  // from y 40 to 80
    GameEditBox* high = field({480, 500});
    // The keyboard reaches up to y 250. The high field begins at 480 and is clear of it.
    keyboard().setKeyboardArea({0, 0, 960, 250});
    tap({480, 500});
    EXPECT_EQ(scene->position(), Vec2(0, 0)) << "a field above the keyboard stays";
    keyboard().submit();
    tap({480, 60});
    // The low field's bottom edge is at 40, so 250 - 40 = 210 sets it right on top of the
    // keyboard.
    EXPECT_EQ(scene->position(), Vec2(0, 210));
    EXPECT_FLOAT_EQ(low->keyboardAdjustment(), 210);
    keyboard().submit();
    EXPECT_EQ(scene->position(), Vec2(0, 0));
    EXPECT_FALSE(high->isEditing());
}

class TextViewTest : public TextFieldTest {
protected:
    GameTextView* view() {
        auto* v = GameTextView::create({400, 350}, engine::Scale9Sprite::create("ui/UI_06.png"));
        v->setAnchorPoint({0, 0});
        // With a zero anchor the box covers x 100 to 500 and y 50 to 400, so a tap at {300, 200}
        // hits it and one at {900, 600} misses.
        v->setPosition(100, 50);
        v->setChangeValueTarget(screen.get(), &Screen::onValue);
        scene->addChild(v);
        return v;
    }
};

TEST_F(TextViewTest, ATapOpensAFieldMidWindowWhoseTextComesBackOnReturn) {
    GameTextView* v = view();
    EXPECT_EQ(v->getText(), "");
    tap({300, 200});
    GameTextViewEditBox* input = v->inputBox();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->isEditing());
    EXPECT_TRUE(input->isVisible());
    EXPECT_EQ(input->contentSize(), (engine::Size{940, 50}));
    // {470, 25} is the middle of the 940 by 50 field, and {480, 320} is the middle of the window.
    EXPECT_EQ(input->convertToWorldSpace({470, 25}), Vec2(480, 320));
    EXPECT_EQ(input->maxLength(), 0) << "no limit unless one was set";

    keyboard().insertText("江湖");
    keyboard().insertText("路远");
    EXPECT_EQ(screen->events,
              (std::vector<uint32_t>{engine::Control::kValueChanged, engine::Control::kValueChanged}));
    // This length counts bytes: four characters of three bytes each. The maximum length counts
    // characters.
    EXPECT_EQ(v->changedLength(), 12);
    EXPECT_EQ(v->getText(), "") << "the view takes the text when the player is done";
    keyboard().submit();
    EXPECT_EQ(v->getText(), "江湖路远");
    EXPECT_EQ(v->displayLabel()->getText(), "江湖路远");
    EXPECT_FALSE(input->isVisible());

    // Half a second after Return the field is hidden but still there; 0.6 more takes it past the
    // full second. `input` must not be used after that.
    advance(0.5);
    EXPECT_EQ(v->inputBox(), input);
    advance(0.6);
    EXPECT_EQ(v->inputBox(), nullptr) << "the field goes a second after Return";
}

TEST_F(TextViewTest, TheFieldStartsFromTheTextAndHonoursTheMaximumLength) {
    GameTextView* v = view();
    v->setText("旧信");
    v->setMaxLength(4);
    tap({300, 200});
    GameTextViewEditBox* input = v->inputBox();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getText(), "旧信");
    EXPECT_EQ(input->maxLength(), 4);
    // Two of the four characters are taken by the old text, so only "新来" fits.
    keyboard().insertText("新来的");
    keyboard().submit();
    EXPECT_EQ(v->getText(), "旧信新来");

    tap({300, 200});
    // One call removes one whole character, so four calls empty the field.
    keyboard().deleteBackward();
    keyboard().deleteBackward();
    keyboard().deleteBackward();
    keyboard().deleteBackward();
    tap({900, 600});  // done by tapping elsewhere
    EXPECT_EQ(v->getText(), "") << "an emptied field empties the view";
    advance(1.1);
    EXPECT_EQ(v->inputBox(), nullptr);
}

TEST_F(TextViewTest, TheBoxKeepsItsLookWhenPressedAndItsTextWhenTheFontChanges) {
    GameTextView* v = view();
    v->setText("第一行");
    // The touch is sent by hand so that it can be cancelled without a release.
    engine::Touch touch(1, {300, 200});
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(&touch);
    EXPECT_FALSE(v->isHighlighted());
    touches.touchCancelled(&touch);
    EXPECT_EQ(v->inputBox(), nullptr) << "only a release on the box opens the field";

    v->setFontSize(30);
    EXPECT_FLOAT_EQ(v->displayLabel()->fontSize(), 30);
    // 20 points less than the box's width of 400.
    EXPECT_FLOAT_EQ(v->displayLabel()->wrapWidth(), 380);
    EXPECT_EQ(v->displayLabel()->getText(), "第一行");
    // Five points in from the left and five below the top edge at 350.
    EXPECT_EQ(v->displayLabel()->position(), Vec2(5, 345));
}

}  // namespace
}  // namespace views::test
