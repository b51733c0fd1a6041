// One area building on the world map: the kind's picture, orange while pressed and grey while the
// area is closed. A tint (yellow: the area can be entered) colours only the resting picture.
#pragma once

#include "engine/widgets/MenuItem.h"

class GameWorldAreaMenuItem : public engine::MenuItemSprite {
public:
    static constexpr engine::Color3B kPressedTint{255, 127, 0};

    static GameWorldAreaMenuItem* create(int areaId, int kind, engine::Ref* target, Callback callback) {
        return engine::create<GameWorldAreaMenuItem>(areaId, kind, target, std::move(callback));
    }
    template <class T>
    static GameWorldAreaMenuItem* create(int areaId, int kind, T* target,
                                         void (T::*selector)(engine::MenuItem*)) {
        return create(areaId, kind, target, bind(target, selector));
    }

    using engine::MenuItemSprite::init;
    bool init(int areaId, int kind, engine::Ref* target, Callback callback);

    void setColor(engine::Color3B color) override;

    int m_areaId = 0;
    int m_areaKind = 0;
};
