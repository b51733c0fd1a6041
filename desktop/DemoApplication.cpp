/*
 * Registers a manifest of drawn pictures and shows them as a page of sprites that can be tapped.
 * The launch hook builds a scene around one layer and runs it, and that layer does its work in
 * init(): the manifest goes in first, then the sprites are created by the names it lists and laid
 * out in rows, then input is switched on. A tap finds its sprite through the list filled during
 * layout, and the back key ends the director.
 */
#include "DemoApplication.h"

#include <fmt/format.h>

#include "engine/resources/StandInArt.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace host {

namespace {

// Each motif once, at a size that suits it, under a name of its own.
constexpr std::string_view kSheet = R"(demo/window.png, 300 x 200, window, -
demo/panel.png, 200 x 140, panel, -
demo/scroll.png, 260 x 120, scroll, -
demo/mountains.png, 300 x 180, mountains, -
demo/town.png, 300 x 180, town, -
demo/map.png, 240 x 180, map, -
demo/building.png, 160 x 140, building, -, 铁匠铺
demo/banner.png, 260 x 56, banner, -, 武林大会
demo/button.png, 130 x 48, button, -, 确定
demo/button_pressed.png, 130 x 48, button_pressed, -, 确定
demo/button_jade.png, 130 x 48, button, jade, 招募
demo/button_grey.png, 130 x 48, button, grey, 禁用
demo/tab.png, 110 x 44, tab, -, 道具
demo/tab_on.png, 110 x 44, tab_on, -, 装备
demo/toast.png, 280 x 60, toast, -, 获得金创药×5
demo/input.png, 200 x 36, input, -
demo/bar_track.png, 200 x 22, bar_track, -
demo/bar_fill.png, 190 x 14, bar_fill, -
demo/bar_fill_jade.png, 190 x 14, bar_fill, jade
demo/divider.png, 260 x 12, divider, -
demo/cell.png, 80 x 80, cell, -
demo/selection.png, 80 x 80, selection, -
demo/portrait.png, 90 x 90, portrait, -
demo/portrait_jade.png, 90 x 90, portrait, jade
demo/stand_{1..2}.png, 90 x 120, figure_stand, -
demo/attack_{1..3}.png, 90 x 120, figure_attack, -
demo/hit_{1..2}.png, 90 x 120, figure_hit, -
demo/fall_{1..2}.png, 90 x 120, figure_fall, indigo
demo/icon_sword.png, 64 x 64, icon_sword, -
demo/icon_pill.png, 64 x 64, icon_pill, -
demo/icon_scroll.png, 64 x 64, icon_scroll, -
demo/icon_coin.png, 64 x 64, icon_coin, -
demo/icon_gem.png, 64 x 64, icon_gem, jade
demo/icon_ingot.png, 64 x 64, icon_ingot, -
demo/icon_armour.png, 64 x 64, icon_armour, -
demo/icon_chest.png, 64 x 64, icon_chest, -
demo/icon_book.png, 64 x 64, icon_book, -
demo/icon_bag.png, 64 x 64, icon_bag, -
demo/seal.png, 60 x 60, seal, -
demo/badge.png, 60 x 60, badge, -
demo/close.png, 48 x 48, close, -
demo/arrow.png, 48 x 48, arrow, -
demo/star.png, 40 x 40, star, -
demo/check.png, 40 x 40, check, -
demo/dot.png, 20 x 20, dot, -
demo/spinner.png, 64 x 64, spinner, -
)";

class ContactSheet : public engine::Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        // Must come before lay(), which creates its sprites by the names this manifest defines.
        engine::StandInArt::instance().addManifest(kSheet, "demo");
        lay();
        // Input is enabled after lay() because the touch handler uses m_title without a check, and
        // lay() is what sets it.
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    ENGINE_CREATE_FUNC(ContactSheet)

    bool onTouchBegan(engine::Touch* touch) override {
        // The first hit in order of placement wins, so where an enlarged sprite covers part of a
        // neighbour, the one placed earlier takes the tap.
        for (auto* sprite : m_sprites) {
            if (sprite->containsWorldPoint(touch->location())) {
                // Toggles between two sizes: a sprite at 1 goes to 1.15, and the next tap finds it
                // above 1 and puts it back. Others keep their size, so several can be enlarged at
                // once.
                sprite->setScale(sprite->scaleX() > 1 ? 1.f : 1.15f);
                m_title->setString(sprite->name());
                return true;
            }
        }
        return false;
    }
    void keyBackClicked() override { engine::Director::instance().end(); }

private:
    // Positions are worked out once from winSize(), so the director needs its final size before
    // this layer is created; nothing here lays the page out again.
    void lay() {
        auto size = engine::Director::instance().winSize();
        addChild(engine::LayerColor::create(engine::Color4B{38, 30, 24, 255}), -1);
        m_title = engine::Label::create("武侠 · 点击图片，Esc 退出", "Helvetica-Bold", 24);
        m_title->setPosition(size.width / 2, size.height - 20);
        m_title->setColor(engine::colors::kYellow);
        addChild(m_title, 2);
        // x and y mark the top left corner of the next picture, with y growing upwards; row is the
        // tallest height in the current row so far.
        float x = 8, y = size.height - 44, row = 0;
        // Places one picture and moves the cursor on. From x = 8, a sprite 300 by 200 is centred
        // at 158, 100 below y, and leaves x at 314 and row at 200.
        auto place = [&](const std::string& name) {
            auto* sprite = engine::Sprite::create(name);
            auto s = sprite->contentSize();
            // Starts a new row when the picture would cross the right margin of 8. After a row 200
            // high, y drops by 206. A picture too wide for an empty row is still placed, and runs
            // past the margin.
            if (x + s.width > size.width - 8) {
                x = 8;
                y -= row + 6;
                row = 0;
            }
            sprite->setPosition(x + s.width / 2, y - s.height / 2);
            // The touch handler shows this name in the title, so it has to be set for each sprite.
            sprite->setName(name);
            addChild(sprite, 1);
            m_sprites.push_back(sprite);
            x += s.width + 6;
            row = std::max(row, s.height);
        };
        for (std::string_view line :
             {"window",        "panel",   "scroll", "mountains",      "town",        "map",
              "building",      "banner",  "button", "button_pressed", "button_jade", "button_grey",
              "tab",           "tab_on",  "toast",  "input",          "bar_track",   "bar_fill",
              "bar_fill_jade", "divider", "cell",   "selection",      "portrait",    "portrait_jade"})
            place(fmt::format("demo/{}.png", line));
        // The counts must agree with the number ranges in kSheet: "attack" with 3 asks for
        // demo/attack_1.png to demo/attack_3.png. Spelling out the first pair gives the braced
        // ones after it their type.
        for (auto [pose, count] : {std::pair{"stand", 2}, {"attack", 3}, {"hit", 2}, {"fall", 2}})
            for (int i = 1; i <= count; ++i) place(fmt::format("demo/{}_{}.png", pose, i));
        for (std::string_view icon :
             {"sword", "pill", "scroll", "coin", "gem", "ingot", "armour", "chest", "book", "bag"})
            place(fmt::format("demo/icon_{}.png", icon));
        for (std::string_view small : {"seal", "badge", "close", "arrow", "star", "check", "dot", "spinner"})
            place(fmt::format("demo/{}.png", small));
        auto* hint = engine::Label::create("白字 黄字 绿字", "Helvetica", 20);
        hint->setPosition(size.width - 90, 20);
        hint->setColor(engine::colors::kGreen);
        addChild(hint, 2);
    }

    engine::Label* m_title = nullptr;
    // Plain pointers that keep nothing alive: a sprite removed from the layer must leave this list
    // too, or the next tap would read a dead one.
    std::vector<engine::Sprite*> m_sprites;
};

}  // namespace

bool DemoApplication::applicationDidFinishLaunching() {
    auto* scene = engine::Scene::create();
    scene->addChild(ContactSheet::create());
    engine::Director::instance().runWithScene(scene);
    return true;
}

}  // namespace host
