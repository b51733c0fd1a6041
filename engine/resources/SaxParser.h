// Streaming XML reading for the game's data files (tables, animation descriptions, guides).
//
// The parser hands a delegate each element's start and end and the text between them. Text is
// delivered exactly as written (whitespace included), joined into one piece per run between two
// tags, and whatever text precedes a syntax error still reaches the delegate before the parse
// reports failure, so a truncated file yields what it held.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};
// In document order; the views are valid only during the call that receives them.
using XmlAttributes = std::vector<XmlAttribute>;
// The value of the first attribute with that name.
std::optional<std::string_view> findAttribute(const XmlAttributes& attributes, std::string_view name);

class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;
    virtual void startElement(std::string_view name, const XmlAttributes& attributes) {}
    virtual void endElement(std::string_view name) {}
    virtual void text(std::string_view chars) {}
};

class SaxParser {
public:
    // Parses a file found through FileUtils. False (and one log line naming the file and the
    // line) when it is missing or malformed.
    static bool parseFile(std::string_view name, SaxDelegate& delegate);
    // `sourceName` only names the document in the log line.
    static bool parseMemory(std::string_view xml, SaxDelegate& delegate,
                            std::string_view sourceName = "(memory)");
};

// The common shape of data files: values carried as the text of small elements,
// <vip><id>3</id><timeModel>1,3</timeModel></vip>. Each element's own text (its children's text
// excluded) is collected whole and handed over when the element ends, so a value the parser
// happened to read in several pieces is seen once.
class ElementTextReader : public SaxDelegate {
public:
    using StartHandler = std::function<void(std::string_view name, const XmlAttributes& attributes)>;
    using TextHandler = std::function<void(std::string_view name, std::string_view text)>;

    ElementTextReader(StartHandler onStart, TextHandler onElement)
        : m_onStart(std::move(onStart)), m_onElement(std::move(onElement)) {}

    void startElement(std::string_view name, const XmlAttributes& attributes) override;
    void endElement(std::string_view name) override;
    void text(std::string_view chars) override;

private:
    StartHandler m_onStart;
    TextHandler m_onElement;
    std::vector<std::string> m_texts;  // one per open element
};

}  // namespace engine
