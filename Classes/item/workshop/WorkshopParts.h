// Pieces the workshop's cards and dialogs draw alike: the item's "+level name" title, the combat
// power badge, numbers in the digit picture, the success rate with its trend arrow, rich text,
// framed panels, and the one-by-one yuanbao check before a paid step.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/GameLabelTTF.h"
#include "common/GameLayer.h"
#include "common/records/ItemBaseDto.h"
#include "common/records/ItemDtos.h"
#include "engine/text/Label.h"
#include "ui/UIPanelColor.h"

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

}  // namespace workshop
