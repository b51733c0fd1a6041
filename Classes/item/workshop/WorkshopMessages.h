// The workshop's conversation with the server: the six list requests and their replies, the
// purchase, and the figures the forging, tempering and decomposing dialogs work from.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/TimeLeft.h"
#include "common/records/GameItem.h"
#include "common/records/ItemDtos.h"
#include "engine/core/Ref.h"

namespace msg {
constexpr int kWorkshopStoreList = 830001;  // {kind, type, first, count} -> StoreList
constexpr int kWorkshopBuy = 830002;        // {kind, goods id, 1} -> WorkshopPurchase
constexpr int kForgeList = 840001;          // {type, first, count, -1L, false} -> forge list
constexpr int kForgeUp = 840002;            // {id, rate, sure} -> ForgeResult
constexpr int kForgeDown = 840003;          // {id} -> {copper, EquipDto}
constexpr int kTemperList = 840011;         // as the forge list
constexpr int kTemper = 840012;             // {id, rate, 2|0, mode, halve} -> TemperRoll
constexpr int kTemperChoose = 840013;       // {id, 0 keep | 1 replace} -> EquipDto
constexpr int kTemperDegenerate = 840014;   // {id} -> {EquipDto, crystals owned, gained}
constexpr int kDecomposeList = 840021;      // {type, first, count}
constexpr int kDecompose = 840022;          // {id, rate, sure, mode} -> {_, crystals}
constexpr int kPunchList = 850001;          // as the forge list
constexpr int kHoleStones = 850002;         // {id, hole} -> HoleOffer
constexpr int kPunch = 850005;              // {id, hole} -> EquipHoleDto
constexpr int kInlay = 850006;              // {id, hole, stone} -> EquipHoleDto
constexpr int kExcise = 850007;             // {id, hole} -> EquipHoleDto
constexpr int kComposeList = 860001;        // {colour, -1, first, count}
constexpr int kComposeInfo = 860002;        // {field after the level, level} -> ComposeItemDto
constexpr int kCompose = 860005;            // {gem id, 1} -> {gems made}
}  // namespace msg

// The workshop type; also the tag of its type radio.
enum ItemShowType : int {
    kShowBuy = 200,
    kShowForge = 201,
    kShowPunch = 202,
    kShowCompose = 203,
    kShowTemper = 204,
    kShowDecompose = 205,
};
constexpr int kShowTypeCount = 6;
constexpr bool isShowType(int value) {
    return value >= kShowBuy && value <= kShowDecompose;
}

// Shop kinds of the buy lists.
constexpr int kKindEquipment = 1, kKindRare = 2, kKindGems = 5;
constexpr int kAnyType = 255;

// Forging figures of the forge list.
struct Updata {
    int rate = 0;   // success rate in percent
    int trend = 0;  // non-zero: the rate is raised
    bool canBuySure = false;
    int surePrice = 0;  // yuanbao of a sure success
    long long renewed = 0;
    bool renewedFlag = false;
};

// A temper mode.
struct CuiModelDto {
    int id = 0;
    std::string name;
    int price = 0;  // yuanbao; 0 is free
    int spare = 0;
};

// Tempering figures of the temper list.
struct GrownUp {
    int rate = 0;
    int trend = 0;
    int surePrice = 0;
    int spare = 0;
    int crystals = 0;    // owned
    int halvePrice = 0;  // yuanbao of halving the crystal cost
    TimeLeft coolDown;   // counted from receipt
    bool whiteCoolDown = false;
    bool canHalve = false;
    std::vector<CuiModelDto> modes;
    int crystalsPerTemper = 0;
};

// A decompose mode.
struct FenjieModelDto {
    int id = 0;
    std::string name;
    int price = 0;
};

// Decomposing figures of the decompose list.
struct Decomposition {
    int rate = 0;
    int trend = 0;
    int surePrice = 0;
    bool spare = false;
    std::vector<FenjieModelDto> modes;
};

// One page of a list reply: the size of the whole list and the records of the page.
struct WorkshopPage {
    int total = 0;
    std::vector<engine::RefPtr<GameItem>> records;
};

// Reads a list reply of `id` into `page`, and the figures it carries into the given records.
// False for an id that is not a list.
struct WorkshopFigures {
    Updata* updata = nullptr;
    GrownUp* grownUp = nullptr;
    Decomposition* decomposition = nullptr;
    bool* bagFull = nullptr;
};
bool readWorkshopPage(int id, InputMessage* message, WorkshopPage& page, const WorkshopFigures& figures);

// The purchase reply.
struct WorkshopPurchase {
    int goodsId = 0;
    int bought = 0;  // the new bought count
    bool bagFull = false;
};
void readWorkshopPurchase(WorkshopPurchase& purchase, InputMessage* message);

void requestWorkshopBuy(int kind, int goodsId);
void requestComposeInfo(const ComposeStoneDto& gem);
