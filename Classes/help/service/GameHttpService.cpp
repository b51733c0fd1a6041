#include "help/service/GameHttpService.h"

#include <md5.h>

#include <fmt/format.h>

#include "base/GameConfig.h"
#include "base/GameScene.h"
#include "base/util/TimeFunctions.h"
#include "common/GameLayerManager.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"

namespace {
constexpr long kUploadTimeout = 30;
constexpr const char* kImagePart = "image";

// Standard URL encoding of UTF-8 text: letters, digits and "-._~" stand as they are.
std::string percentEncoded(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += fmt::format("%{:02X}", c);
        }
    }
    return out;
}

// Whether the receiver can still take its answer: alive, and on the stage when it is a node.
bool stillThere(engine::Ref* target) {
    if (!target) return false;
    auto* node = dynamic_cast<engine::Node*>(target);
    return !node || node->isRunning();
}
}  // namespace

GameHttpService* GameHttpService::create(int tag, engine::Ref* target, Selector selector) {
    return engine::create<GameHttpService>(tag, target, std::move(selector));
}

bool GameHttpService::init(int tag, engine::Ref* target, Selector selector) {
    m_tag = tag;
    m_target = target;
    m_selector = std::move(selector);
    return true;
}

std::string GameHttpService::actionUrl(std::string_view controller, std::string_view action) {
    return fmt::format("http://{}/admin.php?c={}&a={}", GameConfig::instance().helpHost, controller, action);
}

std::string GameHttpService::sign(long long time, int gameId, long long playerId, std::string_view key) {
    std::string text = fmt::format("{}{}{}{}", time, gameId, playerId, key);
    char digest[MD5_DIGEST_STRING_LENGTH] = {};
    MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest);
    return digest;
}

void GameHttpService::setUserData(const HttpForm* form) {
    m_query.clear();
    m_formCopy.reset();
    if (!form) return;
    const GameConfig& config = GameConfig::instance();
    long long playerId = 0;
    if (GameLayerManager* manager = GameLayerManager::instance()) playerId = manager->m_userData.m_userId;
    long long time = millisecondNow() / 1000;
    HttpForm signedForm = *form;
    signedForm.emplace_back("game_id", std::to_string(config.helpGameId));
    signedForm.emplace_back("_unique", std::to_string(playerId));
    signedForm.emplace_back("_time", std::to_string(time));
    signedForm.emplace_back("_sign", sign(time, config.helpGameId, playerId, config.helpSignKey));
    for (const auto& [key, value] : signedForm) {
        if (!m_query.empty()) m_query += '&';
        m_query += percentEncoded(key) + "=" + percentEncoded(value);
    }
    m_formCopy = std::move(signedForm);
}

void GameHttpService::Send(int type) {
    if (type != kSendGet) {
        engine::log("help desk: send type {} is not known", type);
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Get;
    request.url = m_query.empty() ? m_url : m_url + "&" + m_query;
    request.connectTimeoutSeconds = kConnectTimeout;
    // The callback holds the service until it has run; the signed query never reaches the log.
    engine::RefPtr<GameHttpService> self(this);
    std::string tag = std::to_string(m_tag);
    engine::HttpClient::instance().send(
        std::move(request),
        [self, tag](const engine::HttpResponse& response) { self->httpReqFinished(response, tag); });
    GameScene::lockMsg(kHttpLockId, false);
}

void GameHttpService::httpReqFinished(const engine::HttpResponse& response, const std::string& tag) {
    GameScene::unlockMsg(kHttpLockId);
    if (!response.succeeded()) return;
    if (tag != std::to_string(m_tag)) return;
    deliver(response.body);
}

void GameHttpService::SendWithFile(const char* path) {
    engine::RefPtr<GameHttpService> self(this);
    HttpUploadFile::uploadFile(m_url.c_str(), m_formCopy ? *m_formCopy : HttpForm{}, path, false,
                               [self](const std::string& answer) { self->deliver(answer); });
}

void GameHttpService::deliver(const std::string& body) {
    engine::RefPtr<engine::Ref> target = m_target.lock();
    if (!stillThere(target.get()) || !m_selector) return;
    m_selector(body.c_str());
}

void HttpUploadFile::uploadFile(const char* url, const HttpForm& form, const char* filePath, bool verbose,
                                const Selector& selector) {
    if (!url || !*url) return;
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = url;
    request.multipart = true;
    request.fields = form;
    request.timeoutSeconds = kUploadTimeout;
    request.connectTimeoutSeconds = GameHttpService::kConnectTimeout;
    if (filePath && *filePath) {
        engine::HttpFilePart file;
        file.field = kImagePart;
        file.path = filePath;
        request.files.push_back(std::move(file));
    }
    engine::HttpResponse response = engine::HttpClient::perform(request);
    if (verbose) engine::log("help desk: upload answered {} ({})", response.status, response.error);
    if (selector) selector(response.body);
}
