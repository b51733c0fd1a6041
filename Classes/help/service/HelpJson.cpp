/*
 * Parses an answer body once and then reads it through accessors that check a value's type before
 * using it. member and at return a shared null value when there is nothing to find, so lookups can
 * be chained down a document and still end in empty text or 0. The decimal readers rest on
 * decimalOf, which stops before it can overflow.
 */
#include "help/service/HelpJson.h"

#include <json/reader.h>

#include <limits>
#include <memory>

namespace helpjson {

namespace {
const Json::Value& nullValue() {
    // Static, because member and at return references to it that outlive their call.
    static const Json::Value none;
    return none;
}
}  // namespace

std::optional<Json::Value> parse(std::string_view body) {
    if (body.empty()) return std::nullopt;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    try {
        if (!reader->parse(body.data(), body.data() + body.size(), &root, &errors)) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;  // nesting beyond the reader's limit
    }
    return root;
}

const Json::Value& member(const Json::Value& value, const char* key) {
    // JsonCpp's find raises an error on a value that is neither an object nor null, so the type is
    // checked first.
    if (!value.isObject()) return nullValue();
    const Json::Value* found = value.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : nullValue();
}

const Json::Value& at(const Json::Value& value, unsigned index) {
    if (!value.isArray() || index >= value.size()) return nullValue();
    return value[index];
}

std::string text(const Json::Value& value, const char* key) {
    const Json::Value& found = member(value, key);
    return found.isString() ? found.asString() : std::string();
}

int integer(const Json::Value& value, const char* key) {
    const Json::Value& found = member(value, key);
    // isInt is false beyond 32 bits, where asInt would throw.
    return found.isInt() ? found.asInt() : 0;
}

// Takes leading blanks, one sign, then digits up to the first other character: " -12x" gives -12,
// and text without digits gives 0.
long long decimalOf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long number = 0;
    // Leaves room for one more digit: at the limit, 922337203685477579 times ten plus 9 is
    // 9223372036854775799, still within range.
    constexpr long long kLimit = std::numeric_limits<long long>::max() / 10 - 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (number > kLimit) break;  // far beyond any id or count
        number = number * 10 + (text[i] - '0');
    }
    return negative ? -number : number;
}

long long decimal64(const Json::Value& value, const char* key) {
    const Json::Value& found = member(value, key);
    return found.isString() ? decimalOf(found.asString()) : 0;
}

int decimal(const Json::Value& value, const char* key) {
    long long number = decimal64(value, key);
    // Clamped before the cast, so "3000000000" gives 2147483647 and not a wrapped value.
    if (number > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (number < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

}  // namespace helpjson
