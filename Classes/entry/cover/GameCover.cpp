#include "entry/cover/GameCover.h"

#include "base/AnimatePacker.h"
#include "base/GameConfig.h"
#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "entry/cover/LoginMessages.h"
#include "entry/cover/LoginServices.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;
constexpr float kScrollSeconds = 120;
constexpr float kLogoWait = 2;
constexpr float kLogoFade = 3;
constexpr float kLabelSize = 19.8f;
constexpr float kPromptSize = 31.8f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;
const engine::Color3B kServerNameColor{255, 255, 0};

engine::Size winSize() {
    return engine::Director::instance().winSize();
}

// A picture placed by its anchor.
engine::Sprite* addSprite(engine::Node* parent, std::string_view file, engine::Vec2 anchor, engine::Vec2 at,
                          int z = 0) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}
}  // namespace

GameCover* GameCover::m_instance = nullptr;
std::string GameCover::g_Key;
bool GameCover::isFennicLoined = false;
int GameCover::connectSeverType = GameCover::kNoServer;
std::unique_ptr<ServerDto> GameCover::defserver;
bool GameCover::isBtnOn = false;
bool GameCover::isTheOne = true;
std::string GameCover::accountId;

GameCover* GameCover::create() {
    return engine::create<GameCover>();
}

bool GameCover::init() {
    if (!GameLayer::init()) return false;
    // One cover is made in a process; whatever a cover of an earlier scene left is forgotten.
    g_Key.clear();
    isFennicLoined = false;
    connectSeverType = kNoServer;
    defserver.reset();
    isBtnOn = false;
    isTheOne = true;
    accountId = GameConfig::instance().account;
    // The version cannot change while the game runs; the cover shows it on every return.
    m_version = loginservices::appVersion();
    m_handlers.on(msg::kServerList, &GameCover::onServerList);
    m_handlers.on({msg::kLogin, msg::kReLogin}, &GameCover::onLoinResult);
    m_handlers.on(msg::kPlayerRecord, &GameCover::onGetLoginPlayerResult);
    m_handlers.on(msg::kExamOpen, &GameCover::onExamnationResult);
    m_handlers.on(msg::kVipData, &GameCover::onGetVipInfo);
    m_instance = this;
    m_contentNode = engine::create<engine::Node>();
    setTouchPriority(UIControl::kTouchPriority);
    setTouchSwallows(true);
    loginservices::createPlatform();
    GameLayerManager::playBackgroundMusic();
    return true;
}

GameCover::~GameCover() {
    if (m_instance == this) m_instance = nullptr;
    loginservices::destroyPlatform();
    defserver.reset();
}

bool GameCover::getIsSDK() {
    return GameConfig::instance().publisherEdition();
}

void GameCover::removeForShow() {
    if (m_instance) GameLayerManager::removeTo(m_instance);
}

// ---- The screen ----

void GameCover::onEnter() {
    // The cover registers before the screen is built, so that its buttons come before it.
    GameLayer::onEnter();
    setTouchEnabled(isFennicLoined);
    buildScreen();
}

void GameCover::onExit() {
    GameLayer::onExit();
    removeAllChildren(true);
    Singleton<AnimatePacker>::getInstance()->freeAnimations(kEyeAnimations);
}

void GameCover::buildScreen() {
    removeAllChildren(true);
    addFrame();
    addScrollingBackground();
    addLogos();
    addVersion();
    addChild(m_contentNode.get(), 1, kContentTag);
    showContent();
    if (defserver) {
        setDefServerUI();
        for (int tag : {kServerCaptionTag, kServerNameTag, kChangeServerTag}) {
            if (engine::Node* node = getChildByTag(tag)) node->setVisible(isFennicLoined);
        }
        if (auto* button = dynamic_cast<UIButtonObject*>(getChildByTag(kChangeServerTag)))
            button->setEnabled(isFennicLoined, {});
    }
}

void GameCover::addFrame() {
    engine::Size win = winSize();
    float sx = win.width / kDesignWidth, sy = win.height / kDesignHeight;
    engine::Sprite* up = addSprite(this, "ui/loading/up.png", {0.5f, 1}, {win.width / 2, win.height});
    up->setScaleX(sx);
    up->setScaleY(sy);
    engine::Sprite* down = addSprite(this, "ui/loading/down.png", {0.5f, 0}, {win.width / 2, 0});
    down->setScaleX(sx);
    down->setScaleY(sy);
}

// Two strips, each the picture and its mirror image, follow each other leftwards; each jumps back
// by its own width once it has moved that far, so the seam never shows.
void GameCover::addScrollingBackground() {
    engine::Size win = winSize();
    float sx = win.width / kDesignWidth, sy = win.height / kDesignHeight;
    float top = win.height - engine::Sprite::create("ui/loading/up.png")->contentSize().height;
    float stripWidth = 0;
    for (int i = 0; i < 2; ++i) {
        auto* strip = engine::create<engine::Node>();
        engine::Sprite* left = engine::Sprite::create("ui/loading/bj.jpg");
        engine::Size picture = left->contentSize();
        left->setAnchorPoint({0, 0});
        strip->addChild(left);
        engine::Sprite* right = engine::Sprite::create("ui/loading/bj.jpg");
        right->setFlipX(true);
        right->setAnchorPoint({0, 0});
        right->setPosition(picture.width, 0);
        strip->addChild(right);
        strip->setContentSize({picture.width * 2, picture.height});
        strip->setAnchorPoint({0, 1});
        strip->setScaleX(sx);
        strip->setScaleY(sy);
        stripWidth = picture.width * 2 * sx;
        strip->setPosition(i * stripWidth, top);
        strip->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(kScrollSeconds, {-stripWidth, 0}),
                                     engine::MoveBy::create(0, {stripWidth, 0}))));
        addChild(strip, -1);
    }
}

void GameCover::addLogos() {
    engine::Size win = winSize();
    addSprite(this, "Wenlomarl/logo_marl.png", {0.5f, 0}, {win.width / 2, 180});
    float downHeight = engine::Sprite::create("ui/loading/down.png")->contentSize().height;
    engine::Sprite* logo =
        addSprite(this, "ui/loading/logo.png", {0.5f, 0}, {win.width / 2, downHeight - 30});
    if (isTheOne) {
        isTheOne = false;
        logo->setOpacity(0);
        logo->runAction(engine::Sequence::create(engine::DelayTime::create(kLogoWait),
                                                 engine::FadeIn::create(kLogoFade)));
    }
}

void GameCover::addVersion() {
    engine::Size win = winSize();
    auto* version = engine::Label::create("V" + m_version, "Helvetica", kLabelSize);
    version->setAnchorPoint({0, 0.5f});
    version->setPosition(20, win.height - 15);
    addChild(version);
}

void GameCover::showContent() {
    m_contentNode->removeAllChildren(true);
    m_contentNode->addChild(isFennicLoined ? createEnterPrompt() : createLoginButton("登 录", false));
}

engine::Node* GameCover::createEnterPrompt() {
    engine::Size win = winSize();
    auto* prompt = engine::Label::create("点击屏幕进入游戏", "Helvetica", kPromptSize);
    prompt->setPosition(win.width / 2, 100);
    prompt->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1.f))));
    setTouchEnabled(true);
    return prompt;
}

engine::Node* GameCover::createLoginButton(std::string_view caption, bool start) {
    engine::Size win = winSize();
    UIButtonObject* button = start ? UIButtonObject::create("btn_login_up.png", "btn_login_down.png", this,
                                                            &GameCover::onStartButton, caption)
                                   : UIButtonObject::create("btn_login_up.png", "btn_login_down.png", this,
                                                            &GameCover::onLoinTarnButton, caption);
    button->setPosition(win.width / 2, 120);
    return button;
}

void GameCover::setDefServerUI() {
    if (!defserver) return;
    if (auto* name = dynamic_cast<GameLabelTTF*>(getChildByTag(kServerNameTag))) {
        name->setText(defserver->name);
        return;
    }
    engine::Size win = winSize();
    float y = win.height - 30;
    GameLabelTTF* caption = GameLabelTTF::create("当前服务器:", "Helvetica", kLabelSize);
    caption->setAnchorPoint({1, 0.5f});
    caption->setPosition(win.width - 260, y);
    addChild(caption, 0, kServerCaptionTag);
    GameLabelTTF* name = GameLabelTTF::create(defserver->name, "Helvetica", kLabelSize);
    name->setColor(kServerNameColor);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(win.width - 250, y);
    addChild(name, 0, kServerNameTag);
    UIButtonObject* change = UIButtonObject::createDefault(this, &GameCover::getSeverList, "换服务器");
    change->setAnchorPoint({1, 0.5f});
    change->setPosition(win.width - 10, y);
    addChild(change, 0, kChangeServerTag);
}

void GameCover::setDefServerUIVisible() {
    setDefServerUI();
    for (int tag : {kServerCaptionTag, kServerNameTag, kChangeServerTag}) {
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(isFennicLoined);
    }
    if (auto* button = dynamic_cast<UIButtonObject*>(getChildByTag(kChangeServerTag)))
        button->setEnabled(isFennicLoined, {});
    if (!isFennicLoined) defserver.reset();
    chageContent(createLoginButton(isFennicLoined ? "开始游戏" : "登录帐号", isFennicLoined));
}

void GameCover::chageContent(engine::Node* node) {
    GameCover* cover = m_instance;
    if (!cover) return;
    removeForShow();
    if (!cover->m_contentNode) cover->m_contentNode = engine::create<engine::Node>();
    cover->m_contentNode->removeAllChildren(true);
    if (node) cover->m_contentNode->addChild(node);
}

bool GameCover::onTouchBegan(engine::Touch*) {
    if (!isFennicLoined) return false;
    onStartButton(nullptr, 0);
    return true;
}
