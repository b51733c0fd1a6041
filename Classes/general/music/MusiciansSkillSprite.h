// A skill icon of the music window's strip, carrying the skill it shows.
#pragma once

#include "engine/render/Sprite.h"
#include "general/music/MusicMessages.h"

class MusiciansSkillSprite : public engine::Sprite {
public:
    static MusiciansSkillSprite* create(const MusiciansSkillDto& skill);
    using engine::Sprite::init;
    bool init(const MusiciansSkillDto& skill);

    virtual const MusiciansSkillDto& getSkillDto() const { return m_skill; }
    virtual void setSkillDto(const MusiciansSkillDto& skill) { m_skill = skill; }

private:
    MusiciansSkillDto m_skill;
};
