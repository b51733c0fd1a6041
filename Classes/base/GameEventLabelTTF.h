// One piece of a rich-text link: a text label that carries the link's event and underlines
// itself in its own colour.
#pragma once

#include <string_view>

#include "base/TextEvent.h"
#include "engine/text/Label.h"

class GameEventLabelTTF : public engine::Label {
public:
    static GameEventLabelTTF* create(std::string_view text, std::string_view fontName, float fontSize);
    bool init(std::string_view text, std::string_view fontName, float fontSize);

    virtual const TextEvent& getEvent() const { return m_event; }
    virtual void setEvent(const TextEvent& event) { m_event = event; }

    void draw(engine::Renderer& renderer, const engine::Affine& transform) override;

private:
    TextEvent m_event;
};
