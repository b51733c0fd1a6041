/*
 * Shows the ranking as a header, a scrolling table, the player's own line and a claim button. Each
 * onEnter() hooks up the two answers, builds the widgets and asks for the ranking; the answer
 * fills m_rows and the widgets, and the table then reads m_rows through the callbacks given to
 * m_source. Claiming sends a second request, whose answer shows the gold and asks for the ranking
 * again. onExit() undoes what onEnter() built, so the layer can be entered repeatedly.
 */
#include "battle/campwar/HeroRankLayer.h"

#include <fmt/printf.h>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "common/Place.h"
#include "common/Request.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kHeadY = 430;
constexpr float kNameX = 70, kKillsX = 180, kRewardX = 290;
constexpr float kRowSize = 19.8f;
constexpr engine::Color3B kOrange{255, 153, 0};
}  // namespace

HeroRankLayer* HeroRankLayer::create() {
    return engine::create<HeroRankLayer>();
}

bool HeroRankLayer::init() {
    if (!initPopup("英雄榜")) return false;
    m_source = RowTable::create(
        [this] { return static_cast<unsigned>(m_rows.size()); },
        [this](engine::TableViewCell* cell, unsigned row, engine::Size size) { fillRow(cell, row, size); });
    return true;
}

void HeroRankLayer::onEnter() {
    CampWarPopup::onEnter();
    m_handlers.on(msg::kCampWarRanking, &HeroRankLayer::responeOpenRankLayer);
    m_handlers.on(msg::kCampWarRankReward, &HeroRankLayer::responeGetRankReward);
    engine::Label* name = place::label(
        this, "玩家名", kRowSize, {.position = {kNameX, kHeadY}, .z = 2, .tag = 1}, engine::colors::kYellow);
    // The names in the rows start where the header's text starts, half its width left of its
    // centre: a header 60 wide at x = 70 gives 70 - 30 = 40.
    m_nameLeft = kNameX - name->contentSize().width / 2;
    place::label(this, "击杀数", kRowSize, {.position = {kKillsX, kHeadY}, .z = 2, .tag = 2},
                 engine::colors::kYellow);
    place::label(this, "奖励", kRowSize, {.position = {kRewardX, kHeadY}, .z = 2, .tag = 3},
                 engine::colors::kYellow);
    m_ownLine = GameLabelTTF::create("", "Helvetica", kRowSize, contentSize().width - 40);
    m_ownLine->setColor(kOrange);
    m_ownLine->setAnchorPoint({0, 0});
    m_ownLine->setPosition(30, 80);
    place::replaceChild(this, 4, m_ownLine, 2);
    m_claimBtn = UIButtonObject::createDefault(this, &HeroRankLayer::requestGetRankReward, "领 奖");
    m_claimBtn->setAnchorPoint({0.5f, 0});
    m_claimBtn->setPosition(contentSize().width / 2, 20);
    place::replaceChild(this, 100, m_claimBtn, 2);
    // The button stays off until an answer says that there is a reward to claim.
    m_claimBtn->setEnabled(false, {});
    requestOpenRankLayer();
}

void HeroRankLayer::onExit() {
    m_handlers.clear();
    for (int tag : {1, 2, 3, 4, 100, kTableTag}) removeAllChildrenByTag(tag);
    // The children are gone by now, so the plain pointers must not outlive them; the null button
    // also tells responeOpenRankLayer() that there are no widgets to fill.
    m_claimBtn = nullptr;
    m_ownLine = nullptr;
    CampWarPopup::onExit();
}

void HeroRankLayer::requestOpenRankLayer() {
    sendLocked(msg::kCampWarRanking);
}

void HeroRankLayer::responeOpenRankLayer(InputMessage* message) {
    HeroRanking ranking;
    readHeroRanking(ranking, message);
    if (!m_claimBtn) return;
    // The rows must be in place before createTableView(), because the reload there asks for their
    // number at once.
    m_rows = std::move(ranking.rows);
    m_claimBtn->setEnabled(ranking.claimable, {});
    m_claimBtn->setHighlight(ranking.claimable);
    m_ownLine->setText(ranking.ownLine);
    createTableView();
}

void HeroRankLayer::createTableView() {
    engine::Size size = contentSize();
    // This leaves 100 free below the table for the own line and the button, and 100 above it for
    // the header: a layer 500 high gets a table 300 high, from y = 100 to 400.
    engine::TableView* view = RowTable::createTable(m_source.get(), {size.width, size.height - 200});
    view->setPosition(0, 100);
    place::replaceChild(this, kTableTag, static_cast<engine::Node*>(view), 1);
}

engine::TableView* HeroRankLayer::table() const {
    return dynamic_cast<engine::TableView*>(getChildByTag(kTableTag));
}

void HeroRankLayer::fillRow(engine::TableViewCell* cell, unsigned row, engine::Size size) {
    if (row >= m_rows.size()) return;
    const HeroRankDto& r = m_rows[row];
    float y = size.height / 2;
    // Rows count from 0 and ranks from 1, so row 0 is shown as rank 1.
    place::label(cell, fmt::sprintf("%d %s", row + 1, r.name), kRowSize,
                 {.position = {m_nameLeft, y}, .anchor = {0, 0.5f}});
    place::label(cell, fmt::sprintf("%d", r.kills), kRowSize, {.position = {kKillsX, y}});
    place::label(cell, fmt::sprintf("%d元宝", r.gold), kRowSize, {.position = {kRewardX, y}});
}

void HeroRankLayer::requestGetRankReward(engine::Ref*, uint32_t) {
    sendLocked(msg::kCampWarRankReward);
}

void HeroRankLayer::responeGetRankReward(InputMessage* message) {
    GameScene::popMessage(fmt::sprintf("获得%d元宝", message->getInt32()));
    // Asking again brings the button and the own line in step with the state after the claim.
    requestOpenRankLayer();
}
