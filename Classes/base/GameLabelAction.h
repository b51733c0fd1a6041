// A waiting text whose trailing dots grow one by one every half second: text, text。, text。。,
// text。。。, then text again.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/Label.h"

class GameLabelAction : public engine::Node {
public:
    static constexpr float kStepSeconds = 0.5f;
    static constexpr int kMaxDots = 3;

    bool init(std::string_view text, std::string_view font, int fontSize);
    ENGINE_CREATE_FUNC(GameLabelAction)

    virtual const std::string& getString() const { return m_text; }
    virtual void setString(std::string_view text);
    virtual const std::string& getFontName() const { return m_fontName; }
    virtual void setFontName(std::string_view font) { m_fontName = font; }
    virtual float getFontSize() const { return m_fontSize; }
    virtual void setFontSize(float size) { m_fontSize = size; }

    int dotCount() const { return m_dots; }

protected:
    // The labels exist only while the node is on screen.
    void onEnter() override;
    void onExit() override;

private:
    void tick(float dt);
    void clearDots();

    engine::Label* m_label = nullptr;  // a child while on screen
    int m_dots = 0;
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
};
