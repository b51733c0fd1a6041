// The reply lock's cover: a window-sized layer that takes every touch before anything else while
// a reply is awaited, and turns a spinner once it is made visible.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

class LockLayer : public engine::Layer {
public:
    static constexpr int kTag = 888;
    static constexpr int kZOrder = 100;
    static constexpr const char* kSpinnerPicture = "ui/loading/loading.png";

    bool init() override;
    ENGINE_CREATE_FUNC(LockLayer)

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    engine::Sprite* spinner() const { return m_spinner; }

private:
    engine::Sprite* m_spinner = nullptr;
};
