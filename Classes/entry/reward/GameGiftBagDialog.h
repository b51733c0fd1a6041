// The discounted gift bag's dialog: each good of the bag with its name, level limit, attribute
// and HP bonus, the offer's description and the buy button.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/GameDialogBase.h"
#include "common/records/ItemDtos.h"

class UIButtonObject;

class GameGiftBagDialog : public GameDialogBase {
public:
    static constexpr int kBuyTag = 100;
    static constexpr float kWidth = 694;
    static constexpr float kHeight = 518;

    using Selector = std::function<void(engine::Ref*)>;

    // The buy button calls `selector` of `target` (while it lives) with the button. The price is
    // the buyer's to check; it is not shown.
    static GameGiftBagDialog* create(const std::vector<GoodsDto>& goods, int price,
                                     std::string_view description, engine::Ref* target, Selector selector);
    template <class T>
    static GameGiftBagDialog* create(const std::vector<GoodsDto>& goods, int price,
                                     std::string_view description, T* target,
                                     void (T::*selector)(engine::Ref*)) {
        return create(goods, price, description, target,
                      target && selector
                          ? Selector([target, selector](engine::Ref* s) { (target->*selector)(s); })
                          : Selector());
    }
    bool initDialog(const std::vector<GoodsDto>& goods, int price, std::string_view description,
                    engine::Ref* target, Selector selector);
    bool isFull() override { return false; }

    UIButtonObject* buyButton() const { return m_buy; }
    engine::Node* goodsArea() const { return m_upper; }

private:
    void drawGood(const GoodsDto& good, engine::Vec2 at);
    void onBuy(engine::Ref* sender, uint32_t controlEvent);

    engine::WeakRef<engine::Ref> m_target;
    bool m_hasTarget = false;
    Selector m_selector;
    engine::Node* m_upper = nullptr;  // child
    UIButtonObject* m_buy = nullptr;  // in the lower area
};
