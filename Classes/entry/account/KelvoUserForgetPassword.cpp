#include "entry/account/KelvoUserForgetPassword.h"

#include "base/GameScene.h"
#include "entry/account/AccountForm.h"
#include "entry/account/KelvoRequests.h"
#include "ui/UIButtonObject.h"

KelvoUserForgetPassword* KelvoUserForgetPassword::create() {
    return engine::create<KelvoUserForgetPassword>();
}

bool KelvoUserForgetPassword::init() {
    if (!initWithConfig(kTitle, kWidth, kHeight, true)) return false;
    // The dialog is narrow: a slimmer box keeps the label off the frame's corner ornament, and a
    // lower row keeps the box off the frame's top edge under the title ribbon.
    account::addBox(this, account::kEmailTag, account::kEmailLabel, {kWidth / 2 + 75, kHeight - 105}, false,
                    {200, 50});
    UIButtonObject* button =
        UIButtonObject::createDefault(this, &KelvoUserForgetPassword::pressedButton, "找回密码");
    button->setPosition(kWidth / 2, 45);
    addChild(button, 1);
    return true;
}

void KelvoUserForgetPassword::pressedButton(engine::Ref*, uint32_t) {
    std::string name = account::boxText(this, account::kEmailTag);
    if (name.empty()) return GameScene::popMessage("请输入邮箱号！");
    kelvo::postRecover(name, this, [this](auto answer) {
        if (answer) requestForgetPasswordCallBack(*answer);
    });
}

void KelvoUserForgetPassword::requestForgetPasswordCallBack(const std::string& answer) {
    if (answer == "1") return GameScene::popMessage("帐号不能为空，请重新输入");
    if (answer == "2") return GameScene::popMessage("此帐号不存在，请重新输入");
    GameScene::popMessage("邮件已发出,请注意查收");
}
