// The trial tower's climb: the current floor and its guardian, both formations with their
// generals, the tower bar with its reward bags, the entries left and the failures an entry still
// allows. Each floor's battle is computed by the server and replayed over this screen, which asks
// for the next floor when the replay closes.
#pragma once

#include <vector>

#include "base/MessageHandlers.h"
#include "battle/tower/TowerMessages.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialogBase.h"
#include "common/GameLayer.h"
#include "common/RequestBook.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GameLabelTTF;
class GameTTFLabelTextSprite;

class GameClimbTowerLayer : public GameDialogBase, public GameTempLayer {
public:
    static constexpr int kContentTag = 9999;
    static constexpr int kTopBarTag = 100;
    static constexpr int kTowerPanelTag = 300;
    static constexpr int kColumnTag = 123;
    static constexpr int kBarTag = 111;
    static constexpr int kMineBoxTag = 1001;
    static constexpr int kGuardianBoxTag = 1002;
    static constexpr int kMarkerTag = 1003;
    static constexpr int kFigureTagBase = 1000;

    // `group` 1 to 5: the floor group to start from.
    static GameClimbTowerLayer* create(int group);
    using GameDialogBase::init;
    bool init(int group);

    // ---- Requests and buttons ----
    void requestOpenTowerLayer();
    void requestRecord();
    void requestStrategy();
    void requestBuyTimes();
    void requestGoFighting();
    void requestEndClimb();
    void comingTower(engine::Ref* sender, uint32_t event);
    void challengeRewordBtnCallBack(engine::Ref* sender, uint32_t event);
    void climbStrategyBtnCallBack(engine::Ref* sender, uint32_t event);
    void detailBtnCallBack(engine::Ref* sender, uint32_t event);
    void endClimbBtnCallBack(engine::Ref* sender, uint32_t event);
    void addNum(engine::Ref* sender, uint32_t event);
    void onCloseInfoLayer(engine::Ref* sender, uint32_t event);

    // ---- Replies ----
    void responeOpenTowerLayer(InputMessage* message);
    void responeRecord(InputMessage* message);
    void responeStrategy(InputMessage* message);
    void responeBuyTimes(InputMessage* message);
    void responeGoFighting(InputMessage* message) {}
    void responeEndClimb(InputMessage* message);

    bool onTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    // ---- For tests ----
    int group() const { return m_group; }
    int floor() const { return m_floor; }
    engine::Node* content() const;
    engine::Node* column() const;
    engine::Node* formationBox(bool mine) const;
    engine::Node* chanceRow() const { return m_chanceRow; }
    engine::Node* marker() const { return m_marker; }
    GameTTFLabelTextSprite* entriesBox() const { return m_entriesBox; }
    GameDetailsInfoLayer* tip() const { return m_tip.get(); }
    float barBottom() const { return m_barBottom; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    void buildTopBar(engine::Node* content, engine::Size size);
    void buildTowerPanel(engine::Node* content, engine::Size size);
    void buildButtons(engine::Node* content, engine::Size size);
    void drawChances(int chances, int used);
    void drawFormation(const MatrixInfo& matrix, bool mine);
    void closeTip();

    MessageHandlers m_handlers{this};
    // What this climb asked: a closed climb's late record or strategy opens no pop-up over the
    // next climb, and its late end does not close it.
    RequestBook<int> m_recordAsks{msg::kClimbRecord}, m_strategyAsks{msg::kClimbStrategy},
        m_endAsks{msg::kClimbEnd};
    int m_group = -1;
    int m_floor = 0;
    int m_entryPrice = 0;
    MatrixInfo m_mine;
    MatrixInfo m_guardian;
    std::vector<StoreItemDto> m_rewards;
    engine::WeakRef<GameDetailsInfoLayer> m_tip;

    GameLabelTTF* m_floorLine = nullptr;
    engine::Node* m_chanceRow = nullptr;
    GameTTFLabelTextSprite* m_entriesBox = nullptr;
    engine::Label* m_recordHolder = nullptr;
    engine::Node* m_marker = nullptr;
    float m_barBottom = 0;
};
