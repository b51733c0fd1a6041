/*
 * Runs the window where gold buys feasts at one of three tiers. Entering registers the reply
 * handlers, builds the prize and notice panels and asks for the state, which fills the per-tier
 * prize and price lists that onMenuSelect lays out in the cells. A press on a feast button checks
 * the gold and notes the tier asked for, and onFete uses that note to decide whether to grey the
 * prizes not won. The notice board is refreshed by a timer and after each feast result. Leaving
 * drops the panels together with the pointers into them, so cell() and the reply handlers have to
 * cope with panels that are gone.
 */
#include "world/fete/GameFeteLayer.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "base/CountedList.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/util/GrayscaleSprite.h"
#include "base/util/QualityColor.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/IconCells.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr float kTextSize = 19.8f;
constexpr std::array<const char*, 3> kTabs = {"三袋神丐", "六袋神丐", "九袋神丐"};
constexpr std::array<const char*, 3> kFeasts = {"宴请1次", "宴请10次", "宴请50次"};
}  // namespace

// Dresses a virtual id up as ordinary goods, so the cells and details treat it like any other
// prize. The id stays in m_templateId, which lets onFete match it against the won ids. For
// example, -1 gets the icon "tongqian", which onMenuSelect loads as item/tongqian.png. An id not
// listed here gets no icon or name from this function.
GoodsDto feteVirtualGoods(int id) {
    GoodsDto goods;
    goods.m_templateId = id;
    goods.m_itemType = -1;
    switch (id) {
        case -1:
            goods.m_icon = "tongqian", goods.m_name = goods.m_description = "铜钱";
            break;
        case -4:
            goods.m_icon = "xiuwei", goods.m_name = goods.m_description = "修为";
            break;
        case -7:
            goods.m_icon = "huiyuedujiangli", goods.m_name = goods.m_description = "活跃积分";
            break;
        case -9:
            goods.m_icon = "zhenqijiangli", goods.m_name = goods.m_description = "真气";
            break;
        case -11:
            goods.m_icon = "huanyuandan", goods.m_name = goods.m_description = "还原丹";
            break;
        default:
            break;
    }
    return goods;
}

bool GameFeteLayer::init() {
    return initDialogBaseLayer("宴请神丐", static_cast<KGameDialogBaseListType>(0));
}

GameFeteLayer::~GameFeteLayer() = default;

void GameFeteLayer::onEnter() {
    GameDialogBaseLayer::onEnter();
    // Handlers and panels are in place before the first request goes out, so a reply finds both.
    m_handlers.on(msg::kFeteState, [this](InputMessage* m) { onState(m); });
    m_handlers.on(msg::kFete, [this](InputMessage* m) { onFete(m); });
    m_handlers.on(msg::kFeteNotice, [this](InputMessage* m) { onNotice(m); });
    buildPanels();
    sendLocked(msg::kFeteState);
    sendUnlocked(msg::kFeteNotice);
    // Repeats the request just sent every 30 seconds. The callback captures nothing, so it holds
    // no pointer to the layer, and onExit stops it by the same name.
    schedule(
        "notice", [](float) { sendUnlocked(msg::kFeteNotice); }, kPollSeconds);
    setTouchEnabled(true);
}

void GameFeteLayer::onExit() {
    unschedule("notice");
    m_handlers.clear();
    // The tabs come with every state reply: a new showing starts without them.
    clear();
    // Removing a panel takes its cells, labels, frame and notice lines along. That is why the
    // pointers to them are only reset below and not removed one by one.
    if (m_prizePanel) m_prizePanel->removeFromParent(true);
    if (m_noticePanel) m_noticePanel->removeFromParent(true);
    // The details are a child of the layer, not of a panel, so they need their own removal.
    removeAllChildrenByTag(kDetailsTag);
    m_prizePanel = m_noticePanel = nullptr;
    m_frame = nullptr;
    m_goldBox = nullptr;
    m_priceLabels = {};
    for (auto& list : m_tierPrizes) list.clear();
    for (auto& list : m_tierPrices) list.clear();
    m_noticeLines.clear();
    // The next showing starts on the first tab, with no prices until a state reply brings them.
    m_tier = 0;
    m_prices = {};
    GameDialogBaseLayer::onExit();
}

void GameFeteLayer::buildPanels() {
    engine::Size content = getContentPanelSize();
    auto* prizes = engine::Scale9Sprite::create("ui/UI_06.png");
    prizes->setContentSize({content.width - 250, content.height - 20});
    prizes->setAnchorPoint({0, 0});
    prizes->setPosition(kContentX, 20);
    addChild(prizes, 2);
    m_prizePanel = prizes;
    auto* notice = engine::Scale9Sprite::create("ui/UI_79.png");
    notice->setContentSize({210, content.height - 20});
    notice->setAnchorPoint({0, 0});
    notice->setPosition(kContentX + prizes->contentSize().width + 10, 20);
    addChild(notice, 2);
    m_noticePanel = notice;

    place::label(notice, "神丐奖励公告", kTextSize, {.position = {100, 540}}, kYellow);
    place::label(notice, "元宝", kTextSize, {.position = {4, 40}, .anchor = {0, 0.5f}}, kYellow);
    // Without a manager the box starts at 0; each feast result then writes the gold the server
    // reports.
    GameLayerManager* manager = GameLayerManager::instance();
    m_goldBox = place::label(notice, fmt::format("{}", manager ? manager->m_userData.m_gold : 0), kTextSize,
                             {.position = {54, 40}, .anchor = {0, 0.5f}});

    engine::Size panel = prizes->contentSize();
    // Three columns, each centred in a third of the panel: at a width of 600 the buttons stand at
    // x 100, 300 and 500. Button i asks for amount code i + 1, so codes 1, 2 and 3 stand for 1, 10
    // and 50 feasts.
    for (int i = 0; i < 3; ++i) {
        float x = panel.width * (static_cast<float>(i) + 0.5f) / 3;
        UIButtonObject* button = UIButtonObject::createDefault(
            this, [this, i](engine::Ref*, uint32_t) { requestFete(i + 1); },
            kFeasts[static_cast<std::size_t>(i)]);
        button->setPosition(x, 60);
        prizes->addChild(button, 2);
        // Sits just below its button and stays blank until onMenuSelect writes the price.
        m_priceLabels[static_cast<std::size_t>(i)] = place::label(
            prizes, "", kTextSize, {.position = {x, 60 - button->contentSize().height / 2 - 12}}, kOrange);
    }
    // Six columns by five rows, filled from the top left; k = 17 is row 2, column 5. The lowest 90
    // units are kept for the buttons: at a height of 590 the rows are 100 apart, with centres from
    // 540 down to 140. The tag carries the index, which is how cell() finds a cell again.
    for (int k = 0; k < kCells; ++k) {
        int r = k / 6, c = k % 6;
        iconcells::addCell(
            prizes, {.position = {(static_cast<float>(c) + 0.5f) * panel.width / 6,
                                  panel.height - (static_cast<float>(r) + 0.5f) * (panel.height - 90) / 5},
                     .z = 1,
                     .tag = kCellTagBase + k});
    }
    m_frame = place::sprite(prizes, iconcells::kSelectionFrame, {.z = 3});
    m_frame->setVisible(false);
}

// Null once the panels are gone, or when the index has no cell.
engine::Node* GameFeteLayer::cell(int index) const {
    return m_prizePanel ? m_prizePanel->getChildByTag(kCellTagBase + index) : nullptr;
}

// An empty cell has no grey copy and so counts as not greyed.
bool GameFeteLayer::greyed(int index) const {
    engine::Node* c = cell(index);
    engine::Node* grey = c ? c->getChildByTag(kGreyTag) : nullptr;
    return grey && grey->isVisible();
}

void GameFeteLayer::onState(InputMessage* message) {
    struct Tier {
        int tier = 0;
        std::vector<GoodsDto> goods;
        std::vector<int> virtuals;
    };
    std::vector<Tier> tiers;
    // The read order is the wire order: tier number, real goods, virtual ids. Each record is read
    // in full before its tier is judged, so skipping a bad one does not shift what follows.
    readCountedList(tiers, message, [](Tier& t, InputMessage* m) {
        t.tier = m->getInt32();
        readCountedList(t.goods, m, readGoodsDto);
        readCountedList(t.virtuals, m, readInt32Value);
    });
    for (Tier& t : tiers) {
        // Tiers are numbered from 1 on the wire and from 0 here: tier 3 fills m_tierPrizes[2].
        if (t.tier < 1 || t.tier > kTiers) continue;
        std::vector<GoodsDto>& prizes = m_tierPrizes[static_cast<std::size_t>(t.tier - 1)];
        prizes = std::move(t.goods);
        // Virtual prizes follow the real goods, so they take the later cells.
        for (int id : t.virtuals) prizes.push_back(feteVirtualGoods(id));
    }
    // The price lists come after all the tiers and carry no tier number; their position alone says
    // which tier they belong to.
    for (auto& prices : m_tierPrices) readCountedList(prices, message, readInt32Value);
    setTarget(this, &GameFeteLayer::onMenuSelect);
    // The tabs are rebuilt for every reply, so the old ones go first. Passing m_tier keeps the
    // player's tab when a state arrives later.
    clear();
    for (const char* caption : kTabs) addListItemPanel(caption, nullptr);
    showPanel(m_tier);
}

void GameFeteLayer::onMenuSelect(int tier) {
    // The only check on the tab index. m_tier is otherwise only set to 0, so other methods can
    // index the tier arrays with it directly.
    if (tier < 0 || tier >= kTiers || !m_prizePanel) return;
    m_tier = tier;
    const std::vector<int>& prices = m_tierPrices[static_cast<std::size_t>(tier)];
    for (std::size_t i = 0; i < m_prices.size(); ++i) {
        // A short list leaves the rest at 0: prices of 10 and 95 give 10, 95 and 0.
        m_prices[i] = i < prices.size() ? prices[i] : 0;
        m_priceLabels[i]->setString(fmt::format("花费{}元宝", m_prices[i]));
    }
    const std::vector<GoodsDto>& prizes = m_tierPrizes[static_cast<std::size_t>(tier)];
    for (int k = 0; k < kCells; ++k) {
        engine::Node* c = cell(k);
        // Emptied even when no prize follows, or a tier with fewer prizes would still show the
        // last tier's icons. This also drops grey copies left from a result.
        c->removeAllChildren(true);
        if (static_cast<std::size_t>(k) >= prizes.size()) continue;
        std::string icon = fmt::format("item/{}.png", prizes[static_cast<std::size_t>(k)].m_icon);
        engine::Size size = c->contentSize();
        iconcells::setIcon(c, icon);
        // A grey copy lies hidden over the coloured icon, so greying a prize later is only a
        // matter of showing it.
        engine::Sprite* grey = createGrayscaleSprite(icon, true);
        grey->setPosition(size.width / 2, size.height / 2);
        grey->setVisible(false);
        c->addChild(grey, 1, kGreyTag);
    }
    m_frame->setVisible(false);
    closeDetails();
}

void GameFeteLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

bool GameFeteLayer::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 at = touch->location();
    const std::vector<GoodsDto>& prizes = m_tierPrizes[static_cast<std::size_t>(m_tier)];
    for (int k = 0; k < kCells; ++k) {
        engine::Node* c = cell(k);
        if (!iconcells::contains(c, at)) continue;
        // The prize list may be shorter than the grid. An empty cell still takes the frame but
        // opens no details.
        if (static_cast<std::size_t>(k) < prizes.size()) {
            // Details share one tag, and the earlier ones are closed first, so only one stays
            // open.
            closeDetails();
            GoodsDto prize = prizes[static_cast<std::size_t>(k)];
            // The close callback holds the layer weakly, so it does nothing if the layer has gone
            // by then.
            auto* details = GameDetailsInfoLayer::create(
                [weak = engine::WeakRef<GameFeteLayer>(this)](engine::Ref*, uint32_t) {
                    if (GameFeteLayer* self = weak.get()) self->closeDetails();
                },
                c->convertToWorldSpace({0, 0}), prize.getShowInfo(), m_prizePanel->contentSize(), 23);
            addChild(details, 99, kDetailsTag);
        }
        iconcells::markCell(m_frame, c);
        break;
    }
    return true;
}

void GameFeteLayer::closeDetails() {
    removeAllChildrenByTag(kDetailsTag);
}

void GameFeteLayer::requestFete(int amountCode) {
    closeDetails();
    // Codes run from 1 and prices from 0; the clamp keeps the index within the three prices.
    int price = m_prices[static_cast<std::size_t>(std::clamp(amountCode, 1, 3) - 1)];
    if (!GameLayerManager::checkGold(this, price)) return;
    // The first argument is the note kept for the answer, the tab index from 0; the other two are
    // sent, with the tier counted from 1. Feasting on the first tab ten times keeps 0 and sends 1
    // and 2.
    m_feasts.askLocked(m_tier, m_tier + 1, amountCode);
}

void GameFeteLayer::onFete(InputMessage* message) {
    std::optional<int> tier = m_feasts.answer();
    // A feast of a window closed since is not this window's to tell.
    if (!tier) return;
    std::vector<int> won;
    // Won ids, text and gold must be read in this order, whichever tab is showing.
    readCountedList(won, message, readInt32Value);
    std::string text = message->getUTF8String();
    int gold = message->getInt32();
    const std::vector<GoodsDto>& prizes = m_tierPrizes[static_cast<std::size_t>(m_tier)];
    // Only the tier feasted shows which of its prizes were won.
    if (!won.empty() && *tier == m_tier) {
        for (std::size_t k = 0; k < prizes.size() && k < static_cast<std::size_t>(kCells); ++k) {
            // Matched by id, so two cells with the same prize both keep their colour. If only -1
            // was won, just the copper cell stays coloured.
            bool isWon = std::find(won.begin(), won.end(), prizes[k].m_templateId) != won.end();
            if (engine::Node* grey = cell(static_cast<int>(k))->getChildByTag(kGreyTag))
                grey->setVisible(!isWon);
        }
    }
    // Closing the dialog brings the colours back; the weak reference covers a layer that went
    // first.
    GameDialog::create(
        text, this,
        [weak = engine::WeakRef<GameFeteLayer>(this)](bool) {
            if (GameFeteLayer* self = weak.get()) self->restoreColours();
        },
        false, "提示");
    if (m_goldBox) m_goldBox->setString(fmt::format("{}", gold));
    // The board is asked for at once and does not wait for the timer.
    sendUnlocked(msg::kFeteNotice);
}

// Copes with missing cells, since the dialog may close after the panels were removed.
void GameFeteLayer::restoreColours() {
    for (int k = 0; k < kCells; ++k) {
        engine::Node* c = cell(k);
        if (engine::Node* grey = c ? c->getChildByTag(kGreyTag) : nullptr) grey->setVisible(false);
    }
}

void GameFeteLayer::onNotice(InputMessage* message) {
    struct Winner {
        std::string player, item;
        int quality = 0;
    };
    std::vector<Winner> winners;
    readCountedList(winners, message, [](Winner& w, InputMessage* m) {
        w.player = m->getUTF8String();
        w.item = m->getUTF8String();
        w.quality = m->getInt32();
    });
    // A reply may come when there is no panel to write on.
    if (!m_noticePanel) return;
    // A shorter list must not leave earlier winners on the board.
    for (GameLabelTTF* line : m_noticeLines) line->removeFromParent(true);
    m_noticeLines.clear();
    for (std::size_t b = 0; b < winners.size(); ++b) {
        const Winner& w = winners[b];
        // The label's text carries font tags, so the brackets around the item name are written as
        // entities to show as plain characters.
        std::string text =
            fmt::format("{}通过宴请神丐获得 <font color='#{:X}'>&lt;{}&gt;\n</font><font color='#00FF00'>",
                        w.player, getQualityColorToInt(w.quality), w.item);
        GameLabelTTF* line = GameLabelTTF::create(text, "Helvetica", 15.8f, 190);
        line->setTouchEnabled(false);
        line->setAnchorPoint({0, 0});
        // Lines step down by 40 from 420: the fourth stands at 300.
        line->setPosition(10, 420 - 40 * static_cast<float>(b));
        m_noticePanel->addChild(line, 10, kNoticeTagBase + static_cast<int>(b));
        m_noticeLines.push_back(line);
    }
}
