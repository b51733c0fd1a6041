#include "entry/account/KelvoRequests.h"

#include <utility>

#include "base/GameScene.h"
#include "base/SessionIds.h"
#include "engine/net/HttpClient.h"

namespace kelvo {

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

namespace {

std::string_view trimmed(std::string_view text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void post(const std::string& base, const char* path, engine::HttpRequest::Pairs fields, engine::Ref* target,
          Answer answer) {
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = base + path;
    request.fields = std::move(fields);
    if (!answer) {
        engine::HttpClient::instance().send(std::move(request), [](const engine::HttpResponse&) {});
        return;
    }
    GameScene::lockMsg(msg::kLoginWait, false);
    engine::WeakRef<engine::Ref> weak(target);
    bool hasTarget = target != nullptr;
    engine::HttpClient::instance().send(std::move(request), [weak, hasTarget, answer = std::move(answer)](
                                                                const engine::HttpResponse& response) {
        GameScene::unlockMsg(msg::kLoginWait);
        engine::RefPtr<engine::Ref> alive = weak.lock();
        if (hasTarget && !alive) return;
        if (!response.succeeded()) {
            answer(std::nullopt);
            return;
        }
        answer(std::string(trimmed(response.body)));
    });
}

}  // namespace

void postLogin(std::string_view account, std::string_view password, engine::Ref* target, Answer answer) {
    post(Settings::instance().webBase, kLoginPath,
         {{"uname", std::string(account)}, {"pwd", std::string(password)}}, target, std::move(answer));
}

void postRegister(std::string_view account, std::string_view password, std::string_view confirm,
                  engine::Ref* target, Answer answer) {
    const Settings& s = Settings::instance();
    post(s.serviceBase, kRegisterPath,
         {{"uname", std::string(account)},
          {"pwd", std::string(password)},
          {"repwd", std::string(confirm)},
          {"from", s.from},
          {"gameid", s.gameId}},
         target, std::move(answer));
}

void postBind(std::string_view account, std::string_view gameAccount, std::string_view password,
              std::string_view confirm, int has, engine::Ref* target, Answer answer) {
    const Settings& s = Settings::instance();
    post(s.serviceBase, kBindPath,
         {{"uname", std::string(account)},
          {"sysuname", std::string(gameAccount)},
          {"pwd", std::string(password)},
          {"repwd", std::string(confirm)},
          {"has", std::to_string(has)},
          {"from", s.from},
          {"gameid", s.gameId}},
         target, std::move(answer));
}

void postBindUnawaited(std::string_view account, std::string_view gameAccount, std::string_view password) {
    postBind(account, gameAccount, password, password, 1, nullptr, {});
}

void postRecover(std::string_view account, engine::Ref* target, Answer answer) {
    post(Settings::instance().serviceBase, kRecoverPath,
         {{"uname", std::string(account)}, {"from", Settings::instance().from}}, target, std::move(answer));
}

std::string bindAnswerText(std::string_view code, bool bind) {
    if (code == "1") return "帐号不能为空，请重新输入";
    if (code == "2") return "帐号必须为邮箱地址，请重新输入";
    if (code == "3") return "您输入的Pellwyn帐号已存在，请重新输入";
    if (code == "4") return "密码不能为空，请重新输入";
    if (code == "5") return "密码必须6-12字符之间，请重新输入";
    if (code == "6")
        return bind ? "您输入的帐号或密码有误，请重新输入" : "您两次输入的密码不一致，请重新输入";
    if (code == "7") return "您输入的Pellwyn帐号已有绑定，此次绑定失败！请选择注册绑定！";
    return {};
}

std::string registerAnswerText(std::string_view code) {
    if (code == "1") return "帐号不能为空，请重新输入";
    if (code == "2") return "帐号必须为邮箱地址，请重新输入";
    if (code == "3") return "您输入的帐号已存在，请重新输入";
    if (code == "4") return "密码不能为空，请重新输入";
    if (code == "5") return "密码必须6-12字符之间，请重新输入";
    if (code == "6") return "您两次输入的密码不一致，请重新输入";
    return {};
}

std::string loginAnswerText(std::string_view code) {
    if (code == "服务拒绝访问!") return std::string(code);
    if (code == "1") return "帐号不能为空，请重新输入";
    if (code == "2") return "此帐号不存在，请重新输入";
    if (code == "3") return "密码不能为空！";
    if (code == "4") return "密码必须6-12字符之间，请重新输入";
    if (code == "5") return "您输入的帐号或密码有误，请重新输入";
    return {};
}

}  // namespace kelvo
