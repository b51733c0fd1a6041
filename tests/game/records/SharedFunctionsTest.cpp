/*
 * Pins down small shared helpers for UTF-8 text, quality grades, time, string splitting and
 * replacing, and table lookups. The cases concentrate on the edges: broken byte sequences, unknown
 * grades, empty input and indexes outside a table. The time test borrows the shared clock and puts
 * it back, since other tests in the same process use the same instance.
 */
#include <gtest/gtest.h>

#include <array>

#include "base/TableIndex.h"
#include "base/Utf8.h"
#include "base/util/QualityColor.h"
#include "base/util/TextFunctions.h"
#include "base/util/TimeFunctions.h"
#include "engine/core/Clock.h"

namespace {

TEST(Utf8Text, StepsByEachCharactersRealLength) {
    struct Case {
        std::string text;
        std::size_t characters;
    };
    // Bytes that form no complete, valid character count as one each, so counting moves on through
    // damaged text and never skips the ASCII after it.
    const Case cases[] = {
        {"", 0},
        {"ab", 2},
        {"武林ab", 4},
        {"金创药ab", 5},
        {"a·b", 3},                 // two-byte middle dot
        {"café", 4},                // two-byte é at the end
        {"x\xF0\x9F\x98\x80y", 3},  // a four-byte emoji
        {"\xE6\xAD", 2},            // a three-byte lead cut short: each byte on its own
        {"\xE6"
         "ab",
         3},              // a lead byte followed by ASCII does not swallow it
        {"\x80\xBF", 2},  // stray continuation bytes
        {"\xC0\xAF", 2},  // an overlong form is not one character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8Length(c.text), c.characters) << c.text;
        EXPECT_EQ(getUTF8StringLeng(c.text.c_str()), static_cast<int>(c.characters)) << c.text;
    }
    EXPECT_EQ(getUTF8StringLeng(nullptr), 0);
}

TEST(Utf8Text, PrefixesAndCutsEndOnCharacterBoundaries) {
    EXPECT_EQ(utf8Prefix("金创药ab", 2), "金创");
    EXPECT_EQ(utf8Prefix("a·b", 2), "a·");
    EXPECT_EQ(utf8Prefix("ab", 9), "ab");
    // Each of these characters takes three bytes, so 7 bytes hold two of them and the leftover
    // byte is dropped; 2 bytes hold none.
    EXPECT_EQ(utf8CutBytes("金创药", 7), "金创");
    EXPECT_EQ(utf8CutBytes("金创药", 2), "");
    EXPECT_EQ(utf8CutBytes("ab\xF0\x9F\x98\x80", 5), "ab");
    EXPECT_EQ(utf8CharLength("ab", 2), 0u);
}

TEST(QualityGrades, ColoursAndNames) {
    struct Case {
        int quality;
        int colour;
        const char* name;
    };
    // Grade 7 has its own colour but shares the name of grade 1; grades outside 0 to 7 get grey
    // and that same name.
    const Case cases[] = {
        {0, 0xB3B3B3, "拙劣"}, {1, 0xFFFFFF, "平庸"},  {2, 0x00FF00, "良好"}, {3, 0x00FFFF, "优秀"},
        {4, 0xFFFF00, "杰出"}, {5, 0xFF0000, "卓越"},  {6, 0xE673D7, "超凡"}, {7, 0xFF7F00, "平庸"},
        {8, 0x666666, "平庸"}, {-1, 0x666666, "平庸"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getQualityColorToInt(c.quality), c.colour) << c.quality;
        EXPECT_EQ(getColorToIntFromColor3B(getQualityColor(c.quality)), c.colour) << c.quality;
        EXPECT_EQ(getQualityName(c.quality), c.name) << c.quality;
    }
    EXPECT_EQ(getQualityColor(6), (engine::Color3B{230, 115, 215}));
}

TEST(TimeText, HoursMinutesSecondsWithoutWrappingDays) {
    EXPECT_EQ(formatTimeToString(3725, "%02d:%02d:%02d"), "01:02:05");
    // 90061 seconds are 25 hours, 1 minute and 1 second; the hours run past 24 instead of turning
    // into days.
    EXPECT_EQ(formatTimeToString(90061, "%02d:%02d:%02d"), "25:01:01");
    EXPECT_EQ(formatTimeToString(0, "%d时%d分%d秒"), "0时0分0秒");
    // A format that does not ask for numbers gives an empty text.
    EXPECT_EQ(formatTimeToString(5, "%s"), "");
    // The old time is restored at the end. The checks between are EXPECTs, which carry on after a
    // failure, so the restore still runs.
    long long before = engine::Clock::instance().nowMillis();
    engine::Clock::instance().setNowMillis(1700000000123);
    EXPECT_EQ(millisecondNow(), 1700000000123);
    EXPECT_EQ(secondsNow(), 1700000000);
    engine::Clock::instance().setNowMillis(before);
}

TEST(TextHelpers, CommaPiecesKeepEmptyOnes) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(getSubStringFromString("1,22,333"), (Pieces{"1", "22", "333"}));
    // Empty input gives one empty piece, not an empty list, and a trailing comma adds one more.
    // Spaces and semicolons are left as they are.
    EXPECT_EQ(getSubStringFromString(""), (Pieces{""}));
    EXPECT_EQ(getSubStringFromString("a,,b,"), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(getSubStringFromString(" a ;b"), (Pieces{" a ;b"}));
}

TEST(TextHelpers, ReplaceEveryOccurrenceWithoutRescanningTheReplacement) {
    std::string text = "[0]说[0]好";
    // The replacement contains the search text, so searching it again would never finish. An empty
    // search text changes nothing.
    StringReplace(text, "[0]", "[0][0]");
    EXPECT_EQ(text, "[0][0]说[0][0]好");
    StringReplace(text, "", "x");
    EXPECT_EQ(text, "[0][0]说[0][0]好");
    StringReplace(text, "[0]", "");
    EXPECT_EQ(text, "说好");
}

TEST(TextHelpers, RoleHeads) {
    EXPECT_EQ(getPlayerGeneralBygmId(1322), "xiaoxunyao");
    EXPECT_EQ(getPlayerGeneralBygmId(1323), "xixueqi");
    EXPECT_EQ(getPlayerGeneralBygmId(1325), "shangguanlan");
    EXPECT_EQ(getPlayerGeneralBygmId(1327), "moxuanhan");
    EXPECT_EQ(getPlayerGeneralBygmId(1324), "");
}

TEST(TableIndex, AServersNumberIsCheckedBeforeUse) {
    const std::array<const char*, 3> names{"区域", "矿产", "茶馆"};
    EXPECT_STREQ(*entryAt(names, 2), "茶馆");
    EXPECT_EQ(entryAt(names, 3), nullptr);
    EXPECT_EQ(entryAt(names, -1), nullptr);
    std::vector<int> prices{5, 6};
    *entryAt(prices, 1) = 9;
    EXPECT_EQ(valueAt(prices, 1, 0), 9);
    // Cut to 32 bits, this index would become 0 and return the first price; it has to be compared
    // at full width to give the fallback.
    EXPECT_EQ(valueAt(prices, 1LL << 40, -1), -1);
    const int plain[] = {7};
    EXPECT_EQ(valueAt(plain, 0, 0), 7);
}

}  // namespace
