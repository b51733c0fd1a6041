#include "base/GameVipCache.h"

#include <charconv>
#include <limits>
#include <string>

#include "base/TextTrim.h"
#include "engine/resources/SaxParser.h"

namespace {

engine::RefPtr<GameVipCache>& sharedTable() {
    static engine::RefPtr<GameVipCache> table;
    return table;
}

// Leading blanks, a sign and digits, as data files write numbers; anything after the digits is
// ignored, no digits give 0, and a number too large for an int is held at the nearest limit.
int decimal(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return !text.empty() && text.front() == '-' ? std::numeric_limits<int>::min()
                                                    : std::numeric_limits<int>::max();
    if (error != std::errc()) return 0;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// One of the fields a "vip" element's children carry.
void applyField(VipCacheDataMode& record, std::string_view element, std::string_view text) {
    if (element == "id") {
        record.m_vipId = decimal(text);
    } else if (element == "level") {
        record.m_vipLevel = decimal(text);
    } else if (element == "buildSize") {
        record.m_buildSize = decimal(text);
    } else if (element == "timeModel") {
        splitStrToIntArray(trimmed(text), record.m_timeModels);
    } else if (element == "buyWriteBookTimes") {
        record.m_buyWriteBookTimes = trimmed(text) == "true";
    }
}

}  // namespace

void splitStrToIntArray(std::string_view text, std::vector<int>& list) {
    if (text.empty()) return;
    for (;;) {
        std::size_t comma = text.find(',');
        list.push_back(decimal(text.substr(0, comma)));
        if (comma == std::string_view::npos) return;
        text.remove_prefix(comma + 1);
    }
}

GameVipCache* GameVipCache::sharedVipCache() {
    auto& table = sharedTable();
    if (!table) table = create();
    return table.get();
}

void GameVipCache::purgeSharedVipCache() {
    sharedTable().reset();
}

bool GameVipCache::init() {
    readFile(kFileName);
    return true;
}

bool GameVipCache::readFile(std::string_view name) {
    std::vector<VipCacheDataMode> records;
    // Values outside a "vip" element have no record to go to.
    int openRecords = 0;
    engine::ElementTextReader reader(
        [&](std::string_view element, const engine::XmlAttributes&) {
            if (element == "vip") {
                records.emplace_back();
                ++openRecords;
            }
        },
        [&](std::string_view element, std::string_view text) {
            if (element == "vip") {
                --openRecords;
            } else if (openRecords > 0) {
                applyField(records.back(), element, text);
            }
        });
    if (!engine::SaxParser::parseFile(name, reader)) return false;
    m_records = std::move(records);
    return true;
}

VipCacheDataMode GameVipCache::getVipCacheDataModeByVipLevel(int level) const {
    for (const VipCacheDataMode& record : m_records)
        if (record.m_vipLevel == level) return record;
    return {};
}
