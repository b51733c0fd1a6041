// What the paged maps of the world share (cities of an area, mines, tea-house tables): the
// two-picture map centred on the window, a table of numbered slots with their touch areas, the
// name plates and their menu on the map, and the jumping marker over the player's own place.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/GameBackgroundMap.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "ui/GameTouchMenu.h"

namespace areamap {

constexpr int kMapTag = 128;
constexpr int kMarkerTag = 129;
constexpr int kPlateTag = 131;
constexpr int kMenuTag = 132;
constexpr const char* kMarker = "area/dt_yqs_dqxz.png";
constexpr float kPlateSize = 19.8f;

// A slot's centre on the map and the size of its touch area.
struct Slot {
    float x = 0, y = 0, w = 0, h = 0;
};

// Slot `number` (counted from 1) of a table, or nothing when the table has no such row.
std::optional<Slot> slotAt(std::span<const Slot> table, int number);
std::optional<engine::Vec2> pointAt(std::span<const engine::Vec2> table, int number);

// The map of a sheet's two halves, added to `parent` at z 0 with the map tag, its centre on the
// window's centre (as far as the map may go).
GameBackgroundMap* addMap(engine::Node* parent, std::string_view sheet, std::string_view left,
                          std::string_view right);
// Takes every name plate, marker and slot menu off the map.
void clearPage(engine::Node* map);
// A name plate at a point of the map, tinted.
engine::Label* addPlate(engine::Node* map, engine::Vec2 point, std::string_view name, engine::Color3B color,
                        std::string_view font = "Helvetica");
// The marker over the player's own place, jumping for ever.
engine::Sprite* addMarker(engine::Node* map, engine::Vec2 point, float jumpHeight, int z = 2,
                          int tag = kMarkerTag);
// The menu of the slot items, as large as the map and centred on it.
GameTouchMenu* addSlotMenu(engine::Node* map, const std::vector<engine::MenuItem*>& items, int tag = kMenuTag,
                           int z = 1);

}  // namespace areamap
