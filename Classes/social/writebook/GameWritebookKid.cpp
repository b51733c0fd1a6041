/*
 * Shows one book boy at a time from a list shared with the opener, lets the arrows step through it
 * and sends the shown one's id off for reincarnation. Each change of record goes through
 * showByIndex, which clamps the index, keeps the worker's id and has the figures rebuilt. The
 * reply is read into the shared vector, so the opener holds the same records, and the window's
 * figures are then asked for again.
 */
#include "social/writebook/GameWritebookKid.h"

#include <algorithm>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr const char* kTitle = "书童";
constexpr engine::Color3B kYellow{0xFF, 0xFF, 0x00};
constexpr float kHeadY = GameWritebookKid::kHeight - 160;
constexpr int kHeadTag = 3;
constexpr int kFiguresZ = 1;
}  // namespace

GameWritebookKid* GameWritebookKid::create(Workers workers) {
    auto* dialog = engine::create<GameWritebookKid>();
    if (dialog && !dialog->initLayer(std::move(workers))) return nullptr;
    return dialog;
}

bool GameWritebookKid::initLayer(Workers workers) {
    // The later methods use m_workers without a check, so a null list is refused here; an empty
    // one is allowed and keeps the blank head.
    if (!workers || !initWithConfig(kTitle, kWidth, kHeight, true)) return false;
    m_workers = std::move(workers);
    m_handlers.on(msg::kWritebookReincarnate, &GameWritebookKid::onMsg);
    m_previous =
        UIButtonObject::createIconButton("UI_44.png", this, &GameWritebookKid::controlChangeWokerShow);
    m_previous->setPosition(50, kHeadY);
    m_previous->setEnabled(false, "");
    addChild(m_previous, kFiguresZ);
    m_next = UIButtonObject::createIconButton("UI_30.png", this, &GameWritebookKid::controlChangeWokerShow);
    m_next->setPosition(kWidth - 50, kHeadY);
    m_next->setEnabled(false, "");
    addChild(m_next, kFiguresZ);
    place::sprite(this, kEmptyHead, {.position = {kWidth / 2, kHeadY}, .z = kFiguresZ, .tag = kHeadTag});
    UIButtonObject* reincarnate =
        UIButtonObject::createDefault(this, &GameWritebookKid::controlWokerReincarnation, "转生");
    reincarnate->setPosition(kWidth / 2, 45);
    addChild(reincarnate, kFiguresZ);
    // The default record gives an empty list a figure panel too; the shown id is still 0 here,
    // which leaves the name out.
    drawByCahceData(BookWorkerDto{});
    showByIndex(0);
    return true;
}

void GameWritebookKid::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void GameWritebookKid::showByIndex(int index) {
    if (m_workers->empty()) return;
    int count = static_cast<int>(m_workers->size());
    m_shownIndex = std::clamp(index, 0, count - 1);
    const BookWorkerDto& worker = (*m_workers)[static_cast<std::size_t>(m_shownIndex)];
    // Set before the figures are drawn, because drawByCahceData reads the id to decide whether to
    // write the name.
    m_shownWorkerId = worker.workerId;
    place::replaceChild(this, kHeadTag, place::sprite(kKidHead), kFiguresZ)->setPosition(kWidth / 2, kHeadY);
    drawByCahceData(worker);
    // With three book boys, index 0 enables the right arrow, 1 both and 2 the left; a single book
    // boy enables neither.
    m_previous->setEnabled(m_shownIndex >= 1, "");
    m_next->setEnabled(m_shownIndex < count - 1, "");
}

void GameWritebookKid::drawByCahceData(const BookWorkerDto& worker) {
    if (m_figures) m_figures->removeFromParent();
    m_figures = engine::Node::create();
    addChild(m_figures, kFiguresZ);
    if (m_shownWorkerId != 0) {
        place::label(m_figures, fmt::sprintf("%s(%d)", worker.workerName, worker.workerLevel),
                     place::kTextSize, {.position = {kWidth / 2, kHeadY - 80}}, kYellow);
    }
    float y = kHeadY - 130;
    look::captionValue(m_figures, "暴击", fmt::sprintf("%d", worker.critRate), 150, y);
    look::captionValue(m_figures, "成功", fmt::sprintf("%d", worker.successRate), 150, y - 40);
    look::captionValue(m_figures, "经验", fmt::sprintf("%3.1f%%", worker.expPercent), 150, y - 80);
}

void GameWritebookKid::controlChangeWokerShow(engine::Ref* sender, uint32_t) {
    int count = static_cast<int>(m_workers->size());
    if (sender == m_previous) {
        m_shownIndex = std::max(0, m_shownIndex - 1);
    } else if (sender == m_next) {
        // For an empty list count - 1 is -1; the inner max raises the limit to 0, so the index
        // stays at 0.
        m_shownIndex = std::min(std::max(0, count - 1), m_shownIndex + 1);
    }
    showByIndex(m_shownIndex);
}

void GameWritebookKid::controlWokerReincarnation(engine::Ref*, uint32_t) {
    if (m_shownWorkerId == 0) {
        GameScene::popMessage("没有可转生的书童!", place::kToastSize);
        return;
    }
    sendLocked(msg::kWritebookReincarnate, m_shownWorkerId);
}

void GameWritebookKid::onMsg(InputMessage* message) {
    // The old index is clamped against the new list: index 2 of three becomes index 1 if two come
    // back.
    readCountedList(*m_workers, message, readBookWorkerDto);
    showByIndex(m_shownIndex);
    // The window's figures follow the book boys.
    sendUnlocked(msg::kWritebookFigures);
}
