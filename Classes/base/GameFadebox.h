// A toast: a short text on a stretched background that fades in, stays, fades out and removes
// itself after 4 s, or at once when the player touches anywhere. It centres itself on the window
// when made; a screen may add it to any node and move it.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

class GameLabelTTF;

class GameFadebox : public engine::Layer {
public:
    static constexpr const char* kBackgroundFrame = "GUI_003.png";
    static constexpr float kWrapWidth = 300;
    static constexpr float kFadeIn = 1, kStay = 2, kFadeOut = 1;
    static constexpr float kLifetime = kFadeIn + kStay + kFadeOut;
    // Before ordinary buttons, so a touch on a toast does not also press what lies beneath.
    static constexpr int kTouchPriority = -239;

    // The text as yellow rich text in that font and size, wrapped at 300.
    static GameFadebox* create(std::string_view text, std::string_view fontName, float fontSize);
    // A box around a ready label.
    static GameFadebox* create(GameLabelTTF* label);
    virtual bool init(std::string_view text, std::string_view fontName, float fontSize);
    bool init(GameLabelTTF* label);

    GameLabelTTF* label() const { return m_label; }

    void registerWithTouchDispatcher() override;
    // Any touch-down dismisses the box; only one on the drawn box is kept from what lies beneath.
    bool onTouchBegan(engine::Touch* touch) override;

private:
    void layout();
    void fadeAll(engine::Node* node);

    GameLabelTTF* m_label = nullptr;  // child
};
