// The legion window in the tour, in both of its forms, and each of its tabs and cards.
#include "common/GameLayerManager.h"
#include "legion/list/LegionListPanel.h"
#include "legion/window/GameLegionLayer.h"
#include "social/table/StripedTable.h"
#include "support/GameTest.h"
#include "support/Tour.h"

namespace game::test {
namespace {

// Gives the tour one row for each state of the legion window it visits, with a name, a function
// that brings the state up and a function that closes it. The openers build on openLegion, which
// fills in the user data before creating the window and then lets a second pass. The legion id is
// 7 in both forms and the force id differs: 0 in the rows for a player without a legion, 1 in the
// others. Rows that stay inside the window pass an empty closer, while those that put a layer over
// it bring their own.
GameLegionLayer* openLegion(GameTest& t, int forceId, int panel = kLegionPanelInfo) {
    LoginUserData& me = GameLayerManager::instance()->m_userData;
    me.m_forceId = forceId;
    me.m_legionId = 7;
    me.m_userId = 10001;
    auto* window = GameLegionLayer::create(panel);
    GameLayerManager::addLayer(window, false);
    t.advance(1.0);
    return window;
}

// A cut-short reply may leave the button undrawn; the replay then just goes on.
void tapButton(GameTest& t, const char* caption) {
    // The label is looked for first, so no tap is made for a caption that is not on screen. The
    // time passes either way.
    if (t.labelShowing(caption)) t.tap(caption);
    t.advance(0.6);
}

// Taps row `index` of the first striped table on screen.
void tapFirstRow(GameTest& t, unsigned index) {
    std::vector<StripedTable*> tables = t.findAll<StripedTable>();
    // Without a table, or without a cell for this row, the function returns with nothing tapped,
    // for the same reason as in tapButton.
    if (tables.empty()) return;
    engine::TableViewCell* cell = tables[0]->tableView()->cellAtIndex(index);
    if (!cell) return;
    engine::Size size = cell->contentSize();
    // The tap needs a point on the screen, so the middle of the cell is converted from the cell's
    // own coordinates.
    t.tap(cell->convertToWorldSpace({size.width / 2, size.height / 2}));
    t.advance(0.2);
}

// Layers come off from the top: first the card or dialog, then the legion window under it. The
// pause lets the first removal finish before the second starts.
void closeTwo(GameTest& t) {
    GameLayerManager::removeToplayer();
    t.advance(0.2);
    GameLayerManager::removeToplayer();
    t.advance(0.2);
}

const TourRow memberForm{{"legion window", [](GameTest& t) { openLegion(t, 1); }, {}}};
const TourRow outsiderForm{{"legion window without a legion", [](GameTest& t) { openLegion(t, 0); }, {}}};
// The row has to be tapped first, because the button shows the details of the chosen legion. They
// replace the list inside the same window, so there is no second layer to close.
const TourRow details{{"legion details",
                       [](GameTest& t) {
                           openLegion(t, 0);
                           tapFirstRow(t, 0);
                           tapButton(t, "查看");
                       },
                       {}}};
// The window opens on the list, and panel 1 is the founding form.
const TourRow createForm{{"legion creation",
                          [](GameTest& t) {
                              GameLegionLayer* window = openLegion(t, 0);
                              window->showPanel(1);
                              t.advance(0.3);
                          },
                          {}}};
const TourRow members{{"legion members", [](GameTest& t) { openLegion(t, 1, kLegionPanelMembers); }, {}}};
// Takes the second row. The card is a layer of its own, so two layers have to be closed.
const TourRow memberCard{{"legion member card",
                          [](GameTest& t) {
                              openLegion(t, 1, kLegionPanelMembers);
                              tapFirstRow(t, 1);
                              tapButton(t, "查看信息");
                          },
                          closeTwo}};

const TourRow skills{{"legion skills", [](GameTest& t) { openLegion(t, 1, kLegionPanelTech); }, {}}};
// No row is chosen first, since the donate button belongs to a skill's own box.
const TourRow donation{{"legion donation",
                        [](GameTest& t) {
                            openLegion(t, 1, kLegionPanelTech);
                            tapButton(t, "捐献");
                        },
                        closeTwo}};

const TourRow war{{"legion war tab", [](GameTest& t) { openLegion(t, 1, kLegionPanelWar); }, {}}};
const TourRow warScreen{{"legion war screen",
                         [](GameTest& t) {
                             openLegion(t, 1, kLegionPanelWar);
                             tapButton(t, "参战");
                             // Waits on top of the 0.6 seconds in tapButton, which gives the war
                             // screen 1.2 seconds to come up.
                             t.advance(0.6);
                         },
                         closeTwo}};
const TourRow glory{{"legion glory board",
                     [](GameTest& t) {
                         openLegion(t, 1, kLegionPanelWar);
                         tapButton(t, "荣耀榜");
                     },
                     closeTwo}};
// The rules are reached through the glory board, so the second tap finds its button only once the
// board is up.
const TourRow gloryRules{{"legion glory rules",
                          [](GameTest& t) {
                              openLegion(t, 1, kLegionPanelWar);
                              tapButton(t, "荣耀榜");
                              tapButton(t, "奖励说明");
                          },
                          [](GameTest& t) {
                              // Three layers are open here: the rules, the board and the window.
                              // closeTwo takes the upper two, and the window is removed after
                              // them.
                              closeTwo(t);
                              GameLayerManager::removeToplayer();
                              t.advance(0.2);
                          }}};

const TourRow store{{"legion exploit store", [](GameTest& t) { openLegion(t, 1, kLegionPanelStore); }, {}}};

}  // namespace
}  // namespace game::test
