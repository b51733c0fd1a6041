// What an HTTP exchange carries: the request the game builds and the answer it gets back.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A file sent in a multipart form: read from `path` when it is set, else `data` is the content.
struct HttpFilePart {
    std::string field{};
    std::string path{};
    std::string data{};
    std::string fileName{};  // defaults to the path's last step
    std::string contentType = "application/octet-stream";
};

struct HttpRequest {
    enum class Method { Get, Post };
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    Method method = Method::Get;
    std::string url{};
    Pairs headers{};
    // Url-encoded: the query of a GET, the body of a POST. With files they become form parts.
    Pairs fields{};
    // Any file makes the request a multipart POST; `multipart` makes one of the fields alone.
    std::vector<HttpFilePart> files{};
    bool multipart = false;
    // A POST body sent as it stands when there are neither fields nor files.
    std::string body{};
    std::string contentType{};
    long timeoutSeconds = 30;
    long connectTimeoutSeconds = 10;
};

struct HttpResponse {
    long status = 0;    // 0 when no answer arrived
    std::string body;   // the bytes as received
    std::string error;  // empty when the exchange completed (whatever the status)
    bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace engine
