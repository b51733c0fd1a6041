// The ring purchase question: the ring's tip and a buy button. Closing it either way tells the
// caller whether to buy.
#pragma once

#include <functional>
#include <string_view>

#include "common/GameDialogBase.h"

class LivenessBuyLayer : public GameDialogBase {
public:
    static constexpr int kBuyTag = 111;
    using Callback = std::function<void(bool buy)>;

    // Builds the dialog and pushes it. The callback runs only while `target` lives.
    static LivenessBuyLayer* create(std::string_view text, engine::Ref* target, Callback callback);
    template <class T>
    static LivenessBuyLayer* create(std::string_view text, T* target, void (T::*callback)(bool)) {
        return create(text, static_cast<engine::Ref*>(target),
                      target && callback
                          ? Callback([target, callback](bool buy) { (target->*callback)(buy); })
                          : Callback());
    }
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

private:
    bool initBuy(std::string_view text, engine::Ref* target, Callback callback);

    engine::WeakRef<engine::Ref> m_target;
    Callback m_callback;
};
