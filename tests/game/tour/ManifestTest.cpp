// The stand-in pictures: a picture is one file whoever asks for it, so no two manifest lines may
// give the same name two sizes (the first one read would silently win, and one screen's layout
// would be off).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "support/ProjectAssets.h"

namespace game::test {
namespace {

TEST(Manifests, NoPictureIsGivenTwoSizes) {
    namespace fs = std::filesystem;
    const std::regex line(R"(^\s*([^#,][^,]*?)\s*,\s*(\d+)\s*x\s*(\d+)\s*,)");
    std::map<std::string, std::pair<std::string, std::string>> seen;  // name -> (size, file)
    int lines = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(engine::test::projectAssets()) / "manifests")) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        for (std::string text; std::getline(in, text);) {
            std::smatch m;
            if (!std::regex_search(text, m, line)) continue;
            ++lines;
            std::string size = m[2].str() + " x " + m[3].str();
            std::string file = entry.path().filename().string();
            auto [at, fresh] = seen.emplace(m[1].str(), std::make_pair(size, file));
            EXPECT_TRUE(fresh || at->second.first == size)
                << m[1].str() << " is " << at->second.first << " in " << at->second.second << " but " << size
                << " in " << file;
        }
    }
    EXPECT_GT(lines, 100) << "the manifests were not found";
}

}  // namespace
}  // namespace game::test
