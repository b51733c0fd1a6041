// Every reader a header declares has its row in the readers' fuzzer, so a new reader is fuzzed
// from the day it is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "support/ProjectAssets.h"

namespace game::test {
namespace {

TEST(FuzzedReaders, EveryReaderOfAHeaderHasItsRow) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(engine::test::projectAssets()).parent_path();
    std::ifstream tableFile(root / "fuzz/readers/ReaderTable.cpp");
    ASSERT_TRUE(tableFile) << "no reader table";
    std::string table((std::istreambuf_iterator<char>(tableFile)), std::istreambuf_iterator<char>());
    // A free function whose name starts with "read" and that takes the message.
    const std::regex reader(R"re(^(?:inline\s+)?[\w:<>]+\s+(read[A-Z]\w*)\([^)]*InputMessage[*&])re");
    int readers = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "Classes")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, reader) || line.find("ReadOne") != std::string::npos) continue;
            ++readers;
            // A row is named for its reader, with the variant it reads in brackets if there are two.
            std::string row = "\"" + m[1].str();
            bool found =
                table.find(row + "\"") != std::string::npos || table.find(row + " (") != std::string::npos;
            EXPECT_TRUE(found) << fs::relative(entry.path(), root).string() << " declares " << m[1].str()
                               << ", which fuzz/readers/ReaderTable.cpp does not fuzz";
        }
    }
    EXPECT_GT(readers, 150) << "the readers were not found";
}

}  // namespace
}  // namespace game::test
