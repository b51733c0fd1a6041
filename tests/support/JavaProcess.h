// What the tests that run a real Java VM share: finding the JDK, running a program to its end,
// and starting this test executable again for the VM's tests alone, so that the VM's threads,
// signal handlers and libraries touch no other test (and the leak check, which cannot walk a VM's
// threads, is off there alone).
#pragma once

#include <dlfcn.h>
#include <jni.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace engine::test {

// The JDK's home: JAVA_HOME, or the folder above the real location of javac on PATH.
inline std::filesystem::path javaHome() {
    namespace fs = std::filesystem;
    if (const char* home = std::getenv("JAVA_HOME"); home && fs::exists(fs::path(home) / "bin/javac"))
        return home;
    std::string_view path = std::getenv("PATH") ? std::getenv("PATH") : "";
    while (!path.empty()) {
        auto colon = path.find(':');
        fs::path candidate = fs::path(path.substr(0, colon)) / "javac";
        std::error_code ec;
        if (fs::exists(candidate, ec)) return fs::canonical(candidate, ec).parent_path().parent_path();
        path = colon == std::string_view::npos ? std::string_view() : path.substr(colon + 1);
    }
    return {};
}

// The VM library is opened here rather than linked, so nothing else in the build needs it.
using CreateJavaVm = jint (*)(JavaVM**, void**, void*);
inline CreateJavaVm createJavaVm() {
    for (const char* place : {"lib/server/libjvm.so", "jre/lib/amd64/server/libjvm.so"}) {
        std::string library = (javaHome() / place).string();
        if (void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL))
            return reinterpret_cast<CreateJavaVm>(dlsym(handle, "JNI_CreateJavaVM"));
    }
    return nullptr;
}

inline std::vector<std::string> environment() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
    return entries;
}

// Runs a program to its end: its exit status (-1 when it did not start or did not exit), and its
// output, both streams, when `output` is given.
inline int runProgram(std::vector<std::string> args, std::vector<std::string> env,
                      std::string* output = nullptr) {
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (auto& t : texts) list.push_back(t.data());
        list.push_back(nullptr);
        return list;
    };
    auto argv = pointers(args), envp = pointers(env);
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(n));
    close(out[0]);
    if (output) *output = text;
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts this executable again with only the tests of `filter`, `marker` set in its environment
// (so they know they are in their own process) and no leak check; its status and output.
inline std::pair<int, std::string> runTestsInOwnProcess(const std::string& filter,
                                                        const std::string& marker) {
    std::vector<std::string> env;
    for (const std::string& entry : environment())
        if (!entry.starts_with("GTEST_") && !entry.starts_with("ASAN_OPTIONS=")) env.push_back(entry);
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back("ASAN_OPTIONS=" + (asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0");
    env.push_back(marker + "=1");
    std::string output;
    int status = runProgram({"/proc/self/exe", "--gtest_filter=" + filter, "--gtest_color=no"}, env, &output);
    return {status, output};
}

}  // namespace engine::test
