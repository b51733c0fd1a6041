// A member function of an engine object as a callback that does nothing once the object died,
// and keeps it alive for the length of the call.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Ref.h"

template <class T, class... Params>
std::function<void(Params...)> bindWeak(T* target, void (T::*method)(Params...)) {
    if (!target || !method) return {};
    engine::WeakRef<T> weak(target);
    return [weak, method](Params... args) {
        if (engine::RefPtr<T> self = weak.lock()) (self.get()->*method)(std::forward<Params>(args)...);
    };
}
