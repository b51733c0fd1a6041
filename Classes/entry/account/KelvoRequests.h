// The publisher's own account service: its addresses, the four form posts (log in, register,
// bind, recover) and the answers' toasts. Every post arms the login wait, and its answer, or its
// failure, releases it. Passwords travel only in the form fields the service asks for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace kelvo {

// Publisher-side settings; tests point the addresses at a local server.
struct Settings {
    std::string serviceBase = "https://account.wuxia.example";  // bind, register, recover
    std::string webBase = "https://www.wuxia.example";          // log in
    std::string from = "wuxia_android";
    std::string gameId = "1001";
    static Settings& instance();
};

constexpr const char* kLoginPath = "/mobile/iphone/user/login.php";
constexpr const char* kRegisterPath = "/mobile/iphone/user/reg.php";
constexpr const char* kBindPath = "/mobile/iphone/user/bind.php";
constexpr const char* kRecoverPath = "/mobile/iphone/user/getpwd.php";

// The answer's text code, without surrounding blanks; nullopt when the request failed.
using Answer = std::function<void(std::optional<std::string>)>;

// Each post runs `answer` only while `target` lives; the wait is released either way.
void postLogin(std::string_view account, std::string_view password, engine::Ref* target, Answer answer);
void postRegister(std::string_view account, std::string_view password, std::string_view confirm,
                  engine::Ref* target, Answer answer);
// `has` 0: register a new account and bind it; 1: bind an existing one.
void postBind(std::string_view account, std::string_view gameAccount, std::string_view password,
              std::string_view confirm, int has, engine::Ref* target, Answer answer);
// A bind whose answer nobody waits for.
void postBindUnawaited(std::string_view account, std::string_view gameAccount, std::string_view password);
void postRecover(std::string_view account, engine::Ref* target, Answer answer);

// The toast for an answer code of the bind service; empty for codes that show nothing. Code "6"
// means a wrong password for a bind and a mismatched confirmation for a register-and-bind.
std::string bindAnswerText(std::string_view code, bool bind);
std::string registerAnswerText(std::string_view code);
std::string loginAnswerText(std::string_view code);

}  // namespace kelvo
