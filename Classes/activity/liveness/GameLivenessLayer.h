// Liveness: the day's activity tasks with their progress, the liveness bar, the points held, a
// bonus for finishing every task and a small shop of rings bought with points. Each finished
// task is claimed through its dialog. The server decides everything; the window asks for it all
// when it opens and again after every action.
#pragma once

#include <vector>

#include "activity/liveness/LivenessMessages.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBaseLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"

class LivenessBuyLayer;
class RingCell;
class UIButtonObject;
class UIPanelBox;
class UIProgressBar;

class GameLivenessLayer : public GameDialogBaseLayer,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate {
public:
    static GameLivenessLayer* create();
    bool init() override;
    ~GameLivenessLayer() override;

    // The window while it lives, else null.
    static GameLivenessLayer* shareGameLivenessLayer();
    static void requestOpenLiveness();
    // Reads one liveness task in wire order.
    static void readTaskList(TaskDtoList& task, InputMessage* message) { readLivenessTask(task, message); }

    float getFactor() const { return m_factor; }
    void setFactor(float factor) { m_factor = factor; }
    int getMorePointCost() const { return m_morePointCost; }
    void setMorePointCost(int cost) { m_morePointCost = cost; }

    void responeOpenLiveness(InputMessage* message);
    void responeGetAllTaskLiveness(InputMessage* message);
    void responeBuyRing(InputMessage* message);
    void buyRingBtnEvent(bool buy);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    bool onTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    // ---- For tests ----
    const std::vector<TaskDtoList>& tasks() const { return m_tasks; }
    const std::vector<RingCell*>& ringCells() const { return m_ringCells; }
    int selectedGoodsId() const { return m_selectedGoodsId; }
    engine::Sprite* selectMark() const { return m_selectMark.get(); }
    UIButtonObject* claimAllButton() const { return m_claimAllButton; }
    UIProgressBar* liveBar() const { return m_liveBar; }
    engine::TableView* table() const { return m_table; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildContent();
    void showRings();
    void showBonus(bool allCompleted, bool allClaimed);
    void rebuildTable();
    void forgetMark();
    void markRing(RingCell* cell);
    void claimAllPressed(engine::Ref* sender, uint32_t event);

    MessageHandlers m_handlers{this};
    std::vector<TaskDtoList> m_tasks;
    std::vector<GoodsDto> m_rings;
    int m_score = 0;
    float m_factor = 1.0f;
    int m_morePointCost = 0;
    int m_selectedGoodsId = 0;
    // The screen's parts live in m_content, built on entering and dropped on leaving.
    engine::Node* m_content = nullptr;
    UIPanelBox* m_ringPanel = nullptr;
    UIPanelBox* m_taskPanel = nullptr;
    UIProgressBar* m_liveBar = nullptr;
    engine::Label* m_scoreLabel = nullptr;
    UIButtonObject* m_claimAllButton = nullptr;
    engine::TableView* m_table = nullptr;
    std::vector<RingCell*> m_ringCells;
    engine::WeakRef<engine::Sprite> m_selectMark;
    // The purchase question about the selected ring; while it is up, rebuilt rings keep the marker.
    engine::WeakRef<LivenessBuyLayer> m_buyQuestion;
};
