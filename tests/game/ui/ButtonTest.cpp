/*
 * Simulates touches on caption, picture and text-link buttons and checks the events sent, the
 * picture or colour shown and whether the touch goes on to what lies beneath. The two fixtures
 * build their control at one shared point, with the fixture's recorder as target, so a tap there
 * reaches the control and comes back as entries in the recorder's events and senders. A floor
 * layer under the controls counts the touches that get through to it. Both records add up over a
 * test, so tests that play several touches clear them or allow for earlier entries.
 */
#include <functional>

#include "base/util/GrayscaleSprite.h"
#include "engine/render/Renderer.h"
#include "game/ui/UiTest.h"
#include "ui/UIButtonObject.h"
#include "ui/UILabelButton.h"

namespace ui::test {
namespace {

using engine::Control;
using engine::Vec2;

// Positions are in the scene's coordinates. kFarAway lies 600 and 400 units from kAt on the two
// axes, which the tests count as outside a button centred at kAt.
constexpr Vec2 kAt{300, 200};
constexpr Vec2 kFarAway{900, 600};

class Buttons : public UiTest {
protected:
    // A default button at kAt that tells the recorder of every event it sends.
    UIButtonObject* addButton(engine::Node* parent = nullptr) {
        // The handler given here hears a release inside the button. The three calls after it add
        // the other events, so an event absent from the recorder was not sent, rather than sent
        // with nobody listening.
        UIButtonObject* button = UIButtonObject::createDefault(recorder.get(), &Recorder::onEvent, "确定");
        button->touchDownAction(recorder.get(), &Recorder::onEvent);
        button->touchUpOutsideAction(recorder.get(), &Recorder::onEvent);
        button->touchCancelAction(recorder.get(), &Recorder::onEvent);
        // The position is relative to the parent, so a parent passed in has to sit at the scene's
        // origin for a tap at kAt to hit the button.
        button->setPosition(kAt);
        (parent ? parent : scene)->addChild(button);
        return button;
    }
    static bool shows(UIButtonObject* button, engine::SpriteFrame* frame) {
        return button->getButtonSprite()->isFrameDisplayed(frame);
    }
    // The standard buttons keep their frames for the process, whatever the frame cache forgets.
    static engine::SpriteFrame* uiFrame(std::string_view name) { return UIButtonObject::standardFrame(name); }
};

TEST_F(Buttons, ATouchSendsDownThenUpInsideOrCancelButNeverUpOutside) {
    // An empty events list means that the touch must leave the button silent.
    struct Case {
        const char* name;
        std::function<void()> play;
        std::vector<uint32_t> events;
    };
    // The offsets depend on the size of the standard picture: 70 sideways from the centre must
    // still be inside and 40 along y must be outside. A picture of another size needs other
    // offsets.
    const std::vector<Case> cases = {
        {"tap", [this] { tap(kAt); }, {Control::kTouchDown, Control::kTouchUpInside}},
        {"lifted after sliding within it",
         [this] { drag(kAt, kAt + Vec2(70, 0)); },
         {Control::kTouchDown, Control::kTouchUpInside}},
        {"lifted outside", [this] { drag(kAt, kFarAway); }, {Control::kTouchDown, Control::kTouchCancel}},
        {"cancelled",
         [this] {
             // There is no up() here: cancel() ends the touch in place of a release.
             down(kAt);
             cancel();
         },
         {Control::kTouchDown, Control::kTouchCancel}},
        {"down beside it", [this] { tap(kAt + Vec2(0, 40)); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIButtonObject* button = addButton();
        // The recorder is shared by the cases, so what the previous one left must go before this
        // one plays.
        recorder->events.clear();
        c.play();
        EXPECT_EQ(recorder->events, c.events);
        // However the touch ended, the button must be back to its normal frame and not stay
        // pressed.
        EXPECT_TRUE(shows(button, uiFrame("UI_26.png")));
        // Without this the next case would have two buttons at the same point competing for the
        // touch.
        button->removeFromParent();
    }
}

TEST_F(Buttons, PressedLookAndWhatReactsInEachState) {
    struct Case {
        const char* name;
        std::function<void(UIButtonObject*)> set;
        // Frame expected once the finger is up again; pressed is the one expected while it is
        // down. Where the two are equal, the touch must not change the look.
        const char* resting;
        const char* pressed;
        bool reacts;
    };
    // The hidden cases expect the same as the normal one: visibility, the button's own or its
    // parent's, does not stop touches. Highlight off shows the same frame as disabled, yet the
    // button still sends its events.
    const std::vector<Case> cases = {
        {"normal", [](UIButtonObject*) {}, "UI_26.png", "UI_05.png", true},
        {"hidden", [](UIButtonObject* b) { b->setVisible(false); }, "UI_26.png", "UI_05.png", true},
        {"inside a hidden node", [](UIButtonObject* b) { b->parent()->setVisible(false); }, "UI_26.png",
         "UI_05.png", true},
        // The base's one-argument form leaves the look alone.
        {"disabled, look kept", [](UIButtonObject* b) { b->setEnabled(false); }, "UI_26.png", "UI_26.png",
         false},
        {"disabled", [](UIButtonObject* b) { b->setEnabled(false, {}); }, "UI_40.png", "UI_40.png", false},
        {"disabled then enabled",
         [](UIButtonObject* b) {
             // The two-argument form also changes the picture. An empty name picks the button's
             // own disabled frame, here UI_40.png.
             b->setEnabled(false, {});
             b->setEnabled(true, {});
         },
         "UI_26.png", "UI_05.png", true},
        {"highlight off", [](UIButtonObject* b) { b->setHighlight(false); }, "UI_40.png", "UI_40.png", true},
        {"highlight back on",
         [](UIButtonObject* b) {
             b->setHighlight(false);
             b->setHighlight(true);
         },
         "UI_26.png", "UI_05.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The holder gives the hidden-parent case something to hide other than the scene itself.
        engine::Node* holder = engine::Node::create();
        scene->addChild(holder);
        UIButtonObject* button = addButton(holder);
        c.set(button);
        recorder->events.clear();
        // The floor's count runs on across cases, so it starts from zero for each.
        floor->touches = 0;

        down(kAt);
        // Has to be checked between down() and up(), as the pressed frame is gone after the
        // release.
        EXPECT_TRUE(shows(button, uiFrame(c.pressed)));
        up(kAt);
        EXPECT_TRUE(shows(button, uiFrame(c.resting)));
        // A button that reacts swallows the touch, so the floor counts 0. One that does not react
        // leaves it to the floor, which counts 1.
        if (c.reacts) {
            EXPECT_EQ(recorder->events,
                      (std::vector<uint32_t>{Control::kTouchDown, Control::kTouchUpInside}));
            EXPECT_EQ(floor->touches, 0);
        } else {
            EXPECT_TRUE(recorder->events.empty());
            EXPECT_EQ(floor->touches, 1) << "a disabled button lets the touch through";
        }
        holder->removeFromParent();
    }
}

TEST_F(Buttons, DisabledWithAPictureShowsThatPicture) {
    UIButtonObject* button = addButton();
    button->setEnabled(false, "ui/UI_16.png");
    // The cache keeps one texture per path, so asking for the same path again gives the very
    // pointer the button's sprite should hold.
    engine::Texture2D* picture = engine::TextureCache::instance().addImage("ui/UI_16.png");
    EXPECT_EQ(button->getButtonSprite()->texture(), picture);
    EXPECT_EQ(button->getButtonSprite()->contentSize(), picture->contentSize());
    // Enabled again, it shows its normal frame.
    button->setEnabled(true, {});
    EXPECT_TRUE(shows(button, uiFrame("UI_26.png")));
}

TEST_F(Buttons, PictureButtonsWithoutADisabledPictureTurnGrey) {
    UIButtonObject* activity =
        UIButtonObject::createActivityButton(recorder.get(), &Recorder::onEvent, "购买");
    UIButtonObject* close = UIButtonObject::createCloseButton(recorder.get(), &Recorder::onEvent);
    // This button is given a disabled picture of its own, so it must use that one and get no grey
    // copy.
    UIButtonObject* given = UIButtonObject::create("activity/base/bt_up.png", "activity/base/bt_down.png",
                                                   "ui/UI_16.png", recorder.get(), &Recorder::onEvent);
    auto& textures = engine::TextureCache::instance();
    for (auto [button, normal] :
         {std::pair{activity, "activity/base/bt_up.png"}, std::pair{close, "chuangguan/cg_btn_close0.png"}}) {
        SCOPED_TRACE(normal);
        ASSERT_NE(button->getDisabledFrame(), nullptr);
        engine::Texture2D* grey = button->getDisabledFrame()->texture();
        // The grey copy is cached under the path with a suffix, for example
        // "activity/base/bt_up.pnggrayscale". The lookup by key finds it only if the button has
        // already made it.
        EXPECT_EQ(grey, textures.textureForKey(std::string(normal) + "grayscale"));
        EXPECT_EQ(button->getNormalFrame()->texture(), textures.addImage(normal));
        EXPECT_EQ(grey->contentSize(), button->contentSize());
        const engine::Image* pixels = grey->pixels();
        ASSERT_NE(pixels, nullptr);
        int opaque = 0;
        // Four bytes make a pixel, with alpha last. For 8 bytes the loop visits i = 0 and i = 4,
        // then stops because 8 + 3 is past the end.
        for (std::size_t i = 0; i + 3 < pixels->rgba.size(); i += 4) {
            // The colour stored under a fully transparent pixel is never seen, so it need not be
            // grey.
            if (pixels->rgba[i + 3] == 0) continue;
            ++opaque;
            // Grey means equal red, green and blue. ASSERT stops at the first coloured pixel
            // instead of reporting thousands of them.
            ASSERT_EQ(pixels->rgba[i], pixels->rgba[i + 1]);
            ASSERT_EQ(pixels->rgba[i], pixels->rgba[i + 2]);
        }
        // A wholly transparent picture would skip all the colour checks and pass without proving
        // anything.
        EXPECT_GT(opaque, 0);
        scene->addChild(button);
        button->setEnabled(false, {});
        EXPECT_EQ(button->getButtonSprite()->texture(), grey);
    }
    EXPECT_EQ(given->getDisabledFrame()->texture(), textures.addImage("ui/UI_16.png"));
    EXPECT_EQ(activity->getButtonLabelText(), "购买");
    EXPECT_EQ(close->getButtonLabel(), nullptr);
}

TEST_F(Buttons, MissingPicturesLeaveFramesEmptyAndTheButtonBlank) {
    UIButtonObject* button =
        UIButtonObject::create("no/such_up.png", "no/such_down.png", recorder.get(), &Recorder::onEvent);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalFrame(), nullptr);
    EXPECT_EQ(button->getDisabledFrame(), nullptr);
    EXPECT_EQ(button->getButtonSprite()->texture(), nullptr);
    scene->addChild(button);
    // With no frames to switch to, these state changes must neither crash nor give the sprite a
    // texture.
    button->setEnabled(false, {});
    button->setHighlight(false);
    button->selected();
    button->unselected();
    EXPECT_EQ(button->getButtonSprite()->texture(), nullptr);
}

TEST_F(Buttons, CaptionIsMadeByTheFirstTextAndOnlyRetextedAfter) {
    UIButtonObject* button = UIButtonObject::createDefault(recorder.get(), &Recorder::onEvent);
    // The count is taken before any text is set, so that a caption shows up as exactly one more
    // child.
    int children = button->childrenCount();
    button->setButtonLabel("");
    EXPECT_EQ(button->childrenCount(), children);
    EXPECT_EQ(button->getButtonLabelText(), "");

    button->setButtonLabel("确定");
    engine::Label* caption = button->getButtonLabel();
    ASSERT_NE(caption, nullptr);
    engine::Size size = button->contentSize();
    EXPECT_EQ(caption->position(), Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(caption->zOrder(), 1);
    EXPECT_EQ(caption->fontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(caption->fontSize(), 23.8f);

    // The font and size passed here are ignored because the caption already exists: it stays at
    // 23.8 in Helvetica-Bold although 12 in Helvetica is asked for.
    button->setButtonLabel("取消", "Helvetica", 12);
    EXPECT_EQ(button->getButtonLabel(), caption);
    EXPECT_EQ(button->getButtonLabelText(), "取消");
    EXPECT_EQ(caption->fontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(caption->fontSize(), 23.8f);
    button->setButtonLabelColor({255, 0, 0});
    EXPECT_EQ(caption->color(), (engine::Color3B{255, 0, 0}));
    // Clearing the text empties the caption but keeps its node, hence children + 1 below.
    button->setButtonLabel("");
    EXPECT_EQ(button->getButtonLabelText(), "");
    EXPECT_EQ(button->childrenCount(), children + 1);
}

TEST_F(Buttons, StandardButtonsAreSizedByTheirPictures) {
    UIButtonObject* text = UIButtonObject::createDefault(recorder.get(), &Recorder::onEvent, "确定");
    EXPECT_EQ(text->getNormalFrame(), uiFrame("UI_26.png"));
    EXPECT_EQ(text->getSelectedFrame(), uiFrame("UI_05.png"));
    EXPECT_EQ(text->getDisabledFrame(), uiFrame("UI_40.png"));
    EXPECT_EQ(text->contentSize(), uiFrame("UI_26.png")->originalSize());
    EXPECT_EQ(text->anchorPoint(), Vec2(0.5f, 0.5f));

    // The last argument asks for the icon to be mirrored left to right, as the isFlipX check below
    // shows.
    UIButtonObject* icon =
        UIButtonObject::createIconButton("UI_30.png", recorder.get(), &Recorder::onEvent, true);
    EXPECT_EQ(icon->getNormalFrame(), uiFrame("UI_25.png"));
    EXPECT_EQ(icon->getButtonLabel(), nullptr);
    engine::Sprite* arrow = nullptr;
    // The icon is looked up as the sprite child that is not the button's own background sprite.
    for (const auto& child : icon->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (sprite && sprite != icon->getButtonSprite()) arrow = sprite;
    }
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isFrameDisplayed(uiFrame("UI_30.png")));
    EXPECT_TRUE(arrow->isFlipX());
    EXPECT_FALSE(arrow->isFlipY());
    EXPECT_EQ(arrow->position(), Vec2(icon->contentSize().width / 2, icon->contentSize().height / 2));
}

TEST_F(Buttons, TheLowerPriorityOfTwoOverlappingButtonsIsPressed) {
    UIButtonObject* first = addButton();
    UIButtonObject* second = addButton();  // newer, so first among equals
    // Emptied before each tap, so that back() names the button that took this tap and not an
    // earlier one.
    recorder->senders.clear();
    tap(kAt);
    ASSERT_FALSE(recorder->senders.empty());
    EXPECT_EQ(recorder->senders.back(), second);

    // Smaller numbers are asked first, so -129 puts the older button ahead of the newer one, which
    // keeps the default priority.
    first->setRegisterWithTouchDispatcher(-129);
    recorder->senders.clear();
    tap(kAt);
    ASSERT_FALSE(recorder->senders.empty());
    EXPECT_EQ(recorder->senders.back(), first);
    EXPECT_EQ(first->touchPriority(), -129);
    EXPECT_EQ(second->touchPriority(), UIControl::kTouchPriority);
}

TEST_F(Buttons, AHandlerMayRemoveItsButtonAndItsTargetMayBeGone) {
    int calls = 0;
    UIButtonObject* button = UIButtonObject::createDefault(
        nullptr,
        [&calls](engine::Ref* sender, uint32_t) {
            ++calls;
            // Drops the scene's reference while the button is still sending the event, so the
            // button has to survive until its own touch handling returns.
            static_cast<engine::Node*>(sender)->removeFromParent();
        },
        "关闭");
    button->setPosition(kAt);
    scene->addChild(button);
    advance(0.1);  // the pool lets go: only the scene holds the button
    tap(kAt);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->childrenCount(), 1);  // the floor

    // A target that died is not called.
    engine::RefPtr<Recorder> gone(Recorder::create());
    UIButtonObject* other = UIButtonObject::createDefault(gone.get(), &Recorder::onEvent, "确定");
    other->setPosition(kAt);
    scene->addChild(other);
    // Releases the test's reference, and the advance after it empties the pool. The recorder can
    // die only because the button does not keep its target alive.
    gone = nullptr;
    advance(0.1);
    tap(kAt);
    // The tap must simply come back, with the button still in place.
    EXPECT_EQ(other->parent(), scene);
}

class LabelButtons : public UiTest {
protected:
    UILabelButton* addLink() {
        UILabelButton* link =
            UILabelButton::create("查看详情", "Helvetica", 20, recorder.get(), &Recorder::onEvent);
        // Yellow, so that the white shown while pressed can be told from the resting colour.
        link->setColor({255, 255, 0});
        link->setPosition(kAt);
        scene->addChild(link);
        return link;
    }
};

TEST_F(LabelButtons, FiresOnReleaseAnywhereAndLightsUpWhilePressed) {
    UILabelButton* link = addLink();
    down(kAt);
    EXPECT_EQ(link->color(), engine::colors::kWhite);
    up(kFarAway);
    EXPECT_EQ(link->color(), (engine::Color3B{255, 255, 0}));
    // The link reports its release as event 0. The braces make a list with one element, 0, not an
    // empty one.
    EXPECT_EQ(recorder->events, std::vector<uint32_t>{0});
    ASSERT_EQ(recorder->senders.size(), 1u);
    EXPECT_EQ(recorder->senders[0], link);
    // It never swallows: the layer beneath heard the same touch.
    EXPECT_EQ(floor->touches, 1);

    // 40 along y misses the link, so the count stays at the 1 from the release above.
    tap(kAt + Vec2(0, 40));
    EXPECT_EQ(recorder->events.size(), 1u);

    // A cancelled touch restores the colour like a release does, but sends nothing.
    down(kAt);
    cancel();
    EXPECT_EQ(link->color(), (engine::Color3B{255, 255, 0}));
    EXPECT_EQ(recorder->events.size(), 1u);
}

TEST_F(LabelButtons, ForgetsItsTargetOnLeavingTheScene) {
    UILabelButton* link = addLink();
    // Holds the link while it is out of the scene, so that it can be added again.
    engine::RefPtr<UILabelButton> keep(link);
    link->removeFromParent();
    scene->addChild(link);
    // The link is back under the finger, but leaving the scene cleared its target and coming back
    // does not restore it.
    tap(kAt);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(LabelButtons, IsUnderlinedInItsColour) {
    UILabelButton* link = addLink();
    // A renderer of its own, so that the batches hold nothing but what the link draws.
    engine::Renderer renderer;
    renderer.begin({960, 640});
    link->visit(renderer, engine::Affine::identity());
    const engine::Batch* lines = nullptr;
    for (const auto& batch : renderer.batches()) {
        if (batch.state.primitive == engine::Primitive::Lines) lines = &batch;
    }
    ASSERT_NE(lines, nullptr);
    ASSERT_GE(lines->indexCount, 2u);
    const auto& v = renderer.vertices();
    const auto& idx = renderer.indices();
    // The underline runs at y = 1 from x = 1 to width - 2 in the link's own space: for a link 80
    // wide, from 1 to 78. Vertices are in world space, so both ends are converted.
    Vec2 from = link->convertToWorldSpace({1, 1});
    Vec2 to = link->convertToWorldSpace({link->contentSize().width - 2, 1});
    // The bounds start far beyond any screen position, so the first vertex replaces both.
    float minX = 1e9f, maxX = -1e9f;
    // The batch names a range of the shared index list, and those indices in turn pick the
    // vertices.
    for (uint32_t i = lines->firstIndex; i < lines->firstIndex + lines->indexCount; ++i) {
        minX = std::min(minX, v[idx[i]].x);
        maxX = std::max(maxX, v[idx[i]].x);
        EXPECT_EQ(v[idx[i]].color, (engine::Color4B{255, 255, 0, 255}));
    }
    EXPECT_NEAR(minX, from.x, 1);
    EXPECT_NEAR(maxX, to.x, 1);
    EXPECT_NEAR(v[idx[lines->firstIndex]].y, from.y, 1);
}

}  // namespace
}  // namespace ui::test
