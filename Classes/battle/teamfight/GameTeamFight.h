// The replay of a team battle.
#pragma once

#include <cstddef>
#include <functional>

#include "base/InputMessage.h"
#include "common/GameLayer.h"

class GameTeamFight : public GameLayer {
public:
    static GameTeamFight* create();
    void onFightInitMsg(InputMessage* message, bool isReport);

    // The end-of-battle callback, told the result byte (1 won) when a team battle layer is
    // destroyed; a null target removes it.
    template <class T>
    static void setCallBack(T* target, void (T::*member)(char)) {
        if (!target || !member) {
            setCallBack(nullptr);
            return;
        }
        setCallBackFunction(target, [weak = engine::WeakRef<T>(target), member](char result) {
            if (engine::RefPtr<T> alive = weak.lock()) (alive.get()->*member)(result);
        });
    }
    static void setCallBack(std::nullptr_t) { setCallBackFunction(nullptr, {}); }
    static bool hasCallBack();
    static void setCallBackFunction(engine::Ref* target, std::function<void(char)> callback);
};
