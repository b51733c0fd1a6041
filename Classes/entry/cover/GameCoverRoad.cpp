// The way in: home server, server list, game server, login and its answers, and the failures.
#include "base/GameConfig.h"
#include "base/GameScene.h"
#include "base/GameVipCache.h"
#include "base/OutputMessage.h"
#include "base/SessionIds.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/resources/Settings.h"
#include "entry/cover/GameCover.h"
#include "entry/cover/LoginMessages.h"
#include "entry/cover/LoginServices.h"
#include "entry/cover/LoginUserDataReader.h"
#include "entry/main/GameMainLayer.h"
#include "entry/recharge/GameRechargeLayer.h"
#include "entry/role/GameSelectGeneralLayer.h"
#include "entry/serverlist/GameServerList.h"
#include "entry/unlock/GameUnopenedFun.h"

namespace {
constexpr const char* kChooseServerText = "请点击[换服务器]按钮选择一个服务器";
constexpr const char* kConnectFailedText = "连接服务器失败，请检查网络后再试!";
constexpr const char* kSocketErrorText = "网络异常断开，请检查网络后再试!errId(%d)";
constexpr const char* kKickText = "你的帐号在其它地方登录,被踢下线!";

engine::Settings& settings() {
    return engine::Settings::instance();
}

// The account the server lists and logins are made for.
std::string loginAccount() {
    if (GameCover::getIsSDK()) return loginservices::publisherOpenId();
    return GameCover::accountId;
}

// The direct edition keeps its local account for the next start.
void storeDirectAccount() {
    if (GameCover::getIsSDK()) return;
    settings().setString(GameCover::kAccountKey, GameCover::accountId);
    settings().flush();
}

void armLoginWait() {
    GameScene::lockMsg(msg::kLoginWait, true);
}
}  // namespace

std::string getMACAddress() {
    return settings().getString(GameCover::kMacAddressKey);
}

void sendCallSeverList() {
    storeDirectAccount();
    OutputMessage* request = OutputMessage::CreateOutputMessage(msg::kServerList, msg::kServerList);
    request->putUTF8String(loginAccount());
    request->putUTF8String(loginservices::appVersion());
    request->putUTF8String(loginservices::phoneModel());
    request->putUTF8String(loginservices::osRelease());
    request->putUTF8String(loginservices::phoneNumber());
    request->putUTF8String(getMACAddress());
    request->Send();
}

// ---- Entry points ----

void GameCover::onLoinTarnButton(engine::Ref*, uint32_t) {
    if (getIsSDK()) {
        loginservices::startPublisherLogin();
    } else {
        connectHomeServer();
    }
}

void GameCover::connectHomeServer() {
    connectSeverType = kHomeServer;
    GameConfig& config = GameConfig::instance();
    if (GameScene* scene = GameScene::current()) scene->connect(config.g_ip, config.homePort(), m_instance);
    armLoginWait();
}

void GameCover::getSeverList(engine::Ref* sender, uint32_t) {
    isBtnOn = sender != nullptr;
    if (connectSeverType == kHomeServer) {
        sendCallSeverList();
    } else {
        connectHomeServer();
    }
}

void GameCover::showSeverList() {
    isBtnOn = true;
    connectHomeServer();
}

void GameCover::connectDefGameServer() {
    if (!defserver || defserver->name.empty()) {
        GameScene::popMessage(kChooseServerText, kToastSize);
        return;
    }
    if (defserver->state == ServerDto::kMaintenance) {
        GameDialog::create(defserver->stateText, m_instance, &GameCover::closeGame, false, "提示");
        return;
    }
    connectGameServer(defserver->address, defserver->port);
}

void GameCover::onStartButton(engine::Ref*, uint32_t) {
    connectDefGameServer();
}

void GameCover::connectGameServer(std::string_view host, int port) {
    connectSeverType = kGameServer;
    if (m_instance) {
        m_instance->m_gameHost = host;
        m_instance->m_gamePort = port;
    }
    if (GameScene* scene = GameScene::current()) scene->connect(host, port, m_instance);
    armLoginWait();
}

void GameCover::setAccount(std::string_view account, bool known) {
    settings().setString(kAccountKey, account);
    settings().flush();
    if (!known) return;
    isFennicLoined = true;
    GameCover* cover = m_instance;
    if (!cover) return;
    cover->setTouchEnabled(true);
    cover->setDefServerUIVisible();
    chageContent(cover->createEnterPrompt());
}

std::string GameCover::getAccount() {
    std::string account = settings().getString(kAccountKey);
    return account.empty() ? getMACAddress() : account;
}

void GameCover::logout() {
    GameCover* cover = m_instance;
    if (!cover) return;
    GameUnopenedFun::purgeInstance();
    isFennicLoined = false;
    defserver.reset();
    removeForShow();
    cover->setDefServerUIVisible();
}

// ---- Connections ----

void GameCover::sendPreamble() {
    if (getIsSDK()) OutputMessage::CreateVrxOutputMessage()->SendVrx();
}

void GameCover::onConnectResult(bool connected, std::string_view) {
    if (!connected) {
        GameScene::unlockMsg(msg::kAnyLock);
        showFailure(kConnectFailedText, connectSeverType == kGameServer && m_isReConnect);
        loginservices::removeTopGuideLayer();
        switchGuideOff();
        m_isReConnect = false;
        return;
    }
    if (connectSeverType == kHomeServer) {
        sendPreamble();
        getSeverList(isBtnOn ? this : nullptr, 0);
        m_isReConnect = false;
    } else if (connectSeverType == kGameServer) {
        sendPreamble();
        if (getIsSDK()) g_Key = loginservices::publisherToken();
        sendLogin();
    }
}

void GameCover::sendLogin() {
    bool again = m_isReConnect;
    int id = again ? msg::kReLogin : msg::kLogin;
    (again ? m_relogins : m_logins).ask(loginAccount(), [id, again] { sendLoginRequest(id, again); });
    OutputMessage* vip = OutputMessage::CreateOutputMessage(msg::kVipData);
    vip->putUTF8String(settings().getString(kVipDigestKey));
    vip->Send();
}

void GameCover::sendLoginRequest(int id, bool again) {
    OutputMessage* login = OutputMessage::CreateOutputMessage(id, id);
    // The spinner stays from here to the main screen; an error frame for the login ends it.
    if (!again) {
        if (GameScene* scene = GameScene::current())
            scene->session().lockMsgStandingFor(msg::kLoginWait, true, msg::kLogin);
    }
    storeDirectAccount();
    login->putUTF8String(loginAccount());
    login->putUTF8String(g_Key);
    login->putUTF8String(getMACAddress());
    login->putUTF8String(loginservices::appVersion());
    login->putUTF8String(defserver ? defserver->proxy : std::string());
    login->putUTF8String(defserver ? defserver->domain : std::string());
    login->putUTF8String("");
    login->Send();
}

void GameCover::onReConnect() {
    if (GameLayerManager::getTopLayer() == this) return;
    m_isReConnect = true;
    if (connectSeverType == kHomeServer) {
        connectHomeServer();
    } else {
        connectGameServer(m_gameHost, m_gamePort);
    }
}

// ---- Answers ----

void GameCover::onServerList(InputMessage* message) {
    removeForShow();
    if (!defserver) defserver = std::make_unique<ServerDto>();
    engine::RefPtr<GameServerList> list(GameServerList::create(defserver.get()));
    if (list) list->onMsg(message);
    if (isBtnOn && list) {
        GameLayerManager::addLayer(list.get(), false);
    } else {
        setDefServerUI();
    }
    isBtnOn = false;
}

void GameCover::onGetVipInfo(InputMessage* message) {
    std::string digest = message->getUTF8String();
    std::string rules = message->getUTF8String();
    settings().setString(kVipDigestKey, digest);
    settings().setString(kVipRulesKey, rules);
    settings().flush();
}

void GameCover::onLoinResult(InputMessage* message) {
    bool again = message->getMsgId() == msg::kReLogin;
    // The answer of a login given up on, or of one sent on a connection since replaced.
    if (!(again ? m_relogins : m_logins).answer()) return;
    int result = message->getByte();
    if (again) {
        onRelogin(result, message);
    } else {
        onFirstLogin(result, message);
        loginservices::purgeChatCache();
    }
    m_isReConnect = false;
}

void GameCover::onFirstLogin(int result, InputMessage* message) {
    switch (result) {
        case login::kRoleExists: {
            if (GameLayerManager* manager = GameLayerManager::instance()) manager->m_hotActivityFlag = true;
            OutputMessage* ask = OutputMessage::CreateOutputMessage(msg::kPlayerRecord, msg::kPlayerRecord);
            if (GameScene* scene = GameScene::current())
                scene->session().lockMsgStandingFor(msg::kLoginWait, true, msg::kPlayerRecord);
            ask->Send();
            break;
        }
        case login::kForcedUpdate:
            showForcedUpdate(message);
            break;
        case login::kNoRole:
            removeForShow();
            GameLayerManager::addLayer(GameSelectGeneralLayer::create(), false);
            GameScene::unlockMsg(msg::kAnyLock);
            break;
        default:
            break;
    }
}

void GameCover::onRelogin(int result, InputMessage* message) {
    if (result == login::kRoleExists) {
        loginservices::postOnlineReward();
        if (GameLayerManager* manager = GameLayerManager::instance()) manager->m_hotActivityFlag = true;
        OutputMessage::CreateOutputMessage(msg::kUserRefresh)->Send();
        GameRechargeLayer::askGoods();
    } else if (result == login::kForcedUpdate) {
        showForcedUpdate(message);
    }
    loginservices::setGuideShown(true);
}

void GameCover::showForcedUpdate(InputMessage* message) {
    m_updateUrl.clear();
    std::string text = message->getUTF8String();
    m_updateUrl = message->getUTF8String();
    GameDialog::create(text, this, &GameCover::onUpdate, true, "提示");
    GameScene::unlockMsg(msg::kAnyLock);
}

void GameCover::onUpdate(bool ok) {
    if (ok && !m_updateUrl.empty()) loginservices::openUrl(m_updateUrl);
    loginservices::quit();
}

void GameCover::onGetLoginPlayerResult(InputMessage* message) {
    GameLayerManager* manager = GameLayerManager::instance();
    if (manager) readLoginUserData(manager->m_userData, message);
    GameMainLayer::clean();
    OutputMessage::CreateOutputMessage(msg::kAfterRecord)->Send();
    loginservices::setGuideShown(true);
    loginservices::ensureChatCache();
    GameVipCache::sharedVipCache();
    loginservices::ensureGuideCache();
    GameUnopenedFun::purgeInstance();
    if (GameUnopenedFun* unlock = GameUnopenedFun::Instance()) unlock->requestOpenFunData();
}

void GameCover::onExamnationResult(InputMessage* message) {
    if (GameLayerManager* manager = GameLayerManager::instance())
        manager->m_userData.m_examOpen = message->getbool();
}

// ---- Failures ----

void GameCover::showFailure(std::string_view text, bool closes) {
    if (closes) {
        GameDialog::create(text, this, &GameCover::closeGame, false, "提示");
    } else {
        GameDialog::create(text, nullptr, nullptr, false, "提示");
    }
}

void GameCover::switchGuideOff() {
    loginservices::setGuideShown(false);
}

void GameCover::onSocketErr(int error, std::string_view) {
    GameScene::unlockMsg(msg::kAnyLock);
    showFailure(fmt::sprintf(kSocketErrorText, error), true);
    loginservices::removeTopGuideLayer();
    switchGuideOff();
}

void GameCover::onBeKick() {
    GameScene::unlockMsg(msg::kAnyLock);
    showFailure(kKickText, true);
    loginservices::removeTopGuideLayer();
    switchGuideOff();
}

// Both buttons of the failure dialogs come here: quitting or returning is the only way on.
void GameCover::closeGame(bool) {
    m_isReConnect = false;
    GameUnopenedFun::purgeInstance();
    loginservices::purgeChatCache();
    GameLayerManager::playBackgroundMusic();
    if (connectSeverType == kHomeServer) {
        loginservices::quit();
    } else {
        removeForShow();
    }
}
