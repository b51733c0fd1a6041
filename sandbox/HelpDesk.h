// The customer-service web interface on loopback: one script, "/admin.php?c=...&a=...", answering
// signed GETs and multipart uploads with believable JSON, keeping the player's work orders in
// memory, and recording each call as it was received for the tests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

struct HelpCall {
    std::string method;  // "GET" or "POST"
    std::string controller;
    std::string action;
    // The query as it arrived, and its pairs decoded, in their order.
    std::string query;
    std::vector<std::pair<std::string, std::string>> pairs;
    // Multipart form fields and file parts (name to content).
    std::map<std::string, std::string> fields;
    std::map<std::string, std::string> files;
    // The four signing fields check out against the key.
    bool signedRight = false;

    // The decoded value of a query pair, or of a form field; "" when absent.
    std::string value(const std::string& key) const;
};

class HelpDesk {
public:
    // A key of the sandbox's own: no real interface uses it.
    static constexpr const char* kSignKey = "sandbox-help-desk-key-0123456789";
    static constexpr int kGameId = 17;

    HelpDesk();
    ~HelpDesk();
    HelpDesk(const HelpDesk&) = delete;
    HelpDesk& operator=(const HelpDesk&) = delete;

    // Listens on 127.0.0.1 (any free port); false when it cannot.
    bool start();
    uint16_t port() const { return m_port; }
    // "127.0.0.1:port", what the client takes as its host.
    std::string host() const;

    // Answers `action` with this body from now on, instead of the sample.
    void answer(const std::string& action, const std::string& body);
    // Every answer comes only after this many milliseconds (a slow server).
    void setDelay(int milliseconds);
    std::vector<HelpCall> calls() const;
    std::optional<HelpCall> last(const std::string& action) const;
    // What the desk would answer `call` if it were signed right, without a connection and without
    // recording it (the fuzzers' seeds).
    std::string answerTo(HelpCall call);

    // MD5 as 32 lower-case hexadecimal digits, for the signature check.
    static std::string md5(const std::string& text);

private:
    struct State;
    std::unique_ptr<State> m_state;
    uint16_t m_port = 0;
};

// The process's help desk beside the sandbox game server (see Sandbox.h); null until started.
HelpDesk* startHelpDesk();

}  // namespace sandbox
