/*
 * Builds the pieces of a paged map screen with free functions that keep no state of their own. The
 * map comes first, since plates, markers and the menu become its children and so move with it.
 * Tags tie building to clearing: clearPage finds what the add functions attached by the tag it was
 * given, so callers need not keep the returned pointers for that.
 */
#include "world/common/AreaMap.h"

#include "base/GameTTFLabelNameSprite.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Director.h"

namespace areamap {
namespace {
constexpr float kMarkerScale = 0.5f;
constexpr float kJumpSeconds = 2;
constexpr int kJumps = 4;
}  // namespace

std::optional<Slot> slotAt(std::span<const Slot> table, int number) {
    // The lower bound is tested first, so the cast to an unsigned size never sees a negative
    // number. With 8 rows, 1 to 8 pass while 0 and 9 give nothing; an empty table refuses every
    // number.
    if (number < 1 || static_cast<std::size_t>(number) > table.size()) return std::nullopt;
    return table[static_cast<std::size_t>(number - 1)];
}

std::optional<engine::Vec2> pointAt(std::span<const engine::Vec2> table, int number) {
    if (number < 1 || static_cast<std::size_t>(number) > table.size()) return std::nullopt;
    return table[static_cast<std::size_t>(number - 1)];
}

GameBackgroundMap* addMap(engine::Node* parent, std::string_view sheet, std::string_view left,
                          std::string_view right) {
    GameBackgroundMap* map = GameBackgroundMap::create(sheet, left, right);
    engine::Size win = engine::Director::instance().winSize();
    engine::Size size = map->contentSize();
    // Half the leftover space on each axis: a window 960 wide and a map 1400 wide give x = -220,
    // an equal overhang left and right. The result goes through convertToPoint before it is used.
    map->setPosition(map->convertToPoint({(win.width - size.width) / 2, (win.height - size.height) / 2}));
    parent->addChild(map, 0, kMapTag);
    return map;
}

void clearPage(engine::Node* map) {
    // Works by the default tags only: a marker or menu added under a tag of the caller's own stays
    // on the map.
    map->removeAllChildrenByTag(kPlateTag);
    map->removeAllChildrenByTag(kMarkerTag);
    map->removeAllChildrenByTag(kMenuTag);
}

engine::Label* addPlate(engine::Node* map, engine::Vec2 point, std::string_view name, engine::Color3B color,
                        std::string_view font) {
    GameTTFLabelNameSprite* plate = GameTTFLabelNameSprite::create(name, font, kPlateSize);
    plate->setColor(color);
    plate->setPosition(point);
    map->addChild(plate, 2, kPlateTag);
    return plate;
}

engine::Sprite* addMarker(engine::Node* map, engine::Vec2 point, float jumpHeight, int z, int tag) {
    engine::Sprite* marker = engine::Sprite::create(kMarker);
    marker->setScale(kMarkerScale);
    marker->setPosition(point);
    // The jump has no offset, so the marker lands where it started and the endless repeat does not
    // drift. Four jumps in 2 seconds make half a second each.
    marker->runAction(
        engine::RepeatForever::create(engine::JumpBy::create(kJumpSeconds, {0, 0}, jumpHeight, kJumps)));
    map->addChild(marker, z, tag);
    return marker;
}

GameTouchMenu* addSlotMenu(engine::Node* map, const std::vector<engine::MenuItem*>& items, int tag, int z) {
    GameTouchMenu* menu = GameTouchMenu::create(items);
    menu->setRegisterWithTouchDispatcher(0);
    engine::Size size = map->contentSize();
    menu->setContentSize(size);
    // With the map's size and its middle on the map's middle, the menu's origin falls on the map's
    // origin, so an item placed at a slot's map coordinates sits on that slot.
    menu->setIgnoreAnchorPointForPosition(false);
    menu->setAnchorPoint({0.5f, 0.5f});
    menu->setPosition(size.width / 2, size.height / 2);
    map->addChild(menu, z, tag);
    return menu;
}

}  // namespace areamap
