/*
 * Checks the key-value settings store against real files in a temporary folder. Setters change
 * values in memory, flush() writes them to settings.json under the writable path, and reload()
 * discards memory and reads that file again. Pointing the store at another folder and back
 * therefore stands in for restarting the game. The store and FileUtils are shared instances, so
 * the fixture redirects them before each test and resets the path afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Settings.h"
#include "engine/resources/TestFolder.h"

namespace engine::test {
namespace {

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override {
        setLogToStderr(false);
        setLogObserver([this](std::string_view line) { logs.emplace_back(line); });
        // TestFolder creates just its own root, so data/wuxia does not exist yet and a successful
        // flush also shows that it gets made.
        useFolder(folder.str() + "/data/wuxia");
    }
    void TearDown() override {
        setLogObserver({});
        FileUtils::instance().setWritablePath("");
    }
    // The path has to change before the reload, which would otherwise read the previous folder
    // again.
    void useFolder(const std::string& path) {
        FileUtils::instance().setWritablePath(path);
        Settings::instance().reload();
    }
    Settings& settings = Settings::instance();
    TestFolder folder;
    std::vector<std::string> logs;
};

TEST_F(SettingsStore, ValuesOfEveryKindSurviveARestart) {
    using namespace std::string_literals;
    // The `s` suffix keeps the literal's full length; built from a plain C string, the key would
    // end at the embedded `\0`.
    const std::string oddKey = "键 \"quoted\"\n\t😀 \0 end"s;
    const std::string oddValue = "值\\ 江湖 🗡\r\n\0\x01"s;
    settings.setBool("AudioOpen", false);
    // This is the smallest int, written as a subtraction because 2147483648 does not fit an int.
    settings.setInt("level", -2147483647 - 1);
    settings.setFloat("volume", 0.25f);
    settings.setDouble("ratio", 0.1 + 0.2);
    settings.setString("GameAccount", "张三");
    settings.setString(oddKey, oddValue);
    ASSERT_TRUE(settings.flush());

    // A second store reading the same folder is what the next run of the game sees.
    useFolder(folder.str() + "/elsewhere");
    // An empty store here proves that the reload dropped the values in memory, so those checked
    // below must come from disk.
    EXPECT_FALSE(settings.contains("GameAccount"));
    useFolder(folder.str() + "/data/wuxia");
    EXPECT_FALSE(settings.getBool("AudioOpen", true));
    EXPECT_EQ(settings.getInt("level"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(settings.getFloat("volume"), 0.25f);
    // The comparison allows a few units in the last place, so a value narrowed to float on the way
    // would fail.
    EXPECT_DOUBLE_EQ(settings.getDouble("ratio"), 0.1 + 0.2);
    EXPECT_EQ(settings.getString("GameAccount"), "张三");
    EXPECT_EQ(settings.getString(oddKey), oddValue);

    auto files = std::vector<std::string>{};
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "data/wuxia"))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"settings.json"});  // no temporary file left behind
    // This covers the reloads that found no settings.json as well: a missing file is a normal
    // first start and logs nothing.
    EXPECT_TRUE(logs.empty());
}

TEST_F(SettingsStore, MissingKeysAndOtherKindsAnswerTheDefault) {
    settings.setString("name", "7");
    settings.setInt("count", 7);
    settings.setBool("flag", true);
    EXPECT_EQ(settings.getString("absent", "dflt"), "dflt");
    EXPECT_TRUE(settings.getBool("absent", true));
    EXPECT_EQ(settings.getInt("name", -1), -1);      // a text is no number
    EXPECT_EQ(settings.getInt("flag", -1), -1);      // nor is a switch
    EXPECT_FALSE(settings.getBool("count", false));  // nor a number a switch
    EXPECT_EQ(settings.getString("count", "none"), "none");
    EXPECT_DOUBLE_EQ(settings.getDouble("count"), 7.0);  // numbers read as any numeric kind
    settings.remove("count");
    EXPECT_EQ(settings.getInt("count", 3), 3);
}

TEST_F(SettingsStore, UnflushedChangesAreNotKept) {
    settings.setString("MACAddress", "0011");
    ASSERT_TRUE(settings.flush());
    settings.setString("MACAddress", "2233");
    // Without a flush "2233" exists in memory alone, so the reload goes back to "0011".
    settings.reload();
    EXPECT_EQ(settings.getString("MACAddress"), "0011");
}

// The three contents are an object cut short, valid JSON whose top level is an array, and bytes
// that are not UTF-8. Each carries the same marker text, so the log line can be searched for
// leaked values.
TEST_F(SettingsStore, CorruptFileIsOneLineWithoutItsValuesAndStartsEmpty) {
    for (const char* content :
         {"{\"GameAccount\": \"secret-token\", ", "[\"secret-token\"]", "\xff\xfe secret-token"}) {
        folder.write("data/wuxia/settings.json", content);
        logs.clear();
        settings.reload();
        EXPECT_EQ(settings.getString("GameAccount", "none"), "none") << content;
        ASSERT_EQ(logs.size(), 1u) << content;
        EXPECT_EQ(logs[0].find("secret-token"), std::string::npos) << logs[0];
    }
    // A failed load leaves the store usable, and the next flush replaces the corrupt file.
    settings.setString("GameAccount", "李四");
    ASSERT_TRUE(settings.flush());
    settings.reload();
    EXPECT_EQ(settings.getString("GameAccount"), "李四");
}

TEST_F(SettingsStore, UnwritableFolderFailsTheFlushWithALogLine) {
    // A regular file stands where a parent folder is needed, so creating "sub" fails whatever
    // rights the user running the test has.
    std::string blocker = folder.write("blocker", "a file, not a folder");
    useFolder(blocker + "/sub");
    settings.setString("GameAccount", "secret-token");
    // Cleared after the switch of folder, so the count covers the flush alone.
    logs.clear();
    EXPECT_FALSE(settings.flush());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].find("secret-token"), std::string::npos);
    EXPECT_EQ(settings.getString("GameAccount"), "secret-token");  // still held for this run
}

}  // namespace
}  // namespace engine::test
