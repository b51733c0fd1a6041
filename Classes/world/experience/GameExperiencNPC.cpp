/*
 * Makes a tappable army picture with a name plate above it and lets further armies be merged into
 * the same item. The item's own army stays in its fields and the merged ones go to m_groupArmies,
 * so a full list needs own() as well. The beaten count starts with the own army in init and grows
 * in addGroupItem, which rewrites the plate each time.
 */
#include "world/experience/GameExperiencNPC.h"

#include <fmt/format.h>

#include "base/GameTTFLabelNameSprite.h"
#include "engine/render/Sprite.h"

namespace {
constexpr float kPressedScale = 0.9f;
constexpr float kPlateScale = 0.66f;
constexpr float kPlateGap = 5;
}  // namespace

std::string withoutLastCharacter(std::string_view name) {
    // Step back over continuation bytes, so a name ending in any character stays valid text.
    std::size_t end = name.size();
    if (end == 0) return {};
    // Drops the last byte, then the loop goes on to the first byte of that character. "山贼2" loses
    // one byte and "山贼" loses three, leaving "山".
    --end;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return std::string(name.substr(0, end));
}

bool GameExperiencNPC::init(int id, std::string_view name, bool passed, int index, bool open, int type,
                            int variant, float scale) {
    std::string picture = fmt::format("experience/npc/dt_fb_{}_{}.png", type, variant);
    engine::Sprite* normal = engine::Sprite::create(picture);
    normal->setScale(scale);
    engine::Sprite* pressed = engine::Sprite::create(picture);
    pressed->setScale(scale * kPressedScale);
    if (!engine::MenuItemSprite::init(normal, pressed, nullptr, nullptr, Callback())) return false;
    engine::Size size = normal->contentSize();
    // Scaling the two sprites does not resize the item itself, so its size is set to the scaled
    // picture. The sprite centres and the plate's height are worked out from it.
    setContentSize({size.width * scale, size.height * scale});
    normal->setPosition(size.width * scale / 2, size.height * scale / 2);
    pressed->setPosition(size.width * scale / 2, size.height * scale / 2);
    normal->setAnchorPoint({0.5f, 0.5f});
    pressed->setAnchorPoint({0.5f, 0.5f});
    m_armyId = id;
    m_name = name;
    m_passed = passed;
    m_open = open;
    m_index = index;
    m_type = type;
    m_variant = variant;
    m_passedCount = passed ? 1 : 0;
    auto* plate = GameTTFLabelNameSprite::create(name, "Helvetica", 19.8f);
    plate->setScale(kPlateScale);
    plate->setAnchorPoint({0.5f, 0});
    plate->setColor(getColorByNPCType(type));
    plate->setPosition(contentSize().width / 2, contentSize().height + kPlateGap);
    addChild(plate, 5);
    m_namePlate = plate;
    return true;
}

GameExperiencNPC::~GameExperiencNPC() = default;

StructExperiencNPC GameExperiencNPC::own() const {
    return {m_armyId, m_name, m_passed, m_open, m_index, m_type};
}

void GameExperiencNPC::addGroupItem(const StructExperiencNPC& army) {
    m_isGroup = true;
    m_groupArmies.push_back(army);
    if (army.passed) ++m_passedCount;
    // The item's own army is not in m_groupArmies, hence the extra one. A beaten "山贼1" joined by
    // an unbeaten army reads "山贼(1/2)".
    int size = static_cast<int>(m_groupArmies.size()) + 1;
    if (m_namePlate)
        m_namePlate->setString(fmt::format("{}({}/{})", withoutLastCharacter(m_name), m_passedCount, size));
}
