#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/java/DesktopJavaBridge.h"

namespace engine::test {
namespace {

constexpr const char* kActivity = "com/example/app/MainActivity";

class DesktopJava : public ::testing::Test {
protected:
    void SetUp() override { setLogToStderr(false); }
    DesktopJavaBridge bridge;
};

TEST_F(DesktopJava, RegisteredHandlersAnswerStaticAndInstanceCalls) {
    std::vector<std::string> opened;
    bridge.registerMethod(kActivity, "getModel", "()Ljava/lang/String;",
                          [](const auto&) { return JavaValue("桌面版"); });
    bridge.registerMethod(kActivity, "openUrl", "(Ljava/lang/String;)V",
                          [&](const std::vector<JavaArg>& args) {
                              opened.push_back(std::get<std::string>(args.at(0)));
                              return JavaValue();
                          });
    bridge.registerMethod(
        kActivity, "pay", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
        [&](const std::vector<JavaArg>& args) {
            opened.push_back(std::get<std::string>(args[3]) + std::to_string(std::get<int32_t>(args[4])));
            return JavaValue();
        });
    bridge.registerMethod(kActivity, "getBitmapByte", "()[B", [](const auto&) {
        return JavaValue(std::vector<uint8_t>{1, 2});
    });

    EXPECT_EQ(javaString(bridge.call(JavaCall::staticMethod(kActivity, "getModel", "()Ljava/lang/String;"))),
              "桌面版");
    EXPECT_TRUE(bridge.call(
        JavaCall::staticMethod(kActivity, "openUrl", "(Ljava/lang/String;)V", {"http://a/?b=1&c"})));
    EXPECT_TRUE(bridge.call(JavaCall::staticMethod(
        kActivity, "pay", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
        {"a", "b", "c", "d", 30})));
    EXPECT_EQ(opened, (std::vector<std::string>{"http://a/?b=1&c", "d30"}));
    auto picture =
        javaBytes(bridge.call(JavaCall::onInstance(kActivity, "rtnActivity", "getBitmapByte", "()[B")));
    EXPECT_EQ(picture, (std::vector<uint8_t>{1, 2}));
}

TEST_F(DesktopJava, UnregisteredOrMismatchedCallsHaveNoResult) {
    int calls = 0;
    bridge.registerMethod(kActivity, "getRelease", "()Ljava/lang/String;", [&](const auto&) {
        ++calls;
        return JavaValue(int32_t{5});  // the wrong kind for the signature
    });
    bridge.registerMethod(kActivity, "showFloatButton", "(Z)V", [&](const auto&) {
        ++calls;
        return JavaValue();
    });
    const JavaCall cases[] = {
        JavaCall::staticMethod(kActivity, "getPhoneNum", "()Ljava/lang/String;"),
        JavaCall::staticMethod("com/example/Other", "getRelease", "()Ljava/lang/String;"),
        JavaCall::staticMethod(kActivity, "getRelease", "()I"),
        JavaCall::staticMethod(kActivity, "showFloatButton", "(Z)V", {int32_t{1}}),
        JavaCall::staticMethod(kActivity, "showFloatButton", "(Z)V", {}),
    };
    for (const auto& call : cases) {
        EXPECT_FALSE(bridge.call(call)) << call.method << call.signature;
        EXPECT_EQ(javaString(bridge.call(call)), "");
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(bridge.call(JavaCall::staticMethod(kActivity, "getRelease", "()Ljava/lang/String;")));
    EXPECT_EQ(calls, 1);
    bridge.unregisterMethod(kActivity, "showFloatButton", "(Z)V");
    EXPECT_FALSE(bridge.call(JavaCall::staticMethod(kActivity, "showFloatButton", "(Z)V", {true})));
}

TEST(JavaSignatureParse, CarriesOnlyTheKindsTheBridgeConverts) {
    using Kind = JavaSignature::Kind;
    struct Case {
        const char* text;
        bool valid;
        std::vector<Kind> args;
        Kind result;
    };
    const Case cases[] = {
        {"(Ljava/lang/String;IZJ)V", true, {Kind::String, Kind::Int, Kind::Bool, Kind::Long}, Kind::Void},
        {"()[B", true, {}, Kind::Bytes},
        {"()Ljava/lang/Object;", true, {}, Kind::Object},
        {"(D)V", false, {}, Kind::Void},
        {"([B)V", false, {}, Kind::Void},
        {"(I", false, {}, Kind::Void},
        {"()Vx", false, {}, Kind::Void},
        {"(Ljava/lang/String)V", false, {}, Kind::Void},
        {"", false, {}, Kind::Void},
    };
    for (const auto& c : cases) {
        JavaSignature signature = JavaSignature::parse(c.text);
        EXPECT_EQ(signature.valid, c.valid) << c.text;
        if (!c.valid) continue;
        EXPECT_EQ(signature.args, c.args) << c.text;
        EXPECT_EQ(signature.result, c.result) << c.text;
    }
}

}  // namespace
}  // namespace engine::test
