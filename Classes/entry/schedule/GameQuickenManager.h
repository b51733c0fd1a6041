// The schedule window ("日程指引"): the day's state in one place. On the left the fixed cool-down
// queues with their countdowns and clear buttons, shortcuts to the day's deeds with their counters
// and the VIP clear of every queue; on the right the talent queues, which can be bought in
// addition. Clearing and buying go through the shared cool-down purchase.
#pragma once

#include <cstdint>

#include "base/MessageHandlers.h"
#include "common/CoolDown.h"
#include "common/GameDialogBase.h"
#include "entry/schedule/ScheduleData.h"

class GameTouchMenu;
class UIPanelBox;
class UITimeController;

class GameQuickenManager : public GameDialogBase {
public:
    // Tags of the two panels (children of the window) and of their bottom controls.
    static constexpr int kLeftPanelTag = 100601;
    static constexpr int kRightPanelTag = 100602;
    static constexpr int kHintTag = 100;
    static constexpr int kBottomButtonTag = 101;
    // Rows the talent panel always shows, filled out with closed rows.
    static constexpr int kTalentRows = 6;
    // Spacings of the shortcut board: between the two items of a column, and between columns as
    // a share of the window width (in 960ths).
    static constexpr float kShortcutItemSpacing = 40;
    static constexpr float kShortcutColumnSpacingPer960 = 55;

    enum State { kNothingLoaded = 0, kPending = 1, kIdle = 2 };

    // The window, as large as the game's window; the schedule notice of the HUD goes out.
    static GameQuickenManager* create();
    bool init() override;
    // Asks for the day's state (locked).
    static void postData();

    // Asks the price of clearing one queue; ignored while another question or clear is pending.
    void postClearCDCost(long long index, int type);

    void onLoadAllDataMsg(InputMessage* message);
    virtual void onMsg(InputMessage* message);
    void drawByCacheData();

    // ---- Clicks ----
    void buttonCallBackYQ(engine::Ref* sender, uint32_t event);
    void buttonCallBackJM(engine::Ref* sender, uint32_t event);
    void buttonCallBackXL(engine::Ref* sender, uint32_t event);
    void buttonCallBackDZ(engine::Ref* sender, uint32_t event);
    void buttonCallBackTF(engine::Ref* sender, uint32_t event);
    void buttonCallBackClearQuicken(engine::Ref* sender, uint32_t event);
    void buttonCallBackAddQuicken(engine::Ref* sender, uint32_t event);
    void menuSelectorYQ(engine::Ref* sender);
    void menuSelectorJM(engine::Ref* sender);
    void menuSelectorXL(engine::Ref* sender);
    void menuSelectorTF(engine::Ref* sender);
    void menuSelectorLL(engine::Ref* sender);
    void menuSelectorBD(engine::Ref* sender);
    void menuSelectorBW(engine::Ref* sender);
    void menuSelectorCG(engine::Ref* sender);
    void menuSelectorDZ(engine::Ref* sender);
    void menuSelectorKC(engine::Ref* sender);
    void menuSelectorQY(engine::Ref* sender);

    // ---- Answers of the confirmations (OK only) ----
    void dialogClearCDOkCallback();
    void dialogClearAllCDOkCallback();
    void dialogAddQuickOkCallback();
    void dialogUpVIPOkCallback();
    // The training countdown ran out while the guide waits on it.
    void guideTimeOver();

    const ScheduleData& data() const { return m_data; }
    State state() const { return m_state; }
    // The shortcut board's menu (null before the first reply).
    GameTouchMenu* shortcutMenu() const { return m_shortcuts; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    CoolDown::Ask clearQuestion(int cost);
    CoolDown::Ask addQueueQuestion(int cost);
    void onCleared();
    // The close button's action, also taken by every shortcut before it opens its screen.
    void onClose(engine::Ref* sender, uint32_t event);
    void closeThen(void (*open)());

    UIPanelBox* addPanel(int tag, float x);
    void drawFixedQueues(UIPanelBox* panel);
    UITimeController* drawQueueRow(UIPanelBox* panel, int row, ScheduleData::Fixed which);
    void drawShortcuts(UIPanelBox* panel);
    void drawClearAll(UIPanelBox* panel);
    void drawTalentQueues(UIPanelBox* panel);
    void guideAfterQueues(UITimeController* training);
    void guideAfterShortcuts();

    ScheduleData m_data;
    State m_state = kNothingLoaded;
    bool m_clearAllMark = false;
    CoolDown m_clearCD{this, CoolDown::kQueueClear};
    CoolDown m_addQueue{this, CoolDown::kTalentQueue};
    MessageHandlers m_handlers{this};
    GameTouchMenu* m_shortcuts = nullptr;  // in the left panel
};
