// The record window's texts, one per experience map, read from the record file, and the server's
// record of one map.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/InputMessage.h"
#include "common/records/GeneralDto.h"
#include "common/records/ItemDtos.h"
#include "engine/resources/SaxParser.h"

// One `event` element of the record file.
struct WulingRecord {
    int id = 0;  // the page in the record window, 1-16
    std::string eventName;
    std::string title;
    int mapId = 0;  // the experience map
    std::string mapName;
    std::string content;  // the story, rich text
    std::string gong;     // the strategy, rich text
};

// Reads the record file: an `event` starts a record, the text of its child elements fills it.
class WulingRecordSaxDelegator : public engine::SaxDelegate {
public:
    void startElement(std::string_view name, const engine::XmlAttributes& attributes) override;
    void endElement(std::string_view name) override;
    void text(std::string_view chars) override;

    std::vector<WulingRecord> m_records;

private:
    std::string m_element;  // the element whose text is being read; empty between elements
    std::string m_text;
};

// The records of a file; false when it cannot be read.
bool readWulingRecords(std::string_view file, std::vector<WulingRecord>& records);

// One map's record, reply 470001.
struct StructWulingRecord {
    static constexpr int kMaxPages = 16;

    int mapId = 0;
    int pageCount = 0;  // at most 16
    bool rewardAvailable = false;
    GoodsDto reward;
    std::vector<GeneralDto> enemies;
    int progress = 0;  // percent
};
StructWulingRecord readWulingRecord(InputMessage* message);
