// The claim dialog of one liveness task: its points at the current multiplier, which the player
// may re-roll for gold before claiming.
#pragma once

#include "activity/liveness/LivenessMessages.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBaseLayer.h"
#include "common/RequestBook.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

class GameLabelTTF;

class GameLivenessDialog : public GameDialogBaseLayer {
public:
    static GameLivenessDialog* create(const TaskDtoList& task, float factor, int refreshCost);
    bool isFull() override { return false; }

    void responeRefreshBeiLv(InputMessage* message);
    void responeGetPertaskLiveness(InputMessage* message);

    float factor() const { return m_factor; }
    int refreshCost() const { return m_refreshCost; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void fillLabels();
    void refreshPressed(engine::Ref* sender, uint32_t event);
    void claimPressed(engine::Ref* sender, uint32_t event);

    MessageHandlers m_handlers{this};
    TaskDtoList m_task;
    // The claims this dialog asked: a closed dialog's late claim is not this task's.
    RequestBook<int> m_claimAsks{msg::kClaimTaskPoints};
    float m_factor = 1.0f;
    int m_refreshCost = 0;
    engine::Node* m_content = nullptr;  // child while on the stage
    engine::Label* m_factorLabel = nullptr;
    engine::Label* m_costLabel = nullptr;
    GameLabelTTF* m_pointsLabel = nullptr;
};
