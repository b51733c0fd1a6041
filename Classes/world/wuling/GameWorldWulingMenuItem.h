// One force on the martial-world map: its emblem, orange while pressed and grey while it cannot
// be challenged. A tint colours only the resting emblem.
#pragma once

#include "engine/widgets/MenuItem.h"

class GameWorldWulingMenuItem : public engine::MenuItemSprite {
public:
    static constexpr engine::Color3B kPressedTint{255, 127, 0};
    static constexpr engine::Color3B kDisabledTint{166, 166, 166};

    static GameWorldWulingMenuItem* create(int forceId, engine::Ref* target, Callback callback) {
        return engine::create<GameWorldWulingMenuItem>(forceId, target, std::move(callback));
    }
    template <class T>
    static GameWorldWulingMenuItem* create(int forceId, T* target, void (T::*selector)(engine::Ref*)) {
        return create(forceId, target, bind(target, selector));
    }
    using engine::MenuItemSprite::init;
    bool init(int forceId, engine::Ref* target, Callback callback);
    ~GameWorldWulingMenuItem() override;

    void setColor(engine::Color3B color) override;

    int m_forceId = 0;
};
