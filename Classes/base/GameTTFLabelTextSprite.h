// The framed value box of many screens: a short text or number in white on a stretched field.
#pragma once

#include <string_view>

#include "base/GameLabelTTF.h"
#include "engine/widgets/Scale9Sprite.h"

class GameTTFLabelTextSprite : public engine::Scale9Sprite {
public:
    static constexpr int kValueLabelTag = 9999;
    static constexpr float kWideWidth = 189, kNarrowWidth = 130, kHeight = 27;
    // The text's distance from the box's edge when it is aligned to that edge.
    static constexpr float kTextInset = 6;
    enum Align { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

    bool init(std::string_view text, std::string_view font, float fontSize, bool wide);
    bool init(std::string_view text, bool wide);
    // A box of any size, laid out the same way.
    bool init(std::string_view text, engine::Size size);
    ENGINE_CREATE_FUNC(GameTTFLabelTextSprite)

    virtual void setString(std::string_view text);
    // The value label's pieces are resized in place, which would leave later texts at the old
    // size; the box therefore lays its text out anew at the new size, with a new value label.
    virtual void setFontSize(float size);
    // One of `Align`; other values change nothing.
    virtual void setFontAlign(int alignment);
    // Colours the text, not the box.
    void setColor(engine::Color3B color) override;
    // Widens or narrows the box; the text stays where it is.
    void setBackgroundWidth(float width);

    // Replaced by `setFontSize`: look it up again after a size change.
    GameLabelTTF* valueLabel() const { return m_label; }

private:
    bool initWithString(std::string_view text, std::string_view font, float fontSize, engine::Size size);
    // A value label of the text in the font, white, at the box's left.
    GameLabelTTF* makeLabel(std::string_view text, std::string_view font, float fontSize) const;

    // The value label is a child; this only saves looking it up by tag.
    GameLabelTTF* m_label = nullptr;
};
