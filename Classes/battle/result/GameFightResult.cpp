/*
 * Lays out the panel that ends a battle, from the top down: versus line, event, rewards and a row
 * of buttons. init builds the frame first, then passes the edges of the rewards box to
 * buildRewards, which places what presentRewards selects. The OK button's caption is chosen while
 * building and read again on the click, so the caption itself decides whether a press shares or
 * closes. Sharing leaves the panel open; closing clears the share text and removes the battle
 * layer.
 */
#include "battle/result/GameFightResult.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/GamePasteboard.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/util/PlatformFunctions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "entry/platform/ZorpHelper.h"

namespace {

constexpr float kTextSize = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr const char* kBoxPicture = "ui/UI_06.png";
constexpr const char* kWin = "胜利";

// The publisher's share of a won battle waits for the OK button. Without a platform name the
// button would carry no caption and the battle could not be closed, so no share is pending then.
bool sharePending() {
    ZorpHelper* zorp = ZorpHelper::ShareInstance();
    return !zorp->getIsComplete() && !zorp->getShareStr().empty() && !zorp->getPlatformName().empty();
}

// The anchor is the middle of the top edge, so `at` is where the box begins and its height extends
// downward.
engine::Node* box(engine::Node* parent, float width, float height, engine::Vec2 at) {
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create(kBoxPicture);
    panel->setContentSize({width, height});
    panel->setAnchorPoint({0.5f, 1});
    panel->setPosition(at);
    parent->addChild(panel);
    return panel;
}

}  // namespace

bool GameFightResult::init(const FightResultData& data, engine::Size size, engine::Ref* target,
                           Selector selector) {
    float w = size.width, h = size.height;
    if (!initWithConfig(data.m_title, w, h, true)) return false;
    m_reportId = data.m_reportId;
    m_linkKind = data.m_linkKind;

    engine::Node* versus = box(this, w - 40, 23.8f, {w / 2, h - 70});
    place::label(this, data.m_versus, kTextSize, {versus->position(), {0.5f, 1}});

    // c is the distance from the panel's top to the next box, cut to whole units: 23.8 + 10 + 70 =
    // 103.8 becomes 103.
    int c = static_cast<int>(versus->contentSize().height + 10 + 70);
    engine::Node* event = box(this, w - 40, 43.6f, {w / 2, h - c});
    place::label(this, "战斗事件", kTextSize, {event->position(), {0.5f, 1}}, kYellow);
    // One text size lower, so the event's text falls under its heading inside the same box.
    place::label(this, data.m_eventText, kTextSize,
                 {event->position() - engine::Vec2(0, kTextSize), {0.5f, 1}});

    c = static_cast<int>(c + event->contentSize().height + 10);
    // The height leaves 100 units free below the box for the buttons, which are centred at 50.
    // With h = 400 and c = 156 the box is 144 high and ends at 100.
    engine::Node* rewards = box(this, w - 40, h - c - 100, {w / 2, h - c});
    buildRewards(data, rewards->positionY(), rewards->contentSize().height, w);
    buildButtons(data, w, target, std::move(selector));
    return true;
}

// The order here is the order of the cells, so it also decides what drops out when there are more
// rewards than cells: with all five present, the second item. Fixed rewards are skipped at zero,
// items when their name is empty.
std::vector<GameFightResult::Reward> GameFightResult::presentRewards(const FightResultData& data) {
    std::vector<Reward> rewards;
    auto fixed = [&](int value, const char* icon, const char* word) {
        if (value != 0)
            rewards.push_back({icon, fmt::format("{} x {}", word, value), engine::colors::kWhite});
    };
    fixed(data.m_cultivation, "item/xiuwei.png", "修为");
    fixed(data.m_copper, "item/tongqian.png", "铜钱");
    fixed(data.m_reputation, "item/shengwang.png", "声望");
    if (!data.m_firstName.empty()) {
        rewards.push_back({"item/" + data.m_firstIcon + ".png",
                           fmt::format("{} x {}", data.m_firstName, data.m_firstCount), data.m_firstColor,
                           true});
    }
    if (!data.m_secondName.empty()) {
        rewards.push_back({"item/" + data.m_secondIcon + ".png",
                           fmt::format("{} x {}", data.m_secondName, data.m_secondCount), data.m_secondColor,
                           true});
    }
    return rewards;
}

void GameFightResult::buildRewards(const FightResultData& data, float boxTop, float boxHeight, float w) {
    // Without the frame picture an 80 by 80 cell is assumed, so the layout still works.
    engine::SpriteFrame* cell = engine::SpriteFrameCache::instance().spriteFrameByName("1_52.png");
    engine::Size frame = cell ? cell->originalSize() : engine::Size{80, 80};
    float fw = frame.width, fh = frame.height;
    // With w = 500 and an 80 wide cell, col is 460 / 3 cut to 153, and the second column stands at
    // 2 * 153 + 40 = 346.
    float col = static_cast<float>(static_cast<int>((w - fw / 2) / 3));
    float top = boxTop - fh / 2 - 20;
    // Measured up from the box's lower edge: half a cell for the icon, one text size for its
    // caption and 6 units of margin.
    float bottom = boxTop - boxHeight + kTextSize + fh / 2 + 6;
    const engine::Vec2 cells[kRewardCells] = {
        {col, top}, {2 * col + fw / 2, top}, {col, bottom}, {2 * col + fw / 2, bottom}};

    // Four cells hold the present rewards without gaps; a fifth (both items beside the three
    // fixed rewards) has no cell and is left out.
    std::vector<Reward> rewards = presentRewards(data);
    for (std::size_t i = 0; i < rewards.size() && i < kRewardCells; ++i) {
        const Reward& r = rewards[i];
        engine::Sprite* icon = engine::Sprite::create(r.icon);
        float iconHeight = fh;
        // An item whose picture is missing keeps its caption and its cell but shows no icon. A
        // fixed reward adds its sprite regardless.
        if (!(r.item && icon->isMissingPicture())) {
            icon->setPosition(cells[i]);
            addChild(icon);
            // Fixed rewards have pictures of their own size, so the caption moves up to the
            // picture's real lower edge; items keep the distance of a full cell.
            if (!r.item) iconHeight = icon->contentSize().height;
        }
        place::label(this, r.text, kTextSize, {cells[i] - engine::Vec2(0, iconHeight / 2), {0.5f, 1}},
                     r.color);
    }
}

void GameFightResult::buildButtons(const FightResultData& data, float w, engine::Ref* target,
                                   Selector selector) {
    std::string caption = "确定";
    // The title has to equal the win text exactly. The caption is not refreshed later, even if the
    // share is completed while the panel is open.
    if (data.m_title == kWin && sharePending()) caption = ZorpHelper::ShareInstance()->getPlatformName();
    m_okButton = UIButtonObject::createDefault(this, &GameFightResult::closeButtonEvent, caption);
    m_okButton->setTag(kOkTag);
    m_okButton->setAnchorPoint({0, 0.5f});
    m_okButton->setPosition(40, 50);
    addChild(m_okButton, 1);

    // A replay only loses the share button; the button to watch again is added either way.
    if (!data.m_isReplay) {
        UIButtonObject* share =
            UIButtonObject::createIconButton("UI_55.png", this, &GameFightResult::shareButtonEvent);
        share->setAnchorPoint({1, 0.5f});
        share->setPosition(w - 30, 50);
        addChild(share, 1);
    }
    UIButtonObject* replay = UIButtonObject::createIconButton("UI_62.png", target, std::move(selector));
    replay->setAnchorPoint({1, 0.5f});
    // The replay button keeps clear of the share button's place by its own width plus 10. With a
    // width of 60 and w = 500 its right edge is at 400, while the share button's is at 470.
    replay->setPosition(w - 30 - replay->contentSize().width - 10, 50);
    addChild(replay, 1);
}

void GameFightResult::closeButtonEvent(engine::Ref* sender, uint32_t) {
    ZorpHelper* zorp = ZorpHelper::ShareInstance();
    showZorpLog(zorp->getShareStr());
    // Only the button that carries the platform's name shares: a lost battle's "确定" closes
    // even with a share pending.
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    // The pending share is checked again at the click, so a button that still carries the
    // platform's name closes the battle once the share is complete. A sender that is not a
    // UIButtonObject closes it as well.
    if (button && button->getButtonLabelText() == zorp->getPlatformName() && sharePending()) {
        showZorpLog("share");
        zorp->EnterPlatform();
        return;
    }
    // An empty share text makes sharePending false, so this battle's share does not carry over to
    // the next panel.
    zorp->setShareStr("");
    // The battle beneath the panel closes, whatever lies above it; its screen beneath comes back.
    if (auto* battle = dynamic_cast<GameLayer*>(parent())) {
        GameLayerManager::removeLayer(battle, true);
    } else {
        GameLayerManager::removeToplayer(true);
    }
}

// A link kind other than 0 yields the multiReport event with the user's id as an extra field, for
// example "event:multiReport|abc|42". Kind 0 yields "event:report|abc". The id is 0 while there is
// no layer manager.
std::string GameFightResult::reportLink() const {
    if (m_linkKind != 0) {
        long long userId =
            GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_userId : 0;
        return fmt::sprintf("<font color='#ffff00'><a href='event:multiReport|%s|%lld'>查看战报</a></font>",
                            m_reportId, userId);
    }
    return fmt::sprintf("<font color='#ffff00'><a href='event:report|%s'>查看战报</a></font>", m_reportId);
}

void GameFightResult::shareButtonEvent(engine::Ref*, uint32_t) {
    GamePasteboard::setPastebordString(reportLink());
    GameScene::popMessage("战报已拷贝到系统剪贴板，请到聊天框粘贴发送。", kTextSize);
}
