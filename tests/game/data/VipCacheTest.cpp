// The VIP table: what each level allows, read from the data file in a temporary asset folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/GameVipCache.h"
#include "engine/core/Log.h"
#include "support/ProjectAssets.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::test::TempAssets;

// Runs the shared VIP table against files written to a temporary asset folder, then against the
// shipped data, and tries the comma splitter by itself. A test wraps its records in a vips root,
// writes them to world/Vip.xml, and the first sharedVipCache() after a purge reads them. The table
// belongs to the whole program, so the order is fixed: write, purge if a table was already read,
// then ask for it. Lookups go by level.
std::string vipFile(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vips>" + body + "</vips>\n";
}

class VipTable : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogToStderr(false);
        // The table outlives a test, so one read earlier would answer here in place of this test's
        // own file.
        GameVipCache::purgeSharedVipCache();
    }
    void TearDown() override {
        // Purged on the way out as well, so that records from the temporary file do not reach
        // tests of other fixtures.
        GameVipCache::purgeSharedVipCache();
        engine::AutoreleasePool::current().drain();
    }
    // Only writes the file. A table that was already read does not notice it until a purge.
    void writeTable(const std::string& body) { assets.write("world/Vip.xml", vipFile(body)); }

    TempAssets assets;
};

TEST_F(VipTable, EachLevelGivesItsModesSizeAndBookFlag) {
    writeTable(R"(
        <vip><id>1</id><level>0</level><buildSize>20</buildSize><timeModel>1,3,5</timeModel>
             <buyWriteBookTimes>false</buyWriteBookTimes></vip>
        <vip><id>2</id><level>1</level><buildSize>22</buildSize><timeModel></timeModel>
             <buyWriteBookTimes>true</buyWriteBookTimes><comment>ignored</comment></vip>
        <vip><id>3</id><level>2</level><timeModel> 2, 4 ,x</timeModel>
             <buyWriteBookTimes>True</buyWriteBookTimes></vip>
        <vip><id>4</id><level>1</level><buildSize>99</buildSize></vip>
        <level>7</level>)");
    struct Case {
        int level;
        int id;
        int buildSize;
        std::vector<int> modes;
        bool books;
    };
    const Case cases[] = {
        {0, 1, 20, {1, 3, 5}, false},
        {1, 2, 22, {}, true},         // the first of two records of one level; an empty mode list
        {2, 3, 0, {2, 4, 0}, false},  // a piece that is no number gives 0; "True" is not "true"
        {7, 0, 0, {}, false},         // a value outside any record makes none
        {12, 0, 0, {}, false},        // a level the table lacks: the empty record
    };
    GameVipCache* table = GameVipCache::sharedVipCache();
    // Two records share level 1 and both are kept, so ids 1 to 4 all count, though a lookup by
    // level reaches just three of them. The stray level element adds no fifth.
    ASSERT_EQ(table->records().size(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        VipCacheDataMode record = table->getVipCacheDataModeByVipLevel(c.level);
        EXPECT_EQ(record.m_vipId, c.id);
        EXPECT_EQ(record.m_buildSize, c.buildSize);
        EXPECT_EQ(record.m_timeModels, c.modes);
        EXPECT_EQ(record.m_buyWriteBookTimes, c.books);
    }
}

TEST_F(VipTable, AValueReadInSeveralPiecesIsTakenWhole) {
    // Character references make the parser hand the text over in pieces.
    writeTable("<vip><level>1&#50;</level><timeModel>1&#44;3&#44;6</timeModel><id>&#55;</id></vip>");
    // The references spell "2", "," and "7", so the level arrives as "1" and "2" and must be
    // joined to 12. If a later piece replaced the earlier one, the level would be 2 and this
    // lookup would find the empty record.
    VipCacheDataMode record = GameVipCache::sharedVipCache()->getVipCacheDataModeByVipLevel(12);
    EXPECT_EQ(record.m_vipLevel, 12);
    EXPECT_EQ(record.m_vipId, 7);
    EXPECT_EQ(record.m_timeModels, (std::vector<int>{1, 3, 6}));
}

TEST_F(VipTable, ABadFileLeavesTheTableEmptyUntilPurgedAndReadAgain) {
    const char* bad[] = {
        "<vips><vip><level>3</level><timeModel>1,2</timeModel>",  // cut short
        "<vips><vip><level>3</level></vips>",                     // ill-formed
        "",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // The empty table left by the previous text counts as read, so without the purge the next
        // text would never be opened.
        GameVipCache::purgeSharedVipCache();
        assets.write("world/Vip.xml", text);
        GameVipCache* table = GameVipCache::sharedVipCache();
        EXPECT_TRUE(table->records().empty());
        EXPECT_TRUE(table->getVipCacheDataModeByVipLevel(3).m_timeModels.empty());
    }
    writeTable("<vip><level>3</level><timeModel>1,2</timeModel></vip>");
    EXPECT_TRUE(GameVipCache::sharedVipCache()->records().empty()) << "read once, not on every call";
    GameVipCache::purgeSharedVipCache();
    GameVipCache* table = GameVipCache::sharedVipCache();
    EXPECT_EQ(table->getVipCacheDataModeByVipLevel(3).m_timeModels, (std::vector<int>{1, 2}));

    // Reading a bad file into a filled table keeps what it held.
    assets.write("world/Other.xml", "<vips><vip>");
    // A broken file and a missing one both return false, and the single level 3 record stays.
    EXPECT_FALSE(table->readFile("world/Other.xml"));
    EXPECT_FALSE(table->readFile("world/Missing.xml"));
    EXPECT_EQ(table->records().size(), 1u);
}

TEST_F(VipTable, TheShippedTableCoversLevelsZeroToTwelve) {
    // The request must come while `shipped` exists, because that call does the reading. Once the
    // lambda returns, the records are in memory and the lookups below need no file.
    GameVipCache* table = [] {
        engine::test::ProjectAssets shipped;
        return GameVipCache::sharedVipCache();
    }();
    // Thirteen records and thirteen levels that all give modes leave exactly one record for each
    // level from 0 to 12.
    ASSERT_EQ(table->records().size(), 13u);
    for (int level = 0; level <= 12; ++level) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(table->getVipCacheDataModeByVipLevel(level).m_timeModels.empty());
    }
}

TEST(SplitNumbers, AppendsEachCommaSeparatedPiece) {
    // The 9 already in the list shows that splitting appends and does not clear. The empty piece
    // between the two commas still counts, as 0, and a leading plus sign is accepted.
    std::vector<int> list{9};
    splitStrToIntArray("4,-2,,+7", list);
    EXPECT_EQ(list, (std::vector<int>{9, 4, -2, 0, 7}));
    splitStrToIntArray("", list);
    EXPECT_EQ(list.size(), 5u);
    list.clear();
    splitStrToIntArray("99999999999,-99999999999", list);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, even with
    // a minus sign in front.
    EXPECT_EQ(list, (std::vector<int>{2147483647, -2147483647 - 1})) << "held at the limits";
}

}  // namespace
