// A small web peer on loopback for the account screens' tests: it takes form posts on any path,
// keeps each one's fields by path and answers with the text set for that path, the next post to a
// path held back until released when the test asks (a slow service).
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace game::test {

class LoopbackWeb {
public:
    using Fields = std::map<std::string, std::string>;

    LoopbackWeb() {
        m_server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Fields fields;
            for (const auto& [key, value] : request.params) fields[key] = value;
            std::unique_lock lock(m_mutex);
            m_posts[request.path].push_back(std::move(fields));
            std::string body = m_answers[request.path];
            if (m_held.erase(request.path) > 0) m_released.wait(lock, [this] { return m_releasing; });
            response.set_content(body, "text/plain; charset=utf-8");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the server listens would be lost.
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackWeb() {
        release();
        m_server.stop();
        m_thread.join();
    }
    int port() const { return m_port; }
    void answer(const std::string& path, std::string body) {
        std::lock_guard lock(m_mutex);
        m_answers[path] = std::move(body);
    }
    // The next post to the path is answered, with the text set now, only once released.
    void holdNext(const std::string& path) {
        std::lock_guard lock(m_mutex);
        m_held.insert(path);
    }
    void release() {
        {
            std::lock_guard lock(m_mutex);
            m_releasing = true;
        }
        m_released.notify_all();
    }
    std::vector<Fields> postsTo(const std::string& path) {
        std::lock_guard lock(m_mutex);
        return m_posts[path];
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_answers;
    std::map<std::string, std::vector<Fields>> m_posts;
    std::set<std::string> m_held;
    std::condition_variable m_released;
    bool m_releasing = false;
};

}  // namespace game::test
