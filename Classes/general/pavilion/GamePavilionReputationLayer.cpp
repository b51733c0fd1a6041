/*
 * Sets up the paged retainer tab for reputation by replacing its list message, recruit source and
 * toast before the tab is entered.
 */
#include "general/pavilion/GamePavilionReputationLayer.h"

GamePavilionReputationLayer* GamePavilionReputationLayer::create(engine::Size size) {
    return engine::create<GamePavilionReputationLayer>(size);
}

bool GamePavilionReputationLayer::init(engine::Size size) {
    m_listMsg = msg::kPavilionReputationList;
    m_source = pavilion::kSourceReputation;
    m_recruitToast = "招募成功，已进入家将人物列表中";
    return initPagedTab(size, kPavilionReputation);
}
