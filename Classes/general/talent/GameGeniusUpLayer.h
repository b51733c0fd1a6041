// The "天赋信息" dialog of one talent: its texts, price and unmet conditions, the upgrade (or, when
// copper is short, the way to the pawn shop), and the talent queues' cool-downs, each cleared for
// yuanbao after a question. The talent window rebuilds it in place after every reload.
#pragma once

#include <vector>

#include "base/MessageHandlers.h"
#include "common/CoolDown.h"
#include "common/GameDialogBase.h"
#include "general/talent/TalentMessages.h"

class GameGeniusLayer;
class UIButtonObject;

class GameGeniusUpLayer : public GameDialogBase {
public:
    static constexpr int kMaxQueues = 7;

    // `queues` as of now: each cool-down counts down from its `remaining`.
    static GameGeniusUpLayer* create(GameGeniusLayer* parent, const TalentDto& talent,
                                     const std::vector<QueueDto>& queues);
    bool init() override { return true; }
    // Runs again on a live dialog: everything is drawn anew from the talent and the queues.
    bool init(GameGeniusLayer* parent, const TalentDto& talent, const std::vector<QueueDto>& queues);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t event) override;

    void onUpClick(engine::Ref* sender, uint32_t event);
    void onGetGold(engine::Ref* sender, uint32_t event);
    void buttonClearCDCallBack(engine::Ref* sender, uint32_t event);
    void dialogClearCDOkCallback(bool ok);
    void callbackGetAll();
    void onMsg(InputMessage* message);
    // Leaves for the schedule window: this dialog and the talent window below it close first.
    // No button of the dialog leads there.
    void gotoQuickenManager();

    int talentId() const { return m_talentId; }
    UIButtonObject* actionButton() const { return m_actionButton; }

protected:
    void onEnter() override;

private:
    void drawTalent(const TalentDto& talent, float innerWidth, float innerHeight);
    void drawQueues(float innerWidth, float innerHeight);
    // Closes the dialog, telling the talent window it is gone.
    void close();

    MessageHandlers m_handlers{this};
    CoolDown m_clear{static_cast<engine::Ref*>(this), CoolDown::kQueueClear};
    int m_talentId = 0;
    engine::WeakRef<GameGeniusLayer> m_parent;
    std::vector<QueueDto> m_queues;
    long long m_queuesReceivedAt = 0;
    UIButtonObject* m_actionButton = nullptr;
    // The queue whose cool-down is being cleared (its index's low 32 bits), and the quoted price.
    int m_clearQueueType = 0;
    int m_clearQueueId = 0;
    int m_clearCdCost = 0;
};
