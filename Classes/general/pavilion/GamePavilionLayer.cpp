/*
 * Assembles the pavilion window from its tab panels and keeps the process-wide flags that make one
 * tab reload after a recruitment on another. Setting the flags marks every tab but one, and a
 * tab's own read clears its mark. The elite tab and the recruit hall also share a flag that the
 * window owns and passes by pointer. While a guide is showing and the hall is open, entering the
 * window points the guide at the hall tab.
 */
#include "general/pavilion/GamePavilionLayer.h"

#include "common/GameLayerManager.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "general/generals/GameGeneralLayer.h"
#include "general/pavilion/GamePavilionGeneralLayer.h"
#include "general/pavilion/GamePavilionReputationLayer.h"
#include "general/pavilion/GamePavilionVirtueLayer.h"
#include "general/recruit/GamePavilionRecruitLayer.h"
#include "ui/UIRadio.h"

std::array<int, kPavilionTabCount> m_isZhaoMuEventOver{};

void setZhaoMuEventOverArrBy(int tab) {
    // With four tabs, tab 1 leaves the flags at 1, 0, 1, 1.
    for (int i = 0; i < kPavilionTabCount; ++i) m_isZhaoMuEventOver[i] = i == tab ? 0 : 1;
}

bool getZhaoMuEventOverArrBy(int tab) {
    // An index out of range counts as fresh and touches no flag.
    if (tab < 0 || tab >= kPavilionTabCount) return false;
    bool stale = m_isZhaoMuEventOver[tab] == 1;
    m_isZhaoMuEventOver[tab] = 0;
    return stale;
}

namespace {
constexpr int kFirstGeneralsTab = 0;
constexpr int kHallTab = 3;

bool hallOpen() {
    return GameUnopenedFun::isFunOpen(kFunPavilionRecruit);
}
}  // namespace

GamePavilionLayer* GamePavilionLayer::create() {
    return engine::create<GamePavilionLayer>();
}

bool GamePavilionLayer::initPavilionLayer() {
    if (!initDialogBaseLayer("聚贤阁", kListTypeFull)) return false;
    engine::Size size = getContentPanelSize();
    addListItemPanel("武林家将", GamePavilionGeneralLayer::create(size));
    addListItemPanel("声望家将", GamePavilionReputationLayer::create(size));
    addListItemPanel("精英家将", GamePavilionVirtueLayer::create(size, &m_hallRecruited));
    // The hall is added last, in the place `kHallTab` expects; a panel put before it would shift
    // the tab the guide points at.
    if (hallOpen()) addListItemPanel("招贤馆", GamePavilionRecruitLayer::create(size, &m_hallRecruited));
    setTarget(this, &GamePavilionLayer::showPanelItemCallBack);
    initShowPanelByIndex(0);
    return true;
}

void GamePavilionLayer::showPanelItemCallBack(int index) {
    m_shownTab = index;
}

void GamePavilionLayer::onEnter() {
    GameDialogBaseLayer::onEnter();
    if (!hallOpen() || !GameNewbieGuideManager::hasTopLayer()) return;
    UIRadio* hall = tab(kHallTab);
    if (!hall || !hall->parent()) return;
    engine::Vec2 point = hall->parent()->convertToWorldSpace(hall->position());
    // Moves left by half the tab's width: a tab at x 400 that is 120 wide gives 340.
    point.x -= hall->contentSize().width / 2;
    GameGuideCache::setRectPoint(kGuideTabAnchor, point, false);
    GameGuideLayer::toShowNextGuide(0);
}

void GamePavilionLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    // This window may be gone after the removal, so nothing below uses its members.
    GameLayerManager::removeToplayer(false);
    if (GameNewbieGuideManager::getTopLayer()) {
        GameGuideLayer::toShowNextGuide(0);
    } else if (GameGeneralLayer* generals = GameGeneralLayer::create(kFirstGeneralsTab)) {
        GameLayerManager::addLayer(generals, false);
    }
}
