// An invisible touch area of a menu, carrying a number: laid over a picture that draws itself.
#pragma once

#include <cstdint>

#include "engine/widgets/MenuItem.h"

// The size given at creation is its whole geometry, so the caller places it and keeps it in line
// with the picture underneath.
class GameMenuItemRect : public engine::MenuItem {
public:
    bool initWithTarget(int32_t value, float width, float height, engine::Ref* target, Callback callback);
    // Passes the arguments on from engine::create, which create() uses, to initWithTarget().
    bool init(int32_t value, float width, float height, engine::Ref* target, Callback callback) {
        return initWithTarget(value, width, height, target, std::move(callback));
    }
    using engine::MenuItem::init;
    static GameMenuItemRect* create(int32_t value, float width, float height, engine::Ref* target = nullptr,
                                    Callback callback = {}) {
        return engine::create<GameMenuItemRect>(value, width, height, target, std::move(callback));
    }
    template <class T, class Sender>
    static GameMenuItemRect* create(int32_t value, float width, float height, T* target,
                                    void (T::*selector)(Sender*)) {
        return create(value, width, height, target, bind(target, selector));
    }

    int32_t getValue() const { return m_value; }

private:
    // Stays -1 until initWithTarget() succeeds, so an item set up through an inherited init
    // differs from one created with 0.
    int32_t m_value = -1;
};
