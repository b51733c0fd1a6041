/*
 * Runs Expat over an XML text and turns its callbacks into SaxDelegate calls. parseFile loads the
 * text and passes it to parseMemory, which keeps a ParseState on its stack; character data gathers
 * there and goes out as one run before the next start or end tag. ElementTextReader is a delegate
 * with a stack of texts, one per open element, and reports an element's text when that element
 * ends.
 */
#include "engine/resources/SaxParser.h"

#include <expat.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {

std::optional<std::string_view> findAttribute(const XmlAttributes& attributes, std::string_view name) {
    for (const auto& attribute : attributes) {
        if (attribute.name == name) return attribute.value;
    }
    return std::nullopt;
}

namespace {

// Expat may split one run of text at buffer edges and entity references; joining the pieces here
// means every delegate sees a run once.
struct ParseState {
    SaxDelegate* delegate;
    std::string pending;
    XmlAttributes attributes;

    void flushText() {
        if (pending.empty()) return;
        delegate->text(pending);
        pending.clear();
    }
};

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attrs) {
    auto* state = static_cast<ParseState*>(data);
    // Text before this tag belongs to the enclosing element, so it goes out before the new start
    // is announced.
    state->flushText();
    state->attributes.clear();
    for (int i = 0; attrs[i] && attrs[i + 1]; i += 2) state->attributes.push_back({attrs[i], attrs[i + 1]});
    state->delegate->startElement(name, state->attributes);
}

void XMLCALL onEnd(void* data, const XML_Char* name) {
    auto* state = static_cast<ParseState*>(data);
    state->flushText();
    state->delegate->endElement(name);
}

void XMLCALL onText(void* data, const XML_Char* chars, int length) {
    // Nothing is delivered yet. XML comments have no handler here, so the text on both sides of
    // one gathers into a single run.
    static_cast<ParseState*>(data)->pending.append(chars, static_cast<std::size_t>(length));
}

struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

}  // namespace

bool SaxParser::parseFile(std::string_view name, SaxDelegate& delegate) {
    auto text = FileUtils::instance().readText(name);
    if (!text) {
        log("XML file {} is missing or unreadable", name);
        return false;
    }
    return parseMemory(*text, delegate, name);
}

bool SaxParser::parseMemory(std::string_view xml, SaxDelegate& delegate, std::string_view sourceName) {
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (!parser) {
        log("XML parser for {} could not be created", sourceName);
        return false;
    }
    ParseState state{&delegate, {}, {}};
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);

    // Expat takes an int length: feed large documents in slices.
    constexpr std::size_t kSlice = 1 << 20;
    bool ok = true;
    std::size_t offset = 0;
    // The body runs once even for an empty text, so Expat gets its final call and reports the
    // missing root element. A text of 2.5 MiB goes in as 1, 1 and 0.5 MiB, with `last` true on the
    // third call.
    do {
        std::size_t length = std::min(kSlice, xml.size() - offset);
        bool last = offset + length == xml.size();
        if (XML_Parse(parser.get(), xml.data() + offset, static_cast<int>(length), last) != XML_STATUS_OK) {
            ok = false;
            break;
        }
        offset += length;
    } while (offset < xml.size());

    // Needed after a failure too: text gathered before the error has no following tag to flush it.
    state.flushText();
    if (!ok) {
        log("XML error in {} at line {}: {}", sourceName, XML_GetCurrentLineNumber(parser.get()),
            XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
    return ok;
}

void ElementTextReader::startElement(std::string_view name, const XmlAttributes& attributes) {
    // Pushed even when there is no start handler, because endElement pops one entry per element.
    m_texts.emplace_back();
    if (m_onStart) m_onStart(name, attributes);
}

void ElementTextReader::endElement(std::string_view name) {
    if (m_texts.empty()) return;
    // Taken off the stack before the handler runs. If element a holds x, then a child b with text
    // y, then z, b is reported first with y and a afterwards with xz.
    std::string text = std::move(m_texts.back());
    m_texts.pop_back();
    if (m_onElement) m_onElement(name, text);
}

void ElementTextReader::text(std::string_view chars) {
    if (!m_texts.empty()) m_texts.back().append(chars);
}

}  // namespace engine
