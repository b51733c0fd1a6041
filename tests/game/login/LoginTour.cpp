// The way in's screens in the tour: the cover as the game starts, the server list and role
// creation, each reached as a player reaches it.
#include "base/GameConfig.h"
#include "common/GameLayerManager.h"
#include "entry/cover/GameCover.h"
#include "support/GameTest.h"
#include "support/Tour.h"

namespace game::test {
namespace {

// The direct edition against the sandbox, whose server list names the sandbox itself. The
// samples stay as loaded: a test may be walking through them meanwhile.
void useSandboxHome(GameTest& t) {
    GameConfig& config = GameConfig::instance();
    config.isSDK = "";
    config.g_ip = "127.0.0.1";
    config.g_port = std::to_string(t.server.port());
}

// The login button: "登 录" at the start, "登录帐号" after a logout.
void logInToHome(GameTest& t) {
    for (const char* caption : {"登 录", "登录帐号"}) {
        if (t.showsText(caption)) {
            t.tap(caption);
            t.advance(0.5);
            return;
        }
    }
}

void backToCover(GameTest& t) {
    GameCover::removeForShow();
    t.advance(0.2);
}

// The cover as the game starts: the system menu's logout puts the login button back, so that
// every visit takes the road from the home server on, whatever the last one left. A player already
// in the game (the main screen over the cover) stays there.
void toLoggedOutCover(GameTest& t) {
    if (!t.session().isConnected()) t.connect();
    useSandboxHome(t);
    if (GameLayerManager::getTopLayer() != GameCover::sharedInstance()) return;
    GameCover::logout();
    t.advance(0.2);
}

const TourRow cover{{"login cover", logInToHome, toLoggedOutCover, toLoggedOutCover}};

const TourRow serverList{{"server list",
                          [](GameTest& t) {
                              useSandboxHome(t);
                              if (t.showsText("登 录")) {
                                  t.tap("登 录");
                                  t.advance(0.5);
                              }
                              t.tap("换服务器");
                              t.advance(0.5);
                          },
                          backToCover}};

// An account with no role on the chosen server, whose login the sandbox answers with role
// creation; the row starts where the server list has answered and the cover asks for a tap.
const TourRow roleCreation{{"role creation",
                            [](GameTest& t) {
                                t.tap(engine::Vec2(480, 420));
                                t.advance(1.0);
                            },
                            backToCover,
                            [](GameTest& t) {
                                if (!t.session().isConnected()) t.connect();
                                useSandboxHome(t);
                                GameCover::accountId = "newcomer";
                                logInToHome(t);
                            }}};

}  // namespace
}  // namespace game::test
