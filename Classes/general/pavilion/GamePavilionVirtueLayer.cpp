/*
 * Runs the elite tab, whose cards are slots that hold a retainer, stand open and empty, or are
 * still to be opened. Entering draws the kept list unless the hall recruited, another tab
 * recruited or an answer was missed; then page 1 is requested. Buttons lead through a question to
 * a claim, a give-up or the opening of a slot, each with its own request book. Every answer asks
 * for the current page again, and the list reply redraws the cards.
 */
#include "general/pavilion/GamePavilionVirtueLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>

#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "general/pavilion/GamePavilionLayer.h"

namespace {
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kGrey{166, 166, 166};
}  // namespace

GamePavilionVirtueLayer* GamePavilionVirtueLayer::create(engine::Size size, bool* hallRecruited) {
    return engine::create<GamePavilionVirtueLayer>(size, hallRecruited);
}

bool GamePavilionVirtueLayer::init(engine::Size size, bool* hallRecruited) {
    m_hallRecruited = hallRecruited;
    return initTab(size, kPavilionElite);
}

void GamePavilionVirtueLayer::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on(msg::kPavilionEliteList, &GamePavilionVirtueLayer::onMsgGeneralData);
    m_handlers.on(msg::kPavilionOpenSlot, &GamePavilionVirtueLayer::onMsgGeneralOpen);
    m_handlers.on(msg::kPavilionEliteRecruit, &GamePavilionVirtueLayer::onMsgGeneralUp);
    m_handlers.on(msg::kPavilionGiveUp, &GamePavilionVirtueLayer::onMsgGeneralGiveUp);

    buildCards(pavilion::kPageCards, own(&GamePavilionVirtueLayer::controlPanelCallback));
    // The count and hint lie 240 below the top of the last card row, and never lower than 10 plus
    // the 20 added for each.
    float y = std::max(10.f, lastRowTop(pavilion::kPageCards) - 240);
    place::label(this, "家将数", place::kTextSize, {.position = {60, y + 20}}, kYellow);
    m_countBox = engine::create<GameTTFLabelTextSprite>("0/0", false);
    m_countBox->setPosition(170, y + 20);
    addChild(m_countBox);
    m_hint = place::label(this, "声望达到0招募地0个家将", place::kToastSize,
                          {.position = {250, y + 20}, .anchor = {0, 0.5f}}, kGrey);

    // The pointer may be null, which counts as no recruitment in the hall.
    bool hallRecruited = m_hallRecruited && *m_hallRecruited;
    // Called on its own line so that it runs on every entry, even when an earlier part of the
    // condition already decides for a reload.
    bool missedAnswer = m_missed.take();
    if (isLoaded() && !hallRecruited && !getZhaoMuEventOverArrBy(kPavilionElite) && !missedAnswer) {
        drawByData();
    } else {
        // Cleared only here, where the reload it calls for is made; a set flag always leads to
        // this branch.
        if (m_hallRecruited) *m_hallRecruited = false;
        requestPage(1);
    }
}

void GamePavilionVirtueLayer::onExit() {
    // All three kinds of action count: a claim, a give-up or an opening without its answer makes
    // the kept list doubtful.
    m_missed.leaving(m_recruits, m_giveUps, m_opens);
    GamePavilionTabLayer::onExit();
}

void GamePavilionVirtueLayer::requestPage(int page) {
    sendUnlocked(msg::kPavilionEliteList, page);
}

void GamePavilionVirtueLayer::drawByData() {
    // Null until the first entry, when the labels are created.
    if (!m_countBox) return;
    const PavilionPage& page = m_elite.page;
    m_countBox->setString(fmt::format("{}/{}", page.count, page.limit));
    m_hint->setString(page.hint);
    startDrawing();
    int retainers = static_cast<int>(m_generals.size());
    for (int i = 0; i < cardCount(); ++i) {
        GamePavilionGeneral* c = card(i);
        c->initInstance();
        // The slot count comes before the list: with 3 open slots and 2 retainers, cards 0 and 1
        // show retainers, card 2 is open and empty, and those from 3 on are unopened. Retainers
        // beyond the open slots are not drawn.
        if (i < m_elite.openSlots && i < retainers) {
            showRetainer(c, m_generals[i], own(&GamePavilionVirtueLayer::controlPanelHeadCallback));
        } else if (i < m_elite.openSlots) {
            c->setStateData(true, false);
        } else {
            c->setStateData(false, false);
        }
    }
}

void GamePavilionVirtueLayer::controlPanelCallback(engine::Ref* sender, uint32_t) {
    GamePavilionGeneral* c = cardOf(sender);
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    if (!c || !button) return;
    // The dialogs answer with yes or no alone, so the id must be stored before one is opened.
    m_pendingId = c->generalId();
    std::string caption = button->getButtonLabelText();
    // Actions are told apart by caption, so a text changed on the card must change here as well;
    // other captions do nothing.
    if (caption == "领取") {
        askRecruit();
    } else if (caption == "开启") {
        // The question names the cost from the last list reply.
        GameDialog::create(fmt::sprintf("你是否确定花费%d元宝开启一个新位置？", m_elite.openCost), this,
                           &GamePavilionVirtueLayer::dialogDoOpendNewCallback);
    } else if (caption == "放弃") {
        askGiveUp();
    }
}

void GamePavilionVirtueLayer::controlPanelPageCallback(engine::Ref*, int page) {
    requestPage(page);
}

void GamePavilionVirtueLayer::controlPanelHeadCallback(engine::Ref* sender, uint32_t) {
    onHead(sender);
}

void GamePavilionVirtueLayer::dialogDoZhaoMuCallback(bool yes) {
    // `recruitChecked` runs only after a yes, because it marks the other tabs stale; a purse too
    // short stops the request.
    if (yes && recruitChecked()) m_recruits.askLocked(m_pendingId, m_pendingId, pavilion::kSourceElite);
}

void GamePavilionVirtueLayer::dialogDoGiveUpCallback(bool yes) {
    // An open slot without a retainer carries no id worth sending.
    if (yes && m_pendingId > 0) m_giveUps.askLocked(m_pendingId, m_pendingId);
}

void GamePavilionVirtueLayer::dialogDoOpendNewCallback(bool yes) {
    // An opening belongs to no retainer, so it is booked under 0 instead of an id.
    if (yes && GameLayerManager::checkGold(nullptr, m_elite.openCost))
        m_opens.askLocked(0, pavilion::kOpenElite);
}

void GamePavilionVirtueLayer::onMsgGeneralData(InputMessage* message) {
    readElitePage(m_elite, message);
    // The base class looks retainers up in its own list, so they are moved there; the page keeps
    // only its figures and hint.
    m_generals = std::move(m_elite.page.generals);
    m_elite.page.generals.clear();
    m_loaded = true;
    drawByData();
}

void GamePavilionVirtueLayer::onMsgGeneralUp(InputMessage*) {
    GameScene::popMessage("招募成功");
    requestPage(m_elite.page.currentPage);
}

void GamePavilionVirtueLayer::onMsgGeneralGiveUp(InputMessage*) {
    GameScene::popMessage("放弃家将");
    requestPage(m_elite.page.currentPage);
}

void GamePavilionVirtueLayer::onMsgGeneralOpen(InputMessage*) {
    // No toast here: the newly opened slot appears when the list reply is drawn.
    requestPage(m_elite.page.currentPage);
}
