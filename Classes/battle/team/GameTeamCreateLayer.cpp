/*
 * Builds the party form and turns its two inputs into one request. init lays the frame, the level
 * box and the filter choice out in this layer, taking the choices on offer from the lobby's own
 * filter. createTeam reads both inputs back, sends them with the lobby's opponent and force flag,
 * and removes the layer. The lobby is held weakly, so a form that outlives it closes without
 * sending anything.
 */
#include "battle/team/GameTeamCreateLayer.h"

#include <charconv>
#include <optional>

#include "base/GameEditBox.h"
#include "base/GameScene.h"
#include "base/TypedNumber.h"
#include "battle/team/GameTeamLayer.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"
#include "ui/UIOption.h"
#include "ui/UISelectBox.h"

namespace {

constexpr float kDialogWidth = 454, kDialogHeight = 218;
constexpr float kTextSize = 31.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Size kEditSize{120, 39.8f};

}  // namespace

// init adds the dialog straight to the create layer, so parent() is the layer to remove; a parent
// of another type is left alone.
void GameTeamCreateLayer::TDialog::closeButtonEvent(engine::Ref*, uint32_t) {
    if (auto* layer = dynamic_cast<GameLayer*>(parent())) GameLayerManager::removeLayer(layer, false);
}

GameTeamCreateLayer* GameTeamCreateLayer::create(GameTeamLayer* lobby) {
    auto* layer = engine::create<GameTeamCreateLayer>();
    if (layer && !layer->init(lobby)) return nullptr;
    return layer;
}

bool GameTeamCreateLayer::init(GameTeamLayer* lobby) {
    if (!GameLayer::init()) return false;
    m_lobby = lobby;
    engine::Size win = engine::Director::instance().winSize();
    TDialog* dialog = TDialog::create();
    dialog->initWithConfig("创建队伍", kDialogWidth, kDialogHeight, true);
    addChild(dialog);
    // The dialog is centred on the window: its corner in this layer's space.
    engine::Vec2 corner{(win.width - kDialogWidth) / 2, (win.height - kDialogHeight) / 2};

    float lineY = kDialogHeight - 90;
    engine::Label* level = place::label(dialog, "等级限制", kTextSize, {{20, lineY}, {0, 0.5f}}, kYellow);
    auto* field = engine::Scale9Sprite::create("ui/input_text_bg.png");
    m_editBox = GameEditBox::create(kEditSize, field);
    m_editBox->setFontColor({0, 255, 0});
    m_editBox->setPlaceHolder("0");
    m_editBox->setMaxLength(6);
    m_editBox->setInputMode(engine::EditBoxInputMode::Number);
    float editX = 20 + level->contentSize().width + kEditSize.width / 2;
    // The box is a child of the layer, not of the dialog, so the dialog's corner has to be added.
    // In a 960 by 640 window the corner is (253, 211) and lineY is 128, which puts the box at y
    // 339.
    m_editBox->setPosition(corner.x + editX, corner.y + lineY);
    addChild(m_editBox, 1);
    place::label(dialog, "级以上", kTextSize, {{editX + kEditSize.width / 2 + 4, lineY}, {0, 0.5f}}, kYellow);

    float otherY = lineY - 40;
    engine::Label* other = place::label(dialog, "其他限制", kTextSize, {{20, otherY}, {0, 0.5f}}, kYellow);
    auto& frames = engine::SpriteFrameCache::instance();
    auto* background = engine::Scale9Sprite::create("ui/UI_16.png");
    background->setContentSize({189, 27});
    m_selectBox =
        UISelectBox::create(static_cast<engine::Node*>(background), frames.spriteFrameByName("UI_10.png"));
    // Filter 1 offers all three choices and filter 3 the last alone. Any other value, such as the
    // 0 of a lobby whose details have not arrived, offers the last two.
    int filter = lobby ? lobby->getFilter() : 0;
    if (filter == 1) m_selectBox->addOption(UIOption::create("1", "无限制", "Helvetica", 35));
    if (filter != 3) m_selectBox->addOption(UIOption::create("2", "相同势力", "Helvetica", 35));
    m_selectBox->addOption(UIOption::create("3", "相同帮派", "Helvetica", 35));
    m_selectBox->setIndex(0);
    m_selectBox->setAnchorPoint({0, 0.5f});
    m_selectBox->setPosition(other->contentSize().width + 20 + 20, otherY);
    dialog->addChild(m_selectBox, 2);

    UIButtonObject* ok = UIButtonObject::createDefault(this, &GameTeamCreateLayer::createTeam, "确定");
    ok->setAnchorPoint({0.5f, 0.5f});
    ok->setPosition(kDialogWidth / 2, 45);
    dialog->addChild(ok, 1);
    return true;
}

void GameTeamCreateLayer::createTeam(engine::Ref*, uint32_t) {
    std::string text = m_editBox ? m_editBox->getText() : std::string();
    // An empty box asks for no level at all.
    std::optional<int> levelLimit = text.empty() ? 0 : typedNumber(text);
    // A refused number leaves the form open, so the player can correct it.
    if (!levelLimit) {
        GameScene::popMessage(kRefusedNumber, 19.8f);
        return;
    }
    // Stays 0 when nothing is chosen; otherwise the option's value text is parsed, so "3" gives 3.
    int option = 0;
    if (UIOption* chosen = m_selectBox ? m_selectBox->getSelectLabel() : nullptr) {
        const std::string& value = chosen->getValue();
        std::from_chars(value.data(), value.data() + value.size(), option);
    }
    // Removing the layer may drop the last other reference to it; this one keeps the object alive
    // until the handler returns.
    engine::RefPtr<GameTeamCreateLayer> keep(this);
    if (GameTeamLayer* lobby = m_lobby.get()) {
        sendUnlocked(msg::kLobbyCreate, lobby->getNpcId(), *levelLimit, option, lobby->getForce() ? 1 : 0);
        // Asked for after the creation, so the new party need not wait for the next timed refresh.
        lobby->requestTeamList(lobby->getNpcId());
    }
    GameLayerManager::removeLayer(this, false);
}
