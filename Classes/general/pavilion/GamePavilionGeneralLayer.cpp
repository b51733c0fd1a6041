/*
 * Runs a paged tab of retainers to recruit, used by two tabs that differ in type, list message,
 * recruit source and toast. Entering builds the cards, then draws the kept list or asks for page
 * 1; a list reply replaces the retainers and redraws. A button press stores the card's id, a
 * dialog asks, and a yes sends the request. The answer to that request shows a toast and asks for
 * the current page again, so new card contents come from the list reply.
 */
#include "general/pavilion/GamePavilionGeneralLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "common/Place.h"
#include "common/Request.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "general/pavilion/GamePavilionLayer.h"
#include "ui/UIPageBox.h"

namespace {
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kGrey{166, 166, 166};
constexpr engine::Vec2 kPrimaryButtonAt{80, 30};
}  // namespace

GamePavilionGeneralLayer* GamePavilionGeneralLayer::create(engine::Size size) {
    return engine::create<GamePavilionGeneralLayer>(size);
}

bool GamePavilionGeneralLayer::initPagedTab(engine::Size size, KGamePavilionType type) {
    return initTab(size, type);
}

void GamePavilionGeneralLayer::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on(m_listMsg, &GamePavilionGeneralLayer::onMsgGeneralData);
    m_handlers.on(msg::kPavilionRecruit, &GamePavilionGeneralLayer::onMsgGeneralUp);
    if (type() == kPavilionWulin)
        m_handlers.on(msg::kPavilionGiveUp, &GamePavilionGeneralLayer::onMsgGeneralGiveUp);

    buildCards(pavilion::kPageCards, own(&GamePavilionGeneralLayer::buttonPanelCallback));
    if (type() == kPavilionWulin && GameNewbieGuideManager::hasTopLayer()) {
        // Needs the cards in place: the anchor is the point (80, 30) inside the first card, turned
        // into world coordinates.
        if (GamePavilionGeneral* first = card(0)) {
            GameGuideCache::setRectPoint(kGuideCardAnchor, first->convertToWorldSpace(kPrimaryButtonAt),
                                         false);
            GameGuideLayer::setNextGuideInStep(kGuideStep, 0);
        }
    }
    // The footer sits 240 below the top of the last card row, but not under 10: a row top of 300
    // gives 60, one of 200 gives 10.
    float y = std::max(10.f, lastRowTop(pavilion::kPageCards) - 240);
    m_pageBox = UIPageBox::create(1, 1, this, &GamePavilionGeneralLayer::buttonPanelPageCallback);
    m_pageBox->setPosition(40, y);
    addChild(m_pageBox);
    place::label(this, "家将数", place::kTextSize, {.position = {300, y + 20}}, kYellow);
    m_countBox = engine::create<GameTTFLabelTextSprite>("0/0", false);
    m_countBox->setPosition(410, y + 20);
    addChild(m_countBox);
    m_hint = place::label(this, "声望达到0招募地0个家将", place::kToastSize,
                          {.position = {490, y + 20}, .anchor = {0, 0.5f}}, kGrey);

    // Taken outside the condition, which may stop before its last operand; the call must run on
    // every entry.
    bool missedAnswer = m_missed.take();
    if (isLoaded() && !getZhaoMuEventOverArrBy(type()) && !missedAnswer) {
        drawByData();
    } else {
        requestPage(1);
    }
}

void GamePavilionGeneralLayer::onExit() {
    // Told before the tab is emptied, so that an action still unanswered leads to a fresh list on
    // the next entry.
    m_missed.leaving(m_recruits, m_giveUps);
    GamePavilionTabLayer::onExit();
}

void GamePavilionGeneralLayer::requestPage(int page) {
    sendUnlocked(m_listMsg, page);
}

void GamePavilionGeneralLayer::drawByData() {
    // Null until the tab is first entered; before that there is nothing to draw on.
    if (!m_pageBox) return;
    m_pageBox->setInitData(m_page.currentPage, m_page.totalPages);
    m_countBox->setString(fmt::format("{}/{}", m_page.count, m_page.limit));
    m_hint->setString(m_page.hint);
    startDrawing();
    for (int i = 0; i < cardCount(); ++i) {
        GamePavilionGeneral* c = card(i);
        // Emptied first, so that a short page keeps nothing of the one before: with 2 retainers,
        // cards 0 and 1 are filled and those from 2 on get the unopened state.
        c->initInstance();
        if (i < static_cast<int>(m_generals.size())) {
            showRetainer(c, m_generals[i], own(&GamePavilionGeneralLayer::buttonPanelHeadCallback));
        } else {
            c->setStateData(false, false);
        }
    }
}

void GamePavilionGeneralLayer::buttonPanelCallback(engine::Ref* sender, uint32_t) {
    GamePavilionGeneral* c = cardOf(sender);
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    if (!c || !button) return;
    // Kept in the tab because the dialog's answer brings only yes or no.
    m_pendingId = c->generalId();
    std::string caption = button->getButtonLabelText();
    // The caption decides the action, so these texts must match those the card puts on its
    // buttons.
    if (caption == "招募") {
        askRecruit();
        if (type() == kPavilionWulin) GameGuideLayer::toShowNextGuide(0);
    } else if (caption == "放弃") {
        askGiveUp();
    }
}

void GamePavilionGeneralLayer::buttonPanelPageCallback(engine::Ref*, int page) {
    requestPage(page);
}

void GamePavilionGeneralLayer::buttonPanelHeadCallback(engine::Ref* sender, uint32_t) {
    onHead(sender);
}

void GamePavilionGeneralLayer::dialogDoZhaoMuCallback(bool yes) {
    // The order matters: `recruitChecked` marks the other tabs stale, which a no must not do.
    if (yes && recruitChecked()) m_recruits.askLocked(m_pendingId, m_pendingId, m_source);
}

void GamePavilionGeneralLayer::dialogDoGiveUpCallback(bool yes) {
    if (yes) m_giveUps.askLocked(m_pendingId, m_pendingId);
}

void GamePavilionGeneralLayer::onMsgGeneralData(InputMessage* message) {
    readPavilionPage(m_page, message);
    m_generals = std::move(m_page.generals);
    // A moved-from vector has unspecified contents, so it is cleared; the retainers now live in
    // the base class's list.
    m_page.generals.clear();
    m_loaded = true;
    drawByData();
}

void GamePavilionGeneralLayer::onMsgGeneralUp(InputMessage*) {
    GameScene::popMessage(m_recruitToast);
    if (type() == kPavilionWulin) GameGuideLayer::toShowNextGuide(0);
    // Reloads the page on view rather than page 1, so the player keeps his place.
    buttonPanelPageCallback(m_pageBox, m_page.currentPage);
}

void GamePavilionGeneralLayer::onMsgGeneralGiveUp(InputMessage*) {
    GameScene::popMessage("放弃家将");
    buttonPanelPageCallback(m_pageBox, m_page.currentPage);
}
