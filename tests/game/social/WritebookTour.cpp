// Book writing in the tour: from the writer in town, the window, its founding dialog, its book
// boys, and the window of a player who leads a society.
#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "game/worldmap/WorldMapTest.h"
#include "social/writebook/GameWritebookLayer.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "world/town/GameTownLayer.h"

namespace game::test {
namespace {

constexpr int kWriterNpc = 5;

// The main screen's town, as its 江湖 strip opens it.
void enterTown(GameTest& t) {
    enterMainScreen(t);
    if (!t.findAll<GameTownLayer>().empty()) return;
    GameMenuLayer* hud = GameMainLayer::existing() ? GameMainLayer::existing()->menuLayer() : nullptr;
    if (!t.labelShowing("城镇") && hud) tapNode(t, hud->mainButton(hud::kJiangHuButton));
    t.advance(0.6);
    t.tap("城镇");
    t.advance(0.5);
}

// The writer asks the server, whose answer opens the window.
void openWritebook(GameTest& t) {
    std::vector<GameTownLayer*> towns = t.findAll<GameTownLayer>();
    if (towns.empty()) return;
    engine::Vec2 writer = GameTownLayer::npcTable()[kWriterNpc].point;
    t.tap(towns[0]->picture()->convertToWorldSpace(writer));
    t.advance(0.6);
}

// Back to the main screen, whatever the writer opened.
void closeAll(GameTest& t) {
    while (GameLayerManager::getTopLayer() && GameMainLayer::existing() &&
           GameLayerManager::getTopLayer() != GameMainLayer::existing()) {
        GameLayerManager::removeToplayer(false);
        t.advance(0.2);
    }
}

const TourRow window{{"writebook", openWritebook, closeAll, enterTown}};
const TourRow founding{{"writebook founding",
                        [](GameTest& t) {
                            openWritebook(t);
                            // A hostile answer may have opened nothing.
                            if (!t.labelShowing("创建书社")) return;
                            t.tap("创建书社");
                            t.advance(0.6);
                        },
                        closeAll, enterTown}};
const TourRow kids{{"writebook book boys",
                    [](GameTest& t) {
                        openWritebook(t);
                        if (!t.labelShowing("查看书童")) return;
                        t.tap("查看书童");
                        t.advance(0.6);
                    },
                    closeAll, enterTown}};
// The sample list has no society of the player's; here he is the leader of its first, and the
// list itself is left to the sandbox, so that the checks may still answer it their own way.
constexpr long long kSampleLeader = 20001;
const TourRow leader{{"writebook leader",
                      [](GameTest& t) {
                          GameLayerManager::instance()->m_userData.m_userId = kSampleLeader;
                          openWritebook(t);
                      },
                      closeAll, enterTown}};

}  // namespace
}  // namespace game::test
