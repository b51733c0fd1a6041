/*
 * Draws the pyramid of tasks and opens the screens behind it. Entering lays out empty slots and a
 * link without text, then asks for the pyramid; the reply puts a button into each slot that has a
 * task and sets the link's text. Each button carries its task's state as its tag and its id as its
 * string, and a press uses these to refuse a locked task or to find the record in m_tasks. The
 * link opens the reward screen for the storey stored from the same reply.
 */
#include "activity/tower/QJGMainLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "activity/tower/QJGLayerRewardDetailLayer.h"
#include "activity/tower/QJGTaskDetailLayer.h"
#include "base/GameScene.h"
#include "base/TextTrim.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "ui/UIButtonObject.h"
#include "ui/UILabelButton.h"

namespace {
constexpr float kToast = 19.8f;
constexpr int kStoreys = 5;
}  // namespace

QJGMainLayer* QJGMainLayer::create(std::string_view title) {
    auto* layer = engine::create<QJGMainLayer>();
    if (!layer || !layer->initWithConfig(engine::Director::instance().winSize(), title)) return nullptr;
    return layer;
}

UILabelButton* QJGMainLayer::storeyLink() const {
    return dynamic_cast<UILabelButton*>(getChildByTag(kLinkTag));
}

void QJGMainLayer::onEnter() {
    GameActivityBaseLayer::onEnter();
    m_handlers.on(msg::kTowerPyramid, &QJGMainLayer::onPyramid);
    engine::Size win = contentSize();
    // This sprite only supplies the size given to every slot.
    engine::Size slotSize = place::sprite("activity/qianjige/02.png")->contentSize();
    for (int i = 0; i < kStoreys; ++i) {
        // Storey i, counted from 0, has 2i + 1 slots centred on the window: for i = 2 the offsets
        // run from -200 to 200 in steps of 100.
        for (int j = 0; j <= 2 * i; ++j) {
            engine::Node* slot = engine::Node::create();
            slot->setContentSize(slotSize);
            slot->setAnchorPoint({0.5f, 0.5f});
            slot->setPosition(win.width / 2 + static_cast<float>(j - i) * 100,
                              win.height - 170 - 100.f * static_cast<float>(i));
            // The storeys above storey i hold i * i slots in all, so i * i + j numbers the slots
            // without gaps from top to bottom. Slot 3 of storey 2 is 4 + 3 = 7, the k that slot()
            // and onPyramid() use.
            addChild(slot, 1, i * i + j + kFirstSlotTag);
        }
    }
    UIButtonObject* detail =
        UIButtonObject::createActivityButton(this, &QJGMainLayer::detailPressed, "活动详情");
    detail->setAnchorPoint({0, 1});
    detail->setPosition(80, win.height - 120);
    addChild(detail, 2);
    UILabelButton* link =
        UILabelButton::create("", place::kFont, 23.8f, this, &QJGMainLayer::layerBtnCallback);
    link->setColor({0, 255, 0});
    link->setAnchorPoint({0, 0});
    link->setPosition(80, win.height - 250);
    addChild(link, 2, kLinkTag);
    // Sent after the slots and the link exist, since onPyramid() fills them.
    sendLocked(msg::kTowerPyramid);
}

void QJGMainLayer::onExit() {
    m_handlers.off(msg::kTowerPyramid);
    GameActivityBaseLayer::onExit();
}

void QJGMainLayer::detailPressed(engine::Ref* sender, uint32_t event) {
    closeButtonEvent(sender, event);
}

void QJGMainLayer::onPyramid(InputMessage* message) {
    TowerPyramid pyramid;
    readTowerPyramid(pyramid, message);
    // Replaced whole, so presses look tasks up in the latest list.
    m_tasks = std::move(pyramid.tasks);
    // Only 25 slots stand in the pyramid: further tasks have nowhere to go.
    int shown = std::min(static_cast<int>(m_tasks.size()), kTowerSlots);
    for (int k = 0; k < shown; ++k) {
        engine::Node* holder = slot(k);
        if (!holder) continue;
        // Clears what an earlier reply put here, so buttons do not pile up in the slot.
        holder->removeAllChildren(true);
        const QJGTaskDto& task = m_tasks[static_cast<std::size_t>(k)];
        std::string picture = fmt::format("activity/qianjige/{}.png", task.icon);
        UIButtonObject* button =
            UIButtonObject::create(picture, picture, this, &QJGMainLayer::taskBtnCallback);
        if (!button) continue;
        engine::Size size = holder->contentSize();
        button->setPosition(size.width / 2, size.height / 2);
        // The id travels as decimal text and is parsed back in taskBtnCallback().
        button->setCString(fmt::format("{}", task.taskId));
        // The tag holds the state, where 0 means locked.
        holder->addChild(button, 1, task.state);
        place::sprite(holder, "activity/qianjige/kuang.png",
                      {.position = {size.width / 2, size.height / 2}, .z = 2});
        engine::Sprite* mark =
            place::sprite(holder, "activity/qianjige/kuang_0.png",
                          {.position = {size.width / 2, size.height / 2}, .z = 3, .tag = kMarkTag});
        // State 2 is the one whose reward can be claimed on the task's own screen.
        mark->setVisible(task.state == 2);
        // Locked tasks stay tappable, to say why they do not open.
        bool normal = task.state >= 1 && task.state <= 3;
        button->setHighlight(normal);
    }
    m_nextRewardStorey = pyramid.nextRewardStorey;
    if (UILabelButton* link = storeyLink()) {
        // A positive number names the storey whose reward comes next, and 0 means all have been
        // claimed. A negative number leaves the text as it was.
        if (m_nextRewardStorey > 0) {
            link->setString(fmt::format("第{}层奖励", m_nextRewardStorey));
        } else if (m_nextRewardStorey == 0) {
            link->setString("已领完");
        }
    }
}

void QJGMainLayer::taskBtnCallback(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    if (!button) return;
    // A locked task explains itself and opens nothing.
    if (button->tag() == 0) {
        GameScene::popMessage("完成前一层所有任务后才能激活", kToast);
        return;
    }
    int taskId = decimalValue(button->getCString());
    auto found = std::find_if(m_tasks.begin(), m_tasks.end(),
                              [taskId](const QJGTaskDto& t) { return t.taskId == taskId; });
    // An id that is not in the current list opens nothing.
    if (found == m_tasks.end()) return;
    GameLayerManager::addLayer(QJGTaskDetailLayer::create(*found), false);
}

void QJGMainLayer::layerBtnCallback(engine::Ref*, uint32_t) {
    if (m_nextRewardStorey <= 0) {
        GameScene::popMessage("千机阁任务已经全部完成", kToast);
        return;
    }
    // The storey is handed over here because the reward screen needs it for its own request.
    GameLayerManager::addLayer(QJGLayerRewardDetailLayer::create(m_nextRewardStorey), false);
}
