// The chat window in the tour, as the main screen's chat button opens it over a store that holds
// lines of every channel.
#include "common/GameLayerManager.h"
#include "social/chat/GameChatLayer.h"
#include "social/chat/GameChatMessageCache.h"
#include "support/GameTest.h"
#include "support/Tour.h"

namespace game::test {
namespace {

// Both tour rows share this content. It needs a live GameLayerManager, since it writes the
// player's name and level into its user record.
void fillStore() {
    LoginUserData& me = GameLayerManager::instance()->m_userData;
    me.m_nickName = "李逍遥";
    me.m_level = 30;
    GameChatMessageCache* store = GameChatMessageCache::sharedChatMessageCache();
    // The store is shared, so emptying it keeps a second call from listing the six lines twice.
    store->removeChatMessages();
    // The lines also cover how text is drawn: an emoticon code, font colours within a line, and
    // kind 12, which is listed on every tab.
    const ChatMsgDto lines[] = {
        {"赵灵儿", "", "有人一起去锁妖塔吗？/@03", kChatRegion},
        {"林月如", "", "在吗？帮我看看这把剑", kChatPrivate},
        {"酒剑仙", "", "<font color='#FF00FF'>【青锋剑】</font>出售，价格好说", kChatWorld},
        {"系统", "", "恭喜玩家<font color='#00FF00'>阿奴</font>获得神兵一把", static_cast<EChatType>(12)},
        {"拜月", "", "今晚八点帮派战，全员集合！", kChatLegion},
        {"石长老", "", "本势力招募新人，声望前百者优先", kChatForce},
    };
    for (const ChatMsgDto& line : lines) store->addChatMessage(line);
}

const TourRow chatWindow{{"chat window",
                          [](GameTest&) {
                              // Filled before the window is created, so the lines are there when
                              // it first draws.
                              fillStore();
                              GameLayerManager::addLayer(GameChatLayer::create(nullptr, kChatRegion), false);
                          },
                          {}}};

const TourRow battleChatWindow{{"chat window from the camp war",
                                [](GameTest&) {
                                    fillStore();
                                    // Opening on the battle channel gives the window its seventh
                                    // tab; the other row shows six.
                                    GameLayerManager::addLayer(GameChatLayer::create(nullptr, kChatBattle),
                                                               false);
                                },
                                {}}};

}  // namespace
}  // namespace game::test
