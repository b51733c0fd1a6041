// The caravan start panel: sends a caravan of the player's cars to another player. It shows the
// player's car stock and the merchant who would travel along, lets him choose how many cars go
// (in tens, twenty at least) with the travel time and profit that follow, and buys more cars.
#pragma once

#include <cstdint>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/CoolDown.h"
#include "common/GameDialogBase.h"
#include "common/records/CaravanRecords.h"
#include "world/caravan/CaravanMessages.h"

class GameTTFLabelTextSprite;
class UIButtonObject;
class UINumBox;

class GameTransportPanel : public GameDialogBase {
public:
    static constexpr float kWidth = 694;
    static constexpr float kHeight = 518;
    static constexpr int kMinimumCars = 20;
    static constexpr int kCarStep = 10;
    static constexpr int kContentTag = 1;

    // `targetId`: the player the caravan goes to.
    static GameTransportPanel* create(int64_t targetId) {
        return engine::create<GameTransportPanel>(targetId);
    }
    using GameDialogBase::init;
    bool init(int64_t targetId) { return initLayer(targetId); }

    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    virtual bool initLayer(long long targetId);
    virtual void onMsg(InputMessage* message);

    // Shows the time and profit of the chosen amount and whether it can go.
    void calculateResult();

    long long targetId() const { return m_targetId; }
    int amount() const { return m_amount; }
    int availableCars() const { return m_availableCars; }
    int totalCars() const { return m_totalCars; }
    const CaravanNpcDto& merchant() const { return m_merchant; }
    UINumBox* stepper() const { return m_stepper; }
    GameTTFLabelTextSprite* timeBox() const { return m_timeBox; }
    GameTTFLabelTextSprite* profitBox() const { return m_profitBox; }
    UIButtonObject* confirmButton() const { return m_confirmButton; }
    UIButtonObject* buyCarsButton() const { return m_buyCarsButton; }

private:
    void drawContent();
    void drawMerchant(engine::Node* content);
    void drawAmountBox(engine::Node* content);
    void drawStock(engine::Node* content);
    void stepperTapped(engine::Ref* sender, uint32_t event);
    void setAmount(int amount);
    void takeMaximum();
    void buyCars();
    void send();

    long long m_targetId = 0;
    int m_amount = kMinimumCars;
    int m_availableCars = 0;
    int m_usedCars = 0;
    int m_totalCars = 0;
    int m_unitProfit = 0;
    CaravanNpcDto m_merchant;
    int m_carsPerPurchase = 0;
    int m_carPrice = 0;
    UINumBox* m_stepper = nullptr;  // in the content node
    GameTTFLabelTextSprite* m_timeBox = nullptr;
    GameTTFLabelTextSprite* m_profitBox = nullptr;
    UIButtonObject* m_confirmButton = nullptr;
    UIButtonObject* m_buyCarsButton = nullptr;
    MessageHandlers m_handlers{this};
    CoolDown m_buyCars{this, {0, msg::kBuyCars}};
};
