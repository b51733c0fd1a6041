// The battle replays and the team lobby in the tour. No tap of the main screen leads straight to
// them (the experience map and the chat do, with rows of their own), so the rows ask the server
// for the sample battle and team report, as those screens and a chat link do, then skip to the
// result, and open the lobby as the experience map does.
#include "base/OutputMessage.h"
#include "battle/fight/GameFight.h"
#include "battle/matrix/GameMatrixLayer.h"
#include "battle/team/GameTeamLayer.h"
#include "common/GameLayerManager.h"
#include "engine/widgets/Menu.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"

namespace game::test {
namespace {

// The player skips to the result, where the replay stands still (a hostile record may bring no
// battle or no skip button).
void skipToResult(GameTest& t) {
    auto* fight = dynamic_cast<GameBattleLayer*>(GameLayerManager::getTopLayer());
    auto* skip =
        fight ? dynamic_cast<engine::Menu*>(fight->getChildByTag(GameBattleLayer::kSkipMenuTag)) : nullptr;
    if (!skip || skip->children().empty()) return;
    t.tap(skip->children().front().get());
    t.advance(2.0);
}

void askForBattle(GameTest& t) {
    GameFight::callFight(1, false);
    t.advance(3.0);
    skipToResult(t);
}

void askForTeamReport(GameTest& t) {
    OutputMessage* request = OutputMessage::CreateOutputMessage(800113, 800113);
    request->putUTF8String("T20240917007");
    request->Send();
    t.advance(6.0);
    skipToResult(t);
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

// The generals window hands the formation its list; here are nine generals, three of them
// placed in the sample formation in use.
std::vector<GeneralDto>& sampleGenerals() {
    static std::vector<GeneralDto> generals = [] {
        const char* const names[] = {"逍遥子", "林霜",   "铁牛", "柳如烟", "石敢当",
                                     "白眉",   "苏小小", "韩冰", "燕南飞"};
        const char* const models[] = {"daoke",  "nvxia", "qiangke", "nvxia", "qiangke",
                                      "jianke", "nvxia", "jianke",  "daoke"};
        std::vector<GeneralDto> list;
        for (int i = 0; i < 9; ++i) {
            GeneralDto g;
            g.m_generalId = 101 + i;
            g.m_name = names[i];
            g.m_headImage = "nanxia";
            g.m_generalText49 = models[i];
            list.push_back(g);
        }
        return list;
    }();
    return generals;
}

void openFormation(GameTest& t) {
    GameLayerManager::addLayer(GameMatrixLayer::create(&sampleGenerals()), false);
    t.advance(0.5);
}

const TourRow battle{{"battle replay", askForBattle, nullptr, enterMainScreen}};
const TourRow teamBattle{{"team battle replay", askForTeamReport, nullptr, enterMainScreen}};
const TourRow formation{{"formation", openFormation, nullptr, enterMainScreen}};
const TourRow teamLobby{{"team lobby", openLobby, nullptr, enterMainScreen}};
const TourRow teamCreate{{"team lobby create dialog", openCreateDialog, closeCreateDialog, enterMainScreen}};

}  // namespace
}  // namespace game::test
