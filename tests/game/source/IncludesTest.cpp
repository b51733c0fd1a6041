// Includes point one way: the engine knows nothing of the game, base and ui know only the engine
// and each other, and common knows no feature; the few calls from the framework up into a
// feature or a dialog sit in common/routing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "support/ProjectAssets.h"

namespace game::test {
namespace {

struct LayerCase {
    const char* folder;                // below the project's root
    std::set<std::string> mayInclude;  // first folders of the quoted includes it may use
    const char* except = nullptr;      // a subfolder that may include anything
};

TEST(Includes, PointOneWay) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(engine::test::projectAssets()).parent_path();
    const std::set<std::string> framework{"engine", "base", "ui", "common"};
    const LayerCase cases[] = {
        {"engine", {"engine"}},
        {"Classes/base", {"engine", "base", "ui"}},
        {"Classes/ui", {"engine", "base", "ui"}},
        {"Classes/common", framework, "Classes/common/routing"},
    };
    const std::regex include(R"re(#include "([^/"]+)/)re");
    int files = 0;
    for (const LayerCase& c : cases) {
        ASSERT_TRUE(fs::is_directory(root / c.folder)) << c.folder;
        for (const auto& entry : fs::recursive_directory_iterator(root / c.folder)) {
            std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::string file = fs::relative(entry.path(), root).string();
            if (c.except && file.rfind(c.except, 0) == 0) continue;
            ++files;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                std::smatch m;
                if (std::regex_search(line, m, include) && !c.mayInclude.count(m[1].str()))
                    ADD_FAILURE() << file << " includes " << m[1].str() << ": " << line;
            }
        }
    }
    EXPECT_GT(files, 300) << "the sources were not found";
}

}  // namespace
}  // namespace game::test
