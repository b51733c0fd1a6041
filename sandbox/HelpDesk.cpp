/*
 * Runs an HTTP server on loopback that answers help-desk calls from sample data in memory. Each
 * request is decoded into a HelpCall, its signature is checked, and the call is recorded and
 * passed to State::handle, which picks a scripted answer or else the FAQ or work-order samples by
 * controller. Server handlers and test threads share State, so its calls, answers, delay and
 * orders are used under its mutex. handle and the functions below it take no lock themselves: the
 * caller must already hold it.
 */
#include "sandbox/HelpDesk.h"

#include <httplib.h>
#include <md5.h>

#include <chrono>
#include <thread>

#include <fmt/format.h>

namespace sandbox {

namespace {

// The true argument also turns '+' into a space, so "a+b%21" gives "a b!".
std::string decoded(const std::string& text) {
    return httplib::detail::decode_url(text, true);
}

// Splits before decoding, so an encoded '&' or '=' inside a value does not cut it. Order and
// repeated keys are kept, and empty pieces are dropped: "a=1&&b" gives (a, 1) and (b, "").
std::vector<std::pair<std::string, std::string>> splitQuery(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(start, end - start);
        std::size_t eq = pair.find('=');
        if (!pair.empty()) {
            pairs.emplace_back(decoded(pair.substr(0, eq)),
                               eq == std::string::npos ? "" : decoded(pair.substr(eq + 1)));
        }
        // Past the last piece this becomes size + 1, which is what ends the loop.
        start = end + 1;
    }
    return pairs;
}

// A work order as the samples and the player's calls leave it. In lines, qa 0 marks the player's
// own text and 1 the desk's reply; rated goes out as "ev".
struct Order {
    int id;
    int type;
    std::string title;
    int status;
    int rated;
    std::vector<std::pair<int, std::string>> lines;  // (qa, content)
};

// Adds the outer quotes itself, which is why the JSON formats have a bare {} for titles and
// contents but "{}" for numbers.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

// Query pairs win over form fields, and the first of repeated pairs wins. File parts are not
// searched, and an absent key looks the same as an empty value.
std::string HelpCall::value(const std::string& key) const {
    for (const auto& [k, v] : pairs)
        if (k == key) return v;
    auto found = fields.find(key);
    return found == fields.end() ? std::string() : found->second;
}

struct HelpDesk::State {
    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    std::vector<HelpCall> calls;
    std::map<std::string, std::string> answers;
    int delay = 0;
    std::vector<Order> orders{
        {17, 32, "充值未到账", 3, 0, {{0, "昨晚充了六十元宝，至今没有到账。"}, {1, "已为您补发，请查收。"}}},
        {21, 35, "帮派界面卡住", 2, 0, {{0, "打开帮派后点捐献没有反应。"}}},
        {23, 34, "希望增加组队副本", 1, 0, {{0, "建议增加五人组队副本。"}}},
    };
    // Starts above the sample ids 17, 21 and 23 and only grows, so the id of a deleted order is
    // not given out again.
    int nextOrder = 30;

    std::string handle(const HelpCall& call);
    std::string faq(const HelpCall& call);
    std::string workOrder(const HelpCall& call);
    std::string orderList(const HelpCall& call);
    std::string orderDetail(const HelpCall& call);
};

// Pages count from 1. A missing or non-numeric page or page_size reads as 0 and is raised to 1.
// With three orders, page 2 of size 2 starts at index 2 and lists only the third, while total
// still says 3.
std::string HelpDesk::State::orderList(const HelpCall& call) {
    int page = std::max(1, std::atoi(call.value("page").c_str()));
    int size = std::max(1, std::atoi(call.value("page_size").c_str()));
    std::string list;
    auto pageSize = static_cast<std::size_t>(size);
    for (std::size_t i = static_cast<std::size_t>(page - 1) * pageSize;
         i < orders.size() && i < static_cast<std::size_t>(page) * pageSize; ++i) {
        const Order& o = orders[i];
        if (!list.empty()) list += ",";
        list += fmt::format(R"({{"id":"{}","type":"{}","status":"{}","title":{}}})", o.id, o.type, o.status,
                            quoted(o.title));
    }
    return fmt::format(R"({{"status":1,"data":{{"list":[{}],"total":"{}"}}}})", list, orders.size());
}

std::string HelpDesk::State::orderDetail(const HelpCall& call) {
    int id = std::atoi(call.value("work_order_id").c_str());
    for (const Order& o : orders) {
        if (o.id != id) continue;
        std::string lines;
        // The increment happens inside the format call, so the first line shows 1766903600 and
        // each later one 3600 more.
        long long time = 1766900000;
        for (const auto& [qa, content] : o.lines) {
            if (!lines.empty()) lines += ",";
            lines += fmt::format(R"({{"create_time":"{}","content":{},"work_order_id":"{}","qa":"{}"}})",
                                 time += 3600, quoted(content), o.id, qa);
        }
        return fmt::format(R"({{"status":1,"data":[{}],"ext":{{"title":{},"ev":"{}","status":"{}"}}}})",
                           lines, quoted(o.title), o.rated, o.status);
    }
    return R"({"status":0})";
}

std::string HelpDesk::State::handle(const HelpCall& call) {
    // Scripted answers come before the signature and controller checks and are keyed by action
    // alone, so one for "Evaluate" replaces both the FAQ's and the work orders' answer, even for a
    // call signed wrongly.
    if (auto found = answers.find(call.action); found != answers.end()) return found->second;
    if (!call.signedRight) return R"({"status":0})";
    // Each action belongs to its controller: the FAQ's are unknown to the work orders and back.
    if (call.controller == "InterfaceFaq") return faq(call);
    if (call.controller == "InterfaceWorkOrder") return workOrder(call);
    return R"({"status":0})";
}

std::string HelpDesk::State::faq(const HelpCall& call) {
    const std::string& a = call.action;
    if (a == "Type") {
        return R"({"status":1,"data":[)"
               R"({"Id":"1","game_type_id":"3","lang_id":"10","count":"12","name":"账号与登录","sort_id":"1","copy_from":"0"},)"
               R"({"Id":"2","game_type_id":"3","lang_id":"10","count":"5","name":"充值与元宝","sort_id":"2","copy_from":"0"},)"
               R"({"Id":"3","game_type_id":"3","lang_id":"10","count":"3","name":"家将与修炼","sort_id":"3","copy_from":"0"},)"
               R"({"Id":"4","game_type_id":"3","lang_id":"10","count":"2","name":"帮派与国战","sort_id":"4","copy_from":"0"}]})";
    }
    if (a == "List") {
        int kind = std::atoi(call.value("kind_id").c_str());
        int page = std::max(1, std::atoi(call.value("page").c_str()));
        int count = kind == 1 ? 12 : kind == 2 ? 5 : 3;
        std::string list;
        // Eight questions to a page. For kind 1, page 2 runs i from 8 to 11 and gives ids 109 to
        // 112; total_page is (12 + 7) / 8 = 2, rounded up. A page past the end gives an empty
        // list.
        for (int i = (page - 1) * 8; i < count && i < page * 8; ++i) {
            if (!list.empty()) list += ",";
            list += fmt::format(R"({{"Id":"{}","question":"常见问题{}：{}"}})", kind * 100 + i + 1, i + 1,
                                i % 2 ? "忘记密码怎么办？" : "如何更换服务器？");
        }
        return fmt::format(R"({{"status":1,"data":{{"page":{{"total_page":{}}},"list":[{}]}}}})",
                           (count + 7) / 8, list);
    }
    if (a == "Detail") {
        return fmt::format(
            R"({{"status":1,"data":{{"Id":"{}","answer":"请在登录界面点击“选择服务器”，选定后重新进入游戏即可。如仍有问题，请提交工单。"}}}})",
            call.value("id"));
    }
    if (a == "Evaluate") return R"({"status":1})";
    return R"({"status":0})";
}

std::string HelpDesk::State::workOrder(const HelpCall& call) {
    const std::string& a = call.action;
    if (a == "Evaluate") {
        // An id that matches no order changes nothing and still gets status 1; Reply and Del
        // behave the same way.
        for (Order& o : orders)
            if (std::to_string(o.id) == call.value("id")) o.rated = 1;
        return R"({"status":1})";
    }
    if (a == "QuestionSave") {
        // Goes in at the front, so the newest order heads page 1 of the list.
        orders.insert(orders.begin(), Order{nextOrder++,
                                            std::atoi(call.value("question_type").c_str()),
                                            call.value("title"),
                                            1,
                                            0,
                                            {{0, call.value("content")}}});
        return R"({"status":1})";
    }
    if (a == "Reply") {
        for (Order& o : orders)
            if (std::to_string(o.id) == call.value("id")) o.lines.emplace_back(0, call.value("content"));
        return R"({"status":1})";
    }
    if (a == "Del") {
        // Commas around both the list and each id make whole ids match: "21,23" becomes ",21,23,",
        // which contains ",21," but not ",2,".
        std::string ids = "," + call.value("id") + ",";
        std::erase_if(
            orders, [&](const Order& o) { return ids.find(fmt::format(",{},", o.id)) != std::string::npos; });
        return R"({"status":1})";
    }
    if (a == "DelAll") {
        orders.clear();
        return R"({"status":1})";
    }
    if (a == "WorkOrderList") return orderList(call);
    if (a == "WorkOrderDetail") return orderDetail(call);
    return R"({"status":0})";
}

HelpDesk::HelpDesk() : m_state(std::make_unique<State>()) {}

// stop makes listen_after_bind return so that join can finish. The thread must end before State
// goes, because its handlers use it, and destroying a joinable thread would end the process. After
// a failed start there is no thread to join.
HelpDesk::~HelpDesk() {
    m_state->server.stop();
    if (m_state->thread.joinable()) m_state->thread.join();
}

std::string HelpDesk::md5(const std::string& text) {
    char digest[MD5_DIGEST_STRING_LENGTH] = {};
    MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest);
    return digest;
}

bool HelpDesk::start() {
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        HelpCall call;
        call.method = req.method;
        std::size_t question = req.target.find('?');
        call.query = question == std::string::npos ? "" : req.target.substr(question + 1);
        call.pairs = splitQuery(call.query);
        for (const auto& [name, part] : req.files) {
            // A part without a file name is a plain form field, which value can find; the others
            // are uploads and are kept apart.
            if (part.filename.empty()) {
                call.fields[name] = part.content;
            } else {
                call.files[name] = part.content;
            }
        }
        call.controller = call.value("c");
        call.action = call.value("a");
        // The signature covers time, game id, unique value and key, joined without separators. The
        // hash takes kGameId itself, so the game_id that was sent needs its own comparison below.
        // A missing _sign is empty and cannot equal 32 digits.
        std::string expected =
            md5(call.value("_time") + std::to_string(kGameId) + call.value("_unique") + kSignKey);
        call.signedRight =
            call.value("game_id") == std::to_string(kGameId) && call.value("_sign") == expected;
        int delay;
        std::string body;
        {
            std::lock_guard lock(m_state->mutex);
            // Recorded before it is answered and whatever the signature says, so tests can also
            // inspect refused calls.
            m_state->calls.push_back(call);
            body = m_state->handle(call);
            delay = m_state->delay;
        }
        // Sleeps on a copy of the delay after the lock is released; holding it would block the
        // other calls and the tests' own queries for as long.
        if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        res.set_content(body, "application/json; charset=utf-8");
    };
    m_state->server.Get("/admin.php", serve);
    m_state->server.Post("/admin.php", serve);
    // Binding comes before the thread starts, so the port is known and a failure can be returned
    // from here.
    int port = m_state->server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return false;
    m_port = static_cast<uint16_t>(port);
    m_state->thread = std::thread([this] { m_state->server.listen_after_bind(); });
    // Stopping a server that has not begun to listen would be lost, and its thread never end.
    while (!m_state->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

std::string HelpDesk::host() const {
    return fmt::format("127.0.0.1:{}", m_port);
}

void HelpDesk::answer(const std::string& action, const std::string& body) {
    std::lock_guard lock(m_state->mutex);
    m_state->answers[action] = body;
}

void HelpDesk::setDelay(int milliseconds) {
    std::lock_guard lock(m_state->mutex);
    m_state->delay = milliseconds;
}

// Returns a copy, which the caller can read without the lock while new calls arrive.
std::vector<HelpCall> HelpDesk::calls() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->calls;
}

std::optional<HelpCall> HelpDesk::last(const std::string& action) const {
    std::lock_guard lock(m_state->mutex);
    for (auto it = m_state->calls.rbegin(); it != m_state->calls.rend(); ++it)
        if (it->action == action) return *it;
    return std::nullopt;
}

// Marks only its own copy as signed. The caller fills in controller and action, since handle does
// not derive them from "c" and "a". Actions keep their effects here: "DelAll" really empties the
// orders.
std::string HelpDesk::answerTo(HelpCall call) {
    call.signedRight = true;
    std::lock_guard lock(m_state->mutex);
    return m_state->handle(call);
}

// Keeps one desk for the life of the process. It is stored only once started, so after a failure
// the next call tries again.
HelpDesk* startHelpDesk() {
    static std::unique_ptr<HelpDesk> desk;
    if (desk) return desk.get();
    auto started = std::make_unique<HelpDesk>();
    if (!started->start()) return nullptr;
    desk = std::move(started);
    return desk.get();
}

}  // namespace sandbox
