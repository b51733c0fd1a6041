// One army on an experience map: its picture by type and variant, and a name plate in the type's
// colour. Several armies on one place make a group item whose plate counts the beaten ones.
#pragma once

#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "world/experience/ExperienceMessages.h"

class GameExperiencNPC : public engine::MenuItemSprite {
public:
    static GameExperiencNPC* create(int id, std::string_view name, bool passed, int index, bool open,
                                    int type, int variant, float scale) {
        return engine::create<GameExperiencNPC>(id, name, passed, index, open, type, variant, scale);
    }
    using engine::MenuItemSprite::init;
    virtual bool init(int id, std::string_view name, bool passed, int index, bool open, int type, int variant,
                      float scale);
    ~GameExperiencNPC() override;

    // Makes this item a group and counts `army` in it.
    void addGroupItem(const StructExperiencNPC& army);
    StructExperiencNPC own() const;

    bool m_isGroup = false;
    int m_armyId = 0;
    std::string m_name;
    bool m_passed = false;
    bool m_open = false;
    int m_index = 0;
    int m_type = 0;
    int m_variant = 0;
    std::vector<StructExperiencNPC> m_groupArmies;
    int m_passedCount = 0;
    engine::Label* m_namePlate = nullptr;  // a child
    bool m_hasFlag = false;
};

// A name without its last character, for group plates and the chooser's title.
std::string withoutLastCharacter(std::string_view name);
