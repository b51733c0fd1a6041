// A tea table: its six seats, each empty or showing its guest, and the table's two effects, the
// one in force in yellow. Tapping a seat opens it. The table asks for its seats each time it
// shows, so it is current again after a seat dialog or a fight covered it.
#pragma once

#include <array>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/RequestBook.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "world/teahouse/TeaHouseMessages.h"

// A seat on the table dialog: the guest's portrait with his name beneath, or a free cell "坐下".
class GameTeaHouseTabelSetPanelMenu : public engine::MenuItemSprite {
public:
    static constexpr engine::Color3B kNameColor{255, 255, 0};
    static constexpr float kNameSize = 19.8f;

    static GameTeaHouseTabelSetPanelMenu* create(int seat, int role, std::string_view name,
                                                 engine::Ref* target, Callback callback) {
        return engine::create<GameTeaHouseTabelSetPanelMenu>(seat, role, name, target, std::move(callback));
    }
    template <class T, class Sender>
    static GameTeaHouseTabelSetPanelMenu* create(int seat, int role, std::string_view name, T* target,
                                                 void (T::*selector)(Sender*)) {
        return create(seat, role, name, target, bind(target, selector));
    }
    using engine::MenuItemSprite::init;
    bool init(int seat, int role, std::string_view name, engine::Ref* target, Callback callback);

    // The portrait of a role, or the plain cell for a role without one.
    static const char* portraitOf(int role);

    int seat() const { return m_seat; }

private:
    int m_seat = 0;
};

class GameTeaHouseTabel : public GameDialogBase {
public:
    static constexpr float kWidth = 354;
    static constexpr float kHeight = 518;
    static constexpr int kSeatMenuTag = 10;
    static constexpr engine::Color3B kInForceColor{255, 255, 0};
    static const std::array<engine::Vec2, teahouse::kSeatsPerTable> seatPoints;

    static GameTeaHouseTabel* create(int page, int globalTable, teahouse::Reload reload) {
        return engine::create<GameTeaHouseTabel>(page, globalTable, std::move(reload));
    }
    using GameDialogBase::init;
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    virtual bool init(int page, int globalTable, teahouse::Reload reload);
    virtual void setInitData(int globalTable);

    int globalTable() const { return m_globalTable; }
    engine::Label* effectLabel(int n) const { return n == 0 ? m_effect1 : m_effect2; }
    // The seat item of a seat 1..6, or null when the seat is not listed.
    GameTeaHouseTabelSetPanelMenu* seatItem(int seat) const;

    void seatCallback(engine::Ref* sender);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onTable(InputMessage* message);
    void drawEffects(const TeaTableInfo& info);
    void drawSeats(const TeaTableInfo& info);

    int m_page = 1;
    int m_globalTable = 0;
    teahouse::Reload m_reload;
    engine::Label* m_effect1 = nullptr;  // child
    engine::Label* m_effect2 = nullptr;  // child
    engine::Node* m_seatMenu = nullptr;  // child
    MessageHandlers m_handlers{this};
    // The table asked: a closed table dialog's late seats are not this table's.
    RequestBook<int> m_tableAsks{msg::kTeaTable};
};
