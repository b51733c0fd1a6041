// Radios that switch each other off: after a tap at most one member is on. Each member holds the
// group, so a group lives as long as it has members (or another holder); it does not hold its
// members, and a radio leaves its group when it dies.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

class UIRadio;

class UIRadioGroup : public engine::Ref {
public:
    static UIRadioGroup* create() { return engine::create<UIRadioGroup>(); }
    bool init() { return true; }

    // Takes the radio from its previous group; nothing when it is already a member.
    void addRadio(UIRadio* radio);
    // Nothing for a radio that is not a member.
    void removeRadio(UIRadio* radio);
    // Switches every other member off when `radio` is one.
    void onRadioOn(UIRadio* radio);

    bool contains(const UIRadio* radio) const;
    const std::vector<UIRadio*>& radios() const { return m_radios; }

private:
    std::vector<UIRadio*> m_radios;  // members in the order they joined
};
