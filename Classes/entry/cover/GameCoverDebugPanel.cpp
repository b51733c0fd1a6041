// The cover's debug login panel: a home server and port to pick, the edition, and an account to
// type. Nothing in the game builds it; the picks are read by nothing, and only the account box
// leads anywhere.
#include "base/GameEditBox.h"
#include "common/Place.h"
#include "common/util/LabelStroke.h"
#include "engine/core/MessageBox.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Scale9Sprite.h"
#include "entry/cover/GameCover.h"
#include "ui/UIOption.h"
#include "ui/UISelectBox.h"

namespace {

constexpr engine::Size kDropDownSize{190, 28};
constexpr engine::Size kAccountSize{240, 35.8f};
constexpr uint8_t kAccountOpacity = 128;
constexpr engine::Color3B kStroke{64, 64, 64};
constexpr float kStrokeWidth = 0.3f;
constexpr float kOptionSize = 19.8f;
constexpr int kAccountBoxTag = 1001;

// The caption left of a control; the panel's parts all sit on the cover under one tag.
void addCaption(engine::Node* cover, std::string_view text, engine::Vec2 controlAt) {
    engine::Label* label = place::label(cover, text, place::kTextSize,
                                        {.position = {controlAt.x - 10, controlAt.y},
                                         .anchor = {1, 0.5f},
                                         .z = GameCover::kDebugPanelZ,
                                         .tag = GameCover::kDebugPanelTag});
    setLabelStroke(label, kStroke, kStrokeWidth);
}

UISelectBox* addDropDown(engine::Node* cover, std::string_view caption, engine::Vec2 at,
                         std::initializer_list<const char*> choices) {
    auto* background = engine::Scale9Sprite::create("ui/UI_06.png");
    if (!background) return nullptr;
    background->setPreferredSize(kDropDownSize);
    UISelectBox* box =
        UISelectBox::create(background, engine::SpriteFrameCache::instance().spriteFrameByName("UI_10.png"));
    if (!box) return nullptr;
    for (const char* choice : choices)
        box->addOption(UIOption::create(choice, choice, place::kFont, kOptionSize));
    box->setIndex(0);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(at);
    cover->addChild(box, GameCover::kDebugPanelZ, GameCover::kDebugPanelTag);
    addCaption(cover, caption, at);
    return box;
}

}  // namespace

void GameCover::createSelectIP() {
    addDropDown(this, "ip：", {200, 480},
                {kDebugHosts[0], kDebugHosts[1], kDebugHosts[2], kDebugHosts[3], kDebugHosts[4]});
}

void GameCover::createSelectPort() {
    addDropDown(this, "port：", {200, 430}, {kDebugPorts[0], kDebugPorts[1], kDebugPorts[2], kDebugPorts[3]});
}

void GameCover::createIsSDK() {
    UISelectBox* box = addDropDown(this, "是否通过sdk登陆：", {800, 480}, {"是", "否"});
    if (box) box->setIndex(getIsSDK() ? 0 : 1);
}

void GameCover::createSelectNetStyle() {
    auto* box = GameEditBox::create(kAccountSize, engine::Scale9Sprite::create("ui/input_text_bg.png"));
    if (!box) return;
    box->setOpacity(kAccountOpacity);
    box->setText(getAccount());
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(200, 530);
    box->setTag(kAccountBoxTag);
    // The panel is one tag, but the account is looked up among its parts by the box's own.
    auto* holder = engine::Node::create();
    holder->addChild(box);
    addChild(holder, kDebugPanelZ, kDebugPanelTag);
    addCaption(this, "帐号：", {200, 530});
}

void GameCover::onLoinButton(engine::Ref*, uint32_t) {
    std::string account;
    for (const auto& child : children()) {
        if (child->tag() != kDebugPanelTag) continue;
        if (auto* box = dynamic_cast<GameEditBox*>(child->getChildByTag(kAccountBoxTag)))
            account = box->getText();
    }
    if (account.empty()) {
        engine::messageBox("请输入登录的帐号", "帐号不能为空");
        return;
    }
    setAccount(account, false);
    connectDefGameServer();
}
