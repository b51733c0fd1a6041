// The way in's screens in the tour: the cover as the game starts, the server list and role
// creation, each reached as a player reaches it.
#include "base/GameConfig.h"
#include "common/GameLayerManager.h"
#include "entry/cover/GameCover.h"
#include "entry/cover/LoginMessages.h"
#include "sandbox/Sandbox.h"
#include "support/GameTest.h"
#include "support/Tour.h"

namespace game::test {
namespace {

// The direct edition against the sandbox, whose server list names the sandbox itself.
void useSandboxHome(GameTest& t) {
    GameConfig& config = GameConfig::instance();
    config.isSDK = "";
    config.g_ip = "127.0.0.1";
    config.g_port = std::to_string(t.server.port());
    t.server.clearSamples();
    t.server.loadSamples(sandbox::samplesFolder());
}

void backToCover(GameTest& t) {
    GameCover::removeForShow();
    t.advance(0.2);
}

const TourRow cover{{"login cover",
                     [](GameTest& t) {
                         useSandboxHome(t);
                         if (t.showsText("登 录")) t.tap("登 录");
                         t.advance(0.5);
                     },
                     [](GameTest& t) { t.advance(0.1); }}};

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

const TourRow roleCreation{{"role creation",
                            [](GameTest& t) {
                                useSandboxHome(t);
                                t.server.replyAlways(msg::kLogin, sandbox::Body().i8(login::kNoRole));
                                if (t.showsText("登 录")) {
                                    t.tap("登 录");
                                    t.advance(0.5);
                                }
                                t.tap(engine::Vec2(480, 420));
                                t.advance(1.0);
                            },
                            backToCover}};

}  // namespace
}  // namespace game::test
