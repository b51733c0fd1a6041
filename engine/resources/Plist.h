// Property lists in their XML form (sprite sheets, some data files), read into a small value tree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlistValue {
public:
    enum class Kind : uint8_t { None, Dict, Array, String, Integer, Real, Boolean };

    PlistValue() = default;
    static PlistValue makeDict() { return PlistValue(Kind::Dict); }
    static PlistValue makeArray() { return PlistValue(Kind::Array); }
    static PlistValue makeString(std::string text);
    static PlistValue makeInteger(int64_t value);
    static PlistValue makeReal(double value);
    static PlistValue makeBoolean(bool value);

    Kind kind() const { return m_kind; }
    bool isDict() const { return m_kind == Kind::Dict; }
    bool isArray() const { return m_kind == Kind::Array; }
    bool isNone() const { return m_kind == Kind::None; }

    // The entry under `key` of a dict; a None value when there is none (or this is no dict).
    const PlistValue& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return !(*this)[key].isNone(); }
    // Entries of a dict in file order, or items of an array.
    const std::vector<PlistValue>& items() const { return m_items; }
    const std::vector<std::string>& keys() const { return m_keys; }
    std::size_t size() const { return m_items.size(); }

    // Conversions are lenient, as files written by hand are: a number written as a string reads
    // as that number, an integer as a real, and "true" or a non-zero number as true.
    std::string_view asString() const;
    int64_t asInteger(int64_t fallback = 0) const;
    double asReal(double fallback = 0) const;
    bool asBoolean(bool fallback = false) const;

    // Building (the reader's side).
    PlistValue& append(PlistValue value);
    PlistValue& insert(std::string key, PlistValue value);

private:
    explicit PlistValue(Kind kind) : m_kind(kind) {}

    Kind m_kind = Kind::None;
    std::string m_text;
    int64_t m_integer = 0;
    double m_real = 0;
    std::vector<std::string> m_keys;
    std::vector<PlistValue> m_items;
};

// The root value of an XML property list; nothing (with `error` set) when the text is not one.
std::optional<PlistValue> parsePlist(std::string_view xml, std::string* error = nullptr);
// Reads a property list through the asset look-up; nothing (and a log line) when it is missing
// or corrupt.
std::optional<PlistValue> readPlist(std::string_view file);

}  // namespace engine
