// The schedule window over the real session and the sandbox: replies built here, requests read
// back byte by byte, every action a tap where the player would tap.
#pragma once

#include <string>
#include <vector>

#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "entry/schedule/GameQuickenManager.h"
#include "support/GameTest.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIPanelBox.h"
#include "ui/UITimeController.h"

namespace game::test {

// One queue on the wire.
struct Queue {
    int64_t index = 0;
    int32_t type = 0;
    int64_t millis = 0;
    bool open = false;
};

// A 100601 reply; the defaults are a day with nothing waiting.
struct Day {
    int forgeRate = 80;
    int escort = 1;
    int seatsUsed = 1;
    int seatsTotal = 3;
    bool canBuy = true;
    Queue moneyTree{0, 2};
    Queue meridians{0, 3};
    Queue training{0, 6};
    Queue forging{0, 19};
    std::vector<Queue> talents{{1, 30}};
    bool vip = true;
    int shakes = 3, arena = 15, teaTotal = 5, teaUsed = 2, minesTotal = 4, minesUsed = 1;

    Body body() const {
        Body b;
        b.i32(forgeRate).i32(escort).i32(seatsUsed).i32(seatsTotal).boolean(canBuy);
        for (const Queue& q : {moneyTree, meridians, training, forging}) put(b, q);
        b.i32(static_cast<int32_t>(talents.size()));
        for (const Queue& q : talents) put(b, q);
        b.boolean(vip).i32(shakes).i32(arena).i32(teaTotal).i32(teaUsed).i32(minesTotal).i32(minesUsed);
        return b;
    }
    static void put(Body& b, const Queue& q) { b.i64(q.index).i32(q.type).i64(q.millis).boolean(q.open); }
};

inline Body typeIndex(int type, int index) {
    return Body().i32(type).i32(index);
}

class ScheduleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        user().m_gold = 1000;
        // A returning player: a new one's main screen would first wait for its first map.
        user().m_guideStep = "100";
    }

    LoginUserData& user() { return GameLayerManager::instance()->m_userData; }

    // Opens the window as the HUD does, answered with `day`.
    GameQuickenManager* open(const Day& day = Day()) {
        server.reply(100601, day.body());
        auto* window = GameQuickenManager::create();
        GameLayerManager::addLayer(window, false);
        advance(0.3);
        return window;
    }
    GameQuickenManager* window() const {
        return dynamic_cast<GameQuickenManager*>(GameLayerManager::getTopLayer());
    }
    bool scheduleOnStack() const {
        return !const_cast<ScheduleTest*>(this)->findAll<GameQuickenManager>().empty();
    }

    UIPanelBox* panel(int tag) const {
        GameQuickenManager* w = findAll<GameQuickenManager>().back();
        return dynamic_cast<UIPanelBox*>(w->getChildByTag(tag));
    }
    // The countdown boxes of a panel, top row first.
    std::vector<UITimeController*> boxes(int panelTag) const {
        std::vector<UITimeController*> found;
        for (const auto& child : panel(panelTag)->children()) {
            if (auto* box = dynamic_cast<UITimeController*>(child.get())) found.push_back(box);
        }
        return found;
    }
    UITimeController* fixedBox(int row) const { return boxes(GameQuickenManager::kLeftPanelTag).at(row); }
    UITimeController* talentBox(int row) const { return boxes(GameQuickenManager::kRightPanelTag).at(row); }

    using GameTest::tap;
    void tapClear(UITimeController* box) {
        tap(box->getClearButton());
        advance(0.3);
    }
    void tapTitle(UITimeController* box) {
        tap(box->getTimeItem());
        advance(0.3);
    }
    // The shortcut board's items in their order: 历练, 运镖, 比武, 茶馆, 打造, 矿产.
    engine::Node* shortcut(int i) const { return window()->shortcutMenu()->children().at(i).get(); }

    // The message box on top, or null.
    GameDialog* dialog() const { return dynamic_cast<GameDialog*>(GameLayerManager::getTopLayer()); }
    void answerOk() {
        ASSERT_NE(dialog(), nullptr) << "no question is asked";
        tap("确定");
        advance(0.3);
    }
    static engine::Label* timeLabel(UITimeController* box) {
        return dynamic_cast<engine::Label*>(box->getTimeItem()->label());
    }
    static std::string timeShown(UITimeController* box) { return timeLabel(box)->string(); }
    static bool shownIn(UITimeController* box, engine::Color3B color) {
        return timeLabel(box)->color() == color;
    }
};

}  // namespace game::test
