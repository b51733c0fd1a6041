// The battle replays in the tour. No tap of the main screen leads straight to a battle (the
// screens that start one come with their own rows), so the rows ask the server for the sample
// battle and the sample team report, as those screens and a chat link do.
#include "base/OutputMessage.h"
#include "battle/fight/GameFight.h"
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

const TourRow battle{{"battle replay", askForBattle, nullptr, enterMainScreen}};
const TourRow teamBattle{{"team battle replay", askForTeamReport, nullptr, enterMainScreen}};

}  // namespace
}  // namespace game::test
