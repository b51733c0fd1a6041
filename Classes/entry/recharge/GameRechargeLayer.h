// The recharge window: the yuanbao offers on the left, each bought through the publisher's
// payment; on the right the player's VIP level, total bought, the VIP rules and the gift-code
// entry. The order's pushes are handled by the platform facade, open window or not; an open
// window is redrawn by them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/RequestBook.h"
#include "entry/recharge/PurchaseGoodsDto.h"

class UIButtonObject;

class GameRechargeLayer : public GameDialogBase {
public:
    static constexpr int kLeftContentTag = 6786;
    static constexpr int kRightContentTag = 6788;
    // The goods request carries this fixed text.
    static constexpr const char* kGoodsAsk = "WenloMarl";
    // The settings key under which the login keeps the VIP rules.
    static constexpr const char* kVipRulesKey = "VipinfoTest";
    static constexpr int kGiftCodeMaxLength = 60;

    // Asks for the goods list, unlocked, for no window in particular: the open window redraws
    // from its answer (the login asks again after a resume so that an open window is up to date).
    static void askGoods();
    static constexpr int kGoodsPerRow = 3;
    static constexpr float kGoodsColumnStep = 160;
    static constexpr float kGoodsRowStep = 260;

    // Builds the window, centred; the caller pushes it.
    static GameRechargeLayer* create();
    // The window made last, while it lives; else null.
    static GameRechargeLayer* SharedInstance();
    bool init() override;
    ~GameRechargeLayer() override;

    virtual void close();
    // Redraws both panels from the last goods answer and the player's record.
    void refresh();

    void onBuyClick(engine::Ref* sender, uint32_t controlEvent);
    void onPodiumCallback(engine::Ref* sender, uint32_t controlEvent);
    // The gift-code box's answer: no text when it was closed.
    void callfuncGameDialogConfirm(engine::Node* dialog, std::optional<std::string> text);
    void onPurchaseGoodsMsg(InputMessage* message);
    void onVantorCallback(engine::Ref*) {}

    const std::vector<PurchaseGoodsDto>& goods() const { return m_goods; }
    bool showsGiftCode() const { return m_showGiftCode; }
    bool firstPackPending() const { return m_firstPackPending; }
    engine::Node* leftContent() const { return m_leftContent; }
    engine::Node* rightContent() const { return m_rightContent; }
    UIButtonObject* giftCodeButton() const { return m_giftCodeButton; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    // This window's own ask for the goods.
    void askOwnGoods();
    void onGoods(InputMessage* message);
    void drawLeft(engine::Node* content);
    void drawGoods(engine::Node* content, int index, const PurchaseGoodsDto& goods);
    void drawRight(engine::Node* content);

    std::vector<PurchaseGoodsDto> m_goods;
    bool m_showGiftCode = true;
    bool m_firstPackPending = true;
    engine::Node* m_leftContent = nullptr;       // in the left panel
    engine::Node* m_rightContent = nullptr;      // in the right panel
    UIButtonObject* m_giftCodeButton = nullptr;  // in the right content, while drawn
    MessageHandlers m_handlers{this};
    // The goods this window asked for: a closed window's late goods, from before whatever the
    // player bought since, never replace the next window's.
    RequestBook<bool> m_goodsAsks{msg::kRechargeGoods};
};
