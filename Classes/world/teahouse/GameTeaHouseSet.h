// A tea seat: who sits there, his level, his cultivation and the time left. A free seat or
// another's offers "坐下" and "敬酒"; the player's own seat offers "打听" (an anecdote, paid in
// yuanbao) and "离开", and leaving refreshes the seat, its table and the tea-house page.
#pragma once

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/RequestBook.h"
#include "engine/text/Label.h"
#include "ui/UIButtonObject.h"
#include "world/teahouse/TeaHouseMessages.h"

class UITimeLabel;

// A value box of the seat dialog: a framed line with its text at the left.
class GameTeaHouseSetLabel : public engine::Node {
public:
    static constexpr engine::Size kSize{141, 27};
    static constexpr float kTextSize = 19.8f;
    static constexpr float kTextX = 6;

    static GameTeaHouseSetLabel* create(std::string_view text) {
        return engine::create<GameTeaHouseSetLabel>(text);
    }
    using engine::Node::init;
    bool init(std::string_view text);
    void setString(std::string_view text);
    const std::string& string() const;

private:
    engine::Label* m_text = nullptr;  // child
};

class GameTeaHouseSet : public GameDialogBase {
public:
    static constexpr float kWidth = 454;
    static constexpr float kHeight = 218;
    static constexpr int kCountdownTag = 20;
    static constexpr engine::Color3B kCaptionColor{220, 220, 150};
    static constexpr engine::Color3B kHintColor{255, 127, 0};

    static GameTeaHouseSet* create(int page, int globalTable, int seat, teahouse::Reload reload) {
        return engine::create<GameTeaHouseSet>(page, globalTable, seat, std::move(reload));
    }
    using GameDialogBase::init;
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    virtual bool init(int page, int globalTable, int seat, teahouse::Reload reload);
    virtual void onMsg(InputMessage* message);

    int inquirePrice() const { return m_inquirePrice; }
    bool canToast() const { return m_canToast; }
    bool ownSeat() const { return m_ownSeat; }
    GameTeaHouseSetLabel* guestBox() const { return m_guest; }
    GameTeaHouseSetLabel* levelBox() const { return m_level; }
    GameTeaHouseSetLabel* cultivationBox() const { return m_cultivation; }
    GameTeaHouseSetLabel* timeBox() const { return m_time; }
    UITimeLabel* countdown() const;
    UIButtonObject* leftButton() const { return m_left; }
    UIButtonObject* rightButton() const { return m_right; }
    engine::Label* hint() const { return m_hint; }

    void buttonCallback(engine::Ref* sender, uint32_t controlEvent);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onSeat(InputMessage* message);
    void onSatDown(InputMessage* message);
    void requestSeat();
    void drawSeat(const TeaSeatInfo& info);
    void drawButtons();
    void sitDown();
    void addCaption(std::string_view caption, engine::Vec2 at);
    GameTeaHouseSetLabel* addBox(engine::Vec2 at);

    int m_page = 1;
    int m_globalTable = 0;
    int m_seat = 0;
    int m_inquirePrice = 0;
    bool m_canToast = false;
    bool m_ownSeat = false;
    teahouse::Reload m_reload;
    GameTeaHouseSetLabel* m_guest = nullptr;        // child
    GameTeaHouseSetLabel* m_level = nullptr;        // child
    GameTeaHouseSetLabel* m_cultivation = nullptr;  // child
    GameTeaHouseSetLabel* m_time = nullptr;         // child
    UIButtonObject* m_left = nullptr;               // child
    UIButtonObject* m_right = nullptr;              // child
    engine::Label* m_hint = nullptr;                // child
    MessageHandlers m_handlers{this};
    // The answer names no seat: a closed seat dialog's late guest is not this one's.
    RequestBook<int> m_seatAsks{msg::kTeaSeat};
    // The sit-down answer arrives while a fight may cover the dialog; it is held for its life.
    MessageHandlers m_lifeHandlers{this};
};
