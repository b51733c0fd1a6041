// Runs the JNI bridge against a real Java VM, with a probe class compiled at test time and loaded
// through its own class loader, as an application's classes are. The VM gets a process of its own
// (this test executable, started again for these tests only): its threads, signal handlers and
// libraries then touch no other test, and the leak check, which cannot walk a VM's threads, is off
// there alone.
#include <gtest/gtest.h>

#include <utf8.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/java/JniEntry.h"
#include "engine/java/JniJavaBridge.h"
#include "engine/resources/TestFolder.h"
#include "support/JavaProcess.h"

namespace engine::test {
namespace {

using namespace std::string_literals;

// The slashed form is what the bridge is given, while the loader in vm() is asked for the dotted
// "app.Probe"; both must name the class that kSource declares.
constexpr const char* kProbe = "app/Probe";
// The tests call these methods by JNI descriptors written out by hand, so a changed parameter here
// needs the same change there. `report` has no body: it works only once vm() has bound it to the
// C++ function of that name.
constexpr const char* kSource = R"(package app;
public class Probe {
    static native void report(String text, int number, boolean flag, long big);
    public static String echo(String s) { return s; }
    public static int codePoints(String s) { return s.codePointCount(0, s.length()); }
    public static String describe(String s, int n, boolean z, long j) { return s + "|" + n + "|" + z + "|" + j; }
    public static boolean isEmpty(String s) { return s.isEmpty(); }
    public static long twice(long j) { return 2 * j; }
    public static String nothing() { return null; }
    public static byte[] picture() { return new byte[] {1, 0, (byte) 255}; }
    public static byte[] noPicture() { return null; }
    public static void fail() { throw new IllegalStateException("refused"); }
    static String last = "";
    public static void remember(String s) { last = s; }
    public static String recall() { return last; }
    private static final Probe activity = new Probe();
    public static Object rtnActivity() { return activity; }
    public static Object noActivity() { return null; }
    public String greet(String who) { return "你好 " + who; }
    public static void reportHere(String s) { report(s, 7, true, 1L << 40); }
    public static void reportFromThread(String s) throws InterruptedException {
        Thread t = new Thread(() -> report(s, -8, false, -1L));
        t.start();
        t.join();
    }
}
)";

// javac lays the class out by package below `-d`, as classes/app/Probe.class, where the loader
// looks for it. The encoding is stated because the source holds Chinese text, which a different
// platform default would misread.
bool compile(const TestFolder& folder) {
    std::string source = folder.write("src/app/Probe.java", kSource);
    std::string out = (folder.path() / "classes").string();
    return runProgram({(javaHome() / "bin/javac").string(), "-encoding", "UTF-8", "-d", out, source},
                      environment()) == 0;
}

constexpr const char* kVmProcess = "ENGINE_TESTS_JAVA_VM";

bool inVmProcess() {
    return std::getenv(kVmProcess) != nullptr;
}

std::vector<std::string> g_reports;  // main thread only

// Runs on whichever Java thread calls the probe's native method. The thread id is captured here,
// while the task compares it with the thread that drains the main loop. The task takes a
// std::string and not the jstring, since a local reference ends when the native method returns.
void JNICALL report(JNIEnv* env, jclass, jstring text, jint number, jboolean flag, jlong big) {
    jni::postToMainLoop(
        env,
        [caller = std::this_thread::get_id()](const std::string& t, int32_t n, bool z, int64_t j) {
            bool sameThread = caller == std::this_thread::get_id();
            g_reports.push_back(t + "|" + std::to_string(n) + "|" + (z ? "true" : "false") + "|" +
                                std::to_string(j) +
                                (sameThread ? "|posted from this thread" : "|posted from another thread"));
        },
        text, number, flag, big);
}

// One VM per process (the JNI allows no second), started by the first test that needs it.
struct Vm {
    JavaVM* vm = nullptr;
    // JNI ties this pointer to the thread that created the VM, so other threads must not use it.
    JNIEnv* env = nullptr;
    jobject loader = nullptr;  // global: the loader of the probe class
    std::unique_ptr<TestFolder> folder;
};

// The static is set up once, on the first call, and a failed start is not retried: each early
// return leaves `loader` null, which is what SetUp checks.
Vm& vm() {
    static Vm instance = [] {
        Vm v;
        v.folder = std::make_unique<TestFolder>();
        if (!compile(*v.folder)) return v;
        // The system class path holds nothing of ours: the probe is found only through its loader.
        std::string classPath = "-Djava.class.path=" + (v.folder->path() / "empty").string();
        std::vector<std::string> options = {
            classPath, "-Xmx64m", "-Xrs", "-XX:-UsePerfData", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1"};
        std::vector<JavaVMOption> vmOptions;
        // JavaVMOption holds bare pointers into `options`, hence the loop by reference; the
        // strings must stay unmoved until the VM has been created.
        for (auto& o : options) vmOptions.push_back({o.data(), nullptr});
        JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(vmOptions.size()), vmOptions.data(),
                            JNI_FALSE};
        CreateJavaVm create = createJavaVm();
        if (!create || create(&v.vm, reinterpret_cast<void**>(&v.env), &args) != JNI_OK) {
            v.vm = nullptr;
            return v;
        }
        JNIEnv* env = v.env;
        // new URLClassLoader(new URL[] {new File(classes).toURI().toURL()})
        jclass fileClass = env->FindClass("java/io/File");
        jobject file =
            env->NewObject(fileClass, env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"),
                           jni::toJava(env, (v.folder->path() / "classes").string()));
        // File.toURI ends the address in a slash only when the directory exists, and
        // URLClassLoader takes an address without one for a jar, so compiling has to come first.
        jobject uri = env->CallObjectMethod(file, env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;"));
        jclass uriClass = env->FindClass("java/net/URI");
        jobject url = env->CallObjectMethod(uri, env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;"));
        jclass urlClass = env->FindClass("java/net/URL");
        jobjectArray urls = env->NewObjectArray(1, urlClass, url);
        jclass loaderClass = env->FindClass("java/net/URLClassLoader");
        jobject loader =
            env->NewObject(loaderClass, env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V"), urls);
        jmethodID loadClass =
            env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        auto probe =
            static_cast<jclass>(env->CallObjectMethod(loader, loadClass, jni::toJava(env, "app.Probe")));
        if (!probe || env->ExceptionCheck()) {
            env->ExceptionDescribe();
            return v;
        }
        JNINativeMethod natives[] = {{const_cast<char*>("report"),
                                      const_cast<char*>("(Ljava/lang/String;IZJ)V"),
                                      reinterpret_cast<void*>(report)}};
        env->RegisterNatives(probe, natives, 1);
        // The local reference is valid only on this thread, and the bridge is also called from a
        // worker thread.
        v.loader = env->NewGlobalRef(loader);
        return v;
    }();
    return instance;
}

// The bridge is new for each test but the VM is shared, so the probe's static fields keep what an
// earlier test stored; a test that reads `recall` must call `remember` first.
class Jni : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the first use of vm(), so the ordinary test process never starts Java.
        if (!inVmProcess()) GTEST_SKIP() << "runs in the process of JniProcess.AllBridgeTestsPass";
        setLogToStderr(false);
        ASSERT_TRUE(vm().loader) << "no Java VM with the probe class";
        bridge = std::make_unique<JniJavaBridge>(vm().vm, vm().loader);
        g_reports.clear();
    }
    // GoogleTest calls this after a skipped or failed SetUp too, when `bridge` is still null.
    // Draining leaves no posted report to land in the next test.
    void TearDown() override {
        drainMainLoopTasks();
        bridge.reset();
    }
    // An empty optional means that the call failed; a void method that succeeds gives a default
    // JavaValue instead.
    std::optional<JavaValue> call(const char* method, const char* signature, std::vector<JavaArg> args = {}) {
        return bridge->call(JavaCall::staticMethod(kProbe, method, signature, std::move(args)));
    }
    std::unique_ptr<JniJavaBridge> bridge;
};

// The filter "Jni.*" does not match this suite, whose name goes on after "Jni". The exact count
// catches tests that were skipped, since these leave the exit status at 0; it has to grow with
// each test added to the fixture.
TEST(JniProcess, AllBridgeTestsPass) {
    if (inVmProcess()) GTEST_SKIP();
    auto [status, output] = runTestsInOwnProcess("Jni.*", kVmProcess);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 6 tests."), std::string::npos) << output;
}

TEST_F(Jni, TextsSurviveBothWaysIncludingEmojiAndNul) {
    // The `s` suffix keeps all ten characters of "nul\0inside", which a plain literal would end at
    // the NUL. NUL and characters above U+FFFF are where JNI's modified UTF-8 differs from real
    // UTF-8.
    const std::string texts[] = {"plain", "江湖再见，后会有期", "😀🗡 and 𠀀", "nul\0inside"s, ""};
    for (const auto& text : texts) {
        EXPECT_EQ(javaString(call("echo", "(Ljava/lang/String;)Ljava/lang/String;", {text})), text);
        // Java counts real characters: a supplementary one arrived as one surrogate pair.
        EXPECT_EQ(javaInt(call("codePoints", "(Ljava/lang/String;)I", {text})),
                  utf8::distance(text.begin(), text.end()))
            << text;
    }
    // Broken UTF-8 is repaired rather than refused.
    EXPECT_EQ(javaString(call("echo", "(Ljava/lang/String;)Ljava/lang/String;", {"a\xff"s})),
              "a\xEF\xBF\xBD");
}

TEST_F(Jni, ArgumentsAndResultsOfEveryKind) {
    EXPECT_EQ(javaString(call("describe", "(Ljava/lang/String;IZJ)Ljava/lang/String;",
                              {"名", int32_t{-42}, true, int64_t{1} << 40})),
              "名|-42|true|1099511627776");
    EXPECT_EQ(javaLong(call("twice", "(J)J", {int64_t{3} << 40})), int64_t{6} << 40);
    EXPECT_EQ(call("isEmpty", "(Ljava/lang/String;)Z", {""}), JavaValue(true));
    EXPECT_EQ(javaBytes(call("picture", "()[B")), (std::vector<uint8_t>{1, 0, 255}));
    EXPECT_EQ(javaBytes(call("noPicture", "()[B")), std::vector<uint8_t>{});
    // A null String is still a result, holding an empty text, and differs from the empty optional
    // of a failed call.
    EXPECT_EQ(call("nothing", "()Ljava/lang/String;"), JavaValue(std::string()));
    EXPECT_EQ(call("remember", "(Ljava/lang/String;)V", {"记住"}), JavaValue());
    EXPECT_EQ(javaString(call("recall", "()Ljava/lang/String;")), "记住");
}

TEST_F(Jni, InstanceMethodsAreCalledOnTheObjectTheGetterReturns) {
    EXPECT_EQ(javaString(bridge->call(JavaCall::onInstance(
                  kProbe, "rtnActivity", "greet", "(Ljava/lang/String;)Ljava/lang/String;", {"侠客"}))),
              "你好 侠客");
    EXPECT_FALSE(bridge->call(JavaCall::onInstance(kProbe, "noActivity", "greet",
                                                   "(Ljava/lang/String;)Ljava/lang/String;", {"x"})));
    EXPECT_FALSE(bridge->call(JavaCall::onInstance(kProbe, "noSuchGetter", "greet",
                                                   "(Ljava/lang/String;)Ljava/lang/String;", {"x"})));
}

TEST_F(Jni, MissingOrFailingCallsHaveNoResultAndLeaveJavaUsable) {
    // The descriptor of the fourth case exists but its argument is an int: JNI does not check
    // arguments against the descriptor, so the bridge has to refuse it before Java is entered. The
    // last case names a real method whose Object result the bridge does not hand back.
    const JavaCall cases[] = {
        JavaCall::staticMethod("app/Absent", "echo", "(Ljava/lang/String;)Ljava/lang/String;", {"x"}),
        JavaCall::staticMethod(kProbe, "absent", "()Ljava/lang/String;"),
        JavaCall::staticMethod(kProbe, "echo", "(I)Ljava/lang/String;", {int32_t{1}}),  // no such overload
        JavaCall::staticMethod(kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", {int32_t{1}}),
        JavaCall::staticMethod(kProbe, "greet", "(Ljava/lang/String;)Ljava/lang/String;",
                               {"x"}),  // not static
        JavaCall::staticMethod(kProbe, "fail", "()V"),
        JavaCall::staticMethod(kProbe, "rtnActivity", "()Ljava/lang/Object;"),
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(bridge->call(c)) << c.className << "." << c.method << c.signature;
        // With an exception pending JNI permits few calls, so one left behind would spoil the
        // next, unrelated call.
        EXPECT_FALSE(vm().env->ExceptionCheck());
        EXPECT_EQ(javaString(call("echo", "(Ljava/lang/String;)Ljava/lang/String;", {"still"})), "still");
    }
}

TEST_F(Jni, ASecondThreadIsAttachedAndFindsTheApplicationClasses) {
    std::string fromThread;
    // FindClass on a thread started outside Java searches the system class path, which holds no
    // probe; `echo` is found there only through the loader given to the bridge.
    std::thread worker([&] {
        // The first call of this bridge comes from a thread that Java has never seen.
        fromThread = javaString(call("echo", "(Ljava/lang/String;)Ljava/lang/String;", {"线程 🧵"}));
        call("remember", "(Ljava/lang/String;)V", {"from the worker"});
    });
    worker.join();
    EXPECT_EQ(fromThread, "线程 🧵");
    EXPECT_EQ(javaString(call("recall", "()Ljava/lang/String;")), "from the worker");
}

TEST_F(Jni, NativeEntryPointsRunOnTheMainLoopFromAnyJavaThread) {
    call("reportHere", "(Ljava/lang/String;)V", {"登录 😀"});
    // The Java side joins its thread before returning, so both reports have been posted, in this
    // order, when the loop is drained.
    call("reportFromThread", "(Ljava/lang/String;)V", {"支付"});
    EXPECT_TRUE(g_reports.empty());  // nothing ran inside the Java calls
    drainMainLoopTasks();
    EXPECT_EQ(g_reports, (std::vector<std::string>{"登录 😀|7|true|1099511627776|posted from this thread",
                                                   "支付|-8|false|-1|posted from another thread"}));
}

}  // namespace
}  // namespace engine::test
