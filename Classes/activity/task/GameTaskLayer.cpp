/*
 * Runs the task window as a cycle of request and reply. Choosing a tab sets the two tab flags and
 * asks for that tab's list; the reply is read into a record and showList matches it against the
 * tasks and panels already held. Replies to the player's actions show a toast and load the current
 * tab again, so the lists and panels change only in showList. The daily and loop replies write
 * into the one m_counts object, which is also handed to the panels of main and daily tasks, so it
 * is overwritten in place and not replaced.
 */
#include "activity/task/GameTaskLayer.h"

#include <algorithm>
#include <cstdint>

#include "activity/task/GameRunTaskLayer.h"
#include "activity/task/GameTaskPanelLayer.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "ui/UIRadio.h"
#include "world/experience/GameExperienceLayer.h"

namespace {

constexpr const char* kTitle = "任务";
constexpr float kToastSize = 19.8f;
constexpr int kTabRadioGroup = 3;
constexpr int kTabZ = 3;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr const char* kNpcLink = "event:npc";
constexpr const char* kWinLink = "event:win";
constexpr const char* kSceneLink = "event:scene";

struct TabEntry {
    int tag;
    const char* value;
    const char* caption;
    float belowTop;
};
// The value is what buttonCallback compares to tell the tabs apart. Daily and loop share the
// offset 160 because the daily tab starts hidden and the loop tab takes its place until then.
constexpr TabEntry kTabs[] = {
    {GameTaskLayer::kMainTabTag, "1", "主线\n任务", 60},
    {GameTaskLayer::kDailyTabTag, "2", "日常\n任务", 160},
    {GameTaskLayer::kLoopTabTag, "3", "跑环\n任务", 160},
};
// Where the loop tab moves once the daily tab is shown above it.
constexpr float kLoopBelowTopWithDaily = 260;

void toast(std::string_view text) {
    GameScene::popMessage(text, kToastSize);
}

void addBadge(engine::Node* button, const char* frame) {
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(frame);
    if (!badge) return;
    badge->setPosition(15, 30);
    badge->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(1.0f), engine::FadeOut::create(1.0f))));
    button->addChild(badge, 1, GameTaskLayer::kBadgeTag);
}

}  // namespace

GameTaskLayer* GameTaskLayer::create() {
    auto* layer = engine::create<GameTaskLayer>();
    if (layer && !layer->initLayer()) return nullptr;
    return layer;
}

bool GameTaskLayer::initLayer() {
    if (!initDialogBaseLayer(kTitle, kListTypeNarrow)) return false;
    GameLayerManager::instance()->m_taskFlag = false;
    buildTabs();
    m_handlers.on(msg::kMainTasks, &GameTaskLayer::analysisProtocolMainTaskBaseData);
    m_handlers.on(msg::kDailyTasks, &GameTaskLayer::analysisProtocolDaliyTaskBaseData);
    m_handlers.on(msg::kLoopTasks, &GameTaskLayer::analysisProtocolRunTaskBaseData);
    m_handlers.on({msg::kAcceptTask, msg::kQuickFinishTask, msg::kCancelTask, msg::kClaimTask,
                   msg::kRefreshDaily, msg::kRefreshLoop},
                  &GameTaskLayer::onMsg);
    // Loading the main tab comes after the tabs and handlers are set up: the callback needs the
    // radio to read its value, and the reply needs its handler.
    buttonCallback(tabButton(kMainTabTag), engine::Control::kValueChanged);
    setTarget(this, &GameTaskLayer::switchTaskItem);
    return true;
}

void GameTaskLayer::buildTabs() {
    auto& frames = engine::SpriteFrameCache::instance();
    float x = kContentX + getContentPanelSize().width + 2 + 56;
    for (const TabEntry& tab : kTabs) {
        UIRadio* radio = UIRadio::create(tab.value, frames.spriteFrameByName("bt_1.png"),
                                         frames.spriteFrameByName("bt_2.png"), this,
                                         &GameTaskLayer::buttonCallback, kTabRadioGroup, tab.caption);
        if (!radio) continue;
        radio->setLabelFontSize(kTabFontSize);
        radio->setLabelAlgin(kSwitchLabelCenter);
        radio->setPosition(x, contentTop() - tab.belowTop);
        addChild(radio, kTabZ, tab.tag);
    }
    // The daily tab stays hidden and disabled until a main task list reports it unlocked.
    if (UIRadio* daily = tabButton(kDailyTabTag)) {
        daily->setVisible(false);
        daily->setEnabled(false);
    }
}

UIRadio* GameTaskLayer::tabButton(int tag) const {
    // Gives null when no child has the tag or the child is no radio, so callers check the result;
    // buttonCallback simply ignores a null sender.
    return dynamic_cast<UIRadio*>(getChildByTag(tag));
}

void GameTaskLayer::onEnter() {
    GameDialogBaseLayer::onEnter();
    // Links in the task texts are listened for only while the window is in the scene; onExit ends
    // it.
    m_links.on({kNpcLink, kWinLink, kSceneLink});
}

void GameTaskLayer::onExit() {
    m_links.off();
    GameDialogBaseLayer::onExit();
}

void GameTaskLayer::closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) {
    GameGuideLayer::toShowNextGuide(0);
    GameDialogBaseLayer::closeButtonEvent(sender, controlEvent);
}

// ---- Tabs ----

void GameTaskLayer::buttonCallback(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    if (!radio) return;
    // loadTab calls this without a press, so the radio may still be off here.
    if (!radio->isOn()) radio->setOn(true);
    int request = 0;
    const std::string& value = radio->getValue();
    if (value == "1") {
        // The flags change before the request is sent, because showList drops a list whose tab is
        // not the current one.
        m_onMainTab = true;
        m_onDailyTab = false;
        request = msg::kMainTasks;
    } else if (value == "2") {
        m_onMainTab = false;
        m_onDailyTab = true;
        request = msg::kDailyTasks;
    } else if (value == "3") {
        m_onMainTab = false;
        m_onDailyTab = false;
        request = msg::kLoopTasks;
    } else {
        return;
    }
    sendLocked(request);
    // The other tabs are switched off by hand, since a tab loaded from code was not chosen through
    // a press. The disabled daily tab is left alone.
    for (const TabEntry& entry : kTabs) {
        UIRadio* tab = tabButton(entry.tag);
        if (!tab || tab == radio) continue;
        if (tab->isEnabled() && tab->isOn()) tab->setOn(false);
    }
}

void GameTaskLayer::loadTab(Tab tab) {
    int tag = tab == Tab::kMain ? kMainTabTag : tab == Tab::kDaily ? kDailyTabTag : kLoopTabTag;
    buttonCallback(tabButton(tag), engine::Control::kValueChanged);
}

// Two flags encode three tabs: main first, then daily, and both false means loop.
GameTaskLayer::Tab GameTaskLayer::currentTab() const {
    if (m_onMainTab) return Tab::kMain;
    return m_onDailyTab ? Tab::kDaily : Tab::kLoop;
}

std::vector<TaskBaseDto>& GameTaskLayer::tasksOf(Tab tab) {
    return tab == Tab::kMain ? m_mainTasks : tab == Tab::kDaily ? m_dailyTasks : m_loopTasks;
}

GameTaskLayer::Panels& GameTaskLayer::panelsOf(Tab tab) {
    return tab == Tab::kMain ? m_mainPanels : tab == Tab::kDaily ? m_dailyPanels : m_loopPanels;
}

// Remembers the main task by its id and not by its index, so chosenIndex can find it again after a
// reload has changed the order. The other tabs keep no such choice.
void GameTaskLayer::switchTaskItem(int index) {
    if (!m_onMainTab) return;
    if (auto* shown = dynamic_cast<TaskDetailPanel*>(panel(index)))
        m_selectedMainTaskId = shown->task().taskId;
}

// ---- List entries ----

void GameTaskLayer::addListItemPanel(std::string_view caption, engine::Layer* panelLayer) {
    GameDialogBaseLayer::addListItemPanel(caption, panelLayer);
    // The base call above has just appended this entry, so it is the last tab.
    UIRadio* entry = tab(tabCount() - 1);
    if (!entry) return;
    auto* taskPanel = dynamic_cast<TaskDetailPanel*>(panelLayer);
    // A panel that is not a task panel counts as accepted and so gets neither a special label nor
    // a badge.
    int status = taskPanel ? taskPanel->task().status : kTaskAccepted;
    if (status == kTaskNew || status == kTaskDone) {
        entry->setLabel(status == kTaskNew ? "新任务" : "可领奖", kSwitchLabelCenter);
        entry->setLabelColor(kYellow);
        addBadge(entry, status == kTaskNew ? "1_26.png" : "1_27.png");
    }
    entry->setLabelAlgin(kSwitchLabelCenter);
    entry->setLabelFontSize(kTabFontSize);
}

// ---- Replies ----

void GameTaskLayer::analysisProtocolMainTaskBaseData(InputMessage* message) {
    MainTaskList list;
    readMainTaskList(list, message);
    // Runs once per window: a later list with the flag unset does not hide the daily tab again.
    // The loop tab moves from 160 to 260 below the top to make room.
    if (list.dailyUnlocked && !m_dailyUnlocked) {
        m_dailyUnlocked = true;
        if (UIRadio* daily = tabButton(kDailyTabTag)) {
            daily->setVisible(true);
            daily->setEnabled(true);
        }
        if (UIRadio* loop = tabButton(kLoopTabTag)) {
            loop->setPosition(loop->position().x, contentTop() - kLoopBelowTopWithDaily);
        }
    }
    showList(Tab::kMain, std::move(list.tasks));
}

void GameTaskLayer::analysisProtocolDaliyTaskBaseData(InputMessage* message) {
    DailyTaskList list;
    readDailyTaskList(list, message);
    *m_counts = list.counts;
    m_dailyExtra1 = list.extra1;
    m_dailyExtra2 = list.extra2;
    m_starRuleText = list.starRuleText;
    showList(Tab::kDaily, std::move(list.tasks));
}

void GameTaskLayer::analysisProtocolRunTaskBaseData(InputMessage* message) {
    LoopTaskList list;
    readLoopTaskList(list, message);
    if (list.exhausted) {
        // A late answer of a tab the player has left does not take him to the main tab.
        if (currentTab() != Tab::kLoop) return;
        // The loop tab has no list left to show, so the main tab is loaded in its place.
        toast("跑累了，明儿个再来！！！");
        loadTab(Tab::kMain);
        return;
    }
    *m_counts = list.counts;
    showList(Tab::kLoop, std::move(list.tasks));
}

// The main tab returns to the remembered task; the other tabs pick the last accepted one, found by
// searching backwards. With A new, B accepted and C accepted, C is chosen and the result is 2.
// With no match, or when the chosen name has no panel, it is 0.
int GameTaskLayer::chosenIndex(Tab tab, const std::vector<TaskBaseDto>& tasks, const Panels& panels) const {
    const TaskBaseDto* chosen = nullptr;
    if (tab == Tab::kMain) {
        if (m_selectedMainTaskId > 0) {
            auto found = std::find_if(tasks.begin(), tasks.end(), [this](const TaskBaseDto& t) {
                return t.taskId == m_selectedMainTaskId;
            });
            if (found != tasks.end()) chosen = &*found;
        }
    } else {
        auto found = std::find_if(tasks.rbegin(), tasks.rend(),
                                  [](const TaskBaseDto& t) { return t.status == kTaskAccepted; });
        if (found != tasks.rend()) chosen = &*found;
    }
    if (!chosen) return 0;
    // Entries are shown once per name, so the index is that of the name's panel.
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (panels[i].first == chosen->name) return static_cast<int>(i);
    }
    return 0;
}

// Main tasks get zero costs. Daily panels share the counts object and follow later replies, while
// a loop panel receives the two numbers as they are now.
TaskDetailPanel* GameTaskLayer::makePanel(Tab tab, const TaskBaseDto& task) {
    engine::Size size = getContentPanelSize();
    switch (tab) {
        case Tab::kMain:
            return GameTaskPanelLayer::create(task, 0, 0, m_counts, size);
        case Tab::kDaily:
            return GameTaskPanelLayer::create(task, m_counts->m_refreshCost, m_counts->m_quickFinishCost,
                                              m_counts, size);
        case Tab::kLoop:
            return GameRunTaskLayer::create(task, m_counts->m_refreshCost, m_counts->m_quickFinishCost,
                                            m_counts->m_doneToday, m_counts->m_dailyTotal, size);
    }
    return nullptr;
}

void GameTaskLayer::showList(Tab tab, std::vector<TaskBaseDto> tasks) {
    // Each list message is its tab's: a late list of a tab the player has left is dropped (the tab
    // asks again when chosen), and the list shown stays that of the tab shown, whose panels the
    // frame holds.
    if (tab != currentTab()) return;
    std::vector<TaskBaseDto>& previous = tasksOf(tab);
    Panels& previousPanels = panelsOf(tab);
    Panels panels;
    for (const TaskBaseDto& task : tasks) {
        engine::RefPtr<TaskDetailPanel> kept;
        // A panel is reused only if both id and status are unchanged; a task that went from
        // accepted to done gets a new one.
        auto same = std::find_if(previous.begin(), previous.end(), [&task](const TaskBaseDto& old) {
            return old.taskId == task.taskId && old.status == task.status;
        });
        if (same != previous.end()) {
            auto named = std::find_if(previousPanels.begin(), previousPanels.end(),
                                      [&task](const auto& entry) { return entry.first == task.name; });
            if (named != previousPanels.end() && named->second) {
                // The panel is moved out before its entry is erased, and the old task is erased
                // with it, so a repeated task in the new list cannot claim the emptied entry.
                kept = std::move(named->second);
                previousPanels.erase(named);
                previous.erase(same);
                // A reused daily or loop panel still has the costs of the earlier reply, so it is
                // given the current ones. Main panels keep their zeros.
                if (tab != Tab::kMain) kept->setCosts(m_counts->m_refreshCost, m_counts->m_quickFinishCost);
            }
        }
        if (!kept) kept = makePanel(tab, task);
        if (!kept) continue;
        // Tasks with the same name share one entry: the later panel takes the slot of the earlier.
        // The names A, B, A give two entries, A with the third task's panel and then B.
        auto slot = std::find_if(panels.begin(), panels.end(),
                                 [&task](const auto& entry) { return entry.first == task.name; });
        if (slot != panels.end()) {
            slot->second = std::move(kept);
        } else {
            panels.emplace_back(task.name, std::move(kept));
        }
    }
    // The index is worked out before the next two lines move the tasks and panels away, as it
    // reads both.
    int index = chosenIndex(tab, tasks, panels);
    previous = std::move(tasks);
    previousPanels = std::move(panels);
    std::vector<std::pair<std::string, engine::Layer*>> items;
    items.reserve(previousPanels.size());
    // The items carry plain pointers; the references held in the tab's panels keep those layers
    // alive.
    for (const auto& [name, taskPanel] : previousPanels) items.emplace_back(name, taskPanel.get());
    setInitListItems(items);
    // An empty list has no entry 0, so nothing is selected.
    if (!previousPanels.empty()) initShowPanelByIndex(static_cast<unsigned int>(index));
}

void GameTaskLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kAcceptTask:
            toast("接受任务");
            break;
        case msg::kCancelTask:
            toast("取消任务");
            break;
        case msg::kClaimTask:
            toast("领取任务奖励");
            break;
        case msg::kRefreshDaily:
        case msg::kRefreshLoop:
            toast("任务已经刷新");
            break;
        case msg::kQuickFinishTask:
            toast("快速完成任务");
            break;
        default:
            // A message of another kind neither shows a toast nor reloads the tab.
            return;
    }
    // Asks for the tab shown when the reply arrives, which may differ from the one where the
    // action was started.
    loadTab(currentTab());
}

// ---- Links ----

void GameTaskLayer::onEvenCallBack(TextEvent& event) {
    // Clamping comes before the narrowing cast: 5,000,000,000 becomes 2,147,483,647 and does not
    // turn into an unrelated number.
    int value = static_cast<int>(std::clamp<int64_t>(event.m_number, int64_t{INT32_MIN}, int64_t{INT32_MAX}));
    if (event.m_key == kNpcLink) {
        // The experience map is a body of the main screen and shows itself.
        GameExperienceLayer::create(value);
        closeButtonEvent(nullptr, 0);
    } else if (event.m_key == kWinLink) {
        // A window link leaves the task window open, whereas the npc and scene links close it
        // through closeButtonEvent, which also moves the guide on.
        GameLayerManager::openWin(value);
    } else if (event.m_key == kSceneLink) {
        GameLayerManager::goToScene(value);
        closeButtonEvent(nullptr, 0);
    }
}
