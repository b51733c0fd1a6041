// The trial tower's sweep ("扫荡试炼之塔"): the server clears floors on its own, in the background
// and over time, up to the best floor the player reached. The player starts, pauses and continues
// it, may pay to finish at once, and reads the report the server pushes floor by floor.
#pragma once

#include <vector>

#include "base/MessageHandlers.h"
#include "battle/tower/TowerMessages.h"
#include "common/GameDialogBase.h"
#include "common/RequestBook.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class UIButtonObject;
class UITimeController;
namespace engine {
class ScrollView;
}

class GameSweepTowerLayer : public GameDialogBase {
public:
    static constexpr int kContentTag = 9999;
    enum SweepPhase { kNotStarted = 0, kSweeping = 1, kPaused = 2 };

    static GameSweepTowerLayer* create(int group);
    using GameDialogBase::init;
    bool init(int group);

    void requestEnterSweepLayer();
    void requestStartSweep();
    void requestEndSweep();
    void requestContinueSweep();
    void requestClearSweepCD();
    void responeEnterSweepLayer(InputMessage* message);
    void responeStartSweep(InputMessage* message);
    void responeEndSweep(InputMessage* message);
    void responeContinueSweep(InputMessage* message);
    void responeClearSweepCD(InputMessage* message);
    void responeSweepPush(InputMessage* message);
    void sweepBtnCallBack(engine::Ref* sender, uint32_t event);
    void clearCDTimeWithGold(engine::Ref* sender, uint32_t event);
    void closeDialogCallBack(engine::Ref* sender, uint32_t event);
    void timeIsOverCallFun();
    void addNewReportLabel(const std::string& text);

    // ---- For tests ----
    int state() const { return m_state; }
    UIButtonObject* sweepButton() const { return m_sweepBtn; }
    UITimeController* coolDownBox() const { return m_box; }
    engine::ScrollView* reportView() const { return m_reportView; }
    engine::ScrollView* guardianView() const { return m_guardianView; }
    engine::Label* progressLabel() const { return m_progress; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    void startBox(int seconds);
    void finished();

    MessageHandlers m_handlers{this};
    // The floor group each state was asked for: a closed sweep screen's late state names another
    // group's floors, and starting from them would sweep the floors the player did not choose.
    RequestBook<int> m_stateAsks{msg::kSweepOpen};
    int m_group = 0;
    int m_cost = 0;
    int m_state = kNotStarted;
    int m_firstFloor = 0;
    int m_lastFloor = 0;
    std::vector<TowerArmyDto> m_guardians;

    engine::ScrollView* m_reportView = nullptr;
    engine::ScrollView* m_guardianView = nullptr;
    engine::Node* m_rangeLabel = nullptr;
    engine::Label* m_progress = nullptr;
    UITimeController* m_box = nullptr;
    UIButtonObject* m_sweepBtn = nullptr;
};
