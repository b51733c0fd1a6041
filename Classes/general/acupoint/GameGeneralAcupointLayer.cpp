/*
 * Draws the acupoints of one general from cached data and sends upgrades for the chosen one. An
 * accepted data answer fills the cache and redraws the page: first the true qi and the drop-down,
 * then the body diagram, whose selected point draws the needs panel and after it the upgrade
 * panel. That order matters, because the needs panel works out whether an upgrade is possible and
 * the upgrade panel reads the result. An upgrade's answer brings just a text, so the data is asked
 * for again after it. The selected general and the loaded one are kept apart while an answer is on
 * its way.
 */
#include "general/acupoint/GameGeneralAcupointLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/InputMessage.h"
#include "base/util/QualityColor.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Scale9Sprite.h"
#include "general/common/BodyDiagram.h"
#include "ui/UIButtonObject.h"
#include "ui/UICheckBox.h"
#include "ui/UIOption.h"
#include "ui/UIPanelBox.h"
#include "ui/UIRadio.h"
#include "ui/UISelectBox.h"

namespace {
constexpr float kSmall = 19.8f, kText = 23.8f, kTiny = 17.8f;
constexpr engine::Color3B kCaption{220, 220, 150}, kYellow{255, 255, 0}, kGreen{0, 255, 0}, kRed{255, 0, 0};
constexpr engine::Color3B kGrey{166, 166, 166}, kOrange{255, 127, 0};
constexpr const char* kLinkKey = "event:acupoint";
constexpr float kTipWidth = 310, kTipFont = 23;
// A rate above this counts as certain: at 100 there is nothing to buy, at 99 the paid option is
// still offered.
constexpr int kCertainRate = 99;
// Filled by buttonAcupointCallback in this order: quality colour as six hex digits, item name,
// rate. The doubled percent sign prints as one.
constexpr const char* kItemQuestion =
    "该次升级不论成功或失败，都会消耗<font color='#%06X'>【%s】</font>，当前成功率为%d%%，您是否确定升级？";
// Places on the body picture, matched by position with the server's list: its first acupoint takes
// the first place, whatever its id.
constexpr std::array<engine::Vec2, 7> kPoints{{{106.5f, 58.5f},
                                               {170.5f, 262.5f},
                                               {93.5f, 308.5f},
                                               {167.5f, 394.5f},
                                               {262.5f, 260.5f},
                                               {125.5f, 166.5f},
                                               {219.5f, 78.5f}}};

const char* doneText(bool done) {
    return done ? "已达成" : "未达成";
}

using bodydiagram::heightOffset;
using bodydiagram::panelAt;
using bodydiagram::valueRow;
}  // namespace

GameGeneralAcupointLayer* GameGeneralAcupointLayer::create(engine::Size size,
                                                           std::vector<GeneralDto>& generals) {
    return engine::create<GameGeneralAcupointLayer>(size, &generals);
}

bool GameGeneralAcupointLayer::init(engine::Size size, std::vector<GeneralDto>* generals) {
    if (!engine::Layer::init()) return false;
    m_size = size;
    // The list stays the caller's and is held by pointer. It must outlive this tab, and changes
    // made to it show at the next draw.
    m_generalList = generals;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void GameGeneralAcupointLayer::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on({msg::kAcupointUpgrade, msg::kAcupointData}, &GameGeneralAcupointLayer::onMsg);
    m_links.on(kLinkKey);
    // The note left by onExit is taken before drawing. The draw itself asks for data when none is
    // loaded, so the extra request is made just where cached data was drawn, and one entry does
    // not ask twice.
    bool missed = m_missed.take();
    drawAcupointByCacheData();
    if (missed && m_dataLoaded) postAcipointDataBy(m_selectedGeneralId);
}

void GameGeneralAcupointLayer::onExit() {
    // Notes the upgrades still unanswered before the handlers go, for onEnter to act on. The
    // children are removed but the cached data stays, so the tab can be drawn at once when it is
    // entered again.
    m_missed.leaving(m_upgrades);
    m_links.off();
    removeAllChildren(true);
    m_handlers.clear();
    engine::Layer::onExit();
}

void GameGeneralAcupointLayer::postAcipointDataBy(long long generalId) {
    sendLocked(msg::kAcupointData, generalId);
}

void GameGeneralAcupointLayer::onMsg(InputMessage* message) {
    if (message->getMsgId() == msg::kAcupointData) {
        // Read into a local record first, so an answer refused by one of the two checks below
        // leaves the cached page untouched.
        AcupointData data;
        readAcupointData(data, message);
        // Data for a general the window does not hold is not drawn: drawing it would ask again
        // for the first general, and a server that keeps answering so would be asked forever.
        if (std::none_of(m_generalList->begin(), m_generalList->end(),
                         [&](const GeneralDto& g) { return g.m_generalId == data.generalId; }))
            return;
        // The tab holds one general's data: a late answer for a general the player has since left
        // in the drop-down would take the page back to him.
        if (data.generalId != m_selectedGeneralId) return;
        // From here the cache belongs to this general. The draw compares m_loadedGeneralId with
        // the list to find his entry, so id and data have to change together.
        m_loadedGeneralId = data.generalId;
        m_trueQi = data.trueQi;
        m_perfectCost = data.perfectCost;
        m_successRate = data.successRate;
        m_rateTrend = data.rateTrend;
        m_unused = data.unused;
        m_acupoints = std::move(data.acupoints);
        m_dataLoaded = true;
        // The price that sendUpgrade records with each request, for the toast of its answer.
        m_lastPerfectCost = m_perfectCost;
        // Off stage the data is just stored; onEnter draws it.
        if (isRunning()) drawAcupointByCacheData();
        return;
    }
    if (message->getMsgId() != msg::kAcupointUpgrade) return;
    // The price told is the one the upgrade was asked at, whatever the box and the general shown
    // say by the time a slow answer comes.
    std::optional<UpgradeAsk> asked = m_upgrades.answer();
    // A text from the server is shown as it came. An empty one is replaced: an upgrade asked with
    // certain success at a price of 20 gives "升级穴位成功,花费20元宝", any other the plain success line.
    std::string text = message->getUTF8String();
    if (text.empty())
        text = asked && asked->perfect ? fmt::format("升级穴位成功,花费{}元宝", asked->cost) : "升级穴位成功";
    GameScene::popMessage(text, kSmall);
    // Brings the new level, true qi and rate. It asks for the general selected now, who may differ
    // from the one upgraded; onMsg would drop data for the other anyway.
    postAcipointDataBy(m_selectedGeneralId);
}

// ---- Drawing ----

void GameGeneralAcupointLayer::drawAcupointByCacheData() {
    UIPanelBox* box = panelAt(this, kQiTag, {m_size.width / 2 - 20, 80},
                              {m_size.width * 3 / 4, m_size.height - 100 - heightOffset()}, 9);
    place::label(box, "真气", kText, {.position = {120, 55}, .anchor = {1, 0.5f}}, kCaption);
    place::label(box, fmt::format("{}", m_trueQi), kText, {.position = {124, 55}, .anchor = {0, 0.5f}});

    auto* background = engine::Scale9Sprite::create("ui/UI_16.png");
    background->setPreferredSize({189, 27});
    UISelectBox* select =
        UISelectBox::create(background, engine::SpriteFrameCache::instance().spriteFrameByName("UI_10.png"),
                            this, &GameGeneralAcupointLayer::menuSelectChangeCallback);
    select->setAnchorPoint({0, 0.5f});
    select->setPosition(124, 20);
    box->addChild(select, 1);
    bool matched = false;
    int index = 0;
    for (const GeneralDto& general : *m_generalList) {
        // The option's value is the general's id in decimal, which menuSelectChangeCallback parses
        // back into a number.
        select->addOption(
            UIOption::create(fmt::format("{}", general.m_generalId), general.m_name, "Helvetica", 35));
        // With data loaded, the selection follows the data: a redraw sets the drop-down, name and
        // selected id back to the general the cache belongs to.
        if (m_dataLoaded && general.m_generalId == m_loadedGeneralId) {
            m_selectedGeneralName = general.m_name;
            m_selectedGeneralId = general.m_generalId;
            select->setIndex(index);
            matched = true;
        } else if (!m_dataLoaded && m_selectedGeneralId == 0 && index == 0) {
            // Before the first data the first general is taken, once: with ids 7 and 9 and nothing
            // selected it becomes 7, and the request at the end of this method asks for him. An id
            // already selected is left alone.
            m_selectedGeneralId = general.m_generalId;
        }
        ++index;
    }
    if (!m_dataLoaded) {
        m_selectedGeneralName = "未知";
    } else if (!matched) {
        m_selectedGeneralName = "未知";
        // The general the data was for has left (dismissed): start again with the first one.
        if (!m_generalList->empty()) {
            // Clearing the flag along with the points makes the page draw as unknown and lets the
            // request below go out for the new general. With an empty list nothing is reset, as
            // there is nobody to ask for.
            m_selectedGeneralId = m_generalList->front().m_generalId;
            m_acupoints.clear();
            m_dataLoaded = false;
        }
    }
    drawAcupointListPanel();
    // With no generals the id is still 0 and nothing is sent. The answer draws the page again,
    // this time with m_dataLoaded set, so the request does not repeat itself.
    if (!m_dataLoaded && m_selectedGeneralId > 0) postAcipointDataBy(m_selectedGeneralId);
}

void GameGeneralAcupointLayer::drawAcupointListPanel() {
    engine::Sprite* body = bodydiagram::drawBody(this, m_size);
    UIRadio* remembered = nullptr;
    // Draws seven points whatever the server sent: with five in the list the last two get an empty
    // id and level 0, and an eighth would not be shown.
    for (int i = 0; i < kPointCount; ++i) {
        const AcupointDto* point =
            i < static_cast<int>(m_acupoints.size()) ? &m_acupoints[static_cast<std::size_t>(i)] : nullptr;
        UIRadio* radio = bodydiagram::addPoint(
            body, point ? fmt::format("{}", point->id) : "", point ? fmt::format("{}", point->level) : "0",
            kPoints[static_cast<std::size_t>(i)], this,
            UIControl::bind(this, &GameGeneralAcupointLayer::radioSelectCallback));
        if (!point) continue;
        // Finds the acupoint chosen before the redraw, so the choice survives an upgrade and the
        // fresh data after it.
        if (point->id == m_selectedAcupoint) remembered = radio;
    }
    // The remembered id is not in this list, as on the first draw, when it is 0. The first radio
    // on the body stands for the first acupoint, because the loop above adds them in list order.
    if (!remembered && m_dataLoaded && !m_acupoints.empty()) {
        for (const auto& child : body->children()) {
            if (auto* radio = dynamic_cast<UIRadio*>(child.get())) {
                remembered = radio;
                m_selectedAcupoint = m_acupoints.front().id;
                break;
            }
        }
    }
    if (m_dataLoaded && remembered) {
        remembered->setOn(true);
        // Goes the same way as a press by the player, which fills both side panels from the chosen
        // point.
        radioSelectCallback(remembered, 0);
    } else {
        // An empty record has id 0 and gives the unknown page. It is drawn first because it also
        // clears m_canUpgrade, which the upgrade panel reads.
        drawAcupointInfoPanel(AcupointDto{});
        drawAcupointEventPanel();
    }
}

// Draws the chosen acupoint's effects and needs, and leaves behind what the upgrade works with:
// the item, the mask of unmet needs and whether an upgrade is possible.
void GameGeneralAcupointLayer::drawAcupointInfoPanel(const AcupointDto& a) {
    float width = m_size.width / 2 - 20;
    UIPanelBox* box = panelAt(this, kInfoTag, {width, 330}, {m_size.width * 3 / 4, heightOffset() + 135});
    bool known = a.id > 0;
    place::label(box, known ? fmt::format("{}{}重", a.name, a.level) : "未知", kText,
                 {.position = {60, 300}, .anchor = {0, 0.5f}}, kYellow);
    if (!known) {
        for (auto [y, caption] :
             {std::pair{265.f, "所属家将"}, std::pair{225.f, "穴位效果"}, std::pair{185.f, "该重效果"},
              std::pair{145.f, "下重效果"}, std::pair{105.f, "需要消耗"}, std::pair{65.f, "需要物品"},
              std::pair{25.f, "总等级和"}})
            valueRow(box, y, width, caption, "未知");
        // Resets what an earlier point left, so the upgrade button is disabled and no old item is
        // asked about.
        m_item = {};
        m_failMask = 0;
        m_canUpgrade = false;
        return;
    }
    valueRow(box, 265, width, "所属家将", m_selectedGeneralName);
    valueRow(box, 225, width, "穴位效果", a.effect);
    valueRow(box, 185, width, "该重效果", fmt::format("+{}", a.thisEffect));
    valueRow(box, 145, width, "下重效果", fmt::format("+{}", a.nextEffect));
    valueRow(box, 105, width, "需要消耗", fmt::format("{}真气({})", a.qiCost, doneText(a.qiOk)),
             a.qiOk ? kGreen : kRed);
    // An item without a name means none is needed, and the row says so in green.
    if (!a.item.m_propName.empty()) {
        place::label(box, "需要物品", kText, {.position = {140, 65}, .anchor = {1, 0.5f}}, kCaption);
        auto* field = GameTTFLabelTextSprite::create("", false);
        // The field starts at 144 and is 164 narrower than the box, which leaves 20 free on the
        // right: for a width of 400 it runs from 144 to 380.
        field->setBackgroundWidth(width - 164);
        field->setAnchorPoint({0, 0.5f});
        field->setPosition(144, 65);
        box->addChild(field);
        // The part before the bar is the key registered in onEnter, the part after it the item
        // name that onEvenCallBack looks up. The name is escaped because it goes into markup,
        // where a quote or an angle bracket would break the link.
        std::string link = fmt::sprintf(
            "<a href='event:acupoint|%s'><font color='#%06X'>%s</font></a><font color='#%06X'>(%s)</font>",
            markupEscape(a.item.m_propName), getQualityColorToInt(a.item.m_propQuality),
            markupEscape(a.item.m_propName), a.itemOk ? 0x00FF00 : 0xFF0000, doneText(a.itemOk));
        auto* text = GameLabelTTF::create(link, "Helvetica", kTiny);
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(GameTTFLabelTextSprite::kTextInset, field->contentSize().height / 2);
        field->addChild(text, 1);
    } else {
        valueRow(box, 65, width, "需要物品", "无(已达成)", kGreen);
    }
    valueRow(box, 25, width, "总等级和", fmt::format("{}({})", a.levelSumNeed, doneText(a.levelSumOk)),
             a.levelSumOk ? kGreen : kRed);
    m_item = a.item;
    // Each need has its own bit, so the sum tells them apart: too little true qi and too low a
    // level sum give 1 + 4 = 5. Zero means every need is met.
    m_failMask =
        (a.qiOk ? 0 : kQiShort) + (a.itemOk ? 0 : kItemMissing) + (a.levelSumOk ? 0 : kLevelSumShort);
    m_canUpgrade = m_failMask == 0;
}

// Reads m_canUpgrade and m_failMask as drawAcupointInfoPanel left them, so it has to be drawn
// after that panel.
void GameGeneralAcupointLayer::drawAcupointEventPanel() {
    UIPanelBox* box =
        panelAt(this, kEventTag, {m_size.width / 2 - 20, 105}, {m_size.width * 3 / 4, heightOffset() + 20});
    UIButtonObject* upgrade =
        UIButtonObject::createDefault(this, &GameGeneralAcupointLayer::buttonAcupointCallback, "升级");
    upgrade->setPosition(100, 70);
    upgrade->setEnabled(m_canUpgrade);
    box->addChild(upgrade, 1);
    place::label(box, "成功率:", kSmall, {.position = {200, 60}});
    // Certain success cannot be chosen where the rate is certain already.
    bool certainAnyway = m_successRate > kCertainRate;
    // Done before the rate label and the check box are made, since both show m_perfect. A choice
    // made at a lower rate is dropped once the rate reaches 100.
    if (certainAnyway) m_perfect = false;
    resetMagicLabel(box);
    place::label(box, fmt::format("花费{}元宝", m_perfectCost), kSmall,
                 {.position = {240, 40}, .anchor = {0, 0.5f}}, kYellow);
    place::label(box, "100%成功", kSmall, {.position = {240, 20}, .anchor = {0, 0.5f}}, kOrange);
    UICheckBox* check =
        UICheckBox::createDefault("1", this, &GameGeneralAcupointLayer::buttonCheckedCallback, 0, "");
    check->setPosition(220, 30);
    check->setOn(m_perfect);
    if (certainAnyway) check->setEnabled(false);
    box->addChild(check, 1);
    std::string status;
    if (!m_canUpgrade) {
        // Only a single unmet need has a text of its own. A sum such as 3 falls to the general
        // one, and so does the unknown page, whose mask is 0 although no upgrade is possible.
        switch (m_failMask) {
            case kQiShort:
                status = "真气不足";
                break;
            case kItemMissing:
                status = "物品不存在";
                break;
            case kLevelSumShort:
                status = "总等级和不满足";
                break;
            default:
                status = "升级条件不足";
                break;
        }
    }
    place::label(box, status, kSmall, {.position = {100, 20}}, kGrey);
}

// Replaces just the rate inside the upgrade panel. The percent sign and the arrow are children of
// the digits, so removing the tagged digits takes them away too.
void GameGeneralAcupointLayer::resetMagicLabel(engine::Node* node) {
    node->removeAllChildrenByTag(kRateTag);
    auto* digits = engine::LabelAtlas::create(m_perfect ? "100" : fmt::format("{}", m_successRate),
                                              "ui/number_0_9.png", 12, 18, '0');
    digits->setPosition(274, 64);
    node->addChild(digits, 1, kRateTag);
    // Placed at the digits' right end, so it moves along when the rate has fewer or more digits.
    engine::Sprite* percent =
        place::sprite(digits, "%.png", {.position = {digits->contentSize().width, 0}, .anchor = {0, 0}});
    // Bought success has no trend, so the arrow is left out. Otherwise 1 or more draws the green
    // arrow up and anything lower the red one down.
    if (m_perfect) return;
    bool rising = m_rateTrend >= 1;
    place::label(percent, rising ? "↑" : "↓", 31.8f, {.position = {40, 10}}, rising ? kGreen : kRed,
                 "Helvetica-Bold");
}

// ---- Player actions ----

void GameGeneralAcupointLayer::menuSelectChangeCallback(engine::Ref* option) {
    auto* chosen = dynamic_cast<UIOption*>(option);
    if (!chosen) return;
    // Stays 0 if the value holds no number.
    long long id = 0;
    const std::string& value = chosen->getValue();
    std::from_chars(value.data(), value.data() + value.size(), id);
    // Set before the request, because onMsg accepts data for the selected general alone.
    m_selectedGeneralId = id;
    // Going back to the general whose data is loaded needs no request; an answer still coming for
    // the one just left is then dropped.
    if (id != m_loadedGeneralId) postAcipointDataBy(id);
}

void GameGeneralAcupointLayer::radioSelectCallback(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    if (!radio) return;
    // Marks the radio as the chosen one on the diagram and gives its acupoint id.
    int id = bodydiagram::choose(this, radio);
    m_selectedAcupoint = id;
    auto found = std::find_if(m_acupoints.begin(), m_acupoints.end(),
                              [id](const AcupointDto& a) { return a.id == id; });
    // An id not in the list, such as that of a point without data, shows the unknown page. The
    // needs come before the upgrade panel, which depends on them.
    drawAcupointInfoPanel(found == m_acupoints.end() ? AcupointDto{} : *found);
    drawAcupointEventPanel();
}

void GameGeneralAcupointLayer::buttonCheckedCallback(engine::Ref* sender, uint32_t) {
    auto* check = dynamic_cast<UICheckBox*>(sender);
    if (!check) return;
    // The rate is tested here as well, so m_perfect cannot become true where success is certain
    // anyway.
    m_perfect = check->isOn() && m_successRate <= kCertainRate;
    // Just the rate changes between the server's number and 100. The rest of the panel stays,
    // including the check box whose callback is running.
    if (engine::Node* box = getChildByTag(kEventTag)) resetMagicLabel(box);
}

// Three ways lead to the request: bought success needs enough yuanbao, an upgrade that uses up an
// item needs the player's consent, and one without an item is sent at once.
void GameGeneralAcupointLayer::buttonAcupointCallback(engine::Ref*, uint32_t) {
    if (m_perfect) {
        // When the check fails nothing is sent and the choice of certain success stays as it was.
        if (!GameLayerManager::checkGold(nullptr, m_perfectCost)) return;
        sendUpgrade();
        return;
    }
    if (!m_item.m_propName.empty()) {
        // For "太冲一阶" at a rate of 40 the question names the item in its quality colour and gives
        // 40%. The name is escaped here too, as the text is markup.
        GameDialog::create(fmt::sprintf(kItemQuestion, getQualityColorToInt(m_item.m_propQuality),
                                        markupEscape(m_item.m_propName), m_successRate),
                           this, &GameGeneralAcupointLayer::upAcupointCallback);
        return;
    }
    sendUpgrade();
}

void GameGeneralAcupointLayer::upAcupointCallback(bool ok) {
    if (ok) sendUpgrade();
}

void GameGeneralAcupointLayer::sendUpgrade() {
    // The braced record stays with the request book and comes back in onMsg; the values after it
    // are the message. The price is only in the record, so the server is not told it, while the
    // rate shown goes along even when certain success is chosen.
    m_upgrades.askLocked({m_selectedGeneralId, m_selectedAcupoint, m_perfect, m_lastPerfectCost},
                         m_selectedGeneralId, m_selectedAcupoint, m_perfect, m_successRate);
}

void GameGeneralAcupointLayer::onEvenCallBack(TextEvent& event) {
    if (event.m_key != kLinkKey) return;
    // The link's value is the item name written by drawAcupointInfoPanel. A name missing from the
    // table opens no tip.
    std::string_view source = acupointItemSource(event.m_value);
    if (source.empty()) return;
    // Opened at the point of the touch, with its close button bound to buttonIntorCloseCallback.
    GameDetailsInfoLayer* tip = GameDetailsInfoLayer::create(
        this, &GameGeneralAcupointLayer::buttonIntorCloseCallback, event.m_point,
        fmt::format("<font color='#FFFF00'>获得途径:\n{}</font>", source), kTipWidth, kTipFont);
    if (tip) GameLayerManager::addLayer(tip, false);
}

void GameGeneralAcupointLayer::buttonIntorCloseCallback(engine::Ref*, uint32_t) {
    // No pointer to the tip is kept: closing takes away the top layer, which is the tip as long as
    // nothing was opened over it.
    GameLayerManager::removeToplayer(false);
}
