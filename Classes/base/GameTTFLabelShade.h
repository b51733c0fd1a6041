// A title label with a dark drop shadow (dialog titles); the shadow follows every new text.
#pragma once

#include <string_view>

#include "engine/text/Label.h"

class GameTTFLabelShade : public engine::Label {
public:
    static constexpr engine::Color3B kShadowColor{28, 28, 28};
    // Where the shadow sits, in the label's own space.
    static constexpr engine::Vec2 kShadowOffset{2, -2};

    bool init(std::string_view text, std::string_view font, float fontSize);
    ENGINE_CREATE_FUNC(GameTTFLabelShade)

    // Sets the text of the label and of its shadow. Call it on this class: through a plain label
    // pointer the shadow would keep the old text.
    void setString(std::string_view text) override;
    engine::Label* shadow() const { return m_shadow; }

private:
    engine::Label* m_shadow = nullptr;  // a child
};
