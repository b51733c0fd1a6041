// The feast lottery: three tiers of beggars, each with up to thirty prizes; the player pays gold
// to feast once, ten or fifty times and the server draws the prizes. Won prizes keep their
// colour while the others grey until the result is closed. A notice board lists recent winners.
#pragma once

#include <array>
#include <vector>

#include "base/GameLabelTTF.h"
#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBaseLayer.h"
#include "common/RequestBook.h"
#include "common/records/ItemDtos.h"
#include "engine/render/Sprite.h"

namespace msg {
constexpr int kFeteState = 600001;   // {} -> the tiers' prizes and prices
constexpr int kFete = 600002;        // {int32 tier, int32 amount code} -> won ids, text, gold
constexpr int kFeteNotice = 600003;  // {} -> recent winners
}  // namespace msg

// A prize made from a virtual id (copper, cultivation, ...).
GoodsDto feteVirtualGoods(int id);

class GameFeteLayer : public GameDialogBaseLayer {
public:
    static constexpr int kTiers = 3;
    static constexpr int kCells = 30;
    static constexpr int kCellTagBase = 2000;
    static constexpr int kGreyTag = 100;
    static constexpr int kNoticeTagBase = 111;
    static constexpr int kDetailsTag = 99;
    static constexpr float kPollSeconds = 30;

    static GameFeteLayer* create() { return engine::create<GameFeteLayer>(); }
    bool init() override;
    ~GameFeteLayer() override;

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void onMenuSelect(int tier);
    void requestFete(int amountCode);

    int tier() const { return m_tier; }
    engine::Node* cell(int index) const;
    bool greyed(int index) const;
    const std::vector<GameLabelTTF*>& noticeLines() const { return m_noticeLines; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildPanels();
    void onState(InputMessage* message);
    void onFete(InputMessage* message);
    void onNotice(InputMessage* message);
    void restoreColours();
    void closeDetails();

    int m_tier = 0;
    std::array<std::vector<GoodsDto>, kTiers> m_tierPrizes;
    std::array<std::vector<int>, kTiers> m_tierPrices;
    std::array<int, 3> m_prices{};
    std::vector<GameLabelTTF*> m_noticeLines;  // in the notice panel
    engine::Node* m_prizePanel = nullptr;
    engine::Node* m_noticePanel = nullptr;
    engine::Label* m_goldBox = nullptr;
    std::array<engine::Label*, 3> m_priceLabels{};
    engine::Sprite* m_frame = nullptr;
    // The tier each feast was asked for: its result names no tier, and the player may have
    // switched tabs by the time a late one comes.
    RequestBook<int> m_feasts{msg::kFete};
    MessageHandlers m_handlers{this};
};
