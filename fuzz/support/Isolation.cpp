/*
 * Tries for a network namespace alone first, and falls back to one made together with a user
 * namespace. The new loopback starts down, so it is raised only after that, through its interface
 * flags. Failing to get a namespace or to raise the loopback ends the process with status 2 in
 * refuse, which prints errno and so must directly follow the failed call.
 */
#include "fuzz/support/Isolation.h"

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz {
namespace {

[[noreturn]] void refuse(const char* what) {
    std::fprintf(stderr,
                 "fuzz: %s (%s); the fuzzers run only in a network namespace of their own, which "
                 "needs root or unprivileged user namespaces\n",
                 what, std::strerror(errno));
    std::exit(2);
}

void writeFile(const char* path, const std::string& text) {
    int fd = open(path, O_WRONLY);
    if (fd < 0) return;
    ssize_t written = write(fd, text.data(), text.size());
    (void)written;
    close(fd);
}

// A user namespace maps the caller to root inside it, which is what owning the new network
// namespace needs when the caller is not root outside.
bool enterUserAndNetworkNamespaces() {
    // Read before unshare, because inside the new user namespace both calls give the overflow id
    // until the maps are written.
    uid_t uid = getuid();
    gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
    // Without privilege outside, the kernel rejects the gid_map write until setgroups is denied.
    writeFile("/proc/self/setgroups", "deny");
    // Inside id, outside id, length: uid 1000 writes "1000 1000 1".
    writeFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
    writeFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
    return true;
}

void bringLoopbackUp() {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) refuse("no socket for the loopback");
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    if (ioctl(fd, SIOCGIFFLAGS, &request) != 0) refuse("the loopback's flags cannot be read");
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP | IFF_RUNNING);
    if (ioctl(fd, SIOCSIFFLAGS, &request) != 0) refuse("the loopback cannot be brought up");
    close(fd);
}

}  // namespace

void isolateNetwork() {
    if (unshare(CLONE_NEWNET) != 0 && !enterUserAndNetworkNamespaces())
        refuse("no network namespace of its own");
    bringLoopbackUp();
}

}  // namespace fuzz
