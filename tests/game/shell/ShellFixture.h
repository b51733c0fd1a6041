// The game's scene with a stand-in for the application's Java part whose methods a test
// registers, and counts of the calls it received.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/JavaPart.h"
#include "engine/java/DesktopJavaBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/GameTest.h"

namespace game::test {

// A window-sized layer beneath the screens that counts the touches reaching it.
class TapCounter : public engine::Layer {
public:
    bool init(int priority) {
        if (!Layer::init()) return false;
        setTouchPriority(priority);
        setTouchSwallows(true);
        setTouchEnabled(true);
        return true;
    }
    ENGINE_CREATE_FUNC(TapCounter)
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class ShellTest : public GameTest {
protected:
    void SetUp() override {
        auto bridge = std::make_unique<engine::DesktopJavaBridge>();
        java = bridge.get();
        engine::JavaBridge::install(std::move(bridge));
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        engine::JavaBridge::install(std::make_unique<engine::DesktopJavaBridge>());
    }
    // A method of the activity class answering `text`.
    void offerText(const std::string& method, std::string text) {
        java->registerMethod(javapart::kActivityClass, method, "()Ljava/lang/String;",
                             [this, method, text = std::move(text)](const auto&) -> engine::JavaValue {
                                 ++calls[method];
                                 return text;
                             });
    }
    // Builds the scene anew, as a later run of the application does.
    void restartScene() {
        engine::Director::instance().reset();
        GameScene::purgeInstance();
        engine::Director::instance().runWithScene(GameScene::Instance());
    }

    engine::DesktopJavaBridge* java = nullptr;
    std::map<std::string, int> calls;
};

}  // namespace game::test
