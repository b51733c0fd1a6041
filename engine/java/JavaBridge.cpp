#include "engine/java/JavaBridge.h"

#include "engine/java/DesktopJavaBridge.h"

namespace engine {

namespace {
std::unique_ptr<JavaBridge>& installed() {
    static std::unique_ptr<JavaBridge> bridge = std::make_unique<DesktopJavaBridge>();
    return bridge;
}

// One type in a JNI signature, from `pos`; advances past it.
std::optional<JavaSignature::Kind> parseKind(std::string_view text, std::size_t& pos) {
    using Kind = JavaSignature::Kind;
    if (pos >= text.size()) return std::nullopt;
    auto rest = text.substr(pos);
    auto take = [&](std::size_t n, Kind kind) {
        pos += n;
        return kind;
    };
    switch (rest.front()) {
        case 'V':
            return take(1, Kind::Void);
        case 'I':
            return take(1, Kind::Int);
        case 'Z':
            return take(1, Kind::Bool);
        case 'J':
            return take(1, Kind::Long);
    }
    constexpr std::string_view kString = "Ljava/lang/String;", kObject = "Ljava/lang/Object;", kBytes = "[B";
    if (rest.starts_with(kString)) return take(kString.size(), Kind::String);
    if (rest.starts_with(kObject)) return take(kObject.size(), Kind::Object);
    if (rest.starts_with(kBytes)) return take(kBytes.size(), Kind::Bytes);
    return std::nullopt;
}
}  // namespace

JavaCall JavaCall::staticMethod(std::string className, std::string method, std::string signature,
                                std::vector<JavaArg> args) {
    return JavaCall{std::move(className), std::move(method), std::move(signature), std::move(args), {}};
}

JavaCall JavaCall::onInstance(std::string className, std::string instanceGetter, std::string method,
                              std::string signature, std::vector<JavaArg> args) {
    return JavaCall{std::move(className), std::move(method), std::move(signature), std::move(args),
                    std::move(instanceGetter)};
}

JavaSignature JavaSignature::parse(std::string_view text) {
    JavaSignature signature;
    if (text.empty() || text.front() != '(') return signature;
    std::size_t pos = 1;
    while (pos < text.size() && text[pos] != ')') {
        auto kind = parseKind(text, pos);
        if (!kind || *kind == Kind::Void || *kind == Kind::Bytes || *kind == Kind::Object) return signature;
        signature.args.push_back(*kind);
    }
    if (pos >= text.size()) return signature;
    ++pos;
    auto result = parseKind(text, pos);
    if (!result || pos != text.size()) return signature;
    signature.result = *result;
    signature.valid = true;
    return signature;
}

bool JavaSignature::accepts(const std::vector<JavaArg>& values) const {
    if (!valid || values.size() != args.size()) return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        bool fits = false;
        switch (args[i]) {
            case Kind::String:
                fits = std::holds_alternative<std::string>(values[i]);
                break;
            case Kind::Int:
                fits = std::holds_alternative<int32_t>(values[i]);
                break;
            case Kind::Bool:
                fits = std::holds_alternative<bool>(values[i]);
                break;
            case Kind::Long:
                fits =
                    std::holds_alternative<int64_t>(values[i]) || std::holds_alternative<int32_t>(values[i]);
                break;
            default:
                break;
        }
        if (!fits) return false;
    }
    return true;
}

bool JavaSignature::produces(const JavaValue& value) const {
    switch (result) {
        case Kind::Void:
            return std::holds_alternative<std::monostate>(value);
        case Kind::String:
            return std::holds_alternative<std::string>(value);
        case Kind::Int:
            return std::holds_alternative<int32_t>(value);
        case Kind::Bool:
            return std::holds_alternative<bool>(value);
        case Kind::Long:
            return std::holds_alternative<int64_t>(value);
        case Kind::Bytes:
            return std::holds_alternative<std::vector<uint8_t>>(value);
        case Kind::Object:
            return false;
    }
    return false;
}

JavaBridge& JavaBridge::instance() {
    return *installed();
}

void JavaBridge::install(std::unique_ptr<JavaBridge> bridge) {
    if (bridge) installed() = std::move(bridge);
}

std::string javaString(const std::optional<JavaValue>& result) {
    const auto* text = result ? std::get_if<std::string>(&*result) : nullptr;
    return text ? *text : std::string();
}
int32_t javaInt(const std::optional<JavaValue>& result) {
    const auto* number = result ? std::get_if<int32_t>(&*result) : nullptr;
    return number ? *number : 0;
}
bool javaBool(const std::optional<JavaValue>& result) {
    const auto* flag = result ? std::get_if<bool>(&*result) : nullptr;
    return flag && *flag;
}
int64_t javaLong(const std::optional<JavaValue>& result) {
    const auto* number = result ? std::get_if<int64_t>(&*result) : nullptr;
    return number ? *number : 0;
}
std::optional<std::vector<uint8_t>> javaBytes(const std::optional<JavaValue>& result) {
    const auto* bytes = result ? std::get_if<std::vector<uint8_t>>(&*result) : nullptr;
    if (!bytes) return std::nullopt;
    return *bytes;
}

}  // namespace engine
