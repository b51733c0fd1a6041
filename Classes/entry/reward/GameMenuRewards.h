// What the HUD keeps of the online reward and the gift bag, and what it does with them. The HUD
// is torn down and built again whenever a screen covers it, so this lives beside it: the HUD makes
// one when it is made (then asks `postOnlineReward`), hands it the right menu each time it builds
// one and calls `newOnlineRewardControl`, and passes on the clicks of entries 10 and 23. The entry
// always shows the time really left, however long the HUD was away.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/RequestBook.h"
#include "common/TimeLeft.h"
#include "common/records/ItemDtos.h"
#include "engine/widgets/MenuItem.h"
#include "entry/reward/OnlineRewardDto.h"

class GameMenuOnlineReward;
class GameTouchMenu;

class GameMenuRewards : public engine::Ref {
public:
    static constexpr int kOnlineRewardTag = 10;
    static constexpr int kGiftBagTag = 23;
    static constexpr float kMenuSpacing = 20;
    static constexpr float kToastSize = 19.8f;

    // Registers the reward and gift-bag messages for its life.
    static GameMenuRewards* create() { return engine::create<GameMenuRewards>(); }
    bool init();

    // Asks the reward's state (the HUD when made, the cover after a resume).
    static void postOnlineReward();

    // The right menu the HUD has just built (null: none, as for a player in the tutorial), and
    // who hears the entry's clicks. Held weakly.
    void setRightMenu(GameTouchMenu* menu, engine::Ref* target, engine::MenuItem::Callback onClick);
    template <class T>
    void setRightMenu(GameTouchMenu* menu, T* target, void (T::*onClick)(engine::Ref*)) {
        setRightMenu(menu, target,
                     target && onClick
                         ? engine::MenuItem::Callback(
                               [target, onClick](engine::MenuItem* item) { (target->*onClick)(item); })
                         : engine::MenuItem::Callback());
    }
    // The left menu's gift entry, when the HUD makes one; it goes once the bag is bought.
    void setGiftBagEntry(engine::Node* entry) { m_giftEntry = entry; }

    // Shows the entry with the time left, or refreshes it; nothing with no right menu or no
    // reward pending.
    void newOnlineRewardControl();
    // The right menu's entry 10: the reward's dialog.
    void openOnlineRewardDialog();
    // The right menu's entry 23: the gift bag's dialog, when there is a gift.
    void openGiftBagDialog();
    // The reward dialog's claim button.
    void controlOnlineReWardCallback(engine::Ref* sender);
    // The gift-bag dialog's buy button.
    void controlGiftBagBuyCallback(engine::Ref* sender);
    void postGiftBagRequest() {}
    void drawGiftBagControl() {}

    void onMsg(InputMessage* message);

    bool isPending() const { return m_pending; }
    const TimeLeft& timeLeft() const { return m_remaining; }
    const OnlineRewardDto& reward() const { return m_reward; }
    int rewardsLeft() const { return m_rewardsLeft; }
    GameMenuOnlineReward* entry() const;
    bool hasGift() const { return m_hasGift; }
    int giftPrice() const { return m_giftPrice; }
    const std::vector<GoodsDto>& giftGoods() const { return m_giftGoods; }
    const std::string& giftDescription() const { return m_giftDescription; }

private:
    void onState(InputMessage* message);
    void onClaimed(InputMessage* message);
    void onGiftPush(InputMessage* message);
    void onGiftBought();
    void removeEntry();

    bool m_pending = false;
    TimeLeft m_remaining;
    OnlineRewardDto m_reward;
    int m_rewardsLeft = 0;
    bool m_hasGift = false;
    int m_giftPrice = 0;
    std::vector<GoodsDto> m_giftGoods;
    std::string m_giftDescription;

    engine::WeakRef<GameTouchMenu> m_rightMenu;
    engine::WeakRef<engine::Ref> m_clickTarget;
    engine::MenuItem::Callback m_onClick;
    engine::WeakRef<GameMenuOnlineReward> m_entry;
    engine::WeakRef<engine::Node> m_giftEntry;
    MessageHandlers m_handlers{this};
    // The claim or purchase out, if any: its reward is not claimed, nor its bag bought, again until
    // it is answered or given up.
    RequestBook<bool> m_claims{msg::kOnlineRewardClaim};
    RequestBook<bool> m_giftBuys{msg::kGiftBagBuy};
};
