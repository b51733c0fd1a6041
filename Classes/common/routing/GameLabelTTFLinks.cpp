// The links the label answers itself, for keys no screen has registered: requests the server
// writes into its texts (friend and legion answers, the exam, tips, replays, boxes) and copying.
// This is where the label reaches up to the screen stack and the item records.
#include <fmt/format.h>

#include "base/GameLabelTTF.h"
#include "base/GamePasteboard.h"
#include "base/GameScene.h"
#include "base/InputMessage.h"
#include "base/OutputMessage.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameLayerManager.h"
#include "common/RequestBook.h"
#include "common/StackMessages.h"
#include "common/records/ItemDtos.h"

namespace {

constexpr float kToastSize = 19.8f;
constexpr float kTipFontSize = 23;
constexpr const char* kSentToast = "消息已发送";
constexpr const char* kCopiedToast = "已复制到粘贴板";

enum class Body { None, Int64Number, Int32Number, Value };

struct OwnKey {
    std::string_view key;
    int msgId;
    bool locks;
    Body body;
    bool toastSent;
};

constexpr OwnKey kOwnKeys[] = {
    {"event:agree", 880006, false, Body::Int64Number, true},
    {"event:refuse", 880007, false, Body::Int64Number, true},
    {"event:agree2", 910042, false, Body::Int64Number, true},
    {"event:refuse2", 910043, false, Body::Int64Number, true},
    {"event:keju", 660001, true, Body::None, false},
    {"event:item", GameLabelTTF::kLookItemMsg, true, Body::Int64Number, false},
    {"event:equip", GameLabelTTF::kLookGoodMsg, true, Body::Int32Number, false},
    {"event:report", msg::kFightReport, true, Body::Value, false},
    {"event:multiReport", msg::kTeamFightReport, true, Body::Value, false},
    {"event:openDDX", GameLabelTTF::kOpenBoxMsg, true, Body::Int32Number, false},
};

void send(const OwnKey& own, const TextEvent& event) {
    OutputMessage* request = own.locks ? OutputMessage::CreateOutputMessage(own.msgId, own.msgId)
                                       : OutputMessage::CreateOutputMessage(own.msgId);
    switch (own.body) {
        case Body::None:
            break;
        case Body::Int64Number:
            request->putInt64(event.m_number);
            break;
        case Body::Int32Number:
            // The low 32 bits, as the server's ids of goods and boxes are int32.
            request->putInt32(
                static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(event.m_number))));
            break;
        case Body::Value:
            request->putUTF8String(event.m_value);
            break;
    }
    request->Send();
}

}  // namespace

// The tips' answers name nothing of what was asked: a late tip of a link the player has left for
// another is not opened over the one he asked for.
struct GameLabelTTF::TipAsks {
    RequestBook<long long> items{kLookItemMsg};
    RequestBook<long long> goods{kLookGoodMsg};

    RequestBook<long long>* of(int msgId) {
        if (msgId == kLookItemMsg) return &items;
        if (msgId == kLookGoodMsg) return &goods;
        return nullptr;
    }
    // Whether the answer now arriving is that of the last tip asked.
    static bool isLast(RequestBook<long long>& book) { return book.answer() && !book.awaiting(); }
};

bool GameLabelTTF::handleOwnKey(const TextEvent& event, engine::Vec2 worldLocation) {
    if (event.m_key == "event:copy") {
        GamePasteboard::setPastebordString(event.m_value);
        GameScene::popMessage(kCopiedToast, kToastSize);
        return true;
    }
    for (const OwnKey& own : kOwnKeys) {
        if (own.key != event.m_key) continue;
        // The handler goes in before the request leaves, so no reply can arrive unheard.
        if (own.msgId == kLookItemMsg || own.msgId == kLookGoodMsg || own.msgId == kOpenBoxMsg) {
            requestTip(own.msgId, worldLocation);
        }
        if (!m_tipAsks) m_tipAsks = std::make_shared<TipAsks>();
        if (own.msgId == msg::kFightReport || own.msgId == msg::kTeamFightReport) {
            GameLayerManager::askReport(own.msgId, event.m_value, this);
        } else if (RequestBook<long long>* tips = m_tipAsks->of(own.msgId)) {
            tips->ask(event.m_number, [&own, event] { send(own, event); });
        } else {
            send(own, event);
        }
        if (own.toastSent) GameScene::popMessage(kSentToast, kToastSize);
        return true;
    }
    return false;
}

void GameLabelTTF::requestTip(int msgId, engine::Vec2 worldLocation) {
    switch (msgId) {
        case kLookItemMsg:
            m_waitItem = true;
            m_touchPoint = worldLocation;
            m_handlers.on(msgId, &GameLabelTTF::onLookItemMsg);
            break;
        case kLookGoodMsg:
            m_waitGood = true;
            m_touchPoint = worldLocation;
            m_handlers.on(msgId, &GameLabelTTF::onLookGoodMsg);
            break;
        case kOpenBoxMsg:
            m_waitBox = true;
            m_handlers.on(msgId, &GameLabelTTF::onOpenBoxMsg);
            break;
        default:
            break;
    }
}

void GameLabelTTF::onLookItemMsg(InputMessage* message) {
    if (!m_tipAsks || !TipAsks::isLast(m_tipAsks->items)) return;
    m_waitItem = false;
    GameScene::unlockMsg(kLookItemMsg);
    StoreItemDto item;
    readStoreItemDto(item, message);
    showTip(item.getShowInfo());
}

void GameLabelTTF::onLookGoodMsg(InputMessage* message) {
    if (!m_tipAsks || !TipAsks::isLast(m_tipAsks->goods)) return;
    m_waitGood = false;
    GameScene::unlockMsg(kLookGoodMsg);
    // Gems carry their attribute text with the record; GoodsDto's tooltip uses it for them.
    GoodsDto goods;
    readGoodsDto(goods, message);
    showTip(goods.getShowInfo());
}

void GameLabelTTF::onOpenBoxMsg(InputMessage* message) {
    m_waitBox = false;
    GameScene::unlockMsg(kOpenBoxMsg);
    GameScene::readRewardMsg(message);
}

void GameLabelTTF::showTip(const std::string& tip) {
    // The close action needs only its sender, so the tip still closes after this label is gone.
    auto* layer = GameDetailsInfoLayer::create(&GameLabelTTF::onCloseLookItemLayer, m_touchPoint, tip,
                                               GameDetailsInfoLayer::kTipWidth, kTipFontSize);
    if (layer) GameLayerManager::addLayer(layer, false);
}

void GameLabelTTF::onCloseLookItemLayer(engine::Ref* sender, uint32_t) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (auto* layer = dynamic_cast<GameDetailsInfoLayer*>(node->parent()))
        GameLayerManager::removeLayer(layer, false);
}

GameLabelTTF::~GameLabelTTF() {
    // A label may die before its reply (a chat line removes itself after seconds): it gives up
    // the wait and the handler of each request still outstanding, unless another label has
    // since taken the same id over.
    const std::pair<bool, int> waits[] = {
        {m_waitItem, kLookItemMsg}, {m_waitGood, kLookGoodMsg}, {m_waitBox, kOpenBoxMsg}};
    for (auto [waiting, msgId] : waits) {
        if (waiting && m_handlers.owns(msgId)) GameScene::unlockMsg(msgId);
    }
    m_handlers.clear();
}
