// What each VIP level allows, read once from "world/Vip.xml" and looked up by level.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

// One VIP level. An empty record (zeros, false, no modes) stands for a level the table lacks.
struct VipCacheDataMode {
    int m_vipId = 0;
    int m_vipLevel = 0;
    bool m_buyWriteBookTimes = false;  // extra book-writing attempts may be bought
    int m_buildSize = 0;
    std::vector<int> m_timeModels;  // training modes this level offers
};

// Appends each comma-separated piece of `text` as a decimal number (0 for a piece that is not
// one); nothing for an empty text.
void splitStrToIntArray(std::string_view text, std::vector<int>& list);

class GameVipCache : public engine::Ref {
public:
    static constexpr std::string_view kFileName = "world/Vip.xml";

    // The table, reading the file on the first call after start or purge.
    static GameVipCache* sharedVipCache();
    // Drops the table (logging out); the next `sharedVipCache` reads the file again.
    static void purgeSharedVipCache();

    bool init();
    ENGINE_CREATE_FUNC(GameVipCache)

    // A copy of the first record of that level, or an empty record.
    VipCacheDataMode getVipCacheDataModeByVipLevel(int level) const;
    const std::vector<VipCacheDataMode>& records() const { return m_records; }

    // Replaces the table with the file's records; a missing or malformed file keeps what was there.
    bool readFile(std::string_view name);

private:
    std::vector<VipCacheDataMode> m_records;
};
