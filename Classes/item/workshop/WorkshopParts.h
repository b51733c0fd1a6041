// Pieces the workshop's cards and dialogs draw alike: the item's "+level name" title, the combat
// power badge, numbers in the digit picture, the success rate with its trend arrow, rich text,
// framed panels, and the one-by-one yuanbao check before a paid step.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/printf.h>

#include "base/GameLabelTTF.h"
#include "common/GameLayer.h"
#include "common/Place.h"
#include "common/records/ItemBaseDto.h"
#include "common/records/ItemDtos.h"
#include "engine/text/Label.h"
#include "ui/UIPanelColor.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"

namespace workshop {

constexpr float kTextSize = 19.8f;
constexpr float kNameSize = 23.8f;
constexpr float kArrowSize = 31.8f;
constexpr const char* kBadge = "1_32.png";
constexpr const char* kPercent = "%.png";
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};

// The main value without the temper bonus; figures from the server may be anything, so the
// difference is taken wide.
inline long long baseValue(const EquipDto& equip) {
    return static_cast<long long>(equip.m_attributeValue) - equip.temperBonus();
}
// a - b without overflow, for "missing" counts of hostile figures.
inline long long wideDifference(int a, int b) {
    return static_cast<long long>(a) - b;
}

// "+3 玄铁剑": forge level and name.
std::string levelAndName(const ItemBaseDto& item);
// "item/<icon>.png".
std::string itemPicture(std::string_view icon);

// A number drawn from the digit picture.
engine::LabelAtlas* number(engine::Node* parent, int value, engine::Vec2 at, engine::Vec2 anchor, int z = 0);
// The power badge with its top-left corner at `topLeft` and the number just right of it, centred
// on the badge; returns the badge's bottom.
float powerBadge(engine::Node* parent, engine::Vec2 topLeft, int power, int z = 1);

// The rate: the "%" picture placed by `at` and `anchor`, the digits just left of it, and the
// trend arrow ("↑" green when raised, "↓" red) at the picture's x and vertical centre. Returns the
// digits, which the dialogs change with the sure-success box.
engine::LabelAtlas* rateRow(engine::Node* parent, engine::Vec2 at, engine::Vec2 anchor, int rate, int trend);

// A rich-text label placed by its anchor; a width of 0 does not wrap.
GameLabelTTF* richText(engine::Node* parent, std::string_view text, float size, engine::Vec2 at,
                       engine::Vec2 anchor, float width = 0, int z = 0, int tag = engine::Node::kInvalidTag);

// A plain framed panel of the dialogs.
UIPanelColor* panel(engine::Node* parent, engine::Size size, engine::Vec2 at, engine::Vec2 anchor);

// A caption with its value just right of it, both with anchor (0, 1) at `topLeft` on; returns the
// line's bottom.
float captionLine(engine::Node* parent, std::string_view caption, std::string_view value,
                  engine::Vec2 topLeft, engine::Color3B valueColor = engine::colors::kWhite);

// Each price goes through the purse check on its own, in order; false at the first one short
// (its offer is then up).
bool checkEachGold(GameLayer* asking, std::initializer_list<int> prices);

// The modes of a dialog stacked evenly in `box`, each a round box with the mode's name, and its
// price in yuanbao under the name when it has one; the one at `chosen` is on. Returns each row's
// middle, for what a dialog adds beside a mode.
template <class T, class Mode>
std::vector<float> modeRadios(UIPanelColor* box, const std::vector<Mode>& modes, int chosen, T* target,
                              void (T::*onPick)(engine::Ref*, uint32_t), engine::Color3B priceColor) {
    std::vector<float> rows;
    UIRadioGroup* group = UIRadioGroup::create();
    float ph = box->contentSize().height;
    float r = ph / static_cast<float>(modes.size()) * 0.5f;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        float y = ph - r - static_cast<float>(i) * 2 * r;
        UIRadio* radio = UIRadio::create("", target, onPick, 0, "");
        radio->setGroup(group);
        radio->setOn(static_cast<int>(i) == chosen);
        radio->setAnchorPoint({0, 0.5f});
        radio->setPosition(10, y);
        box->addChild(radio, 0, static_cast<int>(i));
        bool priced = modes[i].price > 0;
        place::label(box, modes[i].name, kTextSize, {.position = {50, y}, .anchor = {0, priced ? 0.f : 0.5f}},
                     kOrange);
        if (priced) {
            place::label(box, fmt::sprintf("%d元宝", modes[i].price), kTextSize,
                         {.position = {50, y}, .anchor = {0, 1}}, priceColor);
        }
        rows.push_back(y);
    }
    return rows;
}

}  // namespace workshop
