/*
 * Builds the small pieces of a screen under a parent node that the caller supplies, and keeps no
 * state between calls. The pieces rest on one another: the power badge and the rate row both draw
 * their figures through the digit helper, and a caption line uses the rich-text helper for its
 * value. The helpers that return a bottom edge let a caller stack lines by passing that edge on as
 * the next top. The price check draws nothing itself and only tells the caller whether to go on.
 */
#include "item/workshop/WorkshopParts.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "common/GameLayerManager.h"
#include "common/Place.h"

namespace workshop {

namespace {
constexpr const char* kDigits = "ui/number_0_9.png";
constexpr int kDigitWidth = 12, kDigitHeight = 18;
constexpr engine::Color4B kPanelBody{28, 28, 28, 255};
constexpr engine::Color4B kPanelBorder{255, 255, 255, 125};
}  // namespace

std::string levelAndName(const ItemBaseDto& item) {
    return fmt::sprintf("+%d %s", item.m_forgeLevel, item.m_name);
}

std::string itemPicture(std::string_view icon) {
    return fmt::format("item/{}.png", icon);
}

engine::LabelAtlas* number(engine::Node* parent, int value, engine::Vec2 at, engine::Vec2 anchor, int z) {
    engine::LabelAtlas* digits =
        engine::LabelAtlas::create(fmt::format("{}", value), kDigits, kDigitWidth, kDigitHeight, '0');
    digits->setAnchorPoint(anchor);
    digits->setPosition(at);
    parent->addChild(digits, z);
    return digits;
}

// The number's left edge meets the badge's right edge. A 40 by 20 badge at {10, 100} puts the
// number at {50, 90} and returns 80.
float powerBadge(engine::Node* parent, engine::Vec2 topLeft, int power, int z) {
    engine::Sprite* badge = place::sprite(parent, kBadge, {.position = topLeft, .anchor = {0, 1}, .z = z});
    engine::Size size = badge->contentSize();
    number(parent, power, {topLeft.x + size.width, topLeft.y - size.height / 2}, {0, 0.5f}, z);
    return topLeft.y - size.height;
}

// Turns the anchored position into the picture's left edge and vertical middle, so the digits line
// up for whatever anchor is passed. With a 20 by 30 picture at {100, 50} and anchor {1, 0}, the
// left edge is 80 and the middle 65. The digits are anchored on their right edge, so a longer rate
// grows to the left, away from the picture.
engine::LabelAtlas* rateRow(engine::Node* parent, engine::Vec2 at, engine::Vec2 anchor, int rate, int trend) {
    engine::Sprite* percent = place::sprite(parent, kPercent, {.position = at, .anchor = anchor});
    engine::Size size = percent->contentSize();
    float left = at.x - anchor.x * size.width;
    float middle = at.y + (0.5f - anchor.y) * size.height;
    engine::LabelAtlas* digits = number(parent, rate, {left, middle}, {1, 0.5f});
    bool up = trend != 0;
    place::label(parent, up ? "↑" : "↓", kArrowSize, {.position = {at.x, middle}, .anchor = {0, 0.5f}},
                 up ? kGreen : kRed);
    return digits;
}

GameLabelTTF* richText(engine::Node* parent, std::string_view text, float size, engine::Vec2 at,
                       engine::Vec2 anchor, float width, int z, int tag) {
    GameLabelTTF* label = GameLabelTTF::create(text, place::kFont, size, width);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, z, tag);
    return label;
}

UIPanelColor* panel(engine::Node* parent, engine::Size size, engine::Vec2 at, engine::Vec2 anchor) {
    UIPanelColor* box = UIPanelColor::create(kPanelBody, size.width, size.height, kPanelBorder, 1);
    box->setAnchorPoint(anchor);
    box->setPosition(at);
    parent->addChild(box);
    return box;
}

float captionLine(engine::Node* parent, std::string_view caption, std::string_view value,
                  engine::Vec2 topLeft, engine::Color3B valueColor) {
    engine::Label* head =
        place::label(parent, caption, kTextSize, {.position = topLeft, .anchor = {0, 1}, .z = 1});
    engine::Size size = head->contentSize();
    GameLabelTTF* text =
        richText(parent, value, kTextSize, {topLeft.x + size.width + 4, topLeft.y}, {0, 1}, 0, 1);
    text->setColor(valueColor);
    // The taller of the two parts decides the bottom, so a value with line breaks still pushes the
    // next line clear.
    return topLeft.y - std::max(size.height, text->contentSize().height);
}

bool checkEachGold(GameLayer* asking, std::initializer_list<int> prices) {
    for (int price : prices) {
        // Prices of 0 or less are skipped: {0, 20, 30} checks 20, then 30.
        if (price > 0 && !GameLayerManager::checkGold(asking, price)) return false;
    }
    return true;
}

}  // namespace workshop
