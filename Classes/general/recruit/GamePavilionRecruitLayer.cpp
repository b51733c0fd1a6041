/*
 * Drives the recruit hall tab: an offer from the server is stored, then drawn as retainer cards,
 * costs and a free-refresh countdown. Refreshing, opening a slot and recruiting share one pattern,
 * in which the reply is only a signal and a new offer is requested to redraw from. Entering the
 * tab rebuilds the layout and either draws the stored offer or asks for a new one. Drawing also
 * decides whether the next refresh must be confirmed, because it would replace retainers worth
 * keeping.
 */
#include "general/recruit/GamePavilionRecruitLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/util/QualityColor.h"
#include "base/util/TimeFunctions.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "general/pavilion/GamePavilionLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UITimeLabel.h"

namespace {
constexpr float kText = 23.8f;
constexpr engine::Color3B kBeige{220, 220, 150};
constexpr engine::Color3B kGrey{166, 166, 166};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr int kFourStars = 4;
constexpr int kHighQuality = 3;  // above this a retainer is worth asking about

// The refresh kind a button asks for.
int refreshKind(int tag) {
    switch (tag) {
        case GamePavilionRecruitLayer::kFreeTag:
            return 0;
        case 2001:
            return 1;
        case GamePavilionRecruitLayer::kPlatinumTag:
            return 2;
        case GamePavilionRecruitLayer::kSupremeTag:
            return 3;
        default:
            // A tag without a refresh kind; requestRefreshPost sends nothing for it.
            return -1;
    }
}
}  // namespace

GamePavilionRecruitLayer* GamePavilionRecruitLayer::create(engine::Size size, bool* hallRecruited) {
    return engine::create<GamePavilionRecruitLayer>(size, hallRecruited);
}

bool GamePavilionRecruitLayer::init(engine::Size size, bool* hallRecruited) {
    // Kept as a bare pointer and written when a recruit succeeds, so the caller's flag has to
    // outlive this layer. It may be null.
    m_hallRecruited = hallRecruited;
    return initTab(size, kPavilionRecruitHall);
}

void GamePavilionRecruitLayer::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on(msg::kRecruitHallOffer, &GamePavilionRecruitLayer::onMsgGeneralData);
    m_handlers.on(msg::kPavilionOpenSlot, &GamePavilionRecruitLayer::onMsgGeneralOpen);
    m_handlers.on(msg::kRecruitHallRefresh, &GamePavilionRecruitLayer::onMsgGeneralRefresh);
    m_handlers.on(msg::kPavilionRecruit, &GamePavilionRecruitLayer::onMsgGeneralUp);
    // Has to come before the drawing below, which writes into the labels and buttons made here.
    buildLayout();
    // A flag left set from an earlier showing would make the refresh buttons ignore every press.
    m_inFlight = false;
    // Taken into a local first, so that it runs whatever the other conditions say; inside the &&
    // chain it could be skipped.
    bool missedAnswer = m_missed.take();
    // The stored offer is reused only when it is loaded, no event has marked this hall as over and
    // no answer was missed. Otherwise the server is asked again.
    if (isLoaded() && !getZhaoMuEventOverArrBy(kPavilionRecruitHall) && !missedAnswer) {
        drawByData();
    } else {
        requestPostData();
    }
}

void GamePavilionRecruitLayer::onExit() {
    // The three books are handed over before the base class leaves; onEnter asks the result
    // whether an answer was missed.
    m_missed.leaving(m_recruits, m_opens, m_refreshes);
    GamePavilionTabLayer::onExit();
}

UIButtonObject* GamePavilionRecruitLayer::addRefreshButton(engine::Node* panel, const char* caption, int tag,
                                                           float y) {
    UIButtonObject* button =
        UIButtonObject::createDefault(this, &GamePavilionRecruitLayer::controlFreeRefreshCallback, caption);
    button->setAnchorPoint({1, 0.5f});
    button->setPosition(contentSize().width - 60, y);
    // The tag is all that tells the three buttons apart, since they share one callback;
    // refreshKind turns it into the kind sent.
    panel->addChild(button, 0, tag);
    return button;
}

void GamePavilionRecruitLayer::buildLayout() {
    float w = contentSize().width, h = contentSize().height;
    buildCards(pavilion::kHallCards, own(&GamePavilionRecruitLayer::controlPanelCallback));

    UIPanelBox* panel = UIPanelBox::create(w - 40, 230);
    panel->setPosition(20, h - 580);
    addChild(panel, 0, kPanelTag);
    float y = 210;
    for (const char* rule : {"1.开启的刷新位置永久存在。", "2.家将分1至4星，星级越高越稀有。",
                             "3.使用至尊刷新更容易刷出高星级家将。"}) {
        engine::Label* line = place::label(panel, rule, kText, {.position = {40, y}, .anchor = {0, 0.5f}});
        y -= line->contentSize().height / 2 + 10;
    }
    m_supremeButton = addRefreshButton(panel, "至尊刷新", kSupremeTag, 190);
    addRefreshButton(panel, "白金刷新", kPlatinumTag, 140);
    m_freeButton = addRefreshButton(panel, "免费刷新", kFreeTag, 90);
    // Stays disabled until an offer is drawn and its waiting time is known.
    m_freeButton->setEnabled(false, {});
    // The button is anchored at its right edge, so subtracting its width gives the left edge, and
    // 5 more leaves a gap. The cost labels are right-anchored there: a button 120 wide ending at x
    // = 500 puts them at 375.
    float costX = m_supremeButton->positionX() - m_supremeButton->contentSize().width - 5;
    m_supremeCost = place::label(panel, "花费0元宝", kText, {.position = {costX, 190}, .anchor = {1, 0.5f}},
                                 getQualityColor(6));
    m_platinumCost = place::label(panel, "花费0元宝", kText, {.position = {costX, 140}, .anchor = {1, 0.5f}},
                                  getQualityColor(4));
    place::label(panel, "家将数", kText, {.position = {70, 30}}, kBeige);
    m_countBox =
        engine::create<GameTTFLabelTextSprite>("0/0", engine::Size{100, GameTTFLabelTextSprite::kHeight});
    m_countBox->setPosition(160, 30);
    panel->addChild(m_countBox);
    m_hint = place::label(panel, "声望达到一定条件可招募更多家将", kText,
                          {.position = {210, 30}, .anchor = {0, 0.5f}}, kGrey);
    // Tagged so that drawByData and updateTimeCd can swap the notice and the countdown in the same
    // spot.
    place::label(this, "可免费刷新", kText,
                 {.position = {w - 170, h - 490}, .anchor = {1, 0.5f}, .tag = kNoticeTag});
}

void GamePavilionRecruitLayer::requestPostData() {
    sendUnlocked(msg::kRecruitHallOffer);
}

void GamePavilionRecruitLayer::onMsgGeneralData(InputMessage* message) {
    readRecruitOffer(m_offer, message);
    // The retainers move to m_generals, which the cards are drawn from. A moved-from vector has no
    // promised content, so the clear makes the offer's own list definitely empty.
    m_generals = std::move(m_offer.generals);
    m_offer.generals.clear();
    // The server sends a remaining time, not a moment; the arrival time lets a later redraw of the
    // same offer work out what is left.
    m_receivedAt = millisecondNow();
    m_loaded = true;
    drawByData();
    // Ends the span begun by a refresh reply: from here the buttons act on the offer now on
    // screen.
    m_inFlight = false;
}

void GamePavilionRecruitLayer::drawByData() {
    // Without a layout there is nothing to write into; the offer stays stored for a later draw.
    if (!m_countBox) return;
    startDrawing();
    m_countBox->setString(fmt::format("{}/{}", m_offer.count, m_offer.limit));
    m_hint->setString(m_offer.hint);
    m_supremeCost->setString(fmt::format("花费{}元宝", m_offer.supremeCost));
    m_platinumCost->setString(fmt::format("花费{}元宝", m_offer.platinumCost));
    if (GameNewbieGuideManager::hasTopLayer() && m_freeButton) {
        engine::Size size = m_supremeButton->contentSize();
        // The guide is given the middle of the supreme button in world coordinates, so the layout
        // must already be in place.
        engine::Vec2 centre = m_supremeButton->convertToWorldSpace({size.width / 2, size.height / 2});
        GameGuideCache::setRectPoint(kGuideSupremeAnchor, centre, false);
        GameGuideLayer::setNextGuideInStepWithIndex(kGuideStep, 2, 0);
    }
    // Remaining time less the time since arrival, in whole seconds: 90000 ms received 30000 ms ago
    // leaves 60. With under a second left this is 0 and the refresh counts as free.
    long long seconds = (m_offer.freeRefreshMillis - (millisecondNow() - m_receivedAt)) / 1000;
    if (m_offer.freeRefreshMillis > 0 && seconds > 0) {
        UITimeLabel* countdown = UITimeLabel::create(seconds, "可免费刷新", this,
                                                     &GamePavilionRecruitLayer::freeCDTimeOverCallback);
        countdown->setColor(kRed);
        countdown->setFontSize(kText);
        countdown->setAnchorPoint({1, 0.5f});
        countdown->setPosition(contentSize().width - 170, contentSize().height - 490);
        // Takes the notice's place under the same tag, and its callback puts the notice back when
        // the time runs out.
        place::replaceChild(this, kNoticeTag, countdown);
        m_freeButton->setEnabled(false, {});
        GameGuideLayer::setNextGuideInStepWithIndex(kGuideStep, 3, 0);
        GameGuideLayer::setNextGuideInStepWithIndex(kGuideStep, 4, 0);
    } else {
        updateTimeCd();
    }
    drawPanelList();
}

void GamePavilionRecruitLayer::updateTimeCd() {
    engine::Label* notice = place::label(
        nullptr, "可免费刷新", kText,
        {.position = {contentSize().width - 170, contentSize().height - 490}, .anchor = {1, 0.5f}});
    place::replaceChild(this, kNoticeTag, notice);
    if (m_freeButton) m_freeButton->setEnabled(true, {});
}

void GamePavilionRecruitLayer::freeCDTimeOverCallback() {
    // Zeroed so that a redraw of this same offer goes straight to the free notice, whatever the
    // clock says.
    m_offer.freeRefreshMillis = 0;
    updateTimeCd();
}

void GamePavilionRecruitLayer::drawPanelList() {
    // The question and its flag are rebuilt on each draw, so they speak of the retainers now shown
    // and not of an earlier offer.
    m_askFirst = false;
    m_confirmText = "是否确定继续刷新? 当前存在";
    std::string fourStarText = "恭喜刷出四星家将";
    std::string qualityText = "恭喜刷出优质家将";
    bool anyFourStar = false, anyQuality = false;
    int offered = static_cast<int>(m_generals.size());
    for (int j = 0; j < cardCount(); ++j) {
        GamePavilionGeneral* c = card(j);
        // Resets the card first, since the same card may have shown another retainer or state
        // before.
        c->initInstance();
        // With 5 cards, 3 open slots and 2 retainers, cards 0 and 1 show retainers, card 2 is open
        // but empty, and cards 3 and 4 are closed. Retainers beyond the open slots are not shown.
        if (j < offered && j < m_offer.openSlots) {
            const GeneralDto& g = m_generals[j];
            // The star value is held in tenths, so 45 / 10 gives 4 stars by integer division.
            int stars = g.m_starValue / 10;
            if (stars == kFourStars || g.m_quality > kHighQuality) {
                std::string entry =
                    fmt::sprintf("<font color='#%X'>[%s(%s)]</font>", getQualityColorToInt(g.m_quality),
                                 g.m_name, getQualityName(g.m_quality));
                // Four stars take precedence: a retainer that also has high quality is listed
                // once, in the four-star text.
                if (stars == kFourStars) {
                    if (!anyFourStar) m_confirmText += "四星家将";
                    anyFourStar = true;
                    fourStarText += entry;
                } else {
                    if (!anyQuality) m_confirmText += "优质家将";
                    anyQuality = true;
                    qualityText += entry;
                }
                m_confirmText += entry;
            }
            showRetainer(c, g, own(&GamePavilionRecruitLayer::controlPanelHeadCallback));
        } else if (j < m_offer.openSlots) {
            c->setStateData(true, false);
        } else {
            c->setStateData(false, false);
        }
    }
    if (anyFourStar) GameScene::popMessage(fourStarText);
    if (anyQuality) GameScene::popMessage(qualityText);
    m_askFirst = anyFourStar || anyQuality;
}

void GamePavilionRecruitLayer::controlFreeRefreshCallback(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // m_inFlight is set between a refresh reply and the new offer; a press in that gap would act
    // on cards about to be replaced.
    if (m_inFlight || !button) return;
    // Remembered because the confirmation dialog answers later and passes only yes or no.
    m_refreshTag = button->tag();
    if (m_askFirst) {
        GameDialog::create(m_confirmText, this, &GamePavilionRecruitLayer::dialogDoRefreshCallback);
    } else {
        requestRefreshPost(m_refreshTag);
    }
}

void GamePavilionRecruitLayer::dialogDoRefreshCallback(bool yes) {
    if (!yes) return;
    // The player has agreed for this offer, so a further press does not ask again until the next
    // draw decides anew.
    m_askFirst = false;
    requestRefreshPost(m_refreshTag);
}

void GamePavilionRecruitLayer::requestRefreshPost(int tag) {
    int kind = refreshKind(tag);
    if (kind < 0) return;
    if (tag == kSupremeTag) GameGuideLayer::toShowNextGuide(0);
    // The server decides whether the purse allows a paid refresh. The reply lock keeps the
    // buttons from a second refresh until the answer; an error or a time-out frees them again.
    m_refreshes.askLocked(kind, kind);
}

void GamePavilionRecruitLayer::onMsgGeneralRefresh(InputMessage*) {
    // The refresh reply itself is not read; the new retainers come with the offer requested here,
    // and the buttons stay idle until it arrives.
    m_inFlight = true;
    requestPostData();
}

void GamePavilionRecruitLayer::controlPanelCallback(engine::Ref* sender, uint32_t) {
    GamePavilionGeneral* c = cardOf(sender);
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    if (!c || !button) return;
    // Stored before any dialog opens, since the recruit confirmation takes the retainer's id from
    // here.
    m_pendingId = c->generalId();
    std::string caption = button->getButtonLabelText();
    // The caption on the card's button selects the action, so these strings have to match the
    // captions the cards show.
    if (caption == "招募") {
        askRecruit();
    } else if (caption == "开启") {
        GameDialog::create(fmt::sprintf("你是否确定花费%d元宝开启一个新位置？", m_offer.openCost), this,
                           &GamePavilionRecruitLayer::dialogDoOpendNewCallback);
    }
}

void GamePavilionRecruitLayer::controlPanelHeadCallback(engine::Ref* sender, uint32_t) {
    onHead(sender);
}

void GamePavilionRecruitLayer::dialogDoZhaoMuCallback(bool yes) {
    // The checks run after the player's yes and immediately before sending; if recruitChecked()
    // refuses, no request goes out.
    if (yes && recruitChecked()) m_recruits.askUnlocked(m_pendingId, m_pendingId, pavilion::kSourceHall);
}

void GamePavilionRecruitLayer::dialogDoOpendNewCallback(bool yes) {
    // The purse is checked against the offer's current opening cost at the moment of the answer.
    if (yes && GameLayerManager::checkGold(nullptr, m_offer.openCost))
        m_opens.askLocked(0, pavilion::kOpenHall);
}

void GamePavilionRecruitLayer::onMsgGeneralOpen(InputMessage*) {
    // The reply is not read; the new slot count comes with the next offer.
    requestPostData();
}

void GamePavilionRecruitLayer::onMsgGeneralUp(InputMessage*) {
    // Tells the layer's creator that a hall recruit succeeded; the reload then brings the changed
    // list and count.
    if (m_hallRecruited) *m_hallRecruited = true;
    requestPostData();
}
