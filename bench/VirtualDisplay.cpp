#include "bench/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

extern char** environ;

namespace bench {

namespace {

// The server, stopped when the process ends.
class Server {
public:
    Server() { start(); }
    ~Server() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::string name, why;

private:
    // Xvfb picks a free display number itself and writes it to the descriptor given by
    // -displayfd once it accepts clients, so there is neither a guessed number nor a wait.
    void start() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            why = "no pipe for Xvfb";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args = {"Xvfb",        "-displayfd", "3",   "-screen", "0",
                                         "1024x768x24", "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int failed = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (failed != 0) {
            m_pid = 0;
            close(fds[0]);
            why = "Xvfb is not installed";
            return;
        }
        std::string number = readLine(fds[0]);
        close(fds[0]);
        if (number.empty()) {
            why = "Xvfb did not start";
            return;
        }
        name = ":" + number;
    }

    // What the server writes before the line ends, waiting ten seconds at most.
    static std::string readLine(int fd) {
        std::string line;
        pollfd wait{fd, POLLIN, 0};
        while (poll(&wait, 1, 10'000) == 1) {
            char c = 0;
            if (read(fd, &c, 1) != 1 || c == '\n') break;
            line += c;
        }
        return line;
    }

    pid_t m_pid = 0;
};

}  // namespace

const std::string& virtualDisplay(std::string& why) {
    static Server server;
    why = server.why;
    return server.name;
}

DisplayScope::DisplayScope(const std::string& name) {
    if (const char* old = std::getenv("DISPLAY")) {
        m_had = true;
        m_old = old;
    }
    setenv("DISPLAY", name.c_str(), 1);
}

DisplayScope::~DisplayScope() {
    if (m_had) {
        setenv("DISPLAY", m_old.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

}  // namespace bench
