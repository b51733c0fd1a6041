/*
 * Shows one talent beside the upgrade queues and lets the player upgrade it, clear a queue's
 * cool-down or go for more copper. init builds the frame once and redraws the content whenever the
 * talent window passes on fresh data. The dialog never changes levels or times by itself: after an
 * upgrade, a clearing or a queue running out it asks for the talents again, and the reply comes
 * back through the parent window into init.
 */
#include "general/talent/GameGeniusUpLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/InputMessage.h"
#include "base/util/TimeFunctions.h"
#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/schedule/GameQuickenManager.h"
#include "general/talent/GameGeniusLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UITimeController.h"
#include "world/pawnshop/GamePawnShopLayer.h"

namespace {
constexpr float kWidth = 694, kHeight = 518;
constexpr float kSmall = 19.8f, kText = 23.8f;
constexpr engine::Color3B kYellow{255, 255, 0}, kRed{255, 0, 0};
constexpr int kContentTag = 870000;
constexpr int kActionAnchor = 82, kCloseAnchor = 83;
// A printf-style template with places for a colour and the gold price; init hands it to
// CoolDown::costQuestion.
constexpr const char* kClearQuestion = "您是否确定花费<font color='#%X'>%d元宝</font>清除该冷却时间？";

// Returns red markup for the unmet conditions, or an empty string when both are met. Talent 1 uses
// the text from the server, escaped because it is put inside markup. For the others an unmet main
// condition gives a line naming talent 1 and its needed level, and an unmet talent condition adds
// a line for the required talent.
std::string conditionText(const TalentDto& t) {
    if (t.mainCondOk && t.talentCondOk) return {};
    if (t.id == 1) return fmt::format("<font color='#FF0000'>{}</font>", markupEscape(t.condText));
    std::string text;
    if (!t.mainCondOk) {
        text +=
            fmt::format("<font color='#FF0000'>{}(等级{})未达成</font>\n", talentName(1), t.needMainLevel);
    }
    if (!t.talentCondOk) {
        text += fmt::format("<font color='#FF0000'>{}(等级{})未达成</font>", talentName(t.needTalentId),
                            t.needTalentLevel);
    }
    return text;
}
}  // namespace

GameGeniusUpLayer* GameGeniusUpLayer::create(GameGeniusLayer* parent, const TalentDto& talent,
                                             const std::vector<QueueDto>& queues) {
    GameGeniusUpLayer* layer = engine::create<GameGeniusUpLayer>();
    // The three-argument init does the real setup; if its frame fails, the caller gets null. The
    // position is set here and not in init, so a refresh doesn't touch it.
    if (layer && !layer->init(parent, talent, queues)) return nullptr;
    if (layer) {
        engine::Size win = engine::Director::instance().winSize();
        layer->setPosition(win.width / 2, win.height / 2);
    }
    return layer;
}

bool GameGeniusUpLayer::init(GameGeniusLayer* parent, const TalentDto& talent,
                             const std::vector<QueueDto>& queues) {
    // Later calls come from GameGeniusLayer::onMsg to refresh an open dialog. By then the talent
    // id is set, so the frame, the handler and the clearing callbacks are set up just once.
    bool first = m_talentId == 0 && !m_parent.get();
    if (first) {
        if (!initWithConfig("天赋信息", kWidth, kHeight, true)) return false;
        m_handlers.on(msg::kTalentUpgrade, &GameGeniusUpLayer::onMsg);
        // The question is given the address of m_clearCdCost, the same member that
        // dialogClearCDOkCallback passes to buy, so question and purchase share one figure.
        m_clear.setQuestion(CoolDown::costQuestion(kClearQuestion, &m_clearCdCost,
                                                   [this] { dialogClearCDOkCallback(true); }));
        m_clear.setBought([this](InputMessage*) {
            GameScene::popMessage("清除冷却时间", kSmall);
            callbackGetAll();
        });
        m_clear.listen();
    }
    // These fields have to be set before drawing: drawQueues reads the queues and measures elapsed
    // time from m_queuesReceivedAt. The parent has already reduced the times to what is left now,
    // so the count starts afresh here.
    m_parent = parent;
    m_talentId = talent.id;
    m_queues = queues;
    m_queuesReceivedAt = millisecondNow();
    // The frame stays; what the talent and its queues decide is drawn anew.
    removeChildByTag(kContentTag);
    auto* content = engine::Node::create();
    // Attached before the two draw calls, since both look the content node up by its tag.
    addChild(content, 2, kContentTag);
    engine::Size inner = getInContentSize();
    drawTalent(talent, inner.width, inner.height);
    drawQueues(inner.width, inner.height);
    return true;
}

void GameGeniusUpLayer::drawTalent(const TalentDto& t, float innerWidth, float innerHeight) {
    engine::Node* content = getChildByTag(kContentTag);
    // The left panel takes half the inner width plus 15 and the queue panel half minus 45, which
    // leaves 30 for the margins and the gap.
    float width = innerWidth / 2 + 15, height = innerHeight - 13;
    UIPanelBox* panel = UIPanelBox::create(width, height);
    panel->setPosition(20, 20);
    content->addChild(panel);
    engine::Sprite* icon = place::sprite(panel, fmt::format("talent/{}.png", t.position),
                                         {.position = {20, height - 20}, .anchor = {0, 1}});
    float right = 20 + icon->contentSize().width;
    float bottom = height - 20 - icon->contentSize().height;
    auto* name = GameLabelTTF::create(std::string(talentName(t.id)), "Helvetica", kText);
    name->setColor(kYellow);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(right, height - 40);
    panel->addChild(name);
    place::label(panel, fmt::format("\n{}级", t.level), kText,
                 {.position = {right, height - 55}, .anchor = {0, 0.5f}}, kYellow);
    auto* description =
        GameLabelTTF::create(fmt::format("<font color='#00FF00'>描述:</font> {}", talentDescription(t.id)),
                             "Helvetica", kSmall, width - 20);
    description->setAnchorPoint({0, 1});
    description->setPosition(10, bottom - 15);
    panel->addChild(description);

    auto* box = engine::Scale9Sprite::create("ui/UI_06.png");
    box->setPreferredSize({width - 15, 160});
    box->setAnchorPoint({0, 1});
    // With its top at 230 and a height of 160, the box ends at 70 and leaves the strip below for
    // the action button at 35.
    box->setPosition(5, 230);
    panel->addChild(box);
    std::string info;
    // A talent not yet learned shows its function and the heading for its conditions, without
    // cool-down or cost. From level 1 on these appear too, with an arrow to the next level unless
    // the talent is at its maximum: level 3 of 10 reads 3 →4.
    if (t.level < 1) {
        info = fmt::format("\n开放功能：{}\n开启条件：\n", talentFunction(t.id));
    } else {
        info = fmt::format("等级：   {}", t.level);
        // Widened before adding one, so the sum can't overflow an int.
        if (t.level != t.maxLevel) info += fmt::format(" →{}", static_cast<long long>(t.level) + 1);
        info += fmt::format("\n开放功能：{}\n冷却时间： {}分钟\n费用： {}铜钱\n", talentFunction(t.id),
                            t.cdMinutes, t.copperCost);
    }
    info += conditionText(t);
    auto* infoLabel = GameLabelTTF::create(info, "Helvetica", kSmall, width - 35);
    infoLabel->setAnchorPoint({0, 1});
    infoLabel->setPosition(10, 150);
    box->addChild(infoLabel);

    // Without a layer manager the coin count is taken as 0.
    int coin = GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_coin : 0;
    bool conditions = t.mainCondOk && t.talentCondOk;
    std::string note;
    // The order decides what the player sees. The maximum level comes first, then a copper
    // shortage, but just when the conditions are met; unmet conditions therefore win over missing
    // copper. With a cost of 500, 300 coins lead to the button for getting copper, while exactly
    // 500 allow the upgrade. Each branch sets m_actionButton, replacing the one from the content
    // that init removed.
    if (t.level == t.maxLevel) {
        note = "已达到等级上限";
        m_actionButton = UIButtonObject::createDefault(this, &GameGeniusUpLayer::onUpClick, "升级天赋");
        m_actionButton->setEnabled(false);
        m_actionButton->setPosition(90, 35);
    } else if (conditions && coin < t.copperCost) {
        note = "铜钱不足,获取铜钱";
        m_actionButton = UIButtonObject::createDefault(this, &GameGeniusUpLayer::onGetGold, "获取铜钱");
        m_actionButton->setPosition(90, 35);
    } else if (conditions) {
        m_actionButton = UIButtonObject::createDefault(this, &GameGeniusUpLayer::onUpClick, "升级天赋");
        m_actionButton->setPosition(width / 2, 35);
    } else {
        note = "升级条件未达成";
        m_actionButton = UIButtonObject::createDefault(this, &GameGeniusUpLayer::onUpClick, "升级天赋");
        m_actionButton->setEnabled(false);
        m_actionButton->setPosition(90, 35);
    }
    panel->addChild(m_actionButton, 1);
    // The cases with a note put the button at the left, at 90, to leave room beside it; the ready
    // case has no note and centres the button.
    if (!note.empty()) {
        float x = m_actionButton->position().x + m_actionButton->contentSize().width / 2 + 10;
        place::label(panel, note, kSmall, {.position = {x, 35}, .anchor = {0, 0.5f}}, kRed);
    }
}

void GameGeniusUpLayer::drawQueues(float innerWidth, float innerHeight) {
    engine::Node* content = getChildByTag(kContentTag);
    float width = innerWidth / 2 - 45, height = innerHeight - 13;
    UIPanelBox* panel = UIPanelBox::create(width, height);
    // The panel is placed by its lower right corner, so its anchor point has to count.
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint({1, 0});
    panel->setPosition(kWidth - 20, 20);
    content->addChild(panel);
    long long passed = millisecondNow() - m_queuesReceivedAt;
    int shown = static_cast<int>(std::min<std::size_t>(m_queues.size(), kMaxQueues));
    for (int q = 0; q < shown; ++q) {
        const QueueDto& queue = m_queues[static_cast<std::size_t>(q)];
        // Counted from when the queues arrived, like every other cool-down.
        long long left = queue.remaining > passed ? queue.remaining - passed : 0;
        long long seconds = left / 1000;
        bool usable = queue.open;
        // Less than a full second counts as finished: 999 ms gives 0 seconds and a usable queue,
        // whereas 61500 ms on a closed queue gives 61 seconds shown in red.
        if (left <= 999) {
            seconds = 0;
            usable = true;
        }
        UITimeController* cool = UITimeController::create(
            "可升级天赋", this, nullptr, &GameGeniusUpLayer::buttonClearCDCallBack, "UI_71.png");
        cool->setAnchorPoint({0, 0.5f});
        cool->setPosition(35, height - 50 - 60.0f * static_cast<float>(q));
        // Just a queue that can't be used yet asks for new data when its time runs out. An idle
        // one ends as soon as it starts; if it asked too, the reply would redraw the queues and
        // end it again, in an endless round of requests.
        if (!usable) {
            cool->setTimeOverCallback([self = engine::WeakRef<GameGeniusUpLayer>(this)] {
                if (auto dialog = self.lock()) dialog->callbackGetAll();
            });
        }
        // The colours first: the start takes them, an idle queue ending at once included.
        cool->setTimeLabelColorByState(true, usable ? kYellow : kRed);
        cool->setTimeLabelColorByState(false, kYellow);
        cool->instanceTimeController(seconds);
        // The tag is the queue's index in m_queues, which buttonClearCDCallBack reads back. Rows
        // are 60 apart, the first 50 below the panel's top.
        panel->addChild(cool, 2, q);
    }
}

void GameGeniusUpLayer::onEnter() {
    GameDialogBase::onEnter();
    // The rest serves the newbie guide alone: it records where the action button and the close
    // corner lie in world coordinates.
    if (!GameNewbieGuideManager::hasTopLayer() || !m_actionButton) return;
    engine::Size size = m_actionButton->contentSize();
    GameGuideCache::setRectPoint(
        kActionAnchor, m_actionButton->convertToWorldSpace({size.width / 2, size.height / 2}), false);
    GameGuideLayer::setNextGuideInStep(8, 0);
    GameGuideCache::setRectPoint(kCloseAnchor, convertToWorldSpace({kWidth - 25, kHeight - 25}), false);
}

void GameGeniusUpLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameGuideLayer::toShowNextGuide(0);
    close();
}

void GameGeniusUpLayer::close() {
    engine::RefPtr<GameGeniusUpLayer> self(this);
    // The parent forgets the dialog before it is removed, so a reply arriving later isn't used to
    // refresh it.
    if (GameGeniusLayer* parent = m_parent.get()) parent->forgetUpLayer(this);
    GameLayerManager::removeLayer(this, false);
}

void GameGeniusUpLayer::gotoQuickenManager() {
    // The reference inside close() ends when that call returns; this one keeps the object alive
    // for the steps after it.
    engine::RefPtr<GameGeniusUpLayer> self(this);
    close();
    GameLayerManager::removeToplayer(false);
    if (GameQuickenManager* schedule = GameQuickenManager::create())
        GameLayerManager::addLayer(schedule, false);
}

void GameGeniusUpLayer::onUpClick(engine::Ref*, uint32_t) {
    // Nothing changes on screen yet. The answer reaches onMsg, which requests the data that brings
    // the new level.
    sendLocked(msg::kTalentUpgrade, m_talentId);
}

void GameGeniusUpLayer::onGetGold(engine::Ref*, uint32_t) {
    engine::RefPtr<GameGeniusUpLayer> self(this);
    // Goes through closeButtonEvent so that the guide moves on as with an ordinary close. The
    // dialog is gone before the shop is created, and stays closed if the shop can't be made.
    closeButtonEvent(nullptr, 0);
    if (GamePawnShopLayer* shop = GamePawnShopLayer::create()) GameLayerManager::addLayer(shop, false);
}

void GameGeniusUpLayer::buttonClearCDCallBack(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::Node* control = button ? button->parent() : nullptr;
    // The clear button sits in a menu of the control in some layouts: climb to the control.
    while (control && !dynamic_cast<UITimeController*>(control)) control = control->parent();
    if (!control) return;
    // The control's tag leads back to the queue it was drawn from; an index outside the current
    // list is ignored.
    int q = control->tag();
    if (q < 0 || q >= static_cast<int>(m_queues.size())) return;
    const QueueDto& queue = m_queues[static_cast<std::size_t>(q)];
    m_clearQueueType = queue.type;
    m_clearQueueId = static_cast<int32_t>(queue.index);
    // Type and index together identify the queue to CoolDown. Nothing is bought here: the purchase
    // waits for dialogClearCDOkCallback.
    m_clear.quote({m_clearQueueType, m_clearQueueId});
}

void GameGeniusUpLayer::dialogClearCDOkCallback(bool ok) {
    // A refusal leaves the queue as it is and sends no purchase.
    if (ok) m_clear.buy(m_clearCdCost);
}

void GameGeniusUpLayer::callbackGetAll() {
    // callGet is static and needs no parent, but the parent is what hears the reply and passes it
    // on; without it there would be nothing to refresh.
    if (m_parent.get()) GameGeniusLayer::callGet();
}

void GameGeniusUpLayer::onMsg(InputMessage* message) {
    if (message->getMsgId() != msg::kTalentUpgrade) return;
    GameScene::popMessage("升级成功！", kSmall);
    // The answer itself isn't read for the new level; that comes with the talents requested here.
    callbackGetAll();
    GameGuideLayer::setNextGuideInStep(8, 0);
}
