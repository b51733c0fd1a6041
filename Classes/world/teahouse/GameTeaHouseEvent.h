// An anecdote of the tea house, "江湖轶事": a story with two endings to choose from, each ending in
// rewards. It can be closed only until the story has come; from then on it closes on the choice.
#pragma once

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/RequestBook.h"
#include "engine/core/Ref.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"
#include "world/teahouse/TeaHouseMessages.h"

class GameTeaHouseEvent : public GameDialogBase {
public:
    static constexpr float kWidth = 480;
    static constexpr float kHeight = 400;
    static constexpr int kChoiceGroup = 1;
    static constexpr int kStoryTag = 30;
    static constexpr engine::Color3B kTitleColor{255, 255, 0};
    static constexpr engine::Color3B kTextColor{0, 255, 0};

    // `reloadSeat` asks the seat again once a choice is rewarded; the seat dialog books it.
    static GameTeaHouseEvent* create(int globalTable, int seat, teahouse::Reload reloadSeat = {}) {
        auto* event = engine::create<GameTeaHouseEvent>(globalTable, seat);
        if (event) event->m_reloadSeat = std::move(reloadSeat);
        return event;
    }
    using GameDialogBase::init;
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    virtual bool init(int globalTable, int seat);
    virtual void onMsg(InputMessage* message);

    const TeaEventDto& event() const { return m_event; }
    bool drawn() const { return m_drawn; }
    UIRadio* choice(int n) const { return n == 1 ? m_choice1 : m_choice2; }

    void chooseCallback(engine::Ref* sender, uint32_t controlEvent);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void drawEvent();
    UIRadio* addChoice(int id, std::string_view text, float y);
    void onChoice(engine::Ref* sender, uint32_t controlEvent) {}

    int m_globalTable = 0;
    int m_seat = 0;
    TeaEventDto m_event;
    bool m_drawn = false;
    UIRadio* m_choice1 = nullptr;  // child once drawn
    UIRadio* m_choice2 = nullptr;  // child once drawn
    engine::RefPtr<UIRadioGroup> m_choices;
    MessageHandlers m_handlers{this};
    // The answers name no anecdote: a closed window's late story or reward are not this one's.
    RequestBook<int> m_storyAsks{msg::kTeaEvent};
    RequestBook<int> m_choiceAsks{msg::kTeaChoose};
    teahouse::Reload m_reloadSeat;
};
