// A message id has one name in the code: two names for one id are two features reading one
// message, and sooner or later two readers that disagree on its layout. The ids live in
// `namespace msg` blocks; a feature that sends or reads another's id includes that feature's
// header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "support/ProjectAssets.h"

namespace game::test {
namespace {

TEST(MessageIds, EachIdIsNamedOnce) {
    namespace fs = std::filesystem;
    fs::path classes = fs::path(engine::test::projectAssets()).parent_path() / "Classes";
    ASSERT_TRUE(fs::is_directory(classes)) << classes;
    // To the brace that closes the block at the start of a line (comments carry braces too).
    const std::regex block(R"(namespace msg \{([\s\S]*?)\n\})");
    const std::regex id(R"(constexpr int (k\w+)\s*=\s*(\d+);)");
    std::map<long, std::string> names;  // id -> "name (file)"
    int ids = 0;
    for (const auto& entry : fs::recursive_directory_iterator(classes)) {
        std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string source = text.str();
        std::string file = fs::relative(entry.path(), classes).string();
        for (std::sregex_iterator b(source.begin(), source.end(), block), end; b != end; ++b) {
            std::string body = (*b)[1].str();
            for (std::sregex_iterator i(body.begin(), body.end(), id); i != end; ++i) {
                ++ids;
                std::string named = (*i)[1].str() + " (" + file + ")";
                auto [at, fresh] = names.emplace(std::stol((*i)[2].str()), named);
                EXPECT_TRUE(fresh) << (*i)[2].str() << " is " << at->second << " and " << named;
            }
        }
    }
    EXPECT_GT(ids, 300) << "the message ids were not found";
}

}  // namespace
}  // namespace game::test
