/*
 * Draws an event's page and decides what its single button does. A sending button makes the
 * request named in the content and shows the reward from the reply. An opening button goes by the
 * jump value first and by the event type when the jump names no known screen. The event's own
 * request has a separate handler set, paired with m_pendingMsgId; both are set by a press and
 * cleared by the reply or on leaving the scene.
 */
#include "activity/pages/ActivityCell.h"

#include "activity/balloons/ChildrenDay.h"
#include "activity/centre/ActivityMessages.h"
#include "activity/digging/LabourDay.h"
#include "activity/dumplings/DragonBoatFestival.h"
#include "activity/milestones/RechargeSupermanLayer.h"
#include "activity/milestones/ReputationCompetitionLayer.h"
#include "activity/offerings/TombSweepingDay.h"
#include "activity/pages/ClaimButton.h"
#include "activity/quiz/QuesAndAnswLayer.h"
#include "activity/ranking/ActivityRankLayer.h"
#include "activity/signin/ActivitySevenLoginLayer.h"
#include "activity/specialgeneral/SpecialGeneralLayer.h"
#include "activity/tower/QJGMainLayer.h"
#include "base/GameScene.h"
#include "base/util/TextFunctions.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "legion/window/GameLegionLayer.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr const char* kClaimCaption = "领取";
constexpr const char* kClaimedCaption = "已领取";

// Event types whose screen the page opens when the jump value names none.
enum EventType : int {
    kNewPlayerGift = 1,
    kSevenDaySignIn = 2,
    kRechargeMilestones = 3,
    kReputationMilestones = 4,
    kLegion = 5,
    kLabourDay = 24,
    kTombSweeping = 25,
    kChildrensDay = 28,
    kDragonBoat = 29,
};

void push(GameLayer* screen) {
    // Null is skipped here, so callers can pass on the result of a create() without checking it.
    if (screen) GameLayerManager::addLayer(screen, false);
}
}  // namespace

ActivityCell* ActivityCell::create(int activityId, engine::Size size) {
    ActivityCell* page = engine::create<ActivityCell>(activityId, size);
    if (page) page->setAnchorPoint({0, 0});
    return page;
}

void ActivityCell::onEnter() {
    m_handlers.on(msg::kNewPlayerReward, &ActivityCell::responeGetNewPlayerReward);
    ContentPage::onEnter();
}

void ActivityCell::onExit() {
    m_handlers.off(msg::kNewPlayerReward);
    // Leaving gives up the awaited reply: the handler and the pending id are dropped together, so
    // that neither outlives the other.
    m_actionHandler.clear();
    m_pendingMsgId = 0;
    ContentPage::onExit();
}

void ActivityCell::drawContent(engine::Node* drawing) {
    float w = contentSize().width, h = contentSize().height;
    drawTitle(drawing);
    engine::Sprite* info =
        place::sprite(drawing, "activity/base/ac_04.png", {.position = {20, h - 100}, .anchor = {0, 0}});
    place::label(drawing, m_content.infoText, kTextSize,
                 {.position = {20 + info->contentSize().width, h - 100}, .anchor = {0, 0}}, kYellow);
    engine::Sprite* caption =
        place::sprite(drawing, "activity/base/ac_05.png", {.position = {20, h - 140}, .anchor = {0, 0}});
    constexpr engine::Size kView{300, 215};
    engine::Node* view = descriptionView(kView.width, kView);
    view->setPosition(caption->positionX() + caption->contentSize().width,
                      caption->positionY() - kView.height + 20);
    drawing->addChild(view);

    m_actionButton = UIButtonObject::createActivityButton(this, &ActivityCell::uibuttonEvent);
    m_actionButton->setAnchorPoint({1, 0});
    m_actionButton->setPosition(w - 10, 10);
    drawing->addChild(m_actionButton, 1);
    // The caption and state are written to m_actionButton, so this can only run once the button
    // exists.
    setBtnLabel();
}

// Derives the button's look from the content. With a sending action, a reward already received and
// the caption "领取", the button reads "已领取" and is disabled; any other caption is kept, but the
// button is disabled all the same.
void ActivityCell::setBtnLabel() {
    std::string caption = m_content.buttonText;
    bool usable = true;
    if (m_content.action == kNoAction) {
        usable = false;
        // A page without an action hides the button altogether, besides marking it unusable.
        m_actionButton->setVisible(false);
    } else if (m_content.action == kSendAction) {
        usable = !m_content.received;
        if (m_content.received && caption == kClaimCaption) caption = kClaimedCaption;
    }
    // The server's flag can only take usability away: a reward already received stays disabled
    // even when the flag is true.
    if (!m_content.buttonUsable) usable = false;
    setClaimState(m_actionButton, caption, usable);
}

void ActivityCell::uibuttonEvent(engine::Ref*, uint32_t) {
    if (m_content.action == kSendAction) {
        // The page's own conversation keeps its ids: a server id naming one of them is refused.
        int id = m_content.msgId;
        // Zero and negative ids count as no request, so the press ends here without touching a
        // reply still awaited.
        if (id <= 0 || id == msg::kActivityInfo || id == msg::kNewPlayerReward) return;
        // An earlier press may still be waiting for its reply. Its handler is dropped first, so at
        // most one request of the event is awaited at a time, and the new handler is in place
        // before the message is sent.
        m_actionHandler.clear();
        m_pendingMsgId = id;
        m_actionHandler.on(id, [this](InputMessage* message) { onMsg(message); });
        sendUnlocked(id);
    } else if (m_content.action == kOpenAction) {
        openJump();
    }
}

void ActivityCell::onMsg(InputMessage* message) {
    // Only the reply to the latest press is accepted. Once it has been handled the pending id is
    // 0, which no accepted request can have, so the same reply coming again is ignored.
    if (!message || message->getMsgId() != m_pendingMsgId) return;
    GameScene::readRewardMsg(message);
    m_actionHandler.clear();
    m_pendingMsgId = 0;
}

void ActivityCell::openJump() {
    std::vector<std::string> fields = getSubStringFromString(m_content.jump);
    // An empty jump value yields an empty name, which matches none of the screens below and so
    // leads to the choice by event type.
    std::string first = fields.empty() ? std::string() : fields[0];
    const char* title = m_content.title.c_str();
    if (first == "ranking") {
        // Without a key the server has no ranking to send: nothing opens.
        if (fields.size() < 2 || fields[1].empty()) return;
        // The second field is the ranking's key: a jump value of "ranking,abc" opens the ranking
        // "abc" under the event's title.
        push(ActivityRankLayer::create(m_content.title, fields[1]));
    } else if (first == "presentGeneral") {
        push(SpecialGeneralLayer::create(title));
    } else if (first == "questionsAndAnswers") {
        push(QuesAndAnswLayer::create(title));
    } else if (first == "qianjige") {
        push(QJGMainLayer::create(title));
    } else {
        // Unknown names end up here as well as empty ones, so a jump value that this code does not
        // know still opens the screen of the event's type.
        openByType();
    }
}

void ActivityCell::openByType() {
    const char* title = m_content.title.c_str();
    switch (m_content.type) {
        case kNewPlayerGift:
            // This type opens no screen. It sends the request for the reward, and the reply comes
            // back through the handler registered in onEnter.
            requestGetNewPlayerReward();
            break;
        case kSevenDaySignIn:
            push(ActivitySevenLoginLayer::create(title));
            break;
        case kRechargeMilestones:
            push(RechargeSupermanLayer::create(title));
            break;
        case kReputationMilestones:
            push(ReputationCompetitionLayer::create(title));
            break;
        case kLegion:
            push(GameLegionLayer::create(0));
            break;
        case kLabourDay:
            push(LabourDay::create(title));
            break;
        case kTombSweeping:
            push(TombSweepingDay::create(title));
            break;
        case kChildrensDay:
            push(ChildrenDay::create(title));
            break;
        case kDragonBoat:
            push(DragonBoatFestival::create(title));
            break;
        // A type without a screen of its own leaves the press without effect.
        default:
            break;
    }
}

void ActivityCell::requestGetNewPlayerReward() {
    sendLocked(msg::kNewPlayerReward);
}

void ActivityCell::responeGetNewPlayerReward(InputMessage* message) {
    GameScene::readRewardMsg(message);
}
