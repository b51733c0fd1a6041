// The generals window's training tab (修炼): up to seven seats where generals gain experience
// over time. An idle general is sent to train in a chosen mode at the offered star level (which
// can be re-rolled); a training general counts down and can be stimulated, under a cool-down that
// can be cleared; more seats can be bought. The page keeps its data while the window lives.
#pragma once

#include <vector>

#include "base/MessageHandlers.h"
#include "common/CoolDown.h"
#include "common/MissedAnswers.h"
#include "common/RequestBook.h"
#include "common/records/GeneralDto.h"
#include "engine/scene/Layer.h"
#include "general/mastery/MasteryMessages.h"

namespace engine {
class MenuItem;
}

class GameGeneralMasteryLayer : public engine::Layer {
public:
    static constexpr int kStarRowTag = 520001, kStarInfoTag = 520002, kNameTag = 520003;
    static constexpr int kInfoTag = 520004, kModeBoxTag = 520005, kSeatsTag = 520006, kListPanelTag = 520007;
    static constexpr int kMaxSeats = 7;

    static GameGeneralMasteryLayer* create(engine::Size size, std::vector<GeneralDto>& generals);
    bool init(engine::Size size, std::vector<GeneralDto>* generals);

    void postAllData();
    void masteryTimeOver() { postAllData(); }
    void checkMasteryOverCallback(float dt);
    virtual void onMsg(InputMessage* message);

    void controlBeginMasteryCallback(engine::Ref* sender, uint32_t event);
    void controlEndMasteryCallback(engine::Ref* sender, uint32_t event);
    void dialogEndMasteryOkCallback(bool ok);
    void controlStimulateByCallback(engine::Ref* sender, uint32_t event);
    void controlAccelerateMasteryCallback(engine::Ref* sender, uint32_t event);
    void dialogClearCDOkCallback(bool ok);
    void controlRefreshStarCallback(engine::Ref* sender, uint32_t event);
    void controlAddSeatCallback(engine::Ref* sender, uint32_t event);
    void dialogAddSeatOkCallback(bool ok);
    void radioChangeMasteryCallback(engine::Ref* sender, uint32_t event);
    void controlToShowGenerListCallback(engine::Ref* sender, uint32_t event);
    void menuMasteryGeneralHeadCallback(engine::MenuItem* item);
    void menuMasteryGeneralListHeadCallback(engine::MenuItem* item);
    // For a drop-down of idle generals (an option whose value is the general's id): shows that
    // general's training info, leaving the name above as it is. No control of the page has one.
    void menuSelectBoxCallback(engine::Ref* option);
    void callfuncTimeOverCallback();

    void drawMasteryByCacheData();
    void drawMasterySeatByCacheData();
    void drawMasteryInfoByCacheData(const GeneralDto& general);
    void drawMasteryStarLevelByValue(int value);
    void drawMasteryStarMasteryInfoBy(int level, engine::Node* node);

    // For tests.
    const std::vector<GeneralDto>& idleGenerals() const { return m_idleGenerals; }
    const std::vector<GeneralDto>& trainingGenerals() const { return m_trainingGenerals; }
    long long selectedGeneralId() const { return m_selectedGeneralId; }
    int selectedMode() const { return m_selectedMode; }
    int shownStarLevel() const { return m_shownStarLevel; }
    bool dataLoaded() const { return m_dataLoaded; }
    // What is left now of a time that was `stored` at receipt (see `rebase`).
    long long millisLeft(long long stored) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onMasteryData(InputMessage* message);
    void onBeginMasteryData(InputMessage* message);
    void onEndMasteryData(InputMessage* message);
    void onStimulateData(InputMessage* message);
    // A time left as of now, stored against the receipt time of the whole data.
    long long rebase(long long leftNow) const;
    void drawTrainingBranch(engine::Node* info, const GeneralDto& general, float infoWidth);
    void drawIdleBranch(engine::Node* info, float infoWidth);
    void showGeneral(const GeneralDto& general, bool setName);
    void showPicked(const GeneralDto& answered);
    void copyBack();
    const GeneralDto* findIn(const std::vector<GeneralDto>& list, long long id) const;

    MessageHandlers m_handlers{this};
    CoolDown m_clear{static_cast<engine::Ref*>(this), CoolDown::kQueueClear};
    // The page's actions, by general id (none for the player-wide ones): one still on its way when
    // the player switches tab is answered to nobody, and the page asks for its data again.
    RequestBook<long long> m_begins{msg::kMasteryBegin};
    RequestBook<long long> m_ends{msg::kMasteryEnd};
    RequestBook<long long> m_stimulates{msg::kMasteryStimulate};
    RequestBook<long long> m_rerolls{msg::kMasteryStarRoll};
    RequestBook<long long> m_seatsBought{msg::kMasteryAddSeat};
    MissedAnswers m_missed;
    std::vector<GeneralDto>* m_generalList = nullptr;
    engine::Size m_size;

    int m_lotusCount = 0;
    int m_seatCount = 0;
    int m_seatCost = 0;
    long long m_stimulateCd = 0;
    bool m_stimulateWhileCd = false;
    int m_goldStimulateCost = 0;
    int m_starLevel = 0;
    int m_starRefreshCost = 0;
    bool m_unused = false;
    int m_expBonus = 0;
    std::vector<TimeModelDto> m_timeModels;
    std::vector<TrainModelDto> m_trainModels;
    std::vector<GeneralDto> m_idleGenerals;
    std::vector<GeneralDto> m_trainingGenerals;
    long long m_receiptTime = 0;
    long long m_selectedGeneralId = 0;
    int m_selectedMode = 0;
    int m_shownStarLevel = 0;
    int m_clearCdCost = 0;  // the quoted price of clearing the stimulate cool-down
    bool m_dataLoaded = false;
};
