// "真气": the qi tree. Qi gathers on the immortal tree and the player collects it into the
// dantian store; a gold-paid refresh re-rolls the multiplier that collecting applies. The server
// computes every quantity; the dialog shows them and sends the two actions.
#pragma once

#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "general/realair/RealAirMessages.h"

class UIButtonObject;

class GameRealAirLayer : public GameDialogBase {
public:
    static constexpr float kWidth = 354, kHeight = 528;
    static constexpr int kStoredTag = 82010, kTreeTag = 82011, kBonusTag = 82012, kMultiplierTag = 82013,
                         kCostTag = 82014, kRefreshTag = 82015, kCollectTag = 82016;
    static constexpr const char* kEffects = "fight/effects/bd_FightPeopleStatus_xy.xml";
    static constexpr const char* kEffect = "bd_FightPeopleStatus_xy";

    static GameRealAirLayer* create();
    // The replies are this dialog's for its whole life, not only while it is shown.
    GameRealAirLayer();
    ~GameRealAirLayer() override;
    bool init() override { return initLayer(); }
    virtual bool initLayer();
    virtual void onMsg(InputMessage* message);
    bool isFull() override { return false; }

    void controlRefreshCallback(engine::Ref* sender, uint32_t event);
    void controlGetRealAirCallback(engine::Ref* sender, uint32_t event);
    void resetByData();
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    const RealAirTree& tree() const { return m_tree; }
    UIButtonObject* collectButton() const { return m_collect; }

private:
    void buildLayout();
    void setText(int tag, const std::string& text);

    MessageHandlers m_handlers{this};
    RealAirTree m_tree;
    UIButtonObject* m_collect = nullptr;  // child
    UIButtonObject* m_refresh = nullptr;  // child
};
