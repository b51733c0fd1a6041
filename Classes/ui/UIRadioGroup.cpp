#include "ui/UIRadioGroup.h"

#include <algorithm>

#include "ui/UIRadio.h"

bool UIRadioGroup::contains(const UIRadio* radio) const {
    return std::find(m_radios.begin(), m_radios.end(), radio) != m_radios.end();
}

void UIRadioGroup::addRadio(UIRadio* radio) {
    if (!radio || contains(radio)) return;
    // Leaving the previous group may not end this one: hold it for the length of the move.
    engine::RefPtr<UIRadioGroup> self(this);
    if (radio->m_group) radio->m_group->removeRadio(radio);
    m_radios.push_back(radio);
    radio->m_group = this;
}

void UIRadioGroup::removeRadio(UIRadio* radio) {
    auto it = std::find(m_radios.begin(), m_radios.end(), radio);
    if (it == m_radios.end()) return;
    m_radios.erase(it);
    // The radio may hold the last reference to this group; it dies after the method.
    engine::RefPtr<UIRadioGroup> self(this);
    radio->m_group = nullptr;
}

void UIRadioGroup::onRadioOn(UIRadio* radio) {
    if (!contains(radio)) return;
    // A copy: a radio switched off may change the members (a selection picture drops a child).
    std::vector<UIRadio*> members = m_radios;
    for (UIRadio* other : members) {
        if (other != radio && contains(other)) other->setOn(false);
    }
}
