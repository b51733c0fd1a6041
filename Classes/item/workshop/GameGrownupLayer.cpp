/*
 * Shows one equipment's tempering bonus, lets the player temper it for crystals, and then has them
 * keep the old bonus or take the new one. The choices live in m_mode, m_sureSuccess and m_halve,
 * so they outlast a redraw, while crystals, cooldown, prices and modes belong to the workshop's
 * GrownUp, which must outlive the dialog. The three kinds of answer come in through onMsg(), which
 * drops those this dialog did not ask for, updates the shared data and rebuilds. While a new bonus
 * waits for a decision, tempering and degenerating are disabled. Clearing the cooldown runs apart
 * from this, through m_clear and its callbacks.
 */
#include "item/workshop/GameGrownupLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/GameScene.h"
#include "base/util/QualityColor.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "item/workshop/WorkshopParts.h"
#include "ui/UIButtonObject.h"
#include "ui/UICheckBox.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"
#include "ui/UITimeLabel.h"

using namespace workshop;

namespace {
constexpr const char* kTitle = "淬炼装备";
constexpr const char* kClearQuestion =
    "您确定花费<font color='#%X'>%d元宝</font><font color='#FFFFFF'>清除该冷却时间?</font>";
constexpr float kTopPanelHeight = 172, kTopBelowTitle = 60, kSidePanelHeight = 190, kGap = 10, kInset = 20;
// Sent with a tempering request when a sure success is ticked; 0 is sent otherwise.
constexpr int kSureFlag = 2;
}  // namespace

GameGrownupLayer* GameGrownupLayer::create(EquipDto* equip, GrownUp& grownUp, GameUPgradesItem* card) {
    return engine::create<GameGrownupLayer>(equip, grownUp, card);
}

GameGrownupLayer::GameGrownupLayer() {
    m_handlers.on({msg::kTemper, msg::kTemperChoose, msg::kTemperDegenerate}, &GameGrownupLayer::onMsg);
}

GameGrownupLayer::~GameGrownupLayer() = default;

bool GameGrownupLayer::init(EquipDto* equip, GrownUp& grownUp, GameUPgradesItem* card) {
    if (!equip || !initWithConfig(kTitle, kWideWidth, kHeight, true)) return false;
    m_equip = equip;
    m_grownUp = &grownUp;
    keep(card ? card->window() : nullptr, card, equip);
    // Runs when the price is known: it keeps the price and returns the question with the action
    // for a yes, which goes through requestClearCD() to buy(). The callbacks hold a bare this, so
    // they must not run once the dialog is gone.
    m_clear.setQuestion([this](int cost, InputMessage*) {
        m_clearCdPrice = cost;
        return CoolDown::Ask{fmt::sprintf(kClearQuestion, cooldown::kPriceColor, cost),
                             [this] { requestClearCD(true); }};
    });
    m_clear.setGrowingDialog(true);
    m_clear.setBoughtHere([this](InputMessage*) {
        // The cooldown is reset before the rebuild, because drawButtons() reads it to decide
        // whether a countdown is drawn.
        m_grownUp->coolDown = TimeLeft{};
        onTimeOver();
    });
    // Both callbacks are set before listening starts, so an answer finds them in place.
    m_clear.listen();
    build();
    return true;
}

// Null for the starting -1, for an empty list and for an index that a shorter list no longer has.
// The pointer goes into the vector, so fetch it anew after the list may have changed.
const CuiModelDto* GameGrownupLayer::mode() const {
    if (m_mode < 0 || m_mode >= static_cast<int>(m_grownUp->modes.size())) return nullptr;
    return &m_grownUp->modes[m_mode];
}

// Puts the item's base value and the given bonus side by side without adding them: base 120 and
// bonus 15 read +120+15. Old and new bonus use the same text, so the two lines can be compared.
std::string GameGrownupLayer::bonusText(int bonus) const {
    const EquipDto& e = *m_equip;
    return fmt::sprintf("%s+%lld<font color='#ff00'>+%d</font>", mainAttributeName(e.m_itemType),
                        baseValue(e), bonus);
}

void GameGrownupLayer::build() {
    float top = drawTop() - kGap;
    float inner = width() - 2 * kInset;
    // The gap is taken from the left panel, so the right one starts at exactly two thirds and ends
    // at the inset. With a width of 640 the inner width is 600: the left panel is 390 wide, the
    // right one starts at 420 and ends at 620.
    float leftWidth = inner * 2 / 3 - kGap;
    drawChances(top, leftWidth);
    drawModes(top, kInset + leftWidth + kGap, inner / 3, kSidePanelHeight);
    drawButtons();
}

float GameGrownupLayer::drawTop() {
    const float W = width(), H = height();
    const float pw = W - 2 * kInset, ph = kTopPanelHeight;
    UIPanelColor* box = panel(this, {pw, ph}, {W / 2, H - kTopBelowTitle}, {0.5f, 1});
    const EquipDto& e = *m_equip;
    engine::Vec2 imageAt{26, ph - 6};
    engine::Sprite* image =
        place::sprite(box, itemPicture(e.m_icon), {.position = imageAt, .anchor = {0, 1}});
    float imageBottom = imageAt.y - image->contentSize().height;
    engine::Label* name =
        place::label(box, levelAndName(e), kTextSize,
                     {.position = {imageAt.x, imageBottom}, .anchor = {0, 1}}, getQualityColor(e.m_quality));
    place::label(box, fmt::sprintf("战力：%d", e.m_power), kTextSize,
                 {.position = {imageAt.x, imageBottom - name->contentSize().height}, .anchor = {0, 1}},
                 kYellow);

    GameLabelTTF* old = richText(box, "原属性  " + bonusText(e.temperBonus()), kTextSize,
                                 {pw / 2, imageAt.y - 20}, {0.5f, 1});
    float line = old->contentSize().height;
    richText(box, "新属性  " + (pending() ? bonusText(e.pendingTemper()) : std::string("无")), kTextSize,
             {pw / 2, imageAt.y - 20 - 2 * line}, {0.5f, 1});

    struct Choice {
        const char* caption;
        int tag;
        float y;
        engine::Vec2 anchor;
    };
    // Both buttons share onConfirm(), which tells them apart by tag alone, so the tags must stay
    // in step with what it sends. They are enabled only while a new bonus is waiting.
    for (const Choice& c : {Choice{"维持", kKeepTag, imageAt.y - 4, {1, 1}},
                            Choice{"替换", kReplaceTag, imageBottom, {1, 0.5f}}}) {
        UIButtonObject* button = UIButtonObject::createDefault(this, &GameGrownupLayer::onConfirm, c.caption);
        button->setAnchorPoint(c.anchor);
        button->setPosition(pw - 20, c.y);
        if (!pending()) button->setEnabled(false, "");
        box->addChild(button, 0, c.tag);
    }
    place::label(box, "(在下面选择额外选项。选择的淬炼模式越高级属性加成越多。)", kTextSize,
                 {.position = {pw / 2, 10}, .anchor = {0.5f, 0}});
    // The contents use the panel's own coordinates, but the returned bottom is in the dialog's: H
    // - 60 - 172 = H - 232, from which build() takes another 10.
    return H - kTopBelowTitle - ph;
}

void GameGrownupLayer::drawChances(float top, float pw) {
    const float ph = kSidePanelHeight;
    UIPanelColor* box = panel(this, {pw, ph}, {kInset, top}, {0, 1});
    const GrownUp& g = *m_grownUp;
    place::label(box, "成功率", kTextSize, {.position = {10, ph - 26}, .anchor = {0, 0}});
    m_rateLabel = rateRow(box, {60, ph - 32}, {1, 1}, m_sureSuccess ? 100 : g.rate, g.trend);
    // The rows below are measured from where the rate label ended up, one after the other, so
    // moving the label moves them all.
    float arrowY = m_rateLabel->positionY();
    place::label(box, "成功率90%以上才能进行淬炼", kTextSize,
                 {.position = {90, ph - 26}, .anchor = {0, 0.5f}});

    float sureY = arrowY - 36;
    UICheckBox* sure = UICheckBox::createDefault("", this, &GameGrownupLayer::onChangeTheProbability, 0, "");
    sure->setAnchorPoint({0, 0.5f});
    sure->setPosition(20, sureY);
    sure->setOn(m_sureSuccess);
    box->addChild(sure);
    place::label(box, fmt::sprintf("花费%d元宝100%%成功", g.surePrice), kTextSize,
                 {.position = {90, sureY}, .anchor = {0, 0.5f}}, kGreen);

    float crystalY = sureY - 46;
    engine::Label* caption =
        place::label(box, "晶石数", kTextSize, {.position = {10, crystalY}, .anchor = {0, 0}});
    // The count is centred under its caption: a 60 wide caption starting at 10 puts the middle at
    // 40.
    place::label(box, fmt::sprintf("%d", g.crystals), kTextSize,
                 {.position = {10 + caption->contentSize().width / 2, crystalY}, .anchor = {0.5f, 1}},
                 kOrange);
    place::label(box, fmt::sprintf("淬炼需花费晶石%d个", g.crystalsPerTemper), kTextSize,
                 {.position = {90, crystalY}, .anchor = {0, 0}});

    float halveY = crystalY - 44;
    UICheckBox* halve = UICheckBox::createDefault("", this, &GameGrownupLayer::onHalved, 0, "");
    halve->setAnchorPoint({0, 0.5f});
    halve->setPosition(20, halveY);
    halve->setOn(g.canHalve && m_halve);
    halve->setEnabled(g.canHalve);
    box->addChild(halve);
    place::label(box, fmt::sprintf("花费%d元宝晶石减半", g.halvePrice), kTextSize,
                 {.position = {90, halveY}, .anchor = {0, 0.5f}}, kGreen);
}

void GameGrownupLayer::drawModes(float top, float x, float pw, float ph) {
    UIPanelColor* box = panel(this, {pw, ph}, {x, top}, {0, 1});
    const auto& modes = m_grownUp->modes;
    // Without modes the panel stays empty and onGrownup() sends nothing.
    if (modes.empty()) return;
    // Falls back to the first mode when the index does not fit the list; a valid choice is kept
    // across rebuilds.
    if (!mode()) m_mode = 0;
    modeRadios(box, modes, m_mode, this, &GameGrownupLayer::onSlectModel, kOrange);
}

void GameGrownupLayer::drawButtons() {
    const float W = width();
    int crystals = m_equip->degenerationCrystals();
    UIButtonObject* degenerate =
        UIButtonObject::createDefault(this, &GameGrownupLayer::onDegeneration, "退化");
    degenerate->setAnchorPoint({0, 0});
    degenerate->setPosition(20, 20);
    addChild(degenerate, 1);
    engine::Size size = degenerate->contentSize();
    // The button needs at least one crystal to give back and no bonus waiting. The label below
    // depends on the crystals alone, so with 5 crystals and a waiting bonus it still shows 5
    // beside a disabled button.
    if (crystals < 1 || pending()) {
        degenerate->setEnabled(false, "");
    }
    if (crystals >= 1) {
        place::label(this, fmt::sprintf("退化可获得%d晶石", crystals), kTextSize,
                     {.position = {20 + size.width + 10, 20 + size.height / 2}, .anchor = {0, 0.5f}, .z = 1});
    }

    UIButtonObject* temper = UIButtonObject::createDefault(this, &GameGrownupLayer::onGrownup, "淬炼");
    temper->setAnchorPoint({1, 0});
    temper->setPosition(W - 120, 20);
    // Only a waiting bonus disables tempering here; a running cooldown just adds the countdown and
    // the button to clear it.
    if (pending()) temper->setEnabled(false, "");
    addChild(temper, 1);

    long long seconds = m_grownUp->coolDown.secondsLeft();
    if (seconds <= 0) return;
    engine::Size button = temper->contentSize();
    // When the time runs out, onTimeOver() rebuilds the dialog, and the countdown and clear button
    // are left out.
    UITimeLabel* countdown = UITimeLabel::create(seconds, "", this, &GameGrownupLayer::onTimeOver);
    countdown->setFontSize(kTextSize);
    countdown->setColor(m_grownUp->whiteCoolDown ? engine::colors::kWhite : kRed);
    countdown->setAnchorPoint({0, 0});
    countdown->setPosition(button.width + 10, button.height);
    temper->addChild(countdown);
    engine::Size label = countdown->contentSize();
    UIButtonObject* clear =
        UIButtonObject::create("UI_71.png", "UI_71.png", this, &GameGrownupLayer::onClearCD);
    clear->setAnchorPoint({0.5f, 0});
    // Both are children of the temper button, so positions count from its corner. With a button
    // 100 wide and a countdown 60 wide, the clear button's centre is at 100 + 10 + 30 = 140.
    clear->setPosition(button.width + 10 + label.width / 2, button.height + label.height);
    temper->addChild(clear);
}

void GameGrownupLayer::onChangeTheProbability(engine::Ref* sender, uint32_t) {
    auto* box = dynamic_cast<UICheckBox*>(sender);
    if (!box) return;
    m_sureSuccess = box->isOn();
    // Changes the shown number without a rebuild. The rate in m_grownUp is untouched, and that one
    // is sent with the request.
    if (m_rateLabel) m_rateLabel->setString(fmt::format("{}", m_sureSuccess ? 100 : m_grownUp->rate));
}

void GameGrownupLayer::onHalved(engine::Ref* sender, uint32_t) {
    if (auto* box = dynamic_cast<UICheckBox*>(sender)) m_halve = box->isOn();
}

void GameGrownupLayer::onSlectModel(engine::Ref* sender, uint32_t) {
    if (auto* radio = dynamic_cast<engine::Node*>(sender)) m_mode = radio->tag();
}

void GameGrownupLayer::onGrownup(engine::Ref*, uint32_t) {
    const CuiModelDto* chosen = mode();
    // Without a mode there is nothing the server could temper with.
    if (!chosen) return;
    // The server is sent the mode's own id, not its place in the list.
    int modeId = chosen->id;
    // Options that are not ticked count as 0: a sure price of 50, no halving and a mode price of
    // 20 give 50, 0 and 20. A failed check ends the click before anything is sent.
    if (!checkEachGold(this, {m_sureSuccess ? m_grownUp->surePrice : 0, m_halve ? m_grownUp->halvePrice : 0,
                              chosen->price}))
        return;
    m_temperAsks.askLocked(m_equip->m_uid, m_equip->m_uid, m_grownUp->rate, m_sureSuccess ? kSureFlag : 0,
                           modeId, m_halve);
}

void GameGrownupLayer::onConfirm(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    if (!button) return;
    // The choice is sent as the distance from the keep tag, so keeping sends 0 and replacing sends
    // kReplaceTag - kKeepTag.
    m_chooseAsks.askLocked(m_equip->m_uid, m_equip->m_uid, button->tag() - kKeepTag);
}

void GameGrownupLayer::onDegeneration(engine::Ref*, uint32_t) {
    m_degenerateAsks.askLocked(m_equip->m_uid, m_equip->m_uid);
}

void GameGrownupLayer::onClearCD(engine::Ref*, uint32_t) {
    // This only asks for the price. The question set in init() follows, and buying happens after a
    // yes.
    m_clear.quote({cooldown::kTempering, 0});
}

void GameGrownupLayer::requestClearCD(bool yes) {
    if (yes) m_clear.buy();
}

// Serves both the end of the countdown and a bought clearing, as both need the buttons drawn
// again.
void GameGrownupLayer::onTimeOver() {
    rebuild();
}

// Looks only in the book that belongs to the message id, so an answer to one kind of request
// leaves the other two books alone. An unknown id counts as not asked.
bool GameGrownupLayer::asked(int msgId) {
    switch (msgId) {
        case msg::kTemper:
            return m_temperAsks.answer().has_value();
        case msg::kTemperChoose:
            return m_chooseAsks.answer().has_value();
        case msg::kTemperDegenerate:
            return m_degenerateAsks.answer().has_value();
        default:
            return false;
    }
}

void GameGrownupLayer::onMsg(InputMessage* message) {
    if (!asked(message->getMsgId())) return;
    switch (message->getMsgId()) {
        case msg::kTemper: {
            // The four values are read in the order they were sent, and nothing is stored until
            // the overrun check has passed.
            int bonus = message->getInt32();
            long long coolDown = message->getInt64();
            bool white = message->getbool();
            int crystals = message->getInt32();
            if (message->overrun()) return;
            // Only this one value of the item changes, and the card is not redrawn; the other two
            // answers bring a whole item and redraw it.
            m_equip->m_equipValues[4] = bonus;
            m_grownUp->coolDown = TimeLeft::received(coolDown);
            m_grownUp->whiteCoolDown = white;
            m_grownUp->crystals = crystals;
            rebuild();
            return;
        }
        case msg::kTemperChoose: {
            EquipDto equip;
            readEquipDto(equip, message);
            if (message->overrun()) return;
            *m_equip = equip;
            rebuild();
            redrawCard();
            return;
        }
        case msg::kTemperDegenerate: {
            EquipDto equip;
            readEquipDto(equip, message);
            // The first number is the new total and replaces the old count; the second is just for
            // the popup. With 30 and 5 the panel shows 30 and the popup X5, so they must not be
            // added.
            int owned = message->getInt32();
            int gained = message->getInt32();
            if (message->overrun()) return;
            *m_equip = equip;
            m_grownUp->crystals = owned;
            rebuild();
            redrawCard();
            GameScene::popMessage(fmt::sprintf("获得晶石X%d", gained), kTextSize);
            return;
        }
        default:
            return;
    }
}
