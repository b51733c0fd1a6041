/*
 * Parses plist XML into a tree of PlistValue and converts its values on request. readPlist() loads
 * the text and parsePlist() runs expat over it with a Reader as user data. The Reader keeps a
 * stack of open containers: start() pushes, end() pops or turns collected text into a value, and
 * place() gives the result to the container on top or makes it the root. The first fault ends the
 * parse, and no partial tree is returned. Lookups and conversions report no errors; they yield an
 * empty value or the caller's fallback.
 */
#include "engine/resources/Plist.h"

#include <expat.h>

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {

namespace {

// Lookups return references, so a missing key needs an object that outlives the call. Looking up a
// key in this one gives it back again, so chained lookups need no checks between them.
const PlistValue kNone;

std::string_view trim(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The whole trimmed text must be a number: " 12 " gives 12, while "12px", an empty text and values
// beyond 64 bits give nothing. from_chars takes no leading plus, hence its removal.
std::optional<int64_t> toInteger(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> toReal(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Builds the tree from expat's events; the first fault stops the parse.
class Reader {
public:
    static constexpr std::size_t kMaxDepth = 64;

    explicit Reader(XML_Parser parser) : m_parser(parser) {}

    void start(std::string_view name) {
        if (!m_error.empty()) return;
        m_text.clear();
        if (name == "plist") return;
        if (name == "dict" || name == "array") {
            // Up to 64 containers may be open at once; the 65th fails the parse, which bounds the
            // depth of the tree.
            if (m_stack.size() >= kMaxDepth) return fail("nested too deeply");
            m_stack.push_back(
                Frame{name == "dict" ? PlistValue::makeDict() : PlistValue::makeArray(), {}, false});
            return;
        }
        if (name == "key" || name == "string" || name == "integer" || name == "real" || name == "true" ||
            name == "false" || name == "date" || name == "data") {
            // Text is gathered only between the start and end of a leaf element, so the
            // indentation between elements is dropped.
            m_collecting = true;
            return;
        }
        fail(fmt::format("unexpected element <{}>", name));
    }

    void text(std::string_view text) {
        // Expat may deliver one text in several pieces, for instance around an entity, so they are
        // appended.
        if (m_collecting) m_text.append(text);
    }

    void end(std::string_view name) {
        // Expat can still send the end event of an empty element after its start handler stopped
        // the parse.
        if (!m_error.empty()) return;
        m_collecting = false;
        if (name == "plist") return;
        if (name == "dict" || name == "array") {
            if (m_stack.empty()) return fail("unbalanced container");
            // A container joins its parent only when it closes. It has to be popped first, so that
            // place() finds the parent on top.
            PlistValue value = std::move(m_stack.back().value);
            m_stack.pop_back();
            return place(std::move(value));
        }
        if (name == "key") {
            if (m_stack.empty() || !m_stack.back().value.isDict()) return fail("key outside a dict");
            // The key waits in its dict's frame until a value comes, so a nested dict with keys of
            // its own can't disturb it. For key "a" and integer 5, this stores "a", and the
            // integer's end makes place() insert 5 under it.
            m_stack.back().key = m_text;
            m_stack.back().hasKey = true;
            return;
        }
        // Dates and data stay as the text in the file; data is not decoded from base64.
        if (name == "string" || name == "date" || name == "data")
            return place(PlistValue::makeString(m_text));
        if (name == "true" || name == "false") return place(PlistValue::makeBoolean(name == "true"));
        if (name == "integer") {
            auto value = toInteger(m_text);
            if (!value) return fail(fmt::format("bad integer \"{}\"", m_text));
            return place(PlistValue::makeInteger(*value));
        }
        if (name == "real") {
            auto value = toReal(m_text);
            if (!value) return fail(fmt::format("bad real \"{}\"", m_text));
            return place(PlistValue::makeReal(*value));
        }
    }

    std::optional<PlistValue> take() {
        if (!m_error.empty() || !m_root || !m_stack.empty()) return std::nullopt;
        return std::move(m_root);
    }
    const std::string& error() const { return m_error; }
    void fail(std::string why) {
        // Later faults are ignored so that the message names the first one. Stopping makes
        // XML_Parse() return an error, which parsePlist() tells from expat's own by this message
        // being set.
        if (!m_error.empty()) return;
        m_error = std::move(why);
        XML_StopParser(m_parser, XML_FALSE);
    }

private:
    struct Frame {
        PlistValue value;
        std::string key;
        // Kept apart from the key's text because an empty key is allowed.
        bool hasKey;
    };

    void place(PlistValue value) {
        if (m_stack.empty()) {
            if (m_root) return fail("more than one root value");
            m_root = std::move(value);
            return;
        }
        Frame& top = m_stack.back();
        if (top.value.isArray()) {
            top.value.append(std::move(value));
        } else {
            if (!top.hasKey) return fail("value without a key");
            top.value.insert(std::move(top.key), std::move(value));
            top.key.clear();
            top.hasKey = false;
        }
    }

    XML_Parser m_parser;
    std::vector<Frame> m_stack;
    std::optional<PlistValue> m_root;
    std::string m_text, m_error;
    bool m_collecting = false;
};

}  // namespace

PlistValue PlistValue::makeString(std::string text) {
    PlistValue v(Kind::String);
    v.m_text = std::move(text);
    return v;
}
PlistValue PlistValue::makeInteger(int64_t value) {
    PlistValue v(Kind::Integer);
    v.m_integer = value;
    // Filled in too, so that asReal() can treat integers and reals alike; beyond 2^53 the double
    // may be rounded.
    v.m_real = static_cast<double>(value);
    return v;
}
PlistValue PlistValue::makeReal(double value) {
    PlistValue v(Kind::Real);
    v.m_real = value;
    return v;
}
PlistValue PlistValue::makeBoolean(bool value) {
    PlistValue v(Kind::Boolean);
    v.m_integer = value ? 1 : 0;
    return v;
}

const PlistValue& PlistValue::operator[](std::string_view key) const {
    if (m_kind != Kind::Dict) return kNone;
    // m_keys and m_items run in parallel, the key at i belonging to the item at i. The search is
    // linear, so its cost grows with the size of the dict.
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == key) return m_items[i];
    }
    return kNone;
}

std::string_view PlistValue::asString() const {
    return m_kind == Kind::String ? std::string_view(m_text) : std::string_view();
}

int64_t PlistValue::asInteger(int64_t fallback) const {
    switch (m_kind) {
        case Kind::Integer:
        case Kind::Boolean:
            return m_integer;
        case Kind::Real:
            // The limit lies just under 2^63, about 9.223e18, since converting a double outside
            // the range of int64_t is undefined. The fraction is cut toward zero: -3.7 gives -3.
            return std::fabs(m_real) < 9.2e18 ? static_cast<int64_t>(m_real) : fallback;
        case Kind::String: {
            if (auto v = toInteger(m_text)) return *v;
            // Text that is no integer gets a second try as a real, so "12.5" gives 12 and "abc"
            // the fallback.
            if (auto r = toReal(m_text); r && std::fabs(*r) < 9.2e18) return static_cast<int64_t>(*r);
            return fallback;
        }
        default:
            return fallback;
    }
}

double PlistValue::asReal(double fallback) const {
    switch (m_kind) {
        case Kind::Integer:
        case Kind::Real:
            return m_real;
        case Kind::Boolean:
            return static_cast<double>(m_integer);
        case Kind::String:
            return toReal(m_text).value_or(fallback);
        default:
            return fallback;
    }
}

bool PlistValue::asBoolean(bool fallback) const {
    switch (m_kind) {
        case Kind::Boolean:
        case Kind::Integer:
            return m_integer != 0;
        case Kind::Real:
            return m_real != 0;
        case Kind::String: {
            std::string_view t = trim(m_text);
            // Only these spellings count, so "True" yields the fallback. Numeric text works as
            // well: "0" is false and "2" is true.
            if (t == "true" || t == "YES" || t == "yes") return true;
            if (t == "false" || t == "NO" || t == "no") return false;
            if (auto v = toInteger(t)) return *v != 0;
            return fallback;
        }
        default:
            return fallback;
    }
}

PlistValue& PlistValue::append(PlistValue value) {
    m_items.push_back(std::move(value));
    return m_items.back();
}

PlistValue& PlistValue::insert(std::string key, PlistValue value) {
    // A repeated key keeps its first place and takes the later value.
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == key) return m_items[i] = std::move(value);
    }
    m_keys.push_back(std::move(key));
    m_items.push_back(std::move(value));
    return m_items.back();
}

std::optional<PlistValue> parsePlist(std::string_view xml, std::string* error) {
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (!parser) {
        if (error) *error = "no parser";
        return std::nullopt;
    }
    Reader reader(parser);
    XML_SetUserData(parser, &reader);
    XML_SetElementHandler(
        parser,
        [](void* self, const XML_Char* name, const XML_Char**) { static_cast<Reader*>(self)->start(name); },
        [](void* self, const XML_Char* name) { static_cast<Reader*>(self)->end(name); });
    XML_SetCharacterDataHandler(parser, [](void* self, const XML_Char* text, int length) {
        static_cast<Reader*>(self)->text(
            std::string_view(text, static_cast<std::size_t>(std::max(length, 0))));
    });
    std::optional<PlistValue> result;
    // XML_Parse() takes its length as an int, so a larger text is refused before the cast below
    // could change its size.
    if (xml.size() > static_cast<std::size_t>(INT32_MAX)) {
        reader.fail("too large");
    } else if (XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_ERROR &&
               reader.error().empty()) {
        reader.fail(fmt::format("line {}: {}", XML_GetCurrentLineNumber(parser),
                                XML_ErrorString(XML_GetErrorCode(parser))));
    }
    if (reader.error().empty()) {
        // Well-formed XML can still hold no value, such as a plist element with nothing inside;
        // that counts as a failure.
        result = reader.take();
        if (!result) reader.fail("no value");
    }
    // Written on success as well, where it empties the caller's string.
    if (error) *error = reader.error();
    XML_ParserFree(parser);
    return result;
}

std::optional<PlistValue> readPlist(std::string_view file) {
    auto text = FileUtils::instance().readText(file);
    if (!text) {
        log("plist: missing {}", file);
        return std::nullopt;
    }
    std::string error;
    auto value = parsePlist(*text, &error);
    // An empty file is reported here as corrupt, not as missing, because reading it succeeds and
    // expat then finds no element.
    if (!value) log("plist: {} is corrupt ({})", file, error);
    return value;
}

}  // namespace engine
