// One window holding every control, drawn through real GLES: every picture is found, and with
// WUXIA_SCREENSHOTS set the window is written there as controls.png for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "base/GameEditBox.h"
#include "base/GamePageLayer.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/GameTextView.h"
#include "common/GamePageView.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Scale9Sprite.h"
#include "game/ui/UiTest.h"
#include "support/Screenshots.h"
#include "ui/GameAreaPageControl.h"
#include "ui/UIButtonObject.h"
#include "ui/UICheckBox.h"
#include "ui/UIControlSwitch.h"
#include "ui/UILabelButton.h"
#include "ui/UINumBox.h"
#include "ui/UIOption.h"
#include "ui/UIPageBox.h"
#include "ui/UIPanelBox.h"
#include "ui/UIPanelColor.h"
#include "ui/UIPopMenuLayer.h"
#include "ui/UIProgressBar.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"
#include "ui/UISelectBox.h"
#include "ui/UISelectSprite.h"
#include "ui/UITimeController.h"
#include "ui/UITimeLabel.h"

namespace ui::test {
namespace {

using engine::Vec2;

// A page of the paged view: a caption in its middle.
class CaptionPage : public GamePageLayer {
public:
    using GamePageLayer::init;
    // Adds to the base's init() rather than replacing it: the base must succeed first, and a
    // caption that cannot be made fails the page.
    bool init(std::string_view caption) {
        if (!GamePageLayer::init()) return false;
        auto* label = engine::Label::create(caption, "Helvetica", 22);
        if (!label) return false;
        // The middle of a 220 by 160 page, the size build() gives the paged view. The two have to
        // change together.
        label->setPosition(110, 80);
        addChild(label);
        return true;
    }
    ENGINE_CREATE_FUNC(CaptionPage)
    void onShow() override {}
    void onHide() override {}
    void GameTouchEnded(engine::Touch*) override {}
};

class ControlGallery : public UiTest {
protected:
    // Puts a new control into the scene and hands it back for further setup. A control that could
    // not be made is recorded as a failure and returned as null, so callers test the result before
    // using it and the rest of the gallery is still built. EXPECT is used because gtest's ASSERT
    // needs a function returning void.
    template <class T>
    T* place(T* node, Vec2 at, int z = 0) {
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        node->setPosition(at);
        scene->addChild(node, z);
        return node;
    }

    // Lays the controls out in rows from y = 590 downwards and ends with the drop-down open and
    // the pop-up showing, so their pictures are checked too. A failed ASSERT in here leaves
    // build() alone; the test then goes on with what was already placed.
    void build() {
        Recorder* r = recorder.get();
        // ---- Buttons in every look, and the text link ----
        place(UIButtonObject::createDefault(r, &Recorder::onEvent, "确定"), {90, 590});
        place(UIButtonObject::createActivityButton(r, &Recorder::onEvent, "购买"), {250, 590});
        place(UIButtonObject::createCloseButton(r, &Recorder::onEvent), {370, 590});
        place(UIButtonObject::createIconButton("UI_44.png", r, &Recorder::onEvent), {450, 590});
        place(UIButtonObject::createIconButton("UI_30.png", r, &Recorder::onEvent), {530, 590});
        place(UILabelButton::create("查看详情", "Helvetica", 20, r, &Recorder::onEvent), {660, 590});
        auto* disabled = place(UIButtonObject::createDefault(r, &Recorder::onEvent, "领取"), {840, 590});
        if (disabled) disabled->setEnabled(false, {});

        // ---- Switches ----
        place(UICheckBox::createDefault("auto", r, &Recorder::onEvent, 0, "自动战斗"), {110, 510});
        group = UIRadioGroup::create();
        auto* all = place(UIRadio::create("all", r, &Recorder::onEvent, 0, "全部"), {330, 510});
        auto* friends = place(UIRadio::create("friends", r, &Recorder::onEvent, 0, "好友"), {450, 510});
        // Both radios join the group before one is switched on, so the group knows both when the
        // choice is made.
        if (all && friends) {
            group->addRadio(all);
            group->addRadio(friends);
            all->setOn(true);
        }
        auto* lamp = place(UIControlSwitch::create(uiFrame("UI_07.png"), uiFrame("UI_27.png")), {590, 510});
        if (lamp) lamp->setOn(true);
        place(UISelectSprite::create(uiFrame("head/1.png"), r, &Recorder::onEvent, 1), {690, 510});
        place(UINumBox::create(3, r, &Recorder::onEvent), {850, 510});

        // ---- Value box, progress, countdowns ----
        place(GameTTFLabelTextSprite::create("银两 1200", true), {110, 430});
        if (auto* bar = place(UIProgressBar::create(), {380, 430})) bar->setPercentage(60);
        place(UITimeLabel::create(3725, "已到达"), {600, 430});
        if (auto* cool = place(UITimeController::create("冷却中", r, {}, {}), {760, 430}))
            cool->instanceTimeController(90);

        // ---- Pagers ----
        place(UIPageBox::create(2, 5, r, &Recorder::onPage), {700, 350});
        place(GameAreaPageControl::create(kGameAreaPageTeaHouse, r, &Recorder::onPage), {20, 280});

        // ---- Panels with the text fields, the paged view ----
        place(UIPanelBox::create(280, 230), {20, 20});
        // Two edit boxes, because one box shows either its text or its placeholder.
        auto* edit =
            place(GameEditBox::create({240, 40}, engine::Scale9Sprite::create("ui/UI_16.png")), {160, 200});
        if (edit) edit->setText("风清扬");
        auto* hint =
            place(GameEditBox::create({240, 40}, engine::Scale9Sprite::create("ui/UI_16.png")), {160, 140});
        if (hint) hint->setPlaceHolder("请输入名字");
        place(UIPanelColor::create(engine::Color4B{20, 30, 60, 230}, 250, 230,
                                   engine::Color4B{255, 215, 0, 255}, 2),
              {320, 20});
        auto* view =
            place(GameTextView::create({230, 190}, engine::Scale9Sprite::create("ui/UI_06.png")), {445, 135});
        if (view) view->setText("侠客行，江湖远");

        auto* pages = GamePageView::create(220, 160, engine::Sprite::createWithSpriteFrameName("b_c_d_0.png"),
                                           engine::Sprite::createWithSpriteFrameName("b_c_d_1.png"), 10,
                                           kGamePageViewHorizontal);
        ASSERT_TRUE(pages);
        // Anchored at its corner, so the position that follows is the lower left of the view and
        // not its middle.
        pages->setAnchorPoint({0, 0});
        pages->setPosition(720, 20);
        pages->addPage(CaptionPage::create("第一页"));
        pages->addPage(CaptionPage::create("第二页"));
        scene->addChild(pages);
        // Called once both pages are in, so that the view takes them into account.
        pages->update();

        // ---- The drop-down, opened, and the pop-up menu ----
        auto* select = UISelectBox::create(engine::Sprite::create("ui/UI_16.png"), uiFrame("UI_10.png"));
        ASSERT_TRUE(select);
        select->setPosition(840, 290);
        // Above the controls placed at the default 0, since the opened list may cover them. The
        // pop-up menu goes higher still, at 10.
        scene->addChild(select, 5);
        for (auto [value, text] : {std::pair{"1", "青龙"}, {"2", "白虎"}, {"3", "朱雀"}})
            select->addOption(UIOption::create(value, text, "Helvetica", 20));
        // The tap opens the list. It comes after the options are added and the box is in the
        // scene, where touches can reach it.
        tap(centreOf(select));

        // The menu takes a variable number of items, and the null pointer marks their end.
        auto* pop = UIPopMenuLayer::create(engine::MenuItemFont::create("查看"),
                                           engine::MenuItemFont::create("私聊"), nullptr);
        ASSERT_TRUE(pop);
        scene->addChild(pop, 10);
        pop->showPoint({700, 260});
        frame();
    }

    // Owns the radio group beyond build(), whose local pointers end with it.
    engine::RefPtr<UIRadioGroup> group;
};

TEST_F(ControlGallery, EveryControlDrawsWithItsOwnPictures) {
    bool wanted = false;
    // Set up before build() loads any picture, as GL work needs a current context.
    std::unique_ptr<engine::OffscreenContext> gl = game::test::screenshotContext(&wanted);
    // Having no context is a failure only when screenshots were asked for. Otherwise the test runs
    // its checks and skips the picture at the end.
    ASSERT_TRUE(gl || !wanted) << "no GL context for screenshots";
    std::string folder = game::test::screenshotFolder();
    build();
    int pictures = 0;
    // A std::function captured by reference, so that the lambda can call itself to walk down the
    // tree.
    std::function<void(engine::Node*)> check = [&](engine::Node* node) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            ++pictures;
            // Fails only when a picture is both missing and visible on screen; a hidden part
            // without a picture is allowed here.
            EXPECT_FALSE(sprite->isMissingPicture() && sprite->isVisibleOnScreen());
        }
        if (auto* panel = dynamic_cast<engine::Scale9Sprite*>(node)) {
            EXPECT_FALSE(panel->isMissingPicture() && panel->isVisibleOnScreen());
        }
        for (const auto& child : node->children()) check(child.get());
    };
    check(scene);
    // Hidden sprites count too. The bound keeps the walk from passing on a nearly empty scene.
    EXPECT_GT(pictures, 20);
    if (gl) {
        // Draws the scene into the context first, so that there is an image to save.
        frame();
        EXPECT_TRUE(gl->saveScreenshot(std::string(folder) + "/controls.png"));
    }
}

}  // namespace
}  // namespace ui::test
