#include "entry/account/KelvoUserRegister.h"

#include "base/GameScene.h"
#include "base/util/TextFunctions.h"
#include "common/GameLayerManager.h"
#include "entry/account/AccountForm.h"
#include "entry/account/KelvoRequests.h"
#include "entry/cover/GameCover.h"
#include "ui/UIButtonObject.h"

KelvoUserRegister* KelvoUserRegister::create() {
    return engine::create<KelvoUserRegister>();
}

bool KelvoUserRegister::init() {
    if (!initWithConfig(kTitle, kWidth, kHeight, true)) return false;
    const float x = kWidth / 2 + 60;
    account::addBox(this, account::kEmailTag, account::kEmailLabel, {x, kHeight - 120}, false);
    account::addBox(this, account::kPasswordTag, account::kPasswordLabel, {x, kHeight - 200}, true);
    account::addBox(this, account::kConfirmTag, account::kConfirmLabel, {x, kHeight - 280}, true);
    UIButtonObject* button =
        UIButtonObject::createDefault(this, &KelvoUserRegister::onRegisterCLick, "注册帐号");
    button->setPosition(kWidth / 2, 60);
    addChild(button, 1);
    return true;
}

void KelvoUserRegister::onRegisterCLick(engine::Ref*, uint32_t) {
    std::string name = account::boxText(this, account::kEmailTag);
    std::string password = account::boxText(this, account::kPasswordTag);
    std::string confirm = account::boxText(this, account::kConfirmTag);
    if (name.empty()) return GameScene::popMessage("请输入帐号！");
    if (password.empty()) return GameScene::popMessage("请输入密码！");
    if (password != confirm) return GameScene::popMessage("两次输入的密码不匹配！");
    kelvo::postRegister(name, password, confirm, this, [this](auto answer) {
        if (answer) requestRegisterStartGameCallBack(*answer);
    });
}

void KelvoUserRegister::requestRegisterStartGameCallBack(const std::string& answer) {
    std::string text = kelvo::registerAnswerText(answer);
    if (!text.empty()) {
        GameScene::popMessage(text);
        return;
    }
    // An answer of two characters or more is the new account; a single one, even a wide
    // character of several bytes, is a code this edition does not know.
    if (getUTF8StringLeng(answer.c_str()) < 2) return;
    GameScene::popMessage("注册成功!");
    engine::RefPtr<KelvoUserRegister> self(this);
    GameLayerManager::removeLayer(this, false);
    GameCover::setAccount(answer, false);
    GameCover::connectDefGameServer();
}
