// The help window in the tour: its three tabs and the dialogs of an answer and of a work order,
// reached from the main screen's "帮助" with the process's help desk on loopback.
#include "help/helpdesk/HelpCommonLayer.h"
#include "support/Tour.h"
#include "tests/game/help/HelpDeskFixture.h"

namespace game::test {
namespace {

void openHelp(GameTest& t) {
    if (sandbox::HelpDesk* desk = sandbox::startHelpDesk()) useHelpDesk(*desk);
    openHelpDesk(t);
}

void openTab(GameTest& t, const char* caption) {
    openHelp(t);
    t.tap(caption);
    t.advance(0.2);
    settleHttp(t);
}

const TourRow faq{{"help desk", openHelp, {}, enterMainScreen}};
const TourRow question{
    {"help desk question", [](GameTest& t) { openTab(t, "提交问题"); }, {}, enterMainScreen}};
const TourRow orders{
    {"help desk work orders", [](GameTest& t) { openTab(t, "处理问题"); }, {}, enterMainScreen}};
const TourRow answer{{"help desk answer",
                      [](GameTest& t) {
                          openHelp(t);
                          t.tap("账号与登录");
                          t.advance(0.7);
                          settleHttp(t);
                          t.tap("常见问题1：如何更换服务器？");
                          t.advance(0.2);
                          settleHttp(t);
                      },
                      [](GameTest& t) {
                          GameLayerManager::removeToplayer();
                          GameLayerManager::removeToplayer();
                          t.advance(0.2);
                      },
                      enterMainScreen}};

}  // namespace
}  // namespace game::test
