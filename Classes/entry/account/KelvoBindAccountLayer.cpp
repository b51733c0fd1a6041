#include "entry/account/KelvoBindAccountLayer.h"

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "entry/account/AccountForm.h"
#include "entry/account/KelvoRequests.h"
#include "entry/cover/GameCover.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr const char* kRegisterHelp =
    "绑定账号说明：\n注册绑定：注册一个新的KELVO帐号并与游戏角色绑定;"
    "\n已有帐号：输入已有的KELVO帐号与游戏角色绑定;";
constexpr const char* kBindHelp =
    "绑定账号说明：\n绑定帐号：输入已有的KELVO帐号与游戏角色绑定;"
    "\n没有帐号：注册一个新的KELVO帐号并与游戏角色绑定;";
constexpr float kRowGap = 80;
}  // namespace

KelvoBindAccountLayer* KelvoBindAccountLayer::create() {
    return engine::create<KelvoBindAccountLayer>();
}

bool KelvoBindAccountLayer::init() {
    if (!initWithConfig(kTitle, kWidth, kHeight, true)) return false;
    build(kRegisterAndBind);
    return true;
}

void KelvoBindAccountLayer::build(Mode mode) {
    m_mode = mode;
    if (m_form) m_form->removeFromParent(true);
    m_form = engine::Node::create();
    m_form->setContentSize({kWidth, kHeight});
    addChild(m_form, 1);
    const bool both = mode == kRegisterAndBind;
    const float x = kWidth / 2 + 60;
    float y = both ? kHeight - 120 : kHeight - 200;
    account::addBox(m_form, account::kEmailTag, account::kEmailLabel, {x, y}, false);
    account::addBox(m_form, account::kPasswordTag, account::kPasswordLabel, {x, y - kRowGap}, true);
    if (both)
        account::addBox(m_form, account::kConfirmTag, account::kConfirmLabel, {x, y - 2 * kRowGap}, true);

    engine::Label* help = place::label(m_form, both ? kRegisterHelp : kBindHelp, place::kToastSize,
                                       {.position = {60, 160}, .anchor = {0, 1}});
    help->setHorizontalAlignment(engine::TextAlign::Left);
    UIButtonObject* act =
        both ? UIButtonObject::createDefault(this, &KelvoBindAccountLayer::onRegisterCLick, "注册绑定")
             : UIButtonObject::createDefault(this, &KelvoBindAccountLayer::onBindCLick, "绑定帐号");
    UIButtonObject* other = UIButtonObject::createDefault(this, &KelvoBindAccountLayer::chageContent,
                                                          both ? "已有帐号" : "没有帐号");
    other->setTag(both ? kBindExisting : kRegisterAndBind);
    act->setPosition(kWidth / 2 - 120, 50);
    other->setPosition(kWidth / 2 + 120, 50);
    m_form->addChild(act, 1);
    m_form->addChild(other, 1);
}

void KelvoBindAccountLayer::chageContent(engine::Ref* sender, uint32_t) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // The button belongs to the form about to go.
    engine::RefPtr<engine::Node> keep(node);
    if (node->tag() == kBindExisting) build(kBindExisting);
    if (node->tag() == kRegisterAndBind) build(kRegisterAndBind);
}

void KelvoBindAccountLayer::onRegisterCLick(engine::Ref*, uint32_t) {
    std::string name = account::boxText(m_form, account::kEmailTag);
    std::string password = account::boxText(m_form, account::kPasswordTag);
    std::string confirm = account::boxText(m_form, account::kConfirmTag);
    if (name.empty()) return GameScene::popMessage("请输入帐号！");
    if (password.empty()) return GameScene::popMessage("请输入密码！");
    if (password != confirm) return GameScene::popMessage("两次输入的密码不匹配！");
    kelvo::postBind(name, GameCover::getAccount(), password, confirm, 0, this, [this](auto answer) {
        if (answer) requestRegisterStartGameCallBack(*answer, false);
    });
}

void KelvoBindAccountLayer::onBindCLick(engine::Ref*, uint32_t) {
    std::string name = account::boxText(m_form, account::kEmailTag);
    std::string password = account::boxText(m_form, account::kPasswordTag);
    if (name.empty()) return GameScene::popMessage("请输入帐号！");
    if (password.empty()) return GameScene::popMessage("请输入密码！");
    kelvo::postBind(name, GameCover::getAccount(), password, password, 1, this, [this](auto answer) {
        if (answer) requestRegisterStartGameCallBack(*answer, true);
    });
}

void KelvoBindAccountLayer::requestRegisterStartGameCallBack(const std::string& answer, bool bind) {
    if (answer == GameCover::getAccount()) {
        GameScene::popMessage("绑定成功!");
        GameLayerManager::removeLayer(this, false);
        return;
    }
    // Read as the form that asked: the player may have switched forms since.
    std::string text = kelvo::bindAnswerText(answer, bind);
    if (!text.empty()) GameScene::popMessage(text);
}
