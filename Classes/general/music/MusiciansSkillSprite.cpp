/*
 * Builds a sprite from the skill's image; the skill is copied only after the image has loaded, and
 * a failed load fails init.
 */
#include "general/music/MusiciansSkillSprite.h"

MusiciansSkillSprite* MusiciansSkillSprite::create(const MusiciansSkillDto& skill) {
    return engine::create<MusiciansSkillSprite>(skill);
}

bool MusiciansSkillSprite::init(const MusiciansSkillDto& skill) {
    if (!engine::Sprite::init("music/" + skill.image + ".png")) return false;
    m_skill = skill;
    return true;
}
