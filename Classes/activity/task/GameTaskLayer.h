// The task window: main, daily and loop tasks in three tabs, each task listed by name with its
// detail panel, where the player accepts, cancels, claims, refreshes or finishes at once. The
// server decides everything: after every action the window asks for the tab's list again, and
// panels of tasks whose state did not change are kept with their details.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/task/TaskDetailPanel.h"
#include "base/MessageHandlers.h"
#include "base/TextEvent.h"
#include "common/GameDialogBaseLayer.h"

class UIRadio;

class GameTaskLayer : public GameDialogBaseLayer, public GameLabelTTFEventCallBack {
public:
    static constexpr int kMainTabTag = 1100;
    static constexpr int kDailyTabTag = 1101;
    static constexpr int kLoopTabTag = 1102;
    static constexpr int kBadgeTag = 77;

    // Task name -> panel, in the order first listed.
    using Panels = std::vector<std::pair<std::string, engine::RefPtr<TaskDetailPanel>>>;

    static GameTaskLayer* create();
    bool initLayer();

    // The tabs' handler; the window also calls it to load a tab.
    void buttonCallback(engine::Ref* sender, uint32_t controlEvent);
    void switchTaskItem(int index);
    void onMsg(InputMessage* message);
    void onEvenCallBack(TextEvent& event) override;

    void addListItemPanel(std::string_view caption, engine::Layer* panel) override;
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    // ---- For tests ----
    UIRadio* tabButton(int tag) const;
    const Panels& mainPanels() const { return m_mainPanels; }
    const Panels& dailyPanels() const { return m_dailyPanels; }
    const Panels& loopPanels() const { return m_loopPanels; }
    bool onMainTab() const { return m_onMainTab; }
    bool onDailyTab() const { return m_onDailyTab; }
    int selectedMainTaskId() const { return m_selectedMainTaskId; }
    const TaskCounts& counts() const { return *m_counts; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class Tab { kMain, kDaily, kLoop };

    void buildTabs();
    void loadTab(Tab tab);
    void analysisProtocolMainTaskBaseData(InputMessage* message);
    void analysisProtocolDaliyTaskBaseData(InputMessage* message);
    void analysisProtocolRunTaskBaseData(InputMessage* message);
    // Replaces a tab's list and panels, keeping the panels of unchanged entries, and shows the
    // chosen entry.
    void showList(Tab tab, std::vector<TaskBaseDto> tasks);
    int chosenIndex(Tab tab, const std::vector<TaskBaseDto>& tasks, const Panels& panels) const;
    TaskDetailPanel* makePanel(Tab tab, const TaskBaseDto& task);
    std::vector<TaskBaseDto>& tasksOf(Tab tab);
    Panels& panelsOf(Tab tab);
    Tab currentTab() const;

    MessageHandlers m_handlers{this};
    LinkKeys m_links{this};
    std::vector<TaskBaseDto> m_mainTasks, m_dailyTasks, m_loopTasks;
    Panels m_mainPanels, m_dailyPanels, m_loopPanels;
    bool m_dailyUnlocked = false;
    // The last daily or loop counts and costs; shared with the daily panels, which always show
    // the latest.
    std::shared_ptr<TaskCounts> m_counts = std::make_shared<TaskCounts>();
    int m_dailyExtra1 = 0;
    int m_dailyExtra2 = 0;
    std::string m_starRuleText;
    bool m_onMainTab = true;
    bool m_onDailyTab = false;
    int m_selectedMainTaskId = 0;
};
