// The roads a player takes through the first screens, for tests and tour rows that start from
// the main screen: the sandbox's sample replies answer every step.
#pragma once

namespace game::test {

class GameTest;

// From the cover to the main screen: "登 录", then a tap to enter, then the activity centre
// that greets a returning player is closed. Nothing when the main screen is up already.
void enterMainScreen(GameTest& t);
// Taps the close button of the activity centre when it is on top.
void closeActivityCentre(GameTest& t);
// Opens the main menu's strip of the main screen (系统, 帮派, 社交, 天赋, 背包, 家将), unless it
// is open.
void openMainMenu(GameTest& t);
// Back to the town from a map body of the main screen: every window above the main screen is
// closed, then the town becomes the body again.
void closeToTown(GameTest& t);

}  // namespace game::test
