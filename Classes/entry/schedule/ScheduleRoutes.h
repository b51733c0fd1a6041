// Where the schedule's titles and shortcuts lead: the screens of other features, kept together
// so the window itself includes none of them.
#pragma once

namespace schedule {

void openPawnShop();      // the money tree
void openMeridians();     // generals window, meridian tab
void openTraining();      // generals window, training tab
void openTalents();       // talent window
void openMartialWorld();  // main screen body
void openArea();          // main screen body: the player's own area
void openCaravan();       // escort
void openArena();         // asks the server to open the feature
void openTeaHouse();      // asks the server to open the feature
void openMines();         // asks the server to open the feature
void openForging();       // workshop, forging tab

// Whether the server has opened a feature (by feature id) for the player.
bool isFeatureOpen(int feature);

// Feature ids of the unlock service that the schedule shows.
enum Feature : int { kCaravanFeature = 5, kTeaHouseFeature = 11, kMinesFeature = 12, kArenaFeature = 13 };

}  // namespace schedule
