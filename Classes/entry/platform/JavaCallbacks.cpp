/*
 * Carries each report over to the main loop in a closure that owns its arguments, then runs the
 * effect there. A publisher login stores its texts first and connects through a cover action,
 * while an account login connects directly. Update codes go to ZorpHelper and picked pictures to
 * PlatformHelper.
 */
#include "entry/platform/JavaCallbacks.h"

#include "common/util/PlatformFunctions.h"
#include "engine/actions/InstantActions.h"
#include "engine/core/MainLoop.h"
#include "entry/cover/GameCover.h"
#include "entry/platform/PlatformHelper.h"
#include "entry/platform/ZorpHelper.h"

void JavaCallbacks::startGame(std::string openid, std::string token, std::string paytoken, std::string pf,
                              std::string pfkey) {
    // The lambda is mutable so that the stored texts can be moved out of it.
    engine::runOnMainLoop([texts = ZorpLoginTexts{std::move(openid), std::move(token), std::move(paytoken),
                                                  std::move(pf), std::move(pfkey)}]() mutable {
        loginAndStartGameZorp(std::move(texts.openid), std::move(texts.token), std::move(texts.paytoken),
                              std::move(texts.pf), std::move(texts.pfkey));
    });
}

void JavaCallbacks::startGameWithAccount(std::string account) {
    engine::runOnMainLoop([account = std::move(account)] { loginAndStartGame(account); });
}

void JavaCallbacks::updateCallBack(int code) {
    engine::runOnMainLoop([code] { ZorpHelper::ShareInstance()->UpdateCallBack(code); });
}

void JavaCallbacks::payCallBack(std::string result) {
    // The leading :: picks the free function. Without it the name would find this static member
    // again, and the report would keep posting itself.
    engine::runOnMainLoop([result = std::move(result)] { ::payCallBack(result); });
}

void JavaCallbacks::shareCallBack(int result) {
    engine::runOnMainLoop([result] { ::shareCallBack(result); });
}

void JavaCallbacks::setBtnVisible() {
    engine::runOnMainLoop([] {
        // Uses current(), not SharedInstance(), so a late report can't bring the facade back after
        // Destroy.
        if (PlatformHelper* helper = PlatformHelper::current()) helper->revealTargetButton();
    });
}

void loginAndStartGameZorp(std::string openid, std::string token, std::string paytoken, std::string pf,
                           std::string pfkey) {
    // Stored before the cover is looked up, so the texts are kept even when there is no cover.
    ZorpHelper::setLoginTexts(
        {std::move(openid), std::move(token), std::move(paytoken), std::move(pf), std::move(pfkey)});
    // The connection starts from the cover's own actions, so it never outlives the cover.
    if (GameCover* cover = GameCover::sharedInstance())
        cover->runAction(engine::CallFunc::create([] { ZorpHelper::connectHomeServer(); }));
}

void loginAndStartGame(const std::string& account) {
    GameCover::connectHomeServer();
}

void payCallBack(const std::string& result) {
    // The outcome comes from the server's pushes; the text may carry order data and stays out.
    showZorpLog("payCallBack");
}

void shareCallBack(int result) {}
