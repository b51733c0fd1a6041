// The fields every kind of item shares, and the rich-text tooltip and comparison built from them.
#pragma once

#include <string>
#include <vector>

#include "common/records/GameItem.h"
#include "common/records/ItemAttributes.h"
#include "common/records/StoneDto.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

// The name of an equipment type's main attribute ("普攻" for 1 ... "法防" for 7); empty otherwise.
const char* mainAttributeName(int itemType);

// The highest forge level an item can have: ten levels make a star, and no real item comes near
// a hundred stars. Higher numbers from the server are shown as this.
constexpr int kHighestForgeLevel = 999;

class ItemBaseDto : public GameItem {
public:
    // The tooltip, built on first use and kept until the record is read again.
    const std::string& getShowInfo();
    // The main attribute: a prefix by item type ("普攻+" ...) and the value.
    virtual std::string getAttributeString() const;
    // One line per magic attribute, in list order.
    std::string getMagicAttributeString() const;
    // The item type's name; empty for an unknown type.
    std::string getTypeString() const;
    // This item against `worn` (the item worn now) with arrows for better and worse; the cached
    // tooltip is left as it is. With no worn item it is the tooltip.
    std::string compare(ItemBaseDto* worn);

    int m_templateId = 0;
    int m_forgeLevel = 0;  // tens are stars, units the level within the star
    std::string m_name;
    int m_quality = 0;
    int m_price = 0;       // copper or yuanbao by context
    int m_levelLimit = 0;  // general level needed; shown when above 1
    std::string m_description;
    std::string m_icon;  // picture "item/%s.png"
    int m_attributeValue = 0;
    int m_hpBonus = 0;
    int m_itemType = 0;
    std::string m_obtainWay;
    int m_power = 0;
    std::vector<EquipHoleDto> m_holes;
    std::vector<AdditionAttributeDto> m_additions;
    // The countdown label a screen shows for this record; not owned, cleared when read.
    engine::WeakRef<engine::Node> m_timeLabel;
    std::vector<MagicAttributeDto> m_magicAttributes;

protected:
    // Whether the tooltip ends with the price (equipment never shows one).
    virtual bool showsPrice() const { return true; }
};
