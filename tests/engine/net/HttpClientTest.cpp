/*
 * Tests the HTTP client against a real httplib server on the loopback interface, which the fixture
 * starts on a free port in its own thread. Its handlers either echo what they received or, for
 * /slow, wait until the test lets them go. Requests made with send() answer only while frames run,
 * so the tests drive the main loop themselves until an answer is in or ten seconds pass; perform()
 * blocks and needs no frames. `release` has to be set before /slow is requested, and `uploaded`
 * read after the upload has been answered.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/resources/TestFolder.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

using namespace std::string_literals;

class Http : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("q=" + req.get_param_value("q") + " token=" + req.get_header_value("X-Token") +
                                " target=" + req.target,
                            "text/plain");
        });
        server.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("\0\xff\x01 end"s, "application/octet-stream");
        });
        server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + " c=" + req.get_param_value("c") +
                                " text=" + req.get_param_value("text"),
                            "text/plain");
        });
        server.Post("/upload",
                    [this](const httplib::Request& req, httplib::Response&) { uploaded = req.files; });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            release.wait_for(std::chrono::seconds(10));
            res.set_content("late", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until stop(), hence the thread. The port is already bound by
        // then, and the loop below waits until the server is running.
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    void TearDown() override {
        // The client stops first, while the server is still there to answer it; stop() then ends
        // the listening thread so that join returns.
        HttpClient::instance().shutdown();
        server.stop();
        listener.join();
        EngineTest::TearDown();
    }
    std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }
    // Real sockets answer in real time: run frames until `done` or a generous deadline.
    template <class Done>
    bool frameUntil(Done done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // A timeout is recorded as a failure but does not end the test: the caller then gets a default
    // response.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        HttpClient::instance().send(std::move(request), [&](const HttpResponse& r) { answer = r; });
        EXPECT_TRUE(frameUntil([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    httplib::MultipartFormDataMap uploaded;
    // Empty by default, and waiting on an empty shared_future is undefined behaviour.
    std::shared_future<void> release;
};

TEST_F(Http, AnswerArrivesOnTheMainLoopWithFieldsAndHeadersSent) {
    std::optional<HttpResponse> answer;
    std::thread::id caller;
    // Unescaped, the `&` would end `q` after "江湖 " and the `+` would be read as a space, so the
    // echoed text shows that the client encodes fields.
    HttpRequest request{
        .url = url("/echo"), .headers = {{"X-Token", "abc"}}, .fields = {{"q", "江湖 & a=b+c"}}};
    HttpClient::instance().send(request, [&](const HttpResponse& r) {
        answer = r;
        caller = std::this_thread::get_id();
    });
    EXPECT_FALSE(answer);  // never answered inside the call
    ASSERT_TRUE(frameUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(caller, std::this_thread::get_id());
    EXPECT_TRUE(answer->succeeded());
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body.substr(0, answer->body.find(" target")), "q=江湖 & a=b+c token=abc");
    EXPECT_EQ(HttpClient::instance().pending(), 0u);

    EXPECT_EQ(fetch({.url = url("/bytes")}).body, "\0\xff\x01 end"s);
}

TEST_F(Http, PostSendsAnUrlEncodedForm) {
    HttpResponse answer = fetch({.method = HttpRequest::Method::Post,
                                 .url = url("/form"),
                                 .fields = {{"c", "faq"}, {"text", "问题 100%?&"}}});
    EXPECT_EQ(answer.body, "application/x-www-form-urlencoded c=faq text=问题 100%?&");
}

TEST_F(Http, BlockingMultipartUploadCarriesFieldsAndFiles) {
    TestFolder folder;
    // The 11 bytes with NULs among them plus 70000 make 70011, more than 64 KB, so a copy that
    // stops at a NUL or after one such block is noticed.
    const std::string picture = "\xff\xd8\xff\xe0\0\0JFIF\0"s + std::string(70000, 'p');
    std::string path = folder.write("tmpfile.jpg", picture);
    HttpRequest request{.method = HttpRequest::Method::Post,
                        .url = url("/upload"),
                        .fields = {{"title", "截图"}},
                        .files = {{.field = "image", .path = path, .contentType = "image/jpeg"},
                                  {.field = "note", .data = "in memory", .fileName = "note.txt"}}};
    HttpResponse answer = HttpClient::perform(request);
    EXPECT_TRUE(answer.succeeded()) << answer.error;
    ASSERT_EQ(uploaded.count("image"), 1u);
    const auto& image = uploaded.find("image")->second;
    // No fileName was given, so the name sent is the last part of the path; the second file, which
    // has no path, brings its own.
    EXPECT_EQ(image.filename, "tmpfile.jpg");
    EXPECT_EQ(image.content_type, "image/jpeg");
    EXPECT_EQ(image.content, picture);
    ASSERT_EQ(uploaded.count("note"), 1u);
    EXPECT_EQ(uploaded.find("note")->second.filename, "note.txt");
    EXPECT_EQ(uploaded.find("note")->second.content, "in memory");
    ASSERT_EQ(uploaded.count("title"), 1u);
    EXPECT_EQ(uploaded.find("title")->second.content, "截图");
}

TEST_F(Http, CallbackNeverRunsOnADeadTargetAndASlowServerHoldsUpNoOther) {
    std::promise<void> unblock;
    release = unblock.get_future().share();
    RefPtr<Node> doomed = Node::create();
    RefPtr<Node> alive = Node::create();
    bool doomedCalled = false, aliveCalled = false;
    HttpClient::instance().send({.url = url("/slow")}, doomed.get(),
                                [&](const HttpResponse&) { doomedCalled = true; });
    HttpClient::instance().send({.url = url("/echo")}, alive.get(),
                                [&](const HttpResponse& r) { aliveCalled = r.succeeded(); });
    EXPECT_TRUE(frameUntil([&] { return aliveCalled; }));

    WeakRef<Node> watch = doomed.get();
    doomed = nullptr;
    frame();
    // Confirms that the node is gone before /slow may answer; otherwise the callback would be
    // allowed to run.
    ASSERT_FALSE(watch);
    unblock.set_value();
    // Only when nothing is pending has the slow answer been dealt with, so the check below is not
    // just early.
    ASSERT_TRUE(frameUntil([] { return HttpClient::instance().pending() == 0; }));
    EXPECT_FALSE(doomedCalled);
}

TEST_F(Http, FailuresCarryAnErrorOrTheStatus) {
    struct Case {
        std::string url;
        long status;
        bool error;
    };
    // A port that was just free: nothing listens there.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 from the zeroed address lets the system choose; getsockname reads the choice, and
    // closing the socket, which never listened, leaves the port refusing connections.
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    int closedPort = ntohs(address.sin_port);
    // A 404 is an answer: it has a status and no error, yet does not count as succeeded. Without
    // an answer the status is 0 and the error is filled.
    const Case cases[] = {
        {url("/missing"), 404, false},
        {fmt::format("http://127.0.0.1:{}/", closedPort), 0, true},
        {"file:///etc/hostname", 0, true},  // only http and https are ever fetched
        {"not a url", 0, true},
    };
    for (const auto& c : cases) {
        HttpResponse answer = fetch({.url = c.url});
        EXPECT_EQ(answer.status, c.status) << c.url;
        EXPECT_EQ(!answer.error.empty(), c.error) << c.url;
        EXPECT_FALSE(answer.succeeded()) << c.url;
        EXPECT_TRUE(answer.body.empty() || c.status == 404) << c.url;
    }
}

TEST_F(Http, UrlReachesTheServerAsWrittenWithNoShellInBetween) {
    TestFolder folder;
    auto marker = folder.path() / "touched";
    // A shell would run the part in `$(...)` and create the marker file. The server's raw target
    // must contain the path unchanged, so nothing may re-encode it either.
    std::string path = "/echo?q=$(touch%20" + marker.string() + ")`id`;x";
    HttpResponse answer = fetch({.url = url(path)});
    EXPECT_NE(answer.body.find("target=" + path), std::string::npos) << answer.body;
    EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
}  // namespace engine::test
