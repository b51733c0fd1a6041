#include "sandbox/Sandbox.h"

#include <memory>

#include "sandbox/Server.h"

namespace sandbox {

namespace {
std::unique_ptr<Server> g_server;
}

uint16_t startSandbox(uint16_t port) {
    if (g_server) return g_server->port();
    auto server = std::make_unique<Server>(Server::Time::Real);
    // Started first, so that the samples know the port they may name.
    if (!server->start(port)) return 0;
    server->loadSamples(samplesFolder());
    g_server = std::move(server);
    return g_server->port();
}

void stopSandbox() {
    g_server.reset();
}

}  // namespace sandbox
