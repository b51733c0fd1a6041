/*
 * Reads the workshop's list and purchase messages and sends the purchase and gem requests. Values
 * are told apart only by their position, so each getter must keep its place and width, even where
 * the value is not used. readWorkshopPage picks a reader by message id; the reader fills the page
 * and hands over the figures its list carries. A short message is not reported in the result: the
 * caller checks overrun() before keeping anything.
 */
#include "item/workshop/WorkshopMessages.h"

#include "base/CountedList.h"
#include "common/Request.h"

namespace {

// Records of a page, each read in a pooled record of its kind.
template <class Dto, class Read>
void readRecords(WorkshopPage& page, InputMessage* message, Read read) {
    // Read as plain values first, then moved one by one into counted objects, since the page holds
    // references to GameItem. Clearing the page makes a reply replace earlier records, not add to
    // them.
    std::vector<Dto> list;
    readCountedList(list, message, read);
    page.records.clear();
    for (Dto& dto : list) {
        Dto* record = engine::create<Dto>();
        *record = std::move(dto);
        page.records.emplace_back(record);
    }
}

void readCuiModel(CuiModelDto& mode, InputMessage* message) {
    mode.id = message->getInt32();
    mode.name = message->getUTF8String();
    mode.price = message->getInt32();
    mode.spare = message->getInt32();
}

void readFenjieModel(FenjieModelDto& mode, InputMessage* message) {
    mode.id = message->getInt32();
    mode.name = message->getUTF8String();
    mode.price = message->getInt32();
}

void readStoreList(WorkshopPage& page, InputMessage* message, bool* bagFull) {
    page.total = message->getInt32();
    int kind = message->getInt32();
    // Read even when the caller passes no place for it; otherwise the records after it would be
    // read from the wrong position.
    bool full = message->getbool();
    if (bagFull) *bagFull = full;
    readRecords<GoodsDto>(page, message, readGoodsDto);
    for (auto& record : page.records) {
        auto* goods = static_cast<GoodsDto*>(record.get());
        // The kind is sent once for the whole list and copied to each record, because buy() later
        // sees a single record and picks the currency and the bag rule from it.
        goods->m_shopKind = kind;
        goods->m_listFlag = kind == kKindRare || kind == kKindGems;
    }
}

void readForgeList(WorkshopPage& page, InputMessage* message, Updata* updata) {
    // Filled locally and copied in one step, so the caller may pass null. The temper and decompose
    // readers work the same way.
    Updata u;
    u.rate = message->getInt32();
    u.trend = message->getInt32();
    u.canBuySure = message->getbool();
    u.surePrice = message->getInt32();
    u.renewed = message->getInt64();
    u.renewedFlag = message->getbool();
    if (updata) *updata = u;
    page.total = message->getInt32();
    readRecords<EquipDto>(page, message, readEquipDto);
}

void readPunchList(WorkshopPage& page, InputMessage* message) {
    // Two values are read and dropped to reach the total behind them.
    message->getInt32();
    message->getInt32();
    page.total = message->getInt32();
    readRecords<EquipDto>(page, message, readEquipDto);
}

void readTemperList(WorkshopPage& page, InputMessage* message, GrownUp* grownUp) {
    GrownUp g;
    g.rate = message->getInt32();
    g.trend = message->getInt32();
    g.surePrice = message->getInt32();
    g.spare = message->getInt32();
    g.crystals = message->getInt32();
    g.halvePrice = message->getInt32();
    g.coolDown = TimeLeft::received(message->getInt64());
    g.whiteCoolDown = message->getbool();
    g.canHalve = message->getbool();
    page.total = message->getInt32();
    readRecords<EquipDto>(page, message, readEquipDto);
    // The modes and the last number follow the records, so they can be read only after the whole
    // record list.
    readCountedList(g.modes, message, readCuiModel);
    g.crystalsPerTemper = message->getInt32();
    if (grownUp) *grownUp = std::move(g);
}

void readDecomposeList(WorkshopPage& page, InputMessage* message, Decomposition* decomposition) {
    Decomposition d;
    d.rate = message->getInt32();
    d.trend = message->getInt32();
    d.surePrice = message->getInt32();
    // A single flag here, while the temper list has an integer under the same name; the two
    // readers cannot share this part.
    d.spare = message->getbool();
    page.total = message->getInt32();
    readRecords<EquipDto>(page, message, readEquipDto);
    readCountedList(d.modes, message, readFenjieModel);
    if (decomposition) *decomposition = std::move(d);
}

void readComposeList(WorkshopPage& page, InputMessage* message) {
    page.total = message->getInt32();
    readRecords<ComposeStoneDto>(page, message, readComposeStoneDto);
}

}  // namespace

// Returns false for an id that is not a list and leaves the page and the message untouched. A
// pointer in `figures` may be null when the caller does not want that part.
bool readWorkshopPage(int id, InputMessage* message, WorkshopPage& page, const WorkshopFigures& figures) {
    switch (id) {
        case msg::kWorkshopStoreList:
            readStoreList(page, message, figures.bagFull);
            return true;
        case msg::kForgeList:
            readForgeList(page, message, figures.updata);
            return true;
        case msg::kPunchList:
            readPunchList(page, message);
            return true;
        case msg::kTemperList:
            readTemperList(page, message, figures.grownUp);
            return true;
        case msg::kDecomposeList:
            readDecomposeList(page, message, figures.decomposition);
            return true;
        case msg::kComposeList:
            readComposeList(page, message);
            return true;
        default:
            return false;
    }
}

void readWorkshopPurchase(WorkshopPurchase& purchase, InputMessage* message) {
    purchase.goodsId = message->getInt32();
    purchase.bought = message->getInt32();
    purchase.bagFull = message->getbool();
}

void requestWorkshopBuy(int kind, int goodsId) {
    sendLocked(msg::kWorkshopBuy, kind, goodsId, 1);
}

void requestComposeInfo(const ComposeStoneDto& gem) {
    // The server wants the field after the level first, then the level.
    sendLocked(msg::kComposeInfo, gem.m_stone.composeKey(), gem.m_stone.level());
}
