/*
 * Runs HTTP transfers through libcurl, either blocking the caller or on worker threads fed by a
 * queue. A send files its callback under a fresh id on the main thread and queues just the id and
 * the request. A worker performs the job without holding the lock and posts the response to the
 * main loop, where the id finds the callback again. The mutex guards the queue, while the callback
 * map needs no lock because it stays on one thread. Both ways of sending share one transfer
 * routine, and shutdown ends the workers through the stop flag.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"

namespace engine {

namespace {

constexpr int kWorkers = 3;

// Global set-up has to finish before a handle is made. The constructor and the static blocking
// call both come through here, possibly on different threads, so `call_once` makes later callers
// wait for the first.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

// libcurl calls this for each piece of the body, so one response may take several calls. Returning
// a count other than the one offered would make libcurl fail the transfer.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// libcurl calls this repeatedly during a transfer, and a non-zero result aborts it. The blocking
// call passes a null flag, which reads as "carry on".
int checkAbort(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* abort = static_cast<const std::atomic<bool>*>(flag);
    return abort && abort->load() ? 1 : 0;
}

std::string escape(CURL* curl, const std::string& text) {
    char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

// Names and values are escaped one by one, so separators inside them survive: a = "x y" and b =
// "1&2" become a=x%20y&b=1%262.
std::string encodeFields(CURL* curl, const HttpRequest::Pairs& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded += '&';
        encoded += escape(curl, name) + '=' + escape(curl, value);
    }
    return encoded;
}

// The caller owns the returned form. Contents given as data are copied into it, but a file given
// by path is read during the transfer, so it must still exist then.
curl_mime* buildForm(CURL* curl, const HttpRequest& request) {
    curl_mime* mime = curl_mime_init(curl);
    for (const auto& [name, value] : request.fields) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, value.data(), value.size());
    }
    for (const auto& file : request.files) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, file.field.c_str());
        if (!file.path.empty()) {
            curl_mime_filedata(part, file.path.c_str());
        } else {
            curl_mime_data(part, file.data.data(), file.data.size());
        }
        std::string fileName =
            file.fileName.empty() ? std::filesystem::path(file.path).filename().string() : file.fileName;
        if (!fileName.empty()) curl_mime_filename(part, fileName.c_str());
        curl_mime_type(part, file.contentType.c_str());
    }
    return mime;
}

// On the main thread only (the log is not shared with workers). The URL stays out of it: its
// query may carry a signature or a token.
void logFailure(const HttpResponse& response) {
    log("HTTP request failed: {}", response.error);
}

}  // namespace

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    initCurlOnce();
}

HttpClient::~HttpClient() {
    shutdown();
}

void HttpClient::send(HttpRequest request, Callback callback) {
    enqueue(std::move(request), Waiting{false, nullptr, std::move(callback)});
}

void HttpClient::send(HttpRequest request, Ref* target, Callback callback) {
    enqueue(std::move(request), Waiting{true, WeakRef<Ref>(target), std::move(callback)});
}

void HttpClient::enqueue(HttpRequest request, Waiting waiting) {
    uint64_t id = m_nextId++;
    m_callbacks.emplace(id, std::move(waiting));
    std::lock_guard lock(m_mutex);
    m_jobs.push_back(Job{id, std::move(request)});
    // Threads start with the first job, and again with the first one after a shutdown, which
    // leaves this vector empty. The flag is lowered before they start, or they would exit at once.
    if (m_workers.empty()) {
        m_stop = false;
        for (int i = 0; i < kWorkers; ++i) m_workers.emplace_back([this] { work(); });
    }
    m_wake.notify_one();
}

void HttpClient::work() {
    for (;;) {
        Job job;
        {
            // The lock covers taking the job and is gone before the transfer, so other workers can
            // take theirs meanwhile.
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_stop) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        HttpResponse response = perform(job.request, &m_stop);
        if (m_stop) return;
        // Only the id travels with the response. If a shutdown clears the callbacks before this
        // runs, the lookup finds nothing, and since ids keep counting up it cannot hit a newer
        // request.
        runOnMainLoop([id = job.id, response = std::move(response)] { instance().deliver(id, response); });
    }
}

void HttpClient::deliver(uint64_t id, const HttpResponse& response) {
    if (!response.error.empty()) logFailure(response);
    auto it = m_callbacks.find(id);
    if (it == m_callbacks.end()) return;
    // Moved out and erased before it runs, so the callback may send again or shut the client down
    // while its closure stays alive in this local.
    Waiting waiting = std::move(it->second);
    m_callbacks.erase(it);
    if (!waiting.callback) return;
    if (!waiting.hasTarget) {
        waiting.callback(response);
        return;
    }
    RefPtr<Ref> alive = waiting.target.lock();
    if (alive) waiting.callback(response);
}

void HttpClient::shutdown() {
    {
        // Raising the flag under the lock keeps a worker from testing it, missing the notification
        // and then sleeping for good, which would hang the joins below.
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (auto& worker : m_workers) worker.join();
    m_workers.clear();
    m_callbacks.clear();
}

HttpResponse HttpClient::perform(const HttpRequest& request) {
    initCurlOnce();
    HttpResponse response = perform(request, nullptr);
    if (!response.error.empty()) logFailure(response);
    return response;
}

HttpResponse HttpClient::perform(const HttpRequest& request, const std::atomic<bool>* abort) {
    HttpResponse response;
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "the transfer could not be set up";
        return response;
    }
    CURL* c = curl.get();
    std::string errorText(CURL_ERROR_SIZE, '\0');

    std::string url = request.url;
    bool multipart = !request.files.empty() || request.multipart;
    bool post = request.method == HttpRequest::Method::Post || multipart;
    if (!post && !request.fields.empty()) {
        // With page=2 as the field, /list becomes /list?page=2 and /list?all=1 becomes
        // /list?all=1&page=2.
        url += url.find('?') == std::string::npos ? '?' : '&';
        url += encodeFields(c, request.fields);
    }
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, request.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText.data());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, checkAbort);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abort));

    curl_slist* headerList = nullptr;
    for (const auto& [name, value] : request.headers)
        headerList = curl_slist_append(headerList, std::string(name).append(": ").append(value).c_str());
    if (post && !multipart && request.fields.empty() && !request.contentType.empty())
        headerList = curl_slist_append(headerList, ("Content-Type: " + request.contentType).c_str());
    // libcurl keeps pointers to the header list and the form instead of copying them, so both
    // owners live until the transfer is over.
    std::unique_ptr<curl_slist, ListDeleter> headers(headerList);
    if (headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    std::unique_ptr<curl_mime, MimeDeleter> form;
    if (multipart) {
        form.reset(buildForm(c, request));
        curl_easy_setopt(c, CURLOPT_MIMEPOST, form.get());
    } else if (post) {
        std::string body = request.fields.empty() ? request.body : encodeFields(c, request.fields);
        // The size must be set before the copying option, which uses it to know how many bytes to
        // take, zero bytes included. The copy is needed because `body` ends with this block.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(c, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    CURLcode result = curl_easy_perform(c);
    // Read after a failure too: a transfer that breaks off midway can carry status 200 and part of
    // a body next to its error.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.error = errorText[0] ? errorText.c_str() : curl_easy_strerror(result);
    }
    return response;
}

}  // namespace engine
