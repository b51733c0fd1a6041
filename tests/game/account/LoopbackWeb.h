// A small web peer on loopback for the account screens' tests: it takes form posts, keeps each
// one's fields by path and answers with the text set for that path. One request a connection.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game::test {

class LoopbackWeb {
public:
    using Fields = std::map<std::string, std::string>;

    LoopbackWeb() {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listen, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~LoopbackWeb() {
        m_stop = true;
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        m_thread.join();
    }
    int port() const { return m_port; }
    void answer(const std::string& path, std::string body) {
        std::lock_guard lock(m_mutex);
        m_answers[path] = std::move(body);
    }
    std::vector<Fields> postsTo(const std::string& path) {
        std::lock_guard lock(m_mutex);
        return m_posts[path];
    }

    // "a=1&b=%26" as the fields a form sends.
    static Fields decodeForm(const std::string& body) {
        Fields fields;
        std::size_t start = 0;
        while (start <= body.size()) {
            std::size_t end = body.find('&', start);
            if (end == std::string::npos) end = body.size();
            std::string pair = body.substr(start, end - start);
            std::size_t eq = pair.find('=');
            if (!pair.empty())
                fields[unescape(pair.substr(0, eq))] =
                    eq == std::string::npos ? "" : unescape(pair.substr(eq + 1));
            start = end + 1;
        }
        return fields;
    }

private:
    static std::string unescape(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out += ' ';
            } else if (text[i] == '%' && i + 2 < text.size()) {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    }
    void serve() {
        while (!m_stop) {
            int client = ::accept(m_listen, nullptr, nullptr);
            if (client < 0) return;
            handle(client);
            ::close(client);
        }
    }
    void handle(int client) {
        std::string data;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        std::size_t wanted = 0;
        while (true) {
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            data.append(buffer, static_cast<std::size_t>(n));
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
                std::size_t at = lowered(data.substr(0, headerEnd)).find("content-length:");
                wanted = at == std::string::npos ? 0 : std::stoul(data.substr(at + 15));
            }
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + wanted) break;
        }
        std::size_t space = data.find(' ');
        std::string path = data.substr(space + 1, data.find(' ', space + 1) - space - 1);
        std::string reply;
        {
            std::lock_guard lock(m_mutex);
            m_posts[path].push_back(decodeForm(data.substr(headerEnd + 4, wanted)));
            reply = m_answers[path];
        }
        std::string response =
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
            std::to_string(reply.size()) + "\r\n\r\n" + reply;
        ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
    }
    static std::string lowered(std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_answers;
    std::map<std::string, std::vector<Fields>> m_posts;
};

}  // namespace game::test
