// A name on a backdrop stretched to 20 points beyond the text on each side.
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

class GameTTFLabelNameSprite : public engine::Label {
public:
    static constexpr float kBackdropMargin = 40;  // both sides together

    bool init(std::string_view text, std::string_view font, float fontSize);
    ENGINE_CREATE_FUNC(GameTTFLabelNameSprite)

    // New text, with the backdrop stretched to it.
    void setString(std::string_view text) override;
    engine::Sprite* backdrop() const { return m_backdrop; }

private:
    bool initWithLabel();
    void fitBackdrop();

    engine::Sprite* m_backdrop = nullptr;  // a child
};
