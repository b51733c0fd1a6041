/*
 * Calls libraryVersion through a local declaration, so a missing definition fails at link time.
 */
#include <gtest/gtest.h>

namespace wuxia {
int libraryVersion();
}

TEST(Library, Links) {
    EXPECT_EQ(wuxia::libraryVersion(), 1);
}
