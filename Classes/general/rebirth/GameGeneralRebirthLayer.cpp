/*
 * Runs the re-roll of one general's attributes as a cycle of request, reply and full reload. The
 * load reply fills every field, and both panels are then rebuilt from those fields, so nothing on
 * screen is updated piecemeal. Roll, keep and give-up replies carry no new values; on success each
 * leads to another load. Whether a roll waits for a decision is read from the loaded aptitude
 * through pending(), and that decides both the right-hand column and which buttons exist.
 */
#include "general/rebirth/GameGeneralRebirthLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "base/CountedList.h"
#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/InputMessage.h"
#include "base/util/QualityColor.h"
#include "common/CoolDown.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "general/common/ModeRadios.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UIRadio.h"

namespace {
constexpr float kWidth = 694, kHeight = 518;
constexpr float kSmall = 19.8f, kText = 23.8f;
constexpr engine::Color3B kCaption{220, 220, 150}, kYellow{255, 255, 0};
constexpr engine::Color3B kOrange{255, 127, 0}, kGrey{166, 166, 166};
constexpr int kGreen = 0x00FF00, kRed = 0xFF0000, kYellowInt = 0xFFFF00;
constexpr const char* kRebirthPillsShort = "重生丹不足,通过活动可以获得<font color='#%06X'>重生丹</font>!";
constexpr const char* kBuyQuestion =
    "还原丹不足,是否花费<font color='#FF0000'>%d元宝</font>购买剩余的<font color='#00FF00'>%d</font>个<font "
    "color='#%06X'>还原丹</font>!";

void toast(std::string_view text) {
    GameScene::popMessage(text, kSmall);
}

// The arrow of a new value against the old: not lower is up, in green.
std::pair<int, const char*> arrow(int newValue, int oldValue) {
    return newValue >= oldValue ? std::pair{kGreen, "↑"} : std::pair{kRed, "↓"};
}

void valueBox(engine::Node* parent, engine::Vec2 at, std::string_view text,
              engine::Color3B colour = engine::colors::kWhite) {
    auto* box = GameTTFLabelTextSprite::create(text, false);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(at);
    box->setColor(colour);
    parent->addChild(box);
}

// The box is created empty and serves as the frame; the markup goes into a label of its own laid
// over it, indented by the box's text inset and centred on its height.
void richBox(engine::Node* parent, engine::Vec2 at, std::string_view markup) {
    auto* box = GameTTFLabelTextSprite::create("", false);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(at);
    parent->addChild(box);
    auto* text = GameLabelTTF::create(markup, "Helvetica", kSmall);
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(GameTTFLabelTextSprite::kTextInset, box->contentSize().height / 2);
    box->addChild(text, 1);
}
}  // namespace

GameGeneralRebirthLayer* GameGeneralRebirthLayer::create(long long generalId) {
    GameGeneralRebirthLayer* layer = engine::create<GameGeneralRebirthLayer>();
    // init() does no work in this class, so the real set-up happens here and needs the general's
    // id. A failed set-up gives the caller null.
    if (layer && !layer->initRebirth(generalId)) return nullptr;
    return layer;
}

bool GameGeneralRebirthLayer::initRebirth(long long generalId) {
    if (!initWithConfig("还原", kWidth, kHeight, true)) return false;
    m_generalId = generalId;
    engine::Size win = engine::Director::instance().winSize();
    setPosition(win.width / 2 + 2, win.height / 2);
    return true;
}

void GameGeneralRebirthLayer::onEnter() {
    GameDialogBase::onEnter();
    m_handlers.on({msg::kRebirthLoad, msg::kRebirthRoll, msg::kRebirthKeep, msg::kRebirthGiveUp},
                  &GameGeneralRebirthLayer::onMsg);
    // Both panels are drawn before any data exists, showing placeholders until the load reply
    // redraws them. When the layer is entered again with data loaded, the old values are drawn and
    // no new load is sent.
    drawPropertyPanel();
    drawOptionsPanel();
    if (!m_dataLoaded) postRebirthLoadData();
}

void GameGeneralRebirthLayer::onExit() {
    // Handlers live from onEnter to onExit, so onEnter has to register them again each time.
    m_handlers.clear();
    GameDialogBase::onExit();
}

void GameGeneralRebirthLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    // Holds the dialog through its own removal, which may drop the last other reference while this
    // method is still running.
    engine::RefPtr<GameGeneralRebirthLayer> self(this);
    GameLayerManager::removeLayer(this, false);
}

void GameGeneralRebirthLayer::postRebirthLoadData() {
    // The one source of the dialog's data: the first entry and each successful action come through
    // here.
    sendLocked(msg::kRebirthLoad, m_generalId);
}

void GameGeneralRebirthLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kRebirthLoad: {
            // The dialog is one general's: a late load of another general's dialog, which the
            // player closed, is not this one's.
            GeneralDto general;
            // Read into a local first, so that a reply for another general leaves m_general and
            // everything after it untouched. The reads below follow the wire order and cannot be
            // rearranged.
            readGeneralDto(general, message);
            if (general.m_generalId != m_generalId) return;
            m_general = std::move(general);
            m_restorePills = message->getInt32();
            m_restorePillPrice = message->getInt32();
            m_rebirthPills = message->getInt32();
            readCountedList(m_modes, message, readResetModelDto);
            // These five describe the waiting roll. An aptitude of 0 means there is none, and the
            // other four are then not shown.
            m_newAptitude = message->getInt32();
            m_newQuality = message->getInt32();
            m_newForce = message->getInt32();
            m_newInner = message->getInt32();
            m_newSpirit = message->getInt32();
            // Must be set before the two draws, which otherwise paint their placeholders again.
            m_dataLoaded = true;
            drawPropertyPanel();
            drawOptionsPanel();
            return;
        }
        case msg::kRebirthRoll: {
            std::string text = message->getUTF8String();
            // An empty string means the roll went through, and the reload fetches its values. Any
            // other string is the server's message to the player; the panels then stay as they
            // are.
            if (text.empty()) {
                postRebirthLoadData();
            } else {
                toast(text);
            }
            return;
        }
        case msg::kRebirthGiveUp:
            toast("放弃还原");
            // The reply brings no values, so the reload is what clears the pending roll from the
            // screen and brings the roll button back.
            postRebirthLoadData();
            return;
        case msg::kRebirthKeep:
            toast("还原成功");
            postRebirthLoadData();
            return;
        default:
            return;
    }
}

// ---- Drawing ----

void GameGeneralRebirthLayer::drawPropertyPanel() {
    auto* panel = engine::Node::create();
    float width = kWidth - 40;
    panel->setContentSize({width, 180});
    panel->setPosition(20, kHeight - 230);
    // Replaces the panel drawn before under the same tag, so repeated draws do not pile up.
    place::replaceChild(this, kPropertyTag, panel, 1);
    place::label(panel, "原属性", kText, {.position = {150, 140}}, kYellow);
    place::label(panel, "新属性", kText, {.position = {width / 2 + 120, 140}}, kYellow);
    const GeneralDto& g = m_general;
    const char* captions[] = {"资质", "武力", "内力", "灵力"};
    // One height per row, shared by the old and new columns: aptitude first, then the three
    // attributes. The value rows below index this same array.
    float ys[] = {110, 80, 50, 20};
    for (int i = 0; i < 4; ++i) {
        place::label(panel, captions[i], kText, {.position = {80, ys[i]}}, kCaption);
        place::label(panel, captions[i], kText, {.position = {width / 2 + 50, ys[i]}}, kCaption);
    }
    float right = width / 2 + 170;
    // m_general still holds its defaults here, so both columns say unknown instead of showing them
    // as real values.
    if (!m_dataLoaded) {
        for (float y : ys) {
            valueBox(panel, {200, y}, "未知");
            valueBox(panel, {right, y}, "未知");
        }
        return;
    }
    valueBox(panel, {200, ys[0]}, fmt::format("{}({})", getQualityName(g.m_quality), g.m_aptitude),
             getQualityColor(g.m_quality));
    valueBox(panel, {200, ys[1]}, fmt::format("{}({}~{})", g.m_forceNow, g.m_forceMin, g.m_forceMax));
    valueBox(panel, {200, ys[2]}, fmt::format("{}({}~{})", g.m_innerNow, g.m_innerMin, g.m_innerMax));
    valueBox(panel, {200, ys[3]}, fmt::format("{}({}~{})", g.m_spiritNow, g.m_spiritMin, g.m_spiritMax));
    if (!pending()) {
        for (float y : ys) valueBox(panel, {right, y}, "-");
        return;
    }
    // An unchanged value counts as up: 80 against 80 gives the green arrow, 79 against 80 the red
    // one.
    auto [aptColour, aptArrow] = arrow(m_newAptitude, g.m_aptitude);
    richBox(panel, {right, ys[0]},
            fmt::sprintf("<font color='#%06X'>%s(%d)</font>    <font color='#%06X'>%s</font>",
                         getQualityColorToInt(m_newQuality), getQualityName(m_newQuality), m_newAptitude,
                         aptColour, aptArrow));
    int values[] = {m_newForce, m_newInner, m_newSpirit};
    int olds[] = {g.m_forceNow, g.m_innerNow, g.m_spiritNow};
    for (int i = 0; i < 3; ++i) {
        auto [colour, sign] = arrow(values[i], olds[i]);
        // Row 0 belongs to the aptitude, so attribute i sits one row lower: the first attribute, i
        // = 0, is drawn at ys[1] = 80.
        richBox(panel, {right, ys[i + 1]},
                fmt::sprintf("%d     <font color='#%06X'>%s</font>", values[i], colour, sign));
    }
}

void GameGeneralRebirthLayer::drawOptionsPanel() {
    float width = kWidth - 40, height = kHeight - 250;
    UIPanelBox* panel = UIPanelBox::create(width, height);
    panel->setPosition(20, 20);
    place::replaceChild(this, kOptionsTag, panel, 1);
    // No modes or buttons are laid before the load, so no roll can be started without pill counts
    // and prices.
    if (!m_dataLoaded) {
        place::label(panel, "未加载...", kText, {.position = {width / 2, height / 2}}, kGrey);
        return;
    }
    std::vector<moderadios::Mode> modes;
    for (const ResetModelDto& mode : m_modes) {
        // The pill cost is shown as name x count, yellow for modes paid in restore pills and
        // orange for the others. The mode's id is what later comes back as the selection.
        modes.push_back({mode.id, mode.name, fmt::format("{}x{}", mode.itemName, mode.itemCount),
                         mode.usesRestorePills() ? kYellow : kOrange});
    }
    // The radios are rebuilt with the panel, so the selection has to live in m_selectedMode: it is
    // passed in for the new radios, and the value handed back replaces it.
    m_selectedMode = moderadios::lay(
        panel, width, modes, {.top = height - 10, .rowStep = 55, .priceFont = kSmall}, m_selectedMode, this,
        UIControl::bind(this, &GameGeneralRebirthLayer::buttonResetModelCallback));
    // While a roll waits, the panel offers only give up and replace; the roll button returns once
    // a load reports no pending roll.
    if (pending()) {
        UIButtonObject* giveUp = UIButtonObject::createDefault(
            this, &GameGeneralRebirthLayer::buttonRebirthGiveUpCallback, "放弃");
        giveUp->setPosition(150, 40);
        panel->addChild(giveUp, 1);
        UIButtonObject* keep =
            UIButtonObject::createDefault(this, &GameGeneralRebirthLayer::buttonRebirthOkCallback, "替换");
        keep->setPosition(width - 150, 40);
        panel->addChild(keep, 1);
    } else {
        UIButtonObject* roll =
            UIButtonObject::createDefault(this, &GameGeneralRebirthLayer::buttonRebirthCallback, "还原");
        roll->setPosition(width / 2, 40);
        panel->addChild(roll, 1);
    }
    auto* owned = GameLabelTTF::create(
        fmt::sprintf("拥有<font color='#%06X'>还原丹</font> %d", kYellowInt, m_restorePills), "Helvetica",
        kText);
    owned->setAnchorPoint({0, 0.5f});
    owned->setPosition(width / 2 + 80, 100);
    panel->addChild(owned, 1);
}

// ---- Player actions ----

void GameGeneralRebirthLayer::buttonResetModelCallback(engine::Ref* sender, uint32_t) {
    // Only a radio carries a mode value; any other sender leaves the selection alone.
    if (dynamic_cast<UIRadio*>(sender)) m_selectedMode = moderadios::valueOf(sender);
}

void GameGeneralRebirthLayer::buttonRebirthCallback(engine::Ref*, uint32_t) {
    auto mode = std::find_if(m_modes.begin(), m_modes.end(),
                             [this](const ResetModelDto& m) { return m.id == m_selectedMode; });
    // The id is looked up again because a reload may have replaced m_modes since it was chosen.
    // The iterator is not dereferenced until this check has passed.
    if (m_selectedMode <= 0 || mode == m_modes.end()) {
        toast("请选择还原模式");
        return;
    }
    if (!mode->usesRestorePills()) {
        // Rebirth pills cannot be bought here: a shortage only puts up a notice, with no callback,
        // and sends nothing.
        if (m_rebirthPills < mode->itemCount) {
            GameDialog::create(fmt::sprintf(kRebirthPillsShort, cooldown::kPriceColor), nullptr,
                               GameDialog::Callback());
            return;
        }
        postRebirthData(false);
        return;
    }
    // Widened before subtracting, so neither this nor the product below is computed in int. A mode
    // needing 10 pills with 4 owned misses 6; at 5 yuanbao each the question names 30.
    long long missing = static_cast<long long>(mode->itemCount) - m_restorePills;
    // Zero or less means the owned pills cover the mode, so the roll goes out without the buy
    // flag.
    if (missing < 1) {
        postRebirthData(false);
        return;
    }
    long long cost = missing * m_restorePillPrice;
    // A price beyond what a purse can hold is no offer.
    if (cost > INT32_MAX || cost < 0) return;
    // The narrowing fits because of the range check above. The cost is kept in a member since the
    // dialog's callback receives only the answer.
    m_buyCost = static_cast<int>(cost);
    GameDialog::create(fmt::sprintf(kBuyQuestion, m_buyCost, missing, kYellowInt), this,
                       &GameGeneralRebirthLayer::buttonBuyRebirthCallback);
}

void GameGeneralRebirthLayer::buttonBuyRebirthCallback(bool ok) {
    // The purse is checked after the player agrees, and only for a yes. The buy flag alone goes to
    // the server, not the price computed here.
    if (ok && GameLayerManager::checkGold(nullptr, m_buyCost)) postRebirthData(true);
}

void GameGeneralRebirthLayer::postRebirthData(bool buy) {
    // Sends the mode selected at this moment, which both the direct path and the purchase path
    // rely on.
    sendLocked(msg::kRebirthRoll, m_generalId, m_selectedMode, buy);
}

void GameGeneralRebirthLayer::buttonRebirthOkCallback(engine::Ref*, uint32_t) {
    onRebirthCallback(true);
}

void GameGeneralRebirthLayer::buttonRebirthGiveUpCallback(engine::Ref*, uint32_t) {
    onRebirthCallback(false);
}

void GameGeneralRebirthLayer::onRebirthCallback(bool replace) {
    // Both decisions carry just the general's id; the message id alone tells keeping from giving
    // up.
    sendLocked(replace ? msg::kRebirthKeep : msg::kRebirthGiveUp, m_generalId);
}
