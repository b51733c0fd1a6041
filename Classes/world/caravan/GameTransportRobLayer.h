// The rob tab of the caravan window: caravans this player may rob, the robberies left, and the
// cool-downs of robbing and of a new list. A robbery's outcome is told only when the tab is next
// shown: the fight it starts covers the window first.
#pragma once

#include "common/CoolDown.h"
#include "world/caravan/CaravanMessages.h"
#include "world/caravan/GameTransportCaravanTab.h"

class UIButtonObject;
class UITimeLabel;

class GameTransportRobLayer : public GameTransportCaravanTab {
public:
    static constexpr const char* kBuyRobsQuestion =
        "您确定花费<font color='#%X'>%d元宝</font>,购买<font color='#%X'>%d</font>个可打劫镖队数量吗?";

    static GameTransportRobLayer* create(engine::Size size) {
        return engine::create<GameTransportRobLayer>(size);
    }
    bool initLayer(engine::Size size) override;

    void onMsg(InputMessage* message) override;

    bool robResultPending() const { return m_robResultPending; }
    UIButtonObject* robButton() const { return m_robButton; }
    UIButtonObject* refreshButton() const { return m_refreshButton; }
    UIButtonObject* buyRobsButton() const { return m_buyRobsButton; }
    // The cool-down labels above the two buttons, while they count.
    UITimeLabel* robCooldownLabel() const { return m_robCooldownLabel; }
    UITimeLabel* refreshCooldownLabel() const { return m_refreshCooldownLabel; }

protected:
    void listen() override;
    void stopListening() override;
    void draw() override;
    void requestList() override;
    void entered() override;
    bool fillRow(int index, GameListItemLayer* row) override;

private:
    void onList(InputMessage* message);
    void onRobbed(InputMessage* message);
    void rob();
    void refresh();
    void buyRobs();
    // A red countdown above `button` while `ms` has whole seconds left; the button waits for it.
    UITimeLabel* coolDownAbove(UIButtonObject* button, long long ms, const char* overText);

    int m_robbedCount = 0;
    int m_robLimit = 0;
    long long m_robCooldownMs = 0;
    long long m_refreshCooldownMs = 0;
    int m_robsPerPurchase = 0;
    int m_robPrice = 0;
    bool m_robResultPending = false;
    bool m_robSucceeded = false;
    int m_robCopper = 0;
    UIButtonObject* m_robButton = nullptr;  // children while shown
    UIButtonObject* m_refreshButton = nullptr;
    UIButtonObject* m_buyRobsButton = nullptr;
    UITimeLabel* m_robCooldownLabel = nullptr;
    UITimeLabel* m_refreshCooldownLabel = nullptr;
    CoolDown m_buyRobs{static_cast<engine::Ref*>(this), {0, msg::kBuyRobs}};
    // The robbery's outcome comes while a fight covers the window and this tab is off screen, so
    // its handler lives as long as the tab.
    MessageHandlers m_lifeHandlers{this};
};
