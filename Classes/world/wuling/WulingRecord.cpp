/*
 * Turns the record file into WulingRecord entries and a server reply into a StructWulingRecord.
 * The parser calls startElement, text and endElement in turn; m_element names the field being read
 * and m_text gathers its characters until the closing tag stores them.
 */
#include "world/wuling/WulingRecord.h"

#include <algorithm>
#include <charconv>

#include "base/CountedList.h"

namespace {
int number(std::string_view text) {
    // from_chars does not skip leading blanks, so they are removed here: " 12" gives 12. Text
    // without digits gives 0.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
        text.remove_prefix(1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
}  // namespace

void WulingRecordSaxDelegator::startElement(std::string_view name, const engine::XmlAttributes&) {
    if (name == "event") {
        m_records.emplace_back();
        m_element.clear();
    } else if (name != "lianEvents") {
        m_element = name;
    }
    m_text.clear();
}

void WulingRecordSaxDelegator::endElement(std::string_view name) {
    // Text is stored only inside a record and when the closing tag matches the open element.
    if (!m_records.empty() && !m_element.empty() && name == m_element) {
        WulingRecord& record = m_records.back();
        if (m_element == "id") {
            record.id = number(m_text);
        } else if (m_element == "eventName") {
            record.eventName = m_text;
        } else if (m_element == "title") {
            record.title = m_text;
        } else if (m_element == "mapId") {
            record.mapId = number(m_text);
        } else if (m_element == "mapName") {
            record.mapName = m_text;
        } else if (m_element == "content") {
            record.content = m_text;
        } else if (m_element == "gong") {
            record.gong = m_text;
        }
    }
    m_element.clear();
    m_text.clear();
}

void WulingRecordSaxDelegator::text(std::string_view chars) {
    // A parser may deliver one text in several pieces, so they are appended. Blanks between
    // elements are dropped because m_element is empty there.
    if (!m_element.empty()) m_text += chars;
}

bool readWulingRecords(std::string_view file, std::vector<WulingRecord>& records) {
    WulingRecordSaxDelegator reader;
    if (!engine::SaxParser::parseFile(file, reader)) return false;
    // The caller's list is replaced only after a successful parse.
    records = std::move(reader.m_records);
    return true;
}

StructWulingRecord readWulingRecord(InputMessage* message) {
    StructWulingRecord record;
    record.mapId = message->getInt32();
    // Keeps the page count within 1 to 16: 0 becomes 1 and 20 becomes 16.
    record.pageCount = std::clamp(message->getInt32(), 1, StructWulingRecord::kMaxPages);
    record.rewardAvailable = message->getbool();
    readGoodsDto(record.reward, message);
    readCountedList(record.enemies, message, readGeneralDto);
    record.progress = std::clamp(message->getInt32(), 0, 100);
    return record;
}
