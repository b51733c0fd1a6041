// Window frames, the message box, the input box and the scroll dialog, played with real taps.
#include <gtest/gtest.h>

#include "base/GameEditBox.h"
#include "base/GameLabelTTF.h"
#include "base/GameTTFLabelShade.h"
#include "common/GameDialog.h"
#include "common/GameDialogConfirm.h"
#include "common/GameImageLayer.h"
#include "common/GameLayerManager.h"
#include "common/GameScrollViewDialog.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ScrollView.h"
#include "game/shell/ShellFixture.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// Builds frames and dialogs through their own create calls, then checks either their geometry or
// what a tap does to the layer stack in GameLayerManager. Plain frames have to be pushed with
// addLayer before they can be tapped, while the message, input and scroll boxes push themselves.
// Callbacks record into locals of the test, so the order of telling and popping can be compared
// afterwards.
class DialogFrames : public ShellTest {
protected:
    using GameTest::tap;
    // The frame must have been made with a close button, because closeButton() is null otherwise.
    void tapClose(GameDialogBase* frame) { tap(frame->closeButton()); }
    // The forced break after each line makes the height depend on the count and not on the box
    // width.
    std::string tallText(int lines) const {
        std::string text;
        for (int i = 0; i < lines; ++i) text += "第一行文字<br>";
        return text;
    }
};

TEST_F(DialogFrames, TheLookFollowsTheSize) {
    struct Case {
        float w, h;
        GameDialogBase::FrameLook look;
    };
    // The first size is the exact boundary: losing one point in either direction already turns the
    // full window into a popup.
    const Case cases[] = {{960, 640, GameDialogBase::kFullWindow},
                          {959, 640, GameDialogBase::kFramedPopup},
                          {960, 639, GameDialogBase::kFramedPopup},
                          {454, 218, GameDialogBase::kFramedPopup}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        GameDialogBase* frame = GameDialogBase::create("标题", c.w, c.h, true);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->frameLook(), c.look);
        EXPECT_TRUE(frame->isFull()) << "a plain frame counts as full-screen";
        EXPECT_EQ(frame->position(), (engine::Vec2{480, 320}));
        EXPECT_EQ(frame->titleLabel()->string(), "标题");
        float bar = frame->titleBarHeight();
        EXPECT_GT(bar, 0);
        // A full window gives up just its title bar. A popup also loses 20 in both directions, so
        // 454 by 218 leaves 434 by 198 minus the bar.
        engine::Size inside = frame->getInContentSize();
        if (c.look == GameDialogBase::kFullWindow) {
            EXPECT_EQ(inside, (engine::Size{c.w, c.h - bar}));
            EXPECT_EQ(frame->closeButton()->position(), (engine::Vec2{c.w - 25, c.h - 25}));
        } else {
            EXPECT_EQ(inside, (engine::Size{c.w - 20, c.h - bar - 20}));
            // The popup's button sits 10 lower than the full window's: a height of 218 puts it at
            // y 183.
            EXPECT_EQ(frame->closeButton()->position(), (engine::Vec2{c.w - 25, c.h - 35}));
        }
    }
    auto* bare = GameDialogBase::create("无关闭", 300, 200, false);
    EXPECT_EQ(bare->closeButton(), nullptr);
    bare->setTitle("新标题");
    EXPECT_EQ(bare->titleLabel()->string(), "新标题");
}

TEST_F(DialogFrames, TheActivityLookHasItsOwnPicturesAndCloseButtonPlace) {
    // Created empty and initialised by hand, since GameDialogBase::create would give the plain
    // look.
    auto* full = engine::create<GameDialogBase>();
    ASSERT_TRUE(full->initActivityLayerWithCongfig("活动", 960, 640, true));
    EXPECT_EQ(full->closeButton()->position(), (engine::Vec2{940, 620}));
    auto* popup = engine::create<GameDialogBase>();
    ASSERT_TRUE(popup->initActivityLayerWithCongfig("活动", 500, 300, true));
    EXPECT_EQ(popup->closeButton()->position(), (engine::Vec2{475, 265}));
    // Counts direct children that share the cached texture of the file. The comparison is by
    // pointer and relies on the cache handing out one texture per file; the null check keeps a
    // failed load from matching sprites without a texture.
    auto usesPicture = [](engine::Node* frame, std::string_view file) {
        engine::Texture2D* texture = engine::TextureCache::instance().addImage(file);
        int count = 0;
        for (const auto& child : frame->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            count += sprite && texture && sprite->texture() == texture;
        }
        return count;
    };
    EXPECT_EQ(usesPicture(popup, "activity/base/UI_074.png"), 1);
    EXPECT_EQ(usesPicture(popup, "activity/base/ac_06.png"), 1) << "the popup's ornament";
    EXPECT_EQ(usesPicture(full, "activity/base/ac_06.png"), 0) << "no ornament on a full window";
    auto* plain = GameDialogBase::create("普通", 500, 300, true);
    EXPECT_EQ(usesPicture(plain, "activity/base/UI_074.png"), 0);
}

TEST_F(DialogFrames, TheCloseButtonTellsTheCloseTargetThenPops) {
    auto* frame = GameDialogBase::create("窗口", 500, 300, true);
    GameLayerManager::addLayer(frame, false);
    std::vector<std::string> order;
    // Looking at the top layer inside the callback is what fixes the order, and the single entry
    // expected below also shows that one tap tells once.
    frame->setCloseTarget(nullptr, [&](engine::Ref* sender, uint32_t event) {
        order.push_back(GameLayerManager::getTopLayer() == frame ? "told while shown" : "told after pop");
        EXPECT_EQ(sender, frame->closeButton());
        EXPECT_EQ(event, engine::Control::kTouchUpInside);
    });
    tapClose(frame);
    EXPECT_EQ(order, (std::vector<std::string>{"told while shown"}));
    EXPECT_TRUE(findAll<GameDialogBase>().empty());
}

TEST_F(DialogFrames, HidingAFrameStopsItsButtonsTakingTouches) {
    int pressed = 0;
    auto* frame = GameDialogBase::create("窗口", 500, 300, false);
    UIButtonObject* button = UIButtonObject::createDefault(
        nullptr, [&](engine::Ref*, uint32_t) { ++pressed; }, "按钮");
    // Half of 500 by 300, so the button lies on the frame's centre, which is (480, 320) on screen.
    // The taps by coordinate below depend on that.
    button->setPosition(250, 150);
    frame->addChild(button);
    GameLayerManager::addLayer(frame, false);
    tap("按钮");
    EXPECT_EQ(pressed, 1);
    // The frame stays in the stack and just stops being visible, so the unchanged count comes from
    // visibility alone.
    frame->setVisible(false);
    tap({480, 320});
    EXPECT_EQ(pressed, 1);
    frame->setVisible(true);
    tap({480, 320});
    EXPECT_EQ(pressed, 2);
}

TEST_F(DialogFrames, MessageBoxSizes) {
    GameDialog* small = GameDialog::create("短文字", nullptr, nullptr);
    EXPECT_EQ(small->contentSize(), (engine::Size{454, 218}));
    EXPECT_FALSE(small->isFull());
    EXPECT_EQ(GameLayerManager::getTopLayer(), small) << "it pushes itself";

    std::string tall = tallText(6);
    GameDialog* grown = GameDialog::create(tall, nullptr, nullptr, true, "提示", false);
    // Measured once and reused below, which works because the later boxes are given the same text.
    float textHeight = grown->textLabel()->contentSize().height;
    ASSERT_GT(textHeight, 80);
    // The box is the text plus 140 for its surroundings: a text 100 high would give 240.
    EXPECT_FLOAT_EQ(grown->contentSize().height, textHeight + 140);

    GameDialog* scrolled = GameDialog::create(tall, nullptr, nullptr, true, "提示", true);
    // Scrolling adds another 160 to box and view alike, so a text 100 high gives a box of 400 and
    // a view of 260.
    EXPECT_FLOAT_EQ(scrolled->contentSize().height, textHeight + 140 + 160);
    // The label lies in the scroll view's container, so the view is its grandparent.
    auto* view = dynamic_cast<engine::ScrollView*>(scrolled->textLabel()->parent()->parent());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewSize(), (engine::Size{414, textHeight + 160}));
    EXPECT_EQ(view->position(), (engine::Vec2{20, 70}));
    // The text's top is at the top of the view.
    EXPECT_FLOAT_EQ(view->contentOffset().y, view->viewSize().height - textHeight);

    // With the first flag off, the box keeps its standard height however tall the text is.
    GameDialog* notGrown = GameDialog::create(tall, nullptr, nullptr, false, "提示", false);
    EXPECT_FLOAT_EQ(notGrown->contentSize().height, 218);
}

// The order matters to callbacks that open the next screen: if the top layer were popped after the
// answer, the new screen would go and the box would stay.
TEST_F(DialogFrames, TheMessageBoxPopsBeforeItAnswers) {
    struct Case {
        bool pressOk;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.pressOk);
        std::vector<bool> answers;
        // Starts as true so that a callback that does not run fails the check below.
        bool stillShownWhenTold = true;
        GameLayer* pushedByCallback = nullptr;
        GameDialog* dialog = GameDialog::create(
            "确定要离开吗？", nullptr,
            [&](bool ok) {
                answers.push_back(ok);
                stillShownWhenTold = !findAll<GameDialog>().empty();
                pushedByCallback = GameDialogBase::create("下一屏", 960, 640, true);
                GameLayerManager::addLayer(pushedByCallback, false);
            },
            false, "提示", false);
        if (c.pressOk) {
            tap("确定");
        } else {
            // Closing counts as an answer too, and arrives as false.
            tapClose(dialog);
        }
        EXPECT_EQ(answers, std::vector<bool>{c.pressOk});
        EXPECT_FALSE(stillShownWhenTold);
        EXPECT_EQ(GameLayerManager::getTopLayer(), pushedByCallback);
        // Takes the pushed screen away so that the second case starts from the same stack as the
        // first.
        GameLayerManager::removeLayer(pushedByCallback, false);
    }
}

// The reverse of the message box: the callback receives the dialog while it is still the top
// layer, and the pop follows.
TEST_F(DialogFrames, TheInputBoxAnswersBeforeItPops) {
    struct Answer {
        bool shownWhenTold;
        // Keeps two outcomes apart: an empty string is OK on an empty field, nullopt is a box
        // closed without an answer.
        std::optional<std::string> text;
    };
    std::vector<Answer> answers;
    auto ask = [&] {
        GameDialogConfirm* box = GameDialogConfirm::create(
            "请输入要卖出的数量：", nullptr,
            [&](engine::Node* dialog, std::optional<std::string> text) {
                answers.push_back({GameLayerManager::getTopLayer() == dialog, std::move(text)});
            },
            engine::EditBoxInputMode::Number, 125);
        EXPECT_EQ(box->title(), "提示");
        EXPECT_EQ(box->contentSize(), (engine::Size{454, 238}));
        EXPECT_EQ(box->editBox()->maxLength(), 125);
        EXPECT_EQ(box->editBox()->inputMode(), engine::EditBoxInputMode::Number);
        EXPECT_EQ(box->getChildByTag(GameDialogConfirm::kEditTag), box->editBox());
        return box;
    };
    GameDialogConfirm* box = ask();
    box->setText("12");
    tap("确定");
    box = ask();
    tap("确定");
    box = ask();
    // The typed 7 has to be dropped, since closing reports no text even when the field is filled.
    box->setText("7");
    tapClose(box);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0].shownWhenTold);
    EXPECT_EQ(answers[0].text, "12");
    EXPECT_EQ(answers[1].text, "") << "OK with an empty field";
    EXPECT_EQ(answers[2].text, std::nullopt) << "closed";
    EXPECT_TRUE(findAll<GameDialogConfirm>().empty());
}

TEST_F(DialogFrames, TheScrollDialogShowsTheTopOfItsTextAndCloses) {
    GameScrollViewDialog* dialog = GameScrollViewDialog::create(tallText(30), 530, 518, "闯关排行");
    EXPECT_FALSE(dialog->isFull());
    EXPECT_NE(dynamic_cast<GameTempLayer*>(dialog), nullptr);
    EXPECT_EQ(GameLayerManager::getTopLayer(), dialog);
    auto* view = dynamic_cast<engine::ScrollView*>(dialog->textLabel()->parent()->parent());
    ASSERT_NE(view, nullptr);
    // The view is 60 narrower and 100 lower than the dialog. Placed at (30, 20), it leaves 30 on
    // both sides, 20 below and 80 above.
    EXPECT_EQ(view->viewSize(), (engine::Size{470, 418}));
    EXPECT_EQ(view->position(), (engine::Vec2{30, 20}));
    float textHeight = dialog->textLabel()->contentSize().height;
    ASSERT_GT(textHeight, 418);
    // Negative for a text taller than the view: at 600 high the offset is -182, which hangs the
    // overflow below the view and keeps the first line at its top.
    EXPECT_FLOAT_EQ(view->contentOffset().y, 418 - textHeight);
    tapClose(dialog);
    EXPECT_TRUE(findAll<GameScrollViewDialog>().empty());
}

TEST_F(DialogFrames, TheImageLayerStretchesItsPictureOverItsSize) {
    GameImageLayer* layer = GameImageLayer::create("ui/UI_77.png", 800, 500);
    EXPECT_TRUE(layer->isFull());
    EXPECT_EQ(layer->contentSize(), (engine::Size{800, 500}));
    EXPECT_EQ(layer->position(), (engine::Vec2{480, 320}));
    auto* picture = dynamic_cast<engine::Sprite*>(layer->children().at(0).get());
    ASSERT_NE(picture, nullptr);
    // The bounding box includes the sprite's scale, so this holds whatever size the texture has.
    EXPECT_EQ(picture->boundingBox().size, (engine::Size{800, 500}));
    EXPECT_EQ(picture->boundingBox().origin, (engine::Vec2{0, 0}));
}

}  // namespace
}  // namespace game::test
