#include "battle/result/GameFightResult.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/GamePasteboard.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"

namespace {

constexpr float kTextSize = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr const char* kBoxPicture = "ui/UI_06.png";
constexpr const char* kWin = "胜利";

// The publisher's share of a won battle.
// TODO(platform): the platform helper's share text, completion flag and platform name; on the
// desktop there is no publisher, so no share is ever pending.
struct PendingShare {
    std::string text;
    bool complete = true;
    std::string platformName;
};
PendingShare& pendingShare() {
    static PendingShare share;
    return share;
}
bool sharePending() {
    const PendingShare& share = pendingShare();
    return !share.complete && !share.text.empty() && !share.platformName.empty();
}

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
    if (!GameLayer::init()) return false;
    float w = size.width, h = size.height;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    buildFrame(data.m_title, w, h);
    m_reportId = data.m_reportId;
    m_linkKind = data.m_linkKind;

    engine::Node* versus = box(this, w - 40, 23.8f, {w / 2, h - 70});
    place::label(this, data.m_versus, kTextSize, {versus->position(), {0.5f, 1}});

    int c = static_cast<int>(versus->contentSize().height + 10 + 70);
    engine::Node* event = box(this, w - 40, 43.6f, {w / 2, h - c});
    place::label(this, "战斗事件", kTextSize, {event->position(), {0.5f, 1}}, kYellow);
    place::label(this, data.m_eventText, kTextSize,
                 {event->position() - engine::Vec2(0, kTextSize), {0.5f, 1}});

    c = static_cast<int>(c + event->contentSize().height + 10);
    engine::Node* rewards = box(this, w - 40, h - c - 100, {w / 2, h - c});
    buildRewards(data, rewards->positionY(), rewards->contentSize().height, w);
    buildButtons(data, w, target, std::move(selector));

    engine::Size win = engine::Director::instance().winSize();
    setPosition(win.width / 2, win.height / 2);
    return true;
}

// TODO(dialogs): the shared dialog frame draws this once it lands; until then the framed popup
// look is drawn here with the same pictures and places.
void GameFightResult::buildFrame(const std::string& title, float w, float h) {
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("ui/UI_79.png");
    engine::Sprite* left = place::sprite(this, "UI_74.png", {{0, h}, {0, 1}});
    float bar = left->contentSize().height;
    background->setContentSize({w, h - bar / 2});
    background->setPosition(w / 2, (h - bar / 2) / 2);
    addChild(background, -2);
    place::sprite(this, "UI_76.png", {{w + 5, h}, {1, 1}});
    engine::Scale9Sprite* middle = engine::Scale9Sprite::createWithSpriteFrameName("UI_75.png");
    float rightWidth = 20;
    middle->setContentSize({w - left->contentSize().width - rightWidth, bar});
    middle->setAnchorPoint({0, 1});
    middle->setPosition(left->contentSize().width - 1, h);
    addChild(middle, -1);
    place::sprite(this, "UI_80.png", {{w / 2, 5}});
    place::label(this, title, 23.8f, {{w / 2, h - bar / 2 - 10}, {0.5f, 0.5f}, 1}, kYellow);
    UIButtonObject* close = keep(UIButtonObject::createCloseButton(this, &GameFightResult::closeButtonEvent));
    close->setPosition(w - 25, h - 35);
    addChild(close, 1);
}

std::vector<GameFightResult::Reward> GameFightResult::presentRewards(const FightResultData& data) {
    std::vector<Reward> rewards;
    auto fixed = [&](int value, const char* icon, const char* word) {
        if (value != 0)
            rewards.push_back({icon, fmt::format("{} x {}", word, value), engine::colors::kWhite});
    };
    fixed(data.m_cultivation, "item/xiuwei.png", "修为");
    fixed(data.m_copper, "item/tongqian.png", "铜钱");
    fixed(data.m_reputation, "item/shengwang.png", "声望");
    if (!data.m_firstName.empty())
        rewards.push_back({"item/" + data.m_firstIcon + ".png",
                           fmt::format("{} x {}", data.m_firstName, data.m_firstCount), data.m_firstColor,
                           true});
    if (!data.m_secondName.empty())
        rewards.push_back({"item/" + data.m_secondIcon + ".png",
                           fmt::format("{} x {}", data.m_secondName, data.m_secondCount), data.m_secondColor,
                           true});
    return rewards;
}

void GameFightResult::buildRewards(const FightResultData& data, float boxTop, float boxHeight, float w) {
    engine::SpriteFrame* cell = engine::SpriteFrameCache::instance().spriteFrameByName("1_52.png");
    engine::Size frame = cell ? cell->originalSize() : engine::Size{80, 80};
    float fw = frame.width, fh = frame.height;
    float col = static_cast<float>(static_cast<int>((w - fw / 2) / 3));
    float top = boxTop - fh / 2 - 20;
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
        if (!(r.item && icon->isMissingPicture())) {
            icon->setPosition(cells[i]);
            addChild(icon);
            if (!r.item) iconHeight = icon->contentSize().height;
        }
        place::label(this, r.text, kTextSize, {cells[i] - engine::Vec2(0, iconHeight / 2), {0.5f, 1}},
                     r.color);
    }
}

void GameFightResult::buildButtons(const FightResultData& data, float w, engine::Ref* target,
                                   Selector selector) {
    std::string caption = "确定";
    if (data.m_title == kWin && sharePending()) caption = pendingShare().platformName;
    m_okButton = keep(UIButtonObject::createDefault(this, &GameFightResult::closeButtonEvent, caption));
    m_okButton->setTag(kOkTag);
    m_okButton->setAnchorPoint({0, 0.5f});
    m_okButton->setPosition(40, 50);
    addChild(m_okButton, 1);

    if (!data.m_isReplay) {
        UIButtonObject* share =
            keep(UIButtonObject::createIconButton("UI_55.png", this, &GameFightResult::shareButtonEvent));
        share->setAnchorPoint({1, 0.5f});
        share->setPosition(w - 30, 50);
        addChild(share, 1);
    }
    UIButtonObject* replay = keep(UIButtonObject::createIconButton("UI_62.png", target, std::move(selector)));
    replay->setAnchorPoint({1, 0.5f});
    replay->setPosition(w - 30 - replay->contentSize().width - 10, 50);
    addChild(replay, 1);
}

UIButtonObject* GameFightResult::keep(UIButtonObject* button) {
    m_buttons.push_back(button);
    button->setEnabled(isVisible());
    return button;
}

void GameFightResult::setVisible(bool visible) {
    GameLayer::setVisible(visible);
    for (UIButtonObject* button : m_buttons) button->setEnabled(visible);
}

void GameFightResult::closeButtonEvent(engine::Ref* sender, uint32_t) {
    PendingShare& share = pendingShare();
    engine::log("share text: {}", share.text);
    // Only the OK button shares; the frame's close button always closes the battle.
    if (sender == m_okButton && sharePending()) {
        engine::log("share");
        // TODO(platform): hand the text to the publisher's share.
        return;
    }
    share.text.clear();
    GameLayerManager::removeToplayer(true);
}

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
