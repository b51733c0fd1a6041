// Copying puts a short key on the clipboard; pasting it back turns it into the copied mark-up.
#include <gtest/gtest.h>

#include "base/GamePasteboard.h"
#include "engine/input/Clipboard.h"

namespace {

// Copies two texts in turn and expands typed text in place: each copy takes the next number as its
// key, and a key is replaced wherever it occurs.
TEST(Pasteboard, OnlyTheLatestKeyTurnsBackIntoItsText) {
    // These members are static, so they are reset to make the first key [0].
    GamePasteboard::m_key.clear();
    GamePasteboard::m_value.clear();
    GamePasteboard::m_id = 0;
    std::string typed = "看 [0] 这个";
    GamePasteboard::formatString(typed);
    EXPECT_EQ(typed, "看 [0] 这个") << "nothing copied yet";

    const std::string sword = "<a href='event:item|7'><font color='#FF00'>青锋剑</font></a>";
    GamePasteboard::setPastebordString(sword);
    EXPECT_EQ(engine::Clipboard::instance().text(), "[0]");
    typed = "看[0]和[0]";
    GamePasteboard::formatString(typed);
    EXPECT_EQ(typed, "看" + sword + "和" + sword);

    GamePasteboard::setPastebordString("盾");
    EXPECT_EQ(engine::Clipboard::instance().text(), "[1]");
    // The second copy displaced the first, so [0] stays as typed.
    typed = "[0][1]";
    GamePasteboard::formatString(typed);
    EXPECT_EQ(typed, "[0]盾");
}

}  // namespace
