// The game library inside a real Java VM, as the application runs it: small activity classes
// with the application's names load the library with System.load, the library binds its native
// entry points and installs the JNI bridge, and calls go both ways, from Java's own threads too.
// The VM gets a process of its own (this test executable, started again for these tests only),
// so its threads and signal handlers touch no other test; the leak check, which cannot walk a
// VM's threads, is off there alone.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <jni.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "base/GameScene.h"
#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JniText.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TestFolder.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Control.h"
#include "entry/platform/PlatformHelper.h"
#include "entry/platform/ZorpHelper.h"
#include "support/JavaProcess.h"

namespace game::test {
namespace {

using namespace std::string_literals;

// Class names here are in JNI form, with slashes. The package and class name also appear in the
// Java source below, in the path compile() writes that source to, in the dotted name given to
// loadClass, and inside the exported names of kEntryPoints. Renaming one without the others leaves
// a class that isn't found or a native method that isn't bound.
constexpr const char* kActivity = "com/zentiq/pdrn/lumbraadr/LumbraMarl";
constexpr const char* kSecondName = "com/zentiq/pdrn/Lumbra/Lumbra";
constexpr const char* kFirstEdition = "com/vremo/Lumbra/Lumbra";

// The activity class: a few of the methods the game calls (the others are missing on purpose),
// a journal of what it was asked, and answers that come back on threads of its own.
constexpr const char* kActivitySource = R"(package com.zentiq.pdrn.lumbraadr;
import java.util.*;
public class LumbraMarl {
    public static native void startGame(String openid, String token, String paytoken, String pf, String pfkey);
    public static native void updateCallBack(int code);
    public static native void payCallBack(String text);
    public static native void shareCallBack(int result);
    public static native void setBtnVisible();

    static final List<String> journal = Collections.synchronizedList(new ArrayList<>());
    public static String journal() { return String.join("\n", journal); }
    public static void load(String library) { System.load(library); }
    private static final LumbraMarl activity = new LumbraMarl();
    public static Object rtnActivity() { return activity; }
    static void onOwnThread(Runnable work) {
        Thread thread = new Thread(work);
        thread.start();
        try { thread.join(); } catch (InterruptedException e) { throw new RuntimeException(e); }
    }

    public static void checkUpdate() { journal.add("checkUpdate " + Thread.currentThread().getName()); onOwnThread(() -> updateCallBack(3)); }
    public void callLogin() { journal.add("callLogin"); onOwnThread(() -> startGame("侠客😀", "tok-1", "pay-1", "平台", "key-1")); }
    public void callShareToWenlo(String text) { journal.add("share " + text); shareCallBack(1); }
    public void callPay(String serial, String params) { journal.add("pay " + serial + " " + params); payCallBack("支付完成"); }
    public void askImage() { journal.add("askImage"); onOwnThread(() -> setBtnVisible()); }
    public byte[] getBitmapByte() { return new byte[] {(byte) 0xFF, (byte) 0xD8, 0, 7}; }
    public static String getMACAddress() { return "0A:1B:2C:3D:4E:5F"; }
    public static String getModel() { return "模型 📱 " + Thread.currentThread().getName(); }
    public static void openUrl(String url) { journal.add("open " + url + " " + url.codePointCount(0, url.length())); }
}
)";

// The names the Java part used in other editions: each calls every native entry point it has.
constexpr const char* kSecondNameSource = R"(package com.zentiq.pdrn.Lumbra;
public class Lumbra {
    public static native void startGameWithTavrel(String openid, String token, String paytoken, String pf, String pfkey);
    public static native void updateCallBack(int code);
    public static native void payCallBack(String text);
    public static native void shareCallBack(int result);
    public static native void setBtnVisible();
    public static void reportAll() {
        startGameWithTavrel("第二版🗡", "t2", "p2", "pf2", "k2");
        updateCallBack(0);
        payCallBack("x");
        shareCallBack(0);
        setBtnVisible();
    }
}
)";
// This edition's startGame takes one text where the activity's takes five. Its export is still
// distinct, because the JNI name of a native method is built from package, class and method.
constexpr const char* kFirstEditionSource = R"(package com.vremo.Lumbra;
public class Lumbra {
    public static native void setBtnVisible();
    public static native void startGame(String account);
    public static void reportAll() { setBtnVisible(); startGame("旧帐号"); }
}
)";

// The exported names the Java part binds, and the load hook.
const char* const kEntryPoints[] = {
    "JNI_OnLoad",
    "Java_com_zentiq_pdrn_lumbraadr_LumbraMarl_startGame",
    "Java_com_zentiq_pdrn_Lumbra_Lumbra_startGameWithTavrel",
    "Java_com_zentiq_pdrn_lumbraadr_LumbraMarl_updateCallBack",
    "Java_com_zentiq_pdrn_Lumbra_Lumbra_updateCallBack",
    "Java_com_zentiq_pdrn_lumbraadr_LumbraMarl_payCallBack",
    "Java_com_zentiq_pdrn_Lumbra_Lumbra_payCallBack",
    "Java_com_zentiq_pdrn_lumbraadr_LumbraMarl_shareCallBack",
    "Java_com_zentiq_pdrn_Lumbra_Lumbra_shareCallBack",
    "Java_com_zentiq_pdrn_lumbraadr_LumbraMarl_setBtnVisible",
    "Java_com_zentiq_pdrn_Lumbra_Lumbra_setBtnVisible",
    "Java_com_vremo_Lumbra_Lumbra_setBtnVisible",
    "Java_com_vremo_Lumbra_Lumbra_startGame",
};

// ---- The VM and its process ----

using engine::test::environment;
using engine::test::javaHome;
using engine::test::runProgram;

// Only the presence of this variable counts; its value is not read.
constexpr const char* kVmProcess = "GAME_TESTS_JAVA_VM";

// The tests of RealJavaPart skip when this is false and RealJavaPartProcess skips when it is true,
// so the child process never starts a child of its own.
bool inVmProcess() {
    return std::getenv(kVmProcess) != nullptr;
}

// Where the game library was loaded from.
std::string libraryPath() {
    // Any exported symbol of the library would do: dladdr maps its address back to the file that
    // contains it. Handing that same file to System.load makes Java use the copy already in the
    // process, so the test and the Java side share one set of globals. The result is empty when
    // the symbol is not found.
    Dl_info info{};
    void* hook = dlsym(RTLD_DEFAULT, "JNI_OnLoad");
    return hook && dladdr(hook, &info) && info.dli_fname ? info.dli_fname : "";
}

// The VM is ready for tests only when vm is set and error is empty. A compile or creation failure
// leaves vm null, while a class or library that fails to load leaves vm set and fills error. env
// belongs to the thread that created the VM and must not be used from another.
struct Vm {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    std::string error;
    // Kept as long as the VM, because the class loader reads class files from here on demand: the
    // two other editions' classes are first needed in the last test.
    std::unique_ptr<engine::test::TestFolder> folder;
};

// True only when javac exits with 0. Otherwise output holds what it printed, which vm() passes on
// as its error.
bool compile(const engine::test::TestFolder& folder, std::string& output) {
    // The sources hold Chinese text and emoji. Without the explicit encoding, javac may read them
    // in the platform's default charset and garble the very texts the tests compare.
    std::vector<std::string> args = {(javaHome() / "bin/javac").string(), "-encoding", "UTF-8", "-d",
                                     (folder.path() / "classes").string()};
    args.push_back(folder.write("src/com/zentiq/pdrn/lumbraadr/LumbraMarl.java", kActivitySource));
    args.push_back(folder.write("src/com/zentiq/pdrn/Lumbra/Lumbra.java", kSecondNameSource));
    args.push_back(folder.write("src/com/vremo/Lumbra/Lumbra.java", kFirstEditionSource));
    return runProgram(args, environment(), &output) == 0;
}

// One VM per process (the JNI allows no second): the classes compiled and loaded through a class
// loader of their own, as an application's are, and the library loaded by the activity class.
Vm& vm() {
    // Built on first use and kept for the rest of the process. A failed start is kept too, so each
    // later test reports the same error instead of trying again.
    static Vm instance = [] {
        Vm v;
        v.folder = std::make_unique<engine::test::TestFolder>();
        if (!compile(*v.folder, v.error)) return v;
        engine::test::CreateJavaVm create = engine::test::createJavaVm();
        // The class path deliberately leaves out the compiled classes. JNI's FindClass, called on
        // a native thread with no Java caller, asks the system class loader, which therefore can't
        // see the activity; a bridge relying on that lookup fails here as it would in the
        // application.
        std::vector<std::string> options = {"-Djava.class.path=" + (v.folder->path() / "empty").string(),
                                            "-Xmx64m",
                                            "-Xrs",
                                            "-XX:-UsePerfData",
                                            "-XX:+UseSerialGC",
                                            "-XX:TieredStopAtLevel=1"};
        // These entries point into the strings of options, so that vector must stay alive and
        // unchanged until create returns. The loop takes references for the same reason: a pointer
        // into a copy would dangle.
        std::vector<JavaVMOption> vmOptions;
        for (auto& o : options) vmOptions.push_back({o.data(), nullptr});
        // The last field tells the VM not to ignore options it doesn't know, so a misspelt one
        // ends as "no Java VM".
        JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(vmOptions.size()), vmOptions.data(),
                            JNI_FALSE};
        if (!create || create(&v.vm, reinterpret_cast<void**>(&v.env), &args) != JNI_OK) {
            v.error = "no Java VM";
            v.vm = nullptr;
            return v;
        }
        JNIEnv* env = v.env;
        auto jtext = [env](const std::string& text) { return engine::jni::toJava(env, text); };
        // new URLClassLoader(new URL[] {new File(classes).toURI().toURL()})
        jclass fileClass = env->FindClass("java/io/File");
        jobject file =
            env->NewObject(fileClass, env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"),
                           jtext((v.folder->path() / "classes").string()));
        // The order matters: toURI adds a trailing slash only if the directory already exists, and
        // URLClassLoader takes a URL without that slash for a jar file. The classes must be
        // compiled before this point.
        jobject uri = env->CallObjectMethod(file, env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;"));
        jobject url = env->CallObjectMethod(
            uri, env->GetMethodID(env->FindClass("java/net/URI"), "toURL", "()Ljava/net/URL;"));
        jobjectArray urls = env->NewObjectArray(1, env->FindClass("java/net/URL"), url);
        jclass loaderClass = env->FindClass("java/net/URLClassLoader");
        jobject loader =
            env->NewObject(loaderClass, env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V"), urls);
        jmethodID loadClass =
            env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        // loadClass wants the name with dots, unlike FindClass. A class that isn't found gives
        // null and a pending exception.
        auto activity = static_cast<jclass>(
            env->CallObjectMethod(loader, loadClass, jtext("com.zentiq.pdrn.lumbraadr.LumbraMarl")));
        if (!activity || env->ExceptionCheck()) {
            // Besides printing the exception, this clears it; most JNI calls are not allowed while
            // one is pending.
            env->ExceptionDescribe();
            v.error = "the activity class did not load";
            return v;
        }
        // The load goes through the activity's own method because System.load ties a library to
        // the class loader of its caller, and native methods are looked up only in libraries of
        // their class's loader. JNI_OnLoad runs inside this call.
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "load", "(Ljava/lang/String;)V"),
                                  jtext(libraryPath()));
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            v.error = "System.load refused the library";
        }
        return v;
    }();
    return instance;
}

// The tests share one VM and one journal, which is never emptied. The login test compares the
// whole journal, so it has to run before the others that write to it; the rest search it or
// compare it with an earlier reading.
class RealJavaPart : public ::testing::Test {
protected:
    void SetUp() override {
        // GoogleTest runs TearDown even after a skip or a failed assertion here, so TearDown must
        // not rely on helper or on the VM.
        if (!inVmProcess()) GTEST_SKIP() << "runs in the process of RealJavaPartProcess.AllPass";
        engine::setLogToStderr(false);
        ASSERT_TRUE(vm().vm && vm().error.empty()) << vm().error;
        engine::FileUtils::instance().setWritablePath(folder.str());
        helper = PlatformHelper::SharedInstance();
    }
    // The first frame lets answers still waiting take effect while the helper exists. Clearing the
    // login texts before it would let a waiting startGame fill them again for the next test, which
    // may expect them empty.
    void TearDown() override {
        frame();
        PlatformHelper::Destroy();
        ZorpHelper::setLoginTexts({});
        frame();
    }
    // Java's answers take effect in a frame, so the tests call this to choose the moment of
    // delivery.
    void frame() { engine::Director::instance().mainLoop(1.f / 60); }
    std::string journal() {
        return engine::javaString(engine::JavaBridge::instance().call(
            engine::JavaCall::staticMethod(kActivity, "journal", "()Ljava/lang/String;")));
    }

    engine::test::TestFolder folder;
    PlatformHelper* helper = nullptr;
};

// An exit status of 0 is not enough, since skipped tests, or a filter that matches none, also give
// 0. The count in the summary line proves that the tests really ran, and it must change whenever a
// RealJavaPart test is added or removed.
TEST(RealJavaPartProcess, AllPass) {
    if (inVmProcess()) GTEST_SKIP();
    auto [status, output] = engine::test::runTestsInOwnProcess("RealJavaPart.*", kVmProcess);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 4 tests."), std::string::npos) << output;
}

TEST(RealJavaPartExports, TheLibraryExportsEveryEntryPoint) {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so no second copy
    // is loaded. The handle still counts as a reference, which dlclose gives back.
    void* library = dlopen(libraryPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << libraryPath();
    for (const char* name : kEntryPoints) EXPECT_NE(dlsym(library, name), nullptr) << name;
    dlclose(library);
}

TEST_F(RealJavaPart, TheLoginRoadGoesBothWaysThroughJavasOwnThreads) {
    // The Java side joins its thread before checkUpdate returns, so updateCallBack(3) has been
    // made by now. Without that join, the next frame might come before the answer.
    helper->CheckUpdate();
    // Java answered on a thread of its own; nothing of the answer has happened yet.
    EXPECT_EQ(journal(), "checkUpdate main");
    // This frame acts on the update answer by asking Java to log in. Java calls startGame during
    // that request, but its texts wait for the following frame, which is why the open id is still
    // empty below.
    frame();
    EXPECT_EQ(journal(), "checkUpdate main\ncallLogin");
    EXPECT_EQ(ZorpHelper::getOpenID(), "");
    frame();
    // The emoji lies outside the 16-bit range: two char units in Java and four bytes in UTF-8. A
    // conversion that handles only the simpler characters would fail here.
    EXPECT_EQ(ZorpHelper::getOpenID(), "侠客😀");
    EXPECT_EQ(ZorpHelper::getToken(), "tok-1");
    EXPECT_EQ(ZorpHelper::getPayToken(), "pay-1");
    EXPECT_EQ(ZorpHelper::getPf(), "平台");
    EXPECT_EQ(ZorpHelper::getPfkey(), "key-1");
}

TEST_F(RealJavaPart, ShareSayPayAndDeviceDataCarryTheirTexts) {
    ZorpHelper::ShareInstance()->setShareStr("我赢了 😀");
    // Java reports the results of sharing and paying on the same thread, inside the game's own
    // call, so the native entry points run before that call has returned.
    helper->EnterPlatform();
    ZorpHelper::ShareInstance()->Buy("SN-1", "a=1&b=2");
    openURL("https://例子.example/?q=剑🗡");
    std::string journalText = journal();
    // Searched rather than compared whole, because the login test's lines come first. The 24 is
    // Java's count of code points in the address: 22 ASCII and Chinese characters up to the equals
    // sign, then 剑 and 🗡. A broken surrogate pair would count as two and give 25.
    EXPECT_NE(
        journalText.find("share 我赢了 😀\npay SN-1 a=1&b=2\nopen https://例子.example/?q=剑🗡 24"),
        std::string::npos)
        << journalText;
    EXPECT_EQ(GameScene::MACAddress(), "0A1B2C3D4E5F");
    // From a thread Java has never seen, too.
    std::string model;
    std::thread([&] { model = GameScene::getModel(); }).join();
    EXPECT_TRUE(model.starts_with("模型 📱 ")) << model;
    // Java appends the current thread's name to the model, so anything but "main" shows that the
    // call ran on the new thread itself.
    EXPECT_NE(model, "模型 📱 main");
}

TEST_F(RealJavaPart, MissingMethodsDoNothing) {
    std::string before = journal();
    EXPECT_EQ(ZorpHelper::ShareInstance()->getPlatformName(), "");
    EXPECT_EQ(GameScene::getRelease(), "");
    helper->lookImage();
    ZorpHelper::ShareInstance()->Logout();
    EXPECT_EQ(journal(), before);
    // Java is still usable after the failed look-ups.
    int size = 0;
    std::string path = helper->GetImagePath(size);
    EXPECT_EQ(size, 4);
    std::ifstream in(path, std::ios::binary);
    // The s suffix matters: the picture has a zero byte in the middle, and a plain literal would
    // be cut to two bytes.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "\xFF\xD8\0\x07"s);
}

TEST_F(RealJavaPart, APickedPictureAndTheOtherEditionsNamesRevealTheButton) {
    engine::RefPtr<engine::Layer> form = engine::Layer::create();
    engine::Control* look = engine::Control::create();
    form->addChild(look, 0, PlatformHelper::kRevealedButtonTag);
    helper->setTarget(form.get());
    struct Case {
        std::function<bool()> act;
        const char* what;
    };
    // A void method that ran still yields a result object, so has_value tells success from an
    // exception.
    auto reportAll = [](const char* className) {
        return engine::JavaBridge::instance()
            .call(engine::JavaCall::staticMethod(className, "reportAll", "()V"))
            .has_value();
    };
    const Case cases[] = {
        {[this] {
             helper->pickImage();
             return true;
         },
         "picture picked"},
        {[&] { return reportAll(kSecondName); }, kSecondName},
        {[&] { return reportAll(kFirstEdition); }, kFirstEdition},
    };
    for (const Case& c : cases) {
        // Hidden and disabled again for each case, so that no case passes on the effect of the one
        // before.
        look->setVisible(false);
        look->setEnabled(false);
        // A Java class whose natives are not all bound throws, and the call has no result.
        EXPECT_TRUE(c.act()) << c.what;
        EXPECT_FALSE(look->isVisible()) << c.what;
        frame();
        EXPECT_TRUE(look->isVisible()) << c.what;
        EXPECT_TRUE(look->isEnabled()) << c.what;
    }
    // The first edition reported last, with its single account text, and the second edition's
    // login texts are still in place.
    EXPECT_EQ(ZorpHelper::getOpenID(), "第二版🗡");
    EXPECT_EQ(ZorpHelper::getPfkey(), "k2");
}

}  // namespace
}  // namespace game::test
