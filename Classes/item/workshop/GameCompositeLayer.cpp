/*
 * Shows a gem and what composing it into the next level takes, and sends the compose request once
 * the player confirms. The window is first built with the gem alone; the material, counts and
 * price appear when a compose-info reply has been copied into m_compose and the window rebuilt.
 * Confirming sends the compose request and then asks for the info again. The compose reply only
 * reports what was made, while the info reply brings the new figures. Closing has the workshop
 * window, if there is one, fetch its list again.
 */
#include "item/workshop/GameCompositeLayer.h"

#include <fmt/printf.h>

#include <algorithm>

#include "base/GameScene.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "item/workshop/WorkshopParts.h"
#include "ui/UIButtonObject.h"

using namespace workshop;

namespace {
constexpr const char* kTitle = "宝石合成";
constexpr float kInset = 20, kGemPanelHeight = 100, kGemPanelBelowTop = 70, kGap = 10, kBottomRoom = 90;
constexpr const char* kHint =
    "需要合成材料:\n%s %d/%d\n \n提示:%s级宝石升级%s级,目前只有<font color='#ffff00'>%d</font>颗%s级,需要补充"
    "<font color='#ffff00'>%d</font>颗%s级,则实际上共需要一级%s宝石<font "
    "color='#ffff00'>%d</font>个(已有<font "
    "color='#ffff00'>%d</font>个),本次补充需要消耗<font color='#ffff00'>%d元宝</font>,是否确定补充?";

// Levels are written in Chinese numerals; beyond nine there is none, and the text shows nothing.
const char* numeral(long long level) {
    // The range test guards the table: 5 gives "五", while 10 or -1 gives an empty string.
    static constexpr const char* kNumerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    return level >= 0 && level <= 9 ? kNumerals[level] : "";
}
}  // namespace

GameCompositeLayer* GameCompositeLayer::create(GameUPgradesLayer* window, ComposeStoneDto* gem) {
    return engine::create<GameCompositeLayer>(window, gem);
}

GameCompositeLayer::GameCompositeLayer() {
    m_handlers.on({msg::kComposeInfo, msg::kCompose}, &GameCompositeLayer::onMsg);
}

GameCompositeLayer::~GameCompositeLayer() = default;

bool GameCompositeLayer::init(GameUPgradesLayer* window, ComposeStoneDto* gem) {
    if (!gem || !initWithConfig(kTitle, kNarrowWidth, kHeight, true)) return false;
    m_gem = gem;
    // Starts as an empty record, so m_compose is there to be written to when the first reply
    // comes.
    m_compose = engine::create<ComposeItemDto>();
    keep(window, nullptr, gem);
    build();
    return true;
}

void GameCompositeLayer::build() {
    // drawGem returns the bottom edge of its panel, and the compose panel begins 10 below it. In a
    // window 500 high the gem panel spans 430 to 330, and the compose panel runs from 320 down to
    // 90.
    drawCompose(drawGem() - kGap);
}

float GameCompositeLayer::drawGem() {
    const float W = width(), H = height();
    const StoneDto& stone = m_gem->m_stone;
    float top = H - kGemPanelBelowTop;
    UIPanelColor* box = panel(this, {W - 2 * kInset, kGemPanelHeight}, {kInset, top}, {0, 1});
    engine::Sprite* image =
        place::sprite(box, itemPicture(stone.imageKey()), {.position = {20, 90}, .anchor = {0, 1}});
    float x = 20 + image->contentSize().width + 20;
    engine::Label* name = place::label(box, fmt::sprintf("+%d %s", stone.level(), stone.m_stoneName),
                                       kTextSize, {.position = {x, 90 - 20}, .anchor = {0, 1}});
    place::label(box, stone.getAttributeString(), kTextSize,
                 {.position = {x, 90 - 20 - name->contentSize().height - 1}, .anchor = {0, 1}}, kGreen);
    return top - kGemPanelHeight;
}

void GameCompositeLayer::drawCompose(float top) {
    const float W = width();
    UIPanelColor* box = panel(this, {W - 2 * kInset, top - kBottomRoom}, {kInset, top}, {0, 1});
    // Until the figures are known the panel stays empty and has no button, so onCompositeClick
    // cannot run on an empty record.
    if (!hasCompose()) return;
    const ComposeItemDto& c = *m_compose;
    long long level = c.targetLevel();
    // The arguments must follow the order of the placeholders in kHint. For target level 5 the
    // numerals are "四" and "五". With 5 needed and 3 owned the shortfall is 2; with 7 owned the
    // difference of -2 is shown as 0.
    std::string text =
        fmt::sprintf(kHint, c.materialName(), owned(), needed(), numeral(level - 1), numeral(level), owned(),
                     numeral(level - 1), std::max(wideDifference(needed(), owned()), 0LL), numeral(level - 1),
                     c.gemKindName(), c.m_composeValues[3], c.m_composeValues[4], price());
    engine::Size size = box->contentSize();
    richText(box, text, kTextSize, {4, size.height - 10}, {0, 1}, size.width - 4);
    UIButtonObject* button =
        UIButtonObject::createDefault(this, &GameCompositeLayer::onCompositeClick, "合成");
    button->setAnchorPoint({0.5f, 0});
    button->setPosition(W / 2, 20);
    addChild(button, 1);
}

void GameCompositeLayer::onCompositeClick(engine::Ref*, uint32_t) {
    const std::string& material = m_compose->materialName();
    // With a shortfall the question names the missing number and the yuanbao that will cover it.
    // With enough material it names only what will be used.
    std::string question = owned() < needed()
                               ? fmt::sprintf(
                                     "合成需%sX%d,您还缺少%lld个,将自动扣除<font "
                                     "color='#FFFF00'>%d元宝</font>补满,按确定键开始合成。",
                                     material, needed(), wideDifference(needed(), owned()), price())
                               : fmt::sprintf("将扣除%sX%d,按确定键开始合成。", material, needed());
    GameDialog::create(question, this, &GameCompositeLayer::onDoComposite);
}

void GameCompositeLayer::onDoComposite(bool yes) {
    // A refusal or too little yuanbao ends here, before either request is sent.
    if (!yes || !GameLayerManager::checkGold(this, price())) return;
    m_composeAsks.askLocked(m_gem->m_stone.m_stoneId, m_gem->m_stone.m_stoneId, 1);
    // Back to back: only this second request holds the screen until its answer.
    askComposeInfo();
}

void GameCompositeLayer::askComposeInfo() {
    // The callback holds the gem rather than this window, so it does not depend on the window when
    // it runs.
    m_infoAsks.ask(m_gem->m_stone.m_stoneId, [gem = m_gem] { requestComposeInfo(*gem); });
}

void GameCompositeLayer::onMsg(InputMessage* message) {
    if (message->getMsgId() == msg::kCompose) {
        // Both kinds of reply count only if this window has a matching request open.
        if (!m_composeAsks.answer()) return;
        int made = message->getInt32();
        if (message->overrun()) return;
        // The name comes from the record held now, since the reply carries only the number made.
        GameScene::popMessage(fmt::sprintf("获得%sX%d", m_compose->m_composeName, made), kTextSize);
        return;
    }
    if (!m_infoAsks.answer()) return;
    ComposeItemDto compose;
    readComposeItemDto(compose, message);
    // The record is read into a local, so a message cut short leaves the shown figures alone.
    if (message->overrun()) return;
    *m_compose = compose;
    // drawCompose puts the counts and price into its text when it draws, so new figures show only
    // after a rebuild.
    rebuild();
}

void GameCompositeLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    // Holds the window until this method returns, since close() may drop the last other reference
    // to it.
    engine::RefPtr<GameCompositeLayer> self(this);
    if (GameUPgradesLayer* workshop = window()) workshop->callGetList();
    close();
}
