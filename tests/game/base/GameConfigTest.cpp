// The home server's port is kept as text (the build setting and the command line give it so) and
// becomes a number only when the cover connects: anything that is not a port connects nowhere.
#include <gtest/gtest.h>

#include "base/GameConfig.h"

namespace {

TEST(GameConfig, ReadsThePortTextOrNothing) {
    struct Case {
        const char* text;
        int port;
    };
    for (Case c :
         {Case{"8000", 8000}, Case{"1", 1}, Case{"65535", 65535}, Case{"", 0}, Case{"0", 0}, Case{"65536", 0},
          Case{"-80", 0}, Case{"80x", 0}, Case{" 80", 0}, Case{"99999999999999999999", 0}}) {
        GameConfig config;
        config.g_port = c.text;
        EXPECT_EQ(config.homePort(), c.port) << '"' << c.text << '"';
    }
}

TEST(GameConfig, OnlyTheWordOfThePublisherEditionSwitchesItOn) {
    GameConfig config;
    for (const char* text : {"", "否", "yes", "是 "}) {
        config.isSDK = text;
        EXPECT_FALSE(config.publisherEdition()) << text;
    }
    config.isSDK = GameConfig::kPublisherEdition;
    EXPECT_TRUE(config.publisherEdition());
}

}  // namespace
