// The formation screen (布阵): the player's formations as tabs; the chosen one's picture, its
// 3 x 3 grid with the generals standing on it, what its next level needs, and a column of the
// generals not yet placed. Generals are dragged onto the grid, between its slots and off it. A
// formation is put in use, emptied or upgraded; upgrades share the meridians' cool-down queue.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/MessageHandlers.h"
#include "battle/matrix/MatrixMessages.h"
#include "common/CoolDown.h"
#include "common/GameDialogBaseLayer.h"
#include "common/RequestBook.h"
#include "common/records/GeneralDto.h"

class GameRoleSprite;
class UIButtonObject;
class UITimeController;

// Offsets of the nine slots from the grid's centre, slot 1 first: three columns, front to back.
extern const std::array<engine::Vec2, formation::kSlots> matrixGridOffsets;

class GameMatrixLayer : public GameDialogBaseLayer {
public:
    static constexpr int kContentTag = 110;
    static constexpr int kFirstFrameTag = 100;
    static constexpr int kFrames = 7;
    static constexpr int kHeadTag = 9;
    static constexpr int kFigureTagBase = 1000;
    static constexpr int kMarkerTagBase = 3000;
    static constexpr int kUpgradeTag = 789;
    static constexpr int kCountdownTag = 788;
    static constexpr int kColumnZ = 88;
    static constexpr int kTopLevel = 20;
    static constexpr float kFigureRise = 90;
    static constexpr float kHeadReach = 60;
    // Guide anchors: the first side frame and the grid's centre slot.
    static constexpr int kGuideFrameKey = 172;
    static constexpr int kGuideCentreKey = 173;

    // The caller's generals, which the screen reads and marks as placed; they must outlive it.
    static GameMatrixLayer* create(std::vector<GeneralDto>* generals);
    bool init(std::vector<GeneralDto>* generals);
    using GameDialogBaseLayer::init;
    ~GameMatrixLayer() override;

    void onSelectItem(int index);
    void changGeneraCurForMation(const matrix& formation);

    void onUseBtnClick(engine::Ref*, uint32_t);
    void onClearBtnClick(engine::Ref*, uint32_t);
    void onLevelUpBtnClick(engine::Ref*, uint32_t);
    void onClearTimeBtnClick(engine::Ref*, uint32_t);
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    void onTimeOver();

    // Dragging.
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }
    void onHeadClick(engine::Node* frame);

    // ---- What tests read ----
    const std::vector<matrix>& formations() const { return m_formations; }
    // The shown formation, or null before the list came.
    const matrix* selected() const;
    // The slot's point in the content node's space.
    static engine::Vec2 slotPoint(int slot);
    engine::Node* content() const { return getChildByTag(kContentTag); }
    GameRoleSprite* dragged() const { return m_dragged.get(); }
    UITimeController* countdown() const { return m_countdown; }
    const MatrixQueue& queue() const { return m_queue; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onMatrixInfo(InputMessage* message);
    void onUpate(InputMessage* message);
    void onGetCDMsg(InputMessage* message);
    void onCleadCDMsg(InputMessage* message);
    void buildTabs();
    void buildParts();
    void setQueue(const MatrixQueue& queue);
    void drawHeading(engine::Node* content, const matrix& m, float x, float y);
    void drawGrid(engine::Node* content, const matrix& m, std::vector<const GeneralDto*>& unplaced);
    void fillColumn(const std::vector<const GeneralDto*>& unplaced);
    void updateButtons(const matrix& m);
    void freeModels();
    const GeneralDto* generalById(long long id) const;
    matrix* selectedFormation();
    void reshow();
    void dropFigure(matrix& m, int fromSlot, engine::Vec2 at);
    bool dropHead(matrix& m, long long generalId, engine::Vec2 at);
    void slideBack();
    void place(matrix& m, int slot, long long generalId);
    engine::Vec2 draggedPointInContent() const;
    void noteGuideFrame();
    static float headScale(engine::Node* head, engine::Node* frame);

    int m_clearCost = 0;
    MatrixQueue m_queue;
    engine::Node* m_column = nullptr;  // child
    std::vector<GeneralDto>* m_generals = nullptr;
    std::vector<matrix> m_formations;
    std::vector<std::string> m_modelFiles;
    UIButtonObject* m_useButton = nullptr;  // children, while entered
    UIButtonObject* m_clearButton = nullptr;
    UIButtonObject* m_upgradeButton = nullptr;
    UITimeController* m_countdown = nullptr;
    int m_selected = -1;
    engine::RefPtr<GameRoleSprite> m_dragged;
    int m_draggedFrom = -1;               // the slot of a dragged figure (0-based), or -1 for a head
    engine::Node* m_headFrame = nullptr;  // the frame a dragged head came from
    MessageHandlers m_handlers{this};
    CoolDown m_clearQueue{this, CoolDown::kQueueClear};
    // The list this screen asked for: a closed screen's late list would redraw the tabs over
    // what the player has placed since and move the guide on a second time.
    RequestBook<bool> m_lists{msg::kMatrixList};
};
