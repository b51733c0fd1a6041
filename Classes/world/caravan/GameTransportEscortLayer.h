// The escort tab of the caravan window: the player's own caravans on the road, one row a queue,
// with their countdowns (clearing one costs gold), the cars left and the purchases of queues and
// cars. New caravans leave from the player's area.
#pragma once

#include "common/CoolDown.h"
#include "common/RequestBook.h"
#include "world/caravan/CaravanMessages.h"
#include "world/caravan/GameTransportCaravanTab.h"

class UIButtonObject;
class UITimeController;

class GameTransportEscortLayer : public GameTransportCaravanTab {
public:
    // Cool-down boxes are tagged with this plus their row.
    static constexpr int kTimeTagBase = msg::kClearCaravan;
    static constexpr const char* kQueueQuestion = "您确定花费<font color='#%X'>%d元宝</font>,开启新的列队吗?";
    static constexpr const char* kClearQuestion = "您确定花费<font color='#%X'>%d元宝</font>清除冷却时间?";

    static GameTransportEscortLayer* create(engine::Size size) {
        return engine::create<GameTransportEscortLayer>(size);
    }
    bool initLayer(engine::Size size) override;

    void onMsg(InputMessage* message) override;

    int usedCars() const { return m_usedCars; }
    int totalCars() const { return m_totalCars; }
    // The cool-down box of a row, if it has one.
    UITimeController* timeBox(int row) const;
    UIButtonObject* buyQueueButton() const { return m_buyQueueButton; }
    UIButtonObject* buyCarsButton() const { return m_buyCarsButton; }

protected:
    void listen() override;
    void stopListening() override;
    void draw() override;
    void requestList() override;
    bool fillRow(int index, GameListItemLayer* row) override;

private:
    void onList(InputMessage* message);
    void goEscort();
    void buyQueue();
    void buyCars();
    void clearCoolDown(engine::Ref* sender, uint32_t event);
    // A purchase went through: its toast, then the list again.
    void bought(const char* toast);

    int m_usedCars = 0;
    int m_totalCars = 0;
    int m_openQueues = 0;
    int m_maxQueues = 0;
    bool m_canBuyQueue = false;
    int m_queuePrice = 0;
    int m_carsPerPurchase = 0;
    int m_carPrice = 0;
    int m_clearCdPrice = 0;
    // The caravan each price was quoted for: the price names none, and a late price of one the
    // player has left is never offered for clearing the one chosen now.
    RequestBook<long long> m_quoteAsks{msg::kClearQuote};
    UIButtonObject* m_buyQueueButton = nullptr;  // children while shown
    UIButtonObject* m_buyCarsButton = nullptr;
    CoolDown m_queue{static_cast<engine::Ref*>(this), {0, msg::kBuyQueue}};
    CoolDown m_cars{static_cast<engine::Ref*>(this), {0, msg::kBuyCars}};
    // The price comes from 467003 and the clear request carries an int64, so both are this tab's
    // own; the question and the purse check are the shared ones.
    CoolDown m_clear{static_cast<engine::Ref*>(this), {0, 0}};
};
