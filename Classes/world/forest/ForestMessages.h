// Messages and records of the mines: the field's pages of mines and one mine's details.
#pragma once

#include <cstdint>
#include <string>

#include "base/InputMessage.h"
#include "world/area/AreaMessages.h"

namespace msg {
constexpr int kForestPage = 450001;       // {int32 area, int32 page} -> the page's holders
constexpr int kForestInfo = 450002;       // {int32 area, int32 page, int32 slot} -> a mine's details
constexpr int kForestOccupy = 450003;     // {int32 page, int32 slot} -> {}, after the fight
constexpr int kForestGiveUp = 450004;     // {int32 page, int32 slot} -> {}
constexpr int kForestAnonymous = 450005;  // {int32 page, int32 slot} -> {}
}  // namespace msg

// The area number that asks for the mines field in 430001.
constexpr int kMinesField = -1;

// One mine, reply 450002, and where it was tapped.
struct AreaForestDto {
    std::string ownerName;   // "无" when nobody holds it
    int income = 0;          // copper coins every ten minutes
    long long remainMs = 0;  // time left on the holding, as of receipt
    bool isMine = false;
    bool canOccupy = false;
    bool canAnonymous = false;
    int page = 0, slot = 0;
    long long receivedAtMs = 0;

    // Whole seconds of the holding left now; a time already spent stays as the server gave it.
    long long secondsLeft() const;
};
AreaForestDto readForestInfo(InputMessage* message);
