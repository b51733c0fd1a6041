/*
 * Shows a centred dialog of four buttons and carries out the sound switch, the change of server
 * and the logout. The frame is set up first and the buttons are laid on it; one handler serves
 * them all and picks the action by the tag of the button pressed. The sound state is kept in
 * GameLayerManager, and the caption is derived from it again after each switch. Leaving a server
 * or an account purges shared caches before moving on.
 */
#include "entry/menu/GameMenuSystem.h"

#include <fmt/format.h>

#include "base/GameVipCache.h"
#include "common/GameLayerManager.h"
#include "engine/scene/Director.h"
#include "entry/cover/GameCover.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/platform/PlatformHelper.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "social/chat/GameChatMessageCache.h"

GameMenuSystem* GameMenuSystem::create() {
    return engine::create<GameMenuSystem>();
}

// The buttons are laid out only if the frame succeeded. As initLayer is virtual, a derived dialog
// can replace the layout and keep this frame.
bool GameMenuSystem::init() {
    if (!initWithConfig("系统", kWidth, kHeight, true)) return false;
    return initLayer();
}

bool GameMenuSystem::initLayer() {
    engine::Size win = engine::Director::instance().winSize();
    setPosition((win.width - kWidth) / 2, (win.height - kHeight) / 2);
    struct Entry {
        int tag;
        engine::Vec2 at;
        const char* caption;
    };
    // Positions are within the dialog: with a width of 454 the columns stand at x 100 and 354. The
    // sound button gets its caption after the loop, once m_audioButton is set.
    const Entry entries[] = {{kAudioButton, {100, 110}, ""},
                             {kChangeServerButton, {kWidth - 100, 110}, "换服务器"},
                             {kBindButton, {100, 50}, "绑定帐号"},
                             {kLogoutButton, {kWidth - 100, 50}, "注销登录"}};
    for (const Entry& e : entries) {
        UIButtonObject* button = UIButtonObject::createDefault(this, &GameMenuSystem::onButton, e.caption);
        if (!button) continue;
        button->setTag(e.tag);
        button->setPosition(e.at);
        addChild(button, 1, e.tag);
        if (e.tag == kAudioButton) m_audioButton = button;
    }
    updateAudioCaption();
    return true;
}

void GameMenuSystem::updateAudioCaption() {
    if (m_audioButton)
        m_audioButton->setButtonLabel(fmt::format("音效[{}]", GameLayerManager::isAudioOpen() ? "开" : "关"));
}

void GameMenuSystem::onButton(engine::Ref* sender, uint32_t) {
    // A sender that is not a node has no tag to choose by and is ignored.
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    switch (button->tag()) {
        case kAudioButton:
            GameLayerManager::setAudioOpen(!GameLayerManager::isAudioOpen());
            updateAudioCaption();
            break;
        case kChangeServerButton:
            // The guide and VIP caches stay when changing server; only logging out purges those
            // too.
            GameUnopenedFun::purgeInstance();
            GameChatMessageCache::purgeSharedChatMsgCache();
            GameCover::showSeverList();
            break;
        case kLogoutButton:
            GameUnopenedFun::purgeInstance();
            GameChatMessageCache::purgeSharedChatMsgCache();
            GameGuideCache::purgeSharedGuideCache();
            GameVipCache::purgeSharedVipCache();
            // Cleared before the platform's Logout, so anything that call sets off already finds
            // the flag false.
            GameCover::isFennicLoined = false;
            PlatformHelper::SharedInstance()->Logout();
            break;
        case kPlatformButton:
            PlatformHelper::SharedInstance()->EnterPlatform();
            break;
        default:
            // Binding an account has nothing to do on this edition.
            break;
    }
}

void GameMenuSystem::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}
