// One request to the customer-service web interface: an action's URL, the form signed with the
// game's key and written as query pairs, sent as a GET under the HTTP wait lock, or uploaded as a
// multipart form with an optional screenshot. The answer body goes to the receiver only while
// the receiver is still on the stage; a late answer for a closed screen is dropped.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
struct HttpResponse;
}

// A form in the order its fields were added.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

class GameHttpService : public engine::Ref {
public:
    // The one wait of all HTTP requests; no game message carries this id.
    static constexpr int kHttpLockId = 2147483647;
    static constexpr int kSendGet = 1;
    static constexpr long kConnectTimeout = 15;

    using Selector = std::function<int(const char*)>;

    static GameHttpService* create(int tag, engine::Ref* target, Selector selector);
    template <class T>
    static GameHttpService* create(int tag, T* target, int (T::*selector)(const char*)) {
        return create(tag, target,
                      [target, selector](const char* body) { return (target->*selector)(body); });
    }
    bool init(int tag, engine::Ref* target, Selector selector);

    // "http://" + host + "/admin.php?c=" + controller + "&a=" + action.
    static std::string actionUrl(std::string_view controller, std::string_view action);
    // MD5 of time, game id, player id and key, as 32 lower-case hexadecimal digits.
    static std::string sign(long long time, int gameId, long long playerId, std::string_view key);

    void setUrl(std::string_view url) { m_url = url; }
    // Adds the four signing fields to a copy of the form and writes the query; none: no query.
    void setUserData(const HttpForm* form);
    // A GET of the URL with the query; the screen waits under the HTTP lock.
    void Send(int type);
    // The form (and the file, when a path is given) as a multipart upload; blocks until it ends.
    void SendWithFile(const char* path);
    void httpReqFinished(const engine::HttpResponse& response, const std::string& tag);

    int tag() const { return m_tag; }
    const std::string& url() const { return m_url; }
    const std::string& query() const { return m_query; }

private:
    void deliver(const std::string& body);

    int m_tag = 0;
    engine::WeakRef<engine::Ref> m_target;
    Selector m_selector;
    std::string m_url;
    std::string m_query;
    std::optional<HttpForm> m_formCopy;
};

// The blocking multipart upload of a form and one file part "image".
class HttpUploadFile {
public:
    using Selector = std::function<void(const std::string& answer)>;
    // Calls `selector` with what came back, also after a failed transfer (the text is then empty
    // or partial). Nothing happens without a URL.
    static void uploadFile(const char* url, const HttpForm& form, const char* filePath, bool verbose,
                           const Selector& selector);
};
