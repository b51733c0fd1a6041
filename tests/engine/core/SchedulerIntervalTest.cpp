// An interval schedule is handed the time since its previous call, not the last frame's length:
// timers that count down by what they are given stay true to the clock.
#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace engine::test {
namespace {

class SchedulerInterval : public EngineTest {};

TEST_F(SchedulerInterval, CallbackIsGivenTheTimeSinceItsPreviousCall) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<float> given;
    node->schedule(
        "tick", [&given](float dt) { given.push_back(dt); }, 0.1f);
    advance(1.0);
    ASSERT_GE(given.size(), 8u);
    float total = 0;
    for (float dt : given) {
        EXPECT_NEAR(dt, 0.1f, 1.f / 60 + 1e-4f);
        total += dt;
    }
    EXPECT_NEAR(total, 1.0f, 0.1f + 1e-4f);
}

}  // namespace
}  // namespace engine::test
