/*
 * Keeps one shared table of records parsed from an XML file and looks them up by level. The shared
 * accessor builds the table on demand; building it parses the file, and the parser's two callbacks
 * open a record and then fill it from the texts of its children. Purging drops the table, so the
 * next access parses again.
 */
#include "base/GameVipCache.h"

#include <string>

#include "base/TextTrim.h"
#include "engine/resources/SaxParser.h"

namespace {

// Returned by reference, so that the accessor and the purge change the same pointer.
engine::RefPtr<GameVipCache>& sharedTable() {
    static engine::RefPtr<GameVipCache> table;
    return table;
}

// One of the fields a "vip" element's children carry.
void applyField(VipCacheDataMode& record, std::string_view element, std::string_view text) {
    if (element == "id") {
        record.m_vipId = decimalValue(text);
    } else if (element == "level") {
        record.m_vipLevel = decimalValue(text);
    } else if (element == "buildSize") {
        record.m_buildSize = decimalValue(text);
    } else if (element == "timeModel") {
        splitStrToIntArray(trimmed(text), record.m_timeModels);
    } else if (element == "buyWriteBookTimes") {
        // Only the exact word "true" counts; "True" or "1" gives false.
        record.m_buyWriteBookTimes = trimmed(text) == "true";
    }
}

}  // namespace

void splitStrToIntArray(std::string_view text, std::vector<int>& list) {
    if (text.empty()) return;
    // Each comma ends a piece, so empty pieces count too: "1,,3" appends 1, 0, 3 and "1," appends
    // 1, 0.
    for (;;) {
        std::size_t comma = text.find(',');
        list.push_back(decimalValue(text.substr(0, comma)));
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
    // Callers of the accessor get a plain pointer with no reference of their own, so none may be
    // kept across this call.
    sharedTable().reset();
}

bool GameVipCache::init() {
    // The result is not passed on: without a readable file the table still exists, but empty.
    readFile(kFileName);
    return true;
}

bool GameVipCache::readFile(std::string_view name) {
    // Records are collected aside and moved in only after a full parse, so a failure halfway
    // leaves the old table whole.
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
