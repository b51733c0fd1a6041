#include "entry/account/KelvoLogin.h"

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "engine/scene/Director.h"
#include "entry/account/AccountForm.h"
#include "entry/account/KelvoRequests.h"
#include "entry/account/KelvoUserForgetPassword.h"
#include "entry/account/KelvoUserRegister.h"
#include "entry/cover/GameCover.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr const char* kLoginUp = "btn_login_up.png";
constexpr const char* kLoginDown = "btn_login_down.png";
constexpr engine::Size kBoxSize{240, 39.8f};
constexpr uint8_t kBoxOpacity = 200;
}  // namespace

KelvoLogin* KelvoLogin::addLoginForm(engine::Node* layer) {
    if (!layer) return nullptr;
    KelvoLogin* form = create();
    if (form) layer->addChild(form, 1);
    return form;
}

KelvoLogin* KelvoLogin::create() {
    return engine::create<KelvoLogin>();
}

bool KelvoLogin::init() {
    engine::Size win = engine::Director::instance().winSize();
    setContentSize(win);
    for (auto [tag, label, y] :
         {std::tuple{kAccountTag, "帐号:", 206.f}, std::tuple{kPasswordTag, "密码:", 154.f}}) {
        GameEditBox* box =
            account::addBox(this, tag, label, {win.width / 2 - 40, y}, tag == kPasswordTag, kBoxSize);
        if (box) box->setOpacity(kBoxOpacity);
    }
    auto button = [this](const char* caption, auto handler, engine::Vec2 anchor, engine::Vec2 at) {
        UIButtonObject* b = UIButtonObject::create(kLoginUp, kLoginDown, this, handler, caption);
        b->setAnchorPoint(anchor);
        b->setPosition(at);
        addChild(b, 1);
    };
    button("登录游戏", &KelvoLogin::onLoinButton, {0, 0.5f}, {win.width / 2 + 110, 180});
    button("注册帐号", &KelvoLogin::onRegisterButton, {0.5f, 0.5f}, {win.width / 2 - 120, 90});
    button("找回密码", &KelvoLogin::onForgetPasswordButton, {0.5f, 0.5f}, {win.width / 2 + 120, 90});
    return true;
}

void KelvoLogin::onLoinButton(engine::Ref*, uint32_t) {
    requestStartGame();
}

void KelvoLogin::onRegisterButton(engine::Ref*, uint32_t) {
    GameLayerManager::addLayer(KelvoUserRegister::create(), false);
}

void KelvoLogin::onForgetPasswordButton(engine::Ref*, uint32_t) {
    GameLayerManager::addLayer(KelvoUserForgetPassword::create(), false);
}

void KelvoLogin::requestStartGame() {
    std::string name = account::boxText(this, kAccountTag);
    std::string password = account::boxText(this, kPasswordTag);
    int number = ++m_lastLogin;
    kelvo::postLogin(name, password, this, [this, number, name, password](auto answer) {
        if (answer && number == m_lastLogin) requestStartGameCallBack(*answer, name, password);
    });
}

void KelvoLogin::requestStartGameCallBack(const std::string& answer, const std::string& name,
                                          const std::string& password) {
    std::string text = kelvo::loginAnswerText(answer);
    if (!text.empty()) {
        GameScene::popMessage(text);
        return;
    }
    if (answer == "6") {
        // The account exists but is bound to no role yet: bind it to itself and enter with it.
        if (!account::hasBox(this, kAccountTag) || !account::hasBox(this, kPasswordTag)) {
            GameScene::popMessage("发生未知异常！请重新启动客户端！");
            return;
        }
        kelvo::postBindUnawaited(name, name, password);
        GameCover::setAccount(name, false);
        GameCover::connectDefGameServer();
        return;
    }
    if (answer.size() < 2) return;
    GameCover::setAccount(answer, false);
    GameCover::connectDefGameServer();
}
