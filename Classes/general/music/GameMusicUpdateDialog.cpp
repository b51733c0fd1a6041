/*
 * Shows one instrument record and lets the player upgrade it. init keeps a copy of the record, and
 * onEnter registers the answer handler and draws from that copy. A press on the button goes
 * through updateCallBack to requestUpgradeInstrument, which notes the id in m_upgrades. The answer
 * comes back to responeUpgradeInstrument, which overwrites the copy and redraws only if it belongs
 * to the instrument shown.
 */
#include "general/music/GameMusicUpdateDialog.h"

#include <fmt/printf.h>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "general/music/GameMusicTheoryLayer.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kSmall = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr int kGreen = 0x00FF00, kRed = 0xFF0000;

GameLabelTTF* richText(engine::Node* parent, int tag, const std::string& text, float wrap, engine::Vec2 at,
                       engine::Vec2 anchor) {
    GameLabelTTF* label = GameLabelTTF::create(text, "Helvetica", kSmall, wrap);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 1, tag);
    return label;
}
}  // namespace

GameMusicUpdateDialog* GameMusicUpdateDialog::create(std::string_view title,
                                                     const InstrumentDto& instrument) {
    return engine::create<GameMusicUpdateDialog>(title, instrument);
}

// The record is stored only once the frame is built; nothing is drawn here, since onEnter does the
// drawing.
bool GameMusicUpdateDialog::init(std::string_view title, const InstrumentDto& instrument) {
    if (!initWithConfig(title, kWidth, kHeight, true)) return false;
    m_instrument = instrument;
    return true;
}

void GameMusicUpdateDialog::onEnter() {
    MusicUpgradeDialog::onEnter();
    m_handlers.on(msg::kMusicUpgradeInstrument, &GameMusicUpdateDialog::responeUpgradeInstrument);
    refreshInformation();
}

// Mirrors onEnter in reverse: the handlers go before the base class leaves, so no answer reaches
// this dialog while it is off the stage.
void GameMusicUpdateDialog::onExit() {
    m_handlers.clear();
    MusicUpgradeDialog::onExit();
}

// Draws everything anew from m_instrument into a fresh content node, so it can be called again
// after each change of the record.
void GameMusicUpdateDialog::refreshInformation() {
    engine::Node* content = freshContent();
    engine::Size size = contentSize();
    const InstrumentDto& in = m_instrument;

    std::string picture = "music/" + in.image + ".png";
    UIButtonObject* image = UIButtonObject::create(picture, picture, nullptr, UIControl::Selector());
    image->setEnabled(in.state != InstrumentDto::kNotLearnt, {});
    image->setAnchorPoint({0, 1});
    image->setPosition(30, size.height - 90);
    content->addChild(image, 1, kImageTag);
    engine::Size is = image->contentSize();
    // The image starts at 30, so the text begins 5 past its right edge: an image 80 wide ends at
    // 110 and the name stands at 115.
    float x = is.width + 35;
    place::label(content, in.name, place::kTextSize,
                 {.position = {x, size.height - 90}, .anchor = {0, 1}, .tag = kNameTag}, kYellow);
    // Bottom edge of the image. The level sits on it, while the name hangs from the top edge.
    float y = size.height - 90 - is.height;
    place::label(content, fmt::sprintf("%d级", in.level), place::kTextSize,
                 {.position = {x, y}, .anchor = {0, 0}, .tag = kLevelTag}, kYellow);
    richText(content, kDescriptionTag,
             fmt::sprintf("<font color='#%X'>描述</font> %s", kGreen, in.description), size.width - 40,
             {20, y - 30}, {0, 1});
    richText(
        content, kEffectTag,
        fmt::sprintf(
            "<font color='#%X'>%s</font>\n下一级\n<font color='#%X'>%s</font>\n<font color='#%X'>%s</font>",
            kGreen, in.effect, kGreen, in.nextEffect, kRed, in.condition),
        260, {20, y - 210}, {0, 0});
    UIButtonObject* upgrade =
        UIButtonObject::createDefault(this, &GameMusicUpdateDialog::updateCallBack, "升 级");
    upgrade->setEnabled(in.canUpgrade, {});
    upgrade->setAnchorPoint({0.5f, 0});
    upgrade->setPosition(size.width / 2, 50);
    content->addChild(upgrade, 2, kUpgradeTag);
}

// Tests the flag again at the press, so a record that can't be upgraded sends no request.
void GameMusicUpdateDialog::updateCallBack(engine::Ref*, uint32_t) {
    if (m_instrument.canUpgrade) requestUpgradeInstrument(m_instrument.id);
}

void GameMusicUpdateDialog::requestUpgradeInstrument(int id) {
    m_upgrades.askLocked(id, id);
}

// The notice and the window's new request come before the id check, because a finished upgrade
// changes the window whichever instrument it was for.
void GameMusicUpdateDialog::responeUpgradeInstrument(InputMessage* message) {
    GameScene::popMessage("升级乐器成功", kSmall);
    GameMusicTheoryLayer::shareInstance()->requestMusicianInfo();
    // On a mismatch the message stays unread and the record shown is kept.
    if (m_upgrades.answer() != m_instrument.id) return;
    GameMusicTheoryLayer::shareInstance()->readInstrumentDto(m_instrument, message);
    refreshInformation();
}

void GameMusicUpdateDialog::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}
