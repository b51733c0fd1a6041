/*
 * Opens the generals window and keeps the one list that its pages work on. Opening builds the
 * tabs, registers the handlers and asks for the list; the reply fills m_generalList and shows the
 * page that was waiting for it, and until then m_listLoaded holds back taps on the tabs.
 * m_sharedLayer points at the current window without owning it. Recruiting closes the window
 * before the pavilion opens, while the formation opens with the window left in place.
 */
#include "general/generals/GameGeneralLayer.h"

#include "battle/matrix/GameMatrixLayer.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "general/acupoint/GameGeneralAcupointLayer.h"
#include "general/mastery/GameGeneralMasteryLayer.h"
#include "general/pavilion/GamePavilionLayer.h"
#include "general/person/GameGeneralPersonLayer.h"
#include "general/pulse/GameGeneralPulseLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"

namespace {
constexpr const char* kTitle = "家将";
constexpr float kRecruitY = 120, kFormationY = 60;
constexpr int kButtonZ = 3;
// Guide anchors of this window.
constexpr int kTrainingTabAnchor = 51, kRecruitAnchor = 161, kScreenMiddleAnchor = 163;
constexpr int kFormationAnchor = 171, kRecruitAgainAnchor = 241;

// The centre is taken in the node's own space and then converted, so the result depends on where
// the node and its parents stand at the time of the call.
engine::Vec2 worldCentre(engine::Node* node) {
    engine::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}
}  // namespace

GameGeneralLayer* GameGeneralLayer::m_sharedLayer = nullptr;

// Creation has two stages: engine::create runs the empty init, which is all a bare window gets,
// and initGeneralLayer then adds the tabs.
GameGeneralLayer* GameGeneralLayer::create(int tab) {
    GameGeneralLayer* layer = engine::create<GameGeneralLayer>();
    if (layer && !layer->initGeneralLayer(tab)) return nullptr;
    return layer;
}

GameGeneralLayer* GameGeneralLayer::shareInstance() {
    if (!m_sharedLayer) m_sharedLayer = engine::create<GameGeneralLayer>();
    return m_sharedLayer;
}

GameGeneralLayer::~GameGeneralLayer() {
    // A newer window may have taken the pointer already, and the end of an older one must not
    // clear it.
    if (m_sharedLayer == this) m_sharedLayer = nullptr;
}

bool GameGeneralLayer::initGeneralLayer(int tab) {
    if (!initDialogBaseLayer(kTitle, kListTypeFull)) return false;
    // Set before the pages are made, so a page that asks for the shared window while it is being
    // built gets this one and not a bare one.
    m_sharedLayer = this;
    engine::Size size = getContentPanelSize();
    addListItemPanel("人物", GameGeneralPersonLayer::create(size));
    addListItemPanel("修炼", GameGeneralMasteryLayer::create(size, m_generalList));
    if (GameUnopenedFun::isFunOpen(kFunMeridian))
        addListItemPanel("经脉", GameGeneralPulseLayer::create(size, &m_formationOpened));
    if (GameUnopenedFun::isFunOpen(kFunAcupoint))
        addListItemPanel("穴位", GameGeneralAcupointLayer::create(size, m_generalList));
    // Checked against the tabs really added: with only two of them, a request for 3 opens tab 0.
    m_selectedTab = tab < 0 || tab >= tabCount() ? 0 : tab;
    // The details page works without the list; the others wait for it.
    if (m_selectedTab == 0) {
        // Setting the flag here also lets taps on the tabs through at once, and keeps the first
        // reply from showing the page a second time.
        m_listLoaded = true;
        initShowPanelByIndex(0);
    }
    addButtons();
    // The handlers are in place before the request goes out, so the reply finds them.
    m_handlers.on(msg::kGeneralList, &GameGeneralLayer::onMsgGeneralList);
    m_handlers.on(msg::kGeneralInfo, &GameGeneralLayer::onJIJIANGinfoMsg);
    sendUnlocked(msg::kGeneralList);
    return true;
}

void GameGeneralLayer::addButtons() {
    m_recruitButton = UIButtonObject::createDefault(this, &GameGeneralLayer::buttonPavilionCallback, "招募");
    m_formationButton = UIButtonObject::createDefault(this, &GameGeneralLayer::buttonMatrixCallback, "布阵");
    // Under the tab column, which ends at the content's left edge.
    for (auto [button, y] :
         {std::pair{m_recruitButton, kRecruitY}, std::pair{m_formationButton, kFormationY}}) {
        button->setPosition(kContentX - button->contentSize().width / 2, y);
        addChild(button, kButtonZ);
    }
}

GameGeneralPersonLayer* GameGeneralLayer::personPage() const {
    // Null when there is no such panel or it is of another class, which is why the callers test
    // the result.
    return dynamic_cast<GameGeneralPersonLayer*>(panel(kGeneralPersonTab));
}

void GameGeneralLayer::radioSelectCallback(engine::Ref* sender, uint32_t controlEvent) {
    if (m_listLoaded) {
        GameDialogBaseLayer::radioSelectCallback(sender, controlEvent);
        return;
    }
    // The radio switched itself on when tapped; until the list is here the tabs stay as they were.
    if (auto* radio = dynamic_cast<UIRadio*>(sender)) radio->setOn(false);
}

void GameGeneralLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    // Removing the layer can drop its last reference; self keeps the object alive until the
    // handler returns.
    engine::RefPtr<GameGeneralLayer> self(this);
    GameLayerManager::removeLayer(this, false);
    GameGuideLayer::toShowNextGuide(0);
}

void GameGeneralLayer::buttonPavilionCallback(engine::Ref*, uint32_t) {
    engine::RefPtr<GameGeneralLayer> self(this);
    GameLayerManager::removeLayer(this, false);
    if (GamePavilionLayer* pavilion = GamePavilionLayer::create())
        GameLayerManager::addLayer(pavilion, false);
}

void GameGeneralLayer::buttonMatrixCallback(engine::Ref*, uint32_t) {
    // The meridians page was given the address of this flag when it was made.
    m_formationOpened = true;
    if (GameMatrixLayer* formation = GameMatrixLayer::create(&m_generalList))
        GameLayerManager::addLayer(formation, false);
}

void GameGeneralLayer::onMsgGeneralList(InputMessage* message) {
    GeneralList list;
    readGeneralList(list, message);
    // The move replaces the elements, so pointers to single records end here, while the address of
    // the vector, which the training page holds, stays the same.
    m_generalList = std::move(list.generals);
    m_reserved510001 = list.reserved;
    m_seatCount = list.seatCount;
    m_nextSeatPrestige = list.nextSeatPrestige;
    if (!m_listLoaded) {
        m_listLoaded = true;
        initShowPanelByIndex(static_cast<unsigned int>(m_selectedTab));
    }
    if (GameGeneralPersonLayer* person = personPage())
        person->updateGeneraList(m_reserved510001, m_seatCount, m_nextSeatPrestige, &m_generalList);
}

void GameGeneralLayer::onJIJIANGinfoMsg(InputMessage* message) {
    if (GameGeneralPersonLayer* person = personPage()) person->onJIJIANGinfoMsg(message);
}

void GameGeneralLayer::onEnter() {
    GameDialogBaseLayer::onEnter();
    // Done on entering rather than while building, since world positions need the window to have
    // its place in the scene.
    setGuideAnchors();
}

void GameGeneralLayer::setGuideAnchors() {
    switch (GameNewbieGuideManager::getCGuideStep()) {
        case 5:
            // The tab's right edge moved left by half its width: its middle.
            if (UIRadio* training = tab(kGeneralTrainingTab))
                GameGuideCache::setRectPoint(kTrainingTabAnchor, worldCentre(training), false);
            GameGuideLayer::toShowNextGuide(0);
            break;
        case 16: {
            engine::Size win = engine::Director::instance().winSize();
            GameGuideCache::setRectPoint(kRecruitAnchor, worldCentre(m_recruitButton), false);
            // A point 60 below the middle: (480, 260) in a window of 960 by 640.
            GameGuideCache::setRectPoint(kScreenMiddleAnchor, {win.width / 2, win.height / 2 - 60}, false);
            GameGuideLayer::toShowNextGuide(0);
            break;
        }
        case 17:
            GameGuideCache::setRectPoint(kFormationAnchor, worldCentre(m_formationButton), false);
            GameGuideLayer::toShowNextGuide(0);
            break;
        case 24: {
            GameGuideCache::setRectPoint(kRecruitAgainAnchor, worldCentre(m_recruitButton), false);
            // This step builds its own guide layer from the saved guide step, which needs the
            // manager; without one only the anchor is set.
            GameLayerManager* manager = GameLayerManager::instance();
            if (!manager) break;
            if (GameGuideLayer* guide = GameGuideLayer::create(manager->m_userData.m_guideStep))
                GameNewbieGuideManager::addLayer(guide);
            break;
        }
        default:
            break;
    }
}
