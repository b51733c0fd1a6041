// One card of the workshop grid: an item with its name, two lines of figures, its power badge and
// the action button of the workshop type, or "暂无" when the page has no record for the place.
#pragma once

#include <functional>

#include "common/GameDetailsInfoLayer.h"
#include "common/records/GameItem.h"
#include "engine/scene/Node.h"
#include "item/workshop/WorkshopMessages.h"

class GameUPgradesLayer;

class GameUPgradesItem : public engine::Node {
public:
    static constexpr float kWidth = 320, kHeight = 160;
    using Operation = void (GameUPgradesLayer::*)(GameUPgradesItem* card, GameItem* record,
                                                  ItemShowType type);

    static GameUPgradesItem* create();
    bool init() override;
    ~GameUPgradesItem() override;

    // Shows `record` as a card of `type`; the button calls `callback` of `target`.
    void setData(ItemShowType type, GameItem* record, GameUPgradesLayer* target, Operation callback);
    // The empty card.
    void reInit();
    // Draws the card from its record again (a dialog renewed it).
    void upDate();

    void onBtnClick(engine::Ref* sender, uint32_t event);
    void onShowInfoClick(engine::Ref* sender, uint32_t event);
    void onCloseInfoLayer(engine::Ref* sender, uint32_t event);

    GameItem* record() const { return m_record.get(); }
    ItemShowType type() const { return m_type; }
    GameUPgradesLayer* window() const { return m_target.get(); }

private:
    void drawFrame();
    void drawGoods(GoodsDto& goods);
    void drawEquip(EquipDto& equip);
    void drawGem(ComposeStoneDto& gem);
    void drawAction(const char* caption);
    void drawLines(std::string_view first, std::string_view secondCaption, std::string_view second);

    ItemShowType m_type = kShowBuy;
    engine::RefPtr<GameItem> m_record;
    engine::WeakRef<GameUPgradesLayer> m_target;
    Operation m_callback = nullptr;
    engine::WeakRef<GameDetailsInfoLayer> m_tip;
};
