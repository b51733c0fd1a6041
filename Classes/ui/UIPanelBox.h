// The standard framed box that windows are built on: a nine-slice picture stretched to the
// panel, which sits at its bottom-left corner. The box takes no touches itself.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/widgets/Scale9Sprite.h"

class UIPanelBox : public engine::Layer {
public:
    static constexpr int kBackgroundTag = 9999;
    static constexpr std::string_view kDefaultImage = "ui/UI_19.png";

    static UIPanelBox* create(engine::Size size, std::string_view image = kDefaultImage) {
        return engine::create<UIPanelBox>(size, image);
    }
    static UIPanelBox* create(float width, float height, std::string_view image = kDefaultImage) {
        return create(engine::Size{width, height}, image);
    }

    using engine::Layer::init;
    virtual bool init(engine::Size size, std::string_view image);

    // The background stretches with the panel and stays centred on it.
    void setContentSize(engine::Size size) override;
    engine::Scale9Sprite* getBackground() const;

    // (0, 0, width, height).
    engine::Rect rect() const;
    // Whether the touch, in the panel's own space, lies in `rect()`.
    bool containsTouchLocation(const engine::Touch* touch) const;
    // The touch in world space.
    engine::Vec2 locationFromTouch(const engine::Touch* touch) const;
};
