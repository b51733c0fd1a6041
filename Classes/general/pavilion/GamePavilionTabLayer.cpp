/*
 * Holds the machinery the pavilion tabs build on: the card grid, the details tip and the checks
 * before a recruitment. A derived tab builds the grid on entry; for each drawing it calls
 * `startDrawing` before filling cards with `showRetainer`, since the heads need the new radio
 * group. Taps come back through `onHead`, which finds the retainer in the last list. Leaving drops
 * handlers and children but keeps that list.
 */
#include "general/pavilion/GamePavilionTabLayer.h"

#include <fmt/printf.h>

#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "general/pavilion/GamePavilionLayer.h"
#include "ui/UIRadioGroup.h"
#include "ui/UISelectSprite.h"

namespace {
constexpr float kTipWidth = 310;
constexpr float kTipFontSize = 23;
constexpr engine::Vec2 kTipOffset{60, -200};
}  // namespace

bool GamePavilionTabLayer::initTab(engine::Size size, KGamePavilionType type) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    m_type = type;
    return true;
}

void GamePavilionTabLayer::onExit() {
    // Handlers go first: after this the tab hears no replies, so none can draw on children removed
    // below.
    m_handlers.clear();
    m_selectedHead = nullptr;
    m_headGroup = nullptr;
    removeAllChildren();
    engine::Layer::onExit();
}

GamePavilionGeneral* GamePavilionTabLayer::card(int index) const {
    engine::Node* cards = getChildByTag(kCardsTag);
    if (!cards || index < 0 || index >= cards->childrenCount()) return nullptr;
    return dynamic_cast<GamePavilionGeneral*>(cards->children()[index].get());
}

int GamePavilionTabLayer::cardCount() const {
    engine::Node* cards = getChildByTag(kCardsTag);
    return cards ? cards->childrenCount() : 0;
}

GameDetailsInfoLayer* GamePavilionTabLayer::tip() const {
    return dynamic_cast<GameDetailsInfoLayer*>(getChildByTag(kTipTag));
}

float GamePavilionTabLayer::lastRowTop(int count) const {
    // Two cards a row, rounded up: 5 or 6 cards make 3 rows, so a height of 500 gives 500 - 10 -
    // 330 = 160.
    int rows = (count + 1) / 2;
    return contentSize().height - 10 - kCardStepY * static_cast<float>(rows - 1);
}

void GamePavilionTabLayer::buildCards(int count, const GamePavilionGeneral::Selector& buttons) {
    auto* cards = engine::Node::create();
    cards->setContentSize(contentSize());
    addChild(cards, 0, kCardsTag);
    float height = contentSize().height;
    for (int i = 0; i < count; ++i) {
        GamePavilionGeneral* c = GamePavilionGeneral::create(m_type, this, buttons);
        // The anchor counts only with this switched off; the position then names the card's top
        // left corner.
        c->setIgnoreAnchorPointForPosition(false);
        c->setAnchorPoint({0, 1});
        // Even cards go left and odd ones right: card 3 stands at x 350, one step of 165 below the
        // first row.
        c->setPosition(20 + kCardStepX * static_cast<float>(i % 2),
                       height - 10 - kCardStepY * static_cast<float>(i / 2));
        cards->addChild(c);
    }
}

void GamePavilionTabLayer::startDrawing() {
    // The tip and the selection belong to the old drawing and may concern a retainer no longer
    // listed.
    closeTip();
    m_selectedHead = nullptr;
    m_headGroup = UIRadioGroup::create();
}

void GamePavilionTabLayer::showRetainer(GamePavilionGeneral* c, const GeneralDto& g,
                                        GamePavilionGeneral::Selector heads) {
    // The card's id is 32-bit; the server's ids fit it.
    c->setHeadData(fmt::sprintf("head/%s.png", g.m_headImage), static_cast<int>(g.m_generalId), this,
                   std::move(heads), m_headGroup.get());
    c->setZhiYe(g.m_job);
    c->setZhiZi(g.m_quality, g.m_aptitude);
    c->setName(g.m_name);
    c->setLevel(g.m_level);
    c->setZhanLi(g.m_power);
    // Whole stars only, as the division drops the rest: a value of 35 shows 3.
    c->setStar(g.m_starValue / 10);
    c->setStateData(true, true);
}

void GamePavilionTabLayer::closeTip() {
    removeAllChildrenByTag(kTipTag);
}

void GamePavilionTabLayer::onHead(engine::Ref* sender) {
    // Closed in every case, so at most one tip is open.
    closeTip();
    auto* head = dynamic_cast<UISelectSprite*>(sender);
    // A sender that is not a head, as may come from the tip's close callback, is treated like a
    // head switched off: the selected head is turned off too.
    if (!head || !head->isOn()) {
        if (UISelectSprite* old = m_selectedHead.get(); old && old->isOn()) old->setOn(false);
        m_selectedHead = nullptr;
        return;
    }
    m_selectedHead = head;
    const GeneralDto* general = findRetainer(m_generals, static_cast<long long>(head->getValue()));
    if (!general) return;
    // Goes through world coordinates because the head lies inside a card while the tip is a child
    // of this layer.
    engine::Vec2 at = convertToNodeSpace(head->parent()->convertToWorldSpace(head->position())) + kTipOffset;
    // The weak reference keeps the tip from owning the tab; once the tab is gone, closing does
    // nothing.
    auto onClose = [weak = engine::WeakRef<GamePavilionTabLayer>(this)](engine::Ref* s, uint32_t) {
        if (engine::RefPtr<GamePavilionTabLayer> self = weak.lock()) self->onHead(s);
    };
    GameDetailsInfoLayer* tip = GameDetailsInfoLayer::create(
        onClose, at, GamePavilionGeneral::getGeneralInfoByData(*general, m_type), kTipWidth, kTipFontSize);
    if (tip) addChild(tip, 5, kTipTag);
}

GamePavilionGeneral* GamePavilionTabLayer::cardOf(engine::Ref* button) {
    auto* node = dynamic_cast<engine::Node*>(button);
    return node ? dynamic_cast<GamePavilionGeneral*>(node->parent()) : nullptr;
}

void GamePavilionTabLayer::askRecruit() {
    const GeneralDto* general = findRetainer(m_generals, m_pendingId);
    // Remembered so that the later copper check uses the very price the question named; an id not
    // on the list gives 0.
    m_pendingPrice = general ? general->m_copperPrice : 0;
    // The callback is virtual, so the answer reaches the derived tab's override.
    GameDialog::create(
        fmt::sprintf("是否确认花费%d铜钱招募此家将？（可点击家将头像查看详细信息）", m_pendingPrice), this,
        &GamePavilionTabLayer::dialogDoZhaoMuCallback);
}

void GamePavilionTabLayer::askGiveUp() {
    GameDialog::create("你确定要放弃该家将？", this, &GamePavilionTabLayer::dialogDoGiveUpCallback);
}

bool GamePavilionTabLayer::recruitChecked() {
    if (!GameLayerManager::checkCoin(nullptr, m_pendingPrice)) return false;
    // Marked before the request is sent, not when it is answered; the caller sends only on true.
    setZhaoMuEventOverArrBy(m_type);
    return true;
}
