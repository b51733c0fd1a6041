// The camp war's hero ranking ("英雄榜"): the players with the most kills and their rewards, the
// player's own line, and the ranking reward to claim.
#pragma once

#include <vector>

#include "base/MessageHandlers.h"
#include "battle/campwar/CampWarMessages.h"
#include "battle/campwar/CampWarPopup.h"
#include "battle/campwar/RowTable.h"

class UIButtonObject;
class GameLabelTTF;

class HeroRankLayer : public CampWarPopup {
public:
    static constexpr int kTableTag = 200;
    static HeroRankLayer* create();
    bool init() override;

    void requestOpenRankLayer();
    void responeOpenRankLayer(InputMessage* message);
    void requestGetRankReward(engine::Ref* sender, uint32_t event);
    void responeGetRankReward(InputMessage* message);
    void createTableView();

    const std::vector<HeroRankDto>& rows() const { return m_rows; }
    UIButtonObject* claimButton() const { return m_claimBtn; }
    engine::TableView* table() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void fillRow(engine::TableViewCell* cell, unsigned row, engine::Size size);

    MessageHandlers m_handlers{this};
    engine::RefPtr<RowTable> m_source;
    std::vector<HeroRankDto> m_rows;
    UIButtonObject* m_claimBtn = nullptr;
    GameLabelTTF* m_ownLine = nullptr;
    float m_nameLeft = 0;
};
