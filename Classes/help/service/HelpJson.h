// Reading the answers of the customer-service web interface without ever throwing: a body that
// does not parse is no answer, and a missing key or a value of another type reads as empty text
// or 0. Numbers mostly arrive as decimal text; a few (the top-level "status", "total_page") are
// JSON integers.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace helpjson {

// The document, or nothing when the body is not JSON.
std::optional<Json::Value> parse(std::string_view body);
// The member `key` of an object; a null value for anything else.
const Json::Value& member(const Json::Value& value, const char* key);
// Entry `index` of an array; a null value for anything else.
const Json::Value& at(const Json::Value& value, unsigned index);
// A JSON string member as it stands; "" for any other type.
std::string text(const Json::Value& value, const char* key);
// A JSON integer member; 0 for any other type or a value beyond 32 bits.
int integer(const Json::Value& value, const char* key);
// A number written as decimal text in a string member (leading digits, like atoi; clamped to the
// 32-bit range); 0 for any other type.
int decimal(const Json::Value& value, const char* key);
long long decimal64(const Json::Value& value, const char* key);
// The same reading of a text.
long long decimalOf(std::string_view text);

}  // namespace helpjson
