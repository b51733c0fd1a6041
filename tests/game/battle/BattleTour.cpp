// The battle replays and the team lobby in the tour. No tap of the main screen leads straight to
// them (the experience map and the chat do, with rows of their own), so the rows ask the server
// for the sample battle and team report, as those screens and a chat link do, and open the lobby
// as the experience map does.
#include "base/OutputMessage.h"
#include "battle/fight/GameFight.h"
#include "battle/team/GameTeamLayer.h"
#include "common/GameLayerManager.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"

namespace game::test {
namespace {

void askForBattle(GameTest& t) {
    GameFight::callFight(1, false);
    t.advance(3.0);
}

void askForTeamReport(GameTest& t) {
    OutputMessage* request = OutputMessage::CreateOutputMessage(800113, 800113);
    request->putUTF8String("T20240917007");
    request->Send();
    t.advance(6.0);
}

void openLobby(GameTest& t) {
    GameLayerManager::addLayer(GameTeamLayer::create(501, false), false);
    t.advance(0.5);
    // A hostile list may hold no such party.
    if (t.labelShowing("逍遥子  Lv32")) t.tap("逍遥子  Lv32");
}

void openCreateDialog(GameTest& t) {
    openLobby(t);
    t.advance(0.2);
    if (t.labelShowing("创建队伍")) t.tap("创建队伍");
}

void closeCreateDialog(GameTest&) {
    GameLayerManager::removeToplayer(false);
    GameLayerManager::removeToplayer(false);
}

const TourRow battle{{"battle replay", askForBattle, nullptr, enterMainScreen}};
const TourRow teamBattle{{"team battle replay", askForTeamReport, nullptr, enterMainScreen}};
const TourRow teamLobby{{"team lobby", openLobby, nullptr, enterMainScreen}};
const TourRow teamCreate{{"team lobby create dialog", openCreateDialog, closeCreateDialog, enterMainScreen}};

}  // namespace
}  // namespace game::test
