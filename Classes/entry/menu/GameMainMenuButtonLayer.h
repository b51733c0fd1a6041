// A pop-up strip of feature entries beside a main button: a framed band that grows from a
// point while its entries slide out to their places, and shrinks back into it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/Menu.h"

class GameMenuItemImage;

class GameMainMenuButtonLayer : public engine::Layer {
public:
    static constexpr float kItemPitch = 96;
    static constexpr float kFirstItemX = 32;
    static constexpr float kHeight = 64;
    static constexpr float kMenuY = 52;
    static constexpr float kItemY = 2;
    static constexpr float kClosedScale = 0.1f;
    static constexpr int kFrameTag = 0;

    // Null without items.
    static GameMainMenuButtonLayer* create(const std::vector<engine::MenuItem*>& items);
    bool init(const std::vector<engine::MenuItem*>& items);
    using engine::Layer::init;

    // The band shows and grows to full size; then each entry shows and slides to its place.
    void showAction(float stripDelay, float stripScaleTime, float itemDelay, float itemMoveTime);
    // The entries slide into `point` (world) and hide; then the band shrinks and hides.
    void hideAction(engine::Vec2 point, float itemDelay, float itemMoveTime, float stripDelay,
                    float stripScaleTime);
    // Shown at once in the closed state: shrunk and hidden, the entries gathered and hidden.
    void closeAtOnce();

    void pushMenuItem(engine::MenuItem* item, int z);
    void hideMenuItem(std::string_view caption);

    bool isShown() const { return m_isShow; }
    engine::Menu* menu() const { return m_menu; }
    std::vector<engine::MenuItem*> items() const;
    // The entry with this caption, or null.
    GameMenuItemImage* itemWithCaption(std::string_view caption) const;
    // Where entry `index` rests while the strip is open, in the menu's space.
    engine::Vec2 itemRestPosition(int index, const engine::MenuItem* item) const;

private:
    void layoutFrame();

    engine::Menu* m_menu = nullptr;  // child
    bool m_isShow = true;
};
