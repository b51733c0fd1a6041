/*
 * Fills a fixed-size dialog from top to bottom with three headings, each over a framed box. The
 * first two boxes hold one line each and the last holds a list that is cut off when the box is
 * full. All of it is laid out once from the texts passed in.
 */
#include "world/experience/GameExperienceFigtHelp.h"

#include "base/GameLabelTTF.h"
#include "common/Place.h"
#include "engine/widgets/Scale9Sprite.h"

namespace {
constexpr float kWidth = 634, kHeight = 468;
constexpr float kTextSize = 23.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr const char* kBox = "ui/UI_06.png";
}  // namespace

bool GameExperienceFigtHelp::initWithData(std::string_view first, std::string_view best,
                                          const std::vector<std::string>& recent) {
    if (!initWithConfig("挑战帮助", kWidth, kHeight, true)) return false;
    float w = contentSize().width, h = contentSize().height;
    auto heading = [&](std::string_view text, float y, engine::Color3B color) {
        place::label(this, text, kTextSize, {.position = {30, y}, .anchor = {0, 0.5f}, .z = 1}, color);
    };
    // Returns the frame so that a text can be placed inside it. Text positions are then relative
    // to the box, not to the dialog: y = 30 is the middle of a box 60 high.
    auto box = [&](float y, float height) {
        auto* frame = engine::Scale9Sprite::create(kBox);
        frame->setContentSize({w - 60, height});
        frame->setAnchorPoint({0, 0});
        frame->setPosition(30, y);
        addChild(frame, 1);
        return frame;
    };
    heading("首次击败", h - 90, kYellow);
    place::label(box(h - 165, 60), first, kTextSize, {.position = {(w - 60) / 2, 30}}, kYellow);
    heading("最佳击败", h - 185, kOrange);
    place::label(box(h - 260, 60), best, kTextSize, {.position = {(w - 60) / 2, 30}}, kOrange);
    heading("最近击败", h - 280, engine::colors::kWhite);
    engine::Node* latest = box(h - 445, 150);
    // Lines go down in steps of 30 from y = 120 to y = 0, so at most five are shown and later
    // entries are left out.
    float y = 150 - 30;
    for (const std::string& line : recent) {
        if (y < 0) break;
        place::label(latest, line, kTextSize, {.position = {(w - 60) / 2, y}});
        y -= 30;
    }
    return true;
}

GameExperienceFigtHelp::~GameExperienceFigtHelp() = default;
