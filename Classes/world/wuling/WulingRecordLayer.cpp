/*
 * Shows one page per experience map, joining the file's texts with the server's record by map id.
 * Entering the scene, or picking a page that is not cached, asks for a record; onRecord stores it
 * through keep and createInterface redraws the page from it. m_mapId is the shared key: it picks
 * the record on show and goes out with the reward and travel requests. Details appear in one popup
 * at a time, and m_selectedHead tells whether it belongs to an enemy's head or to the reward.
 */
#include "world/wuling/WulingRecordLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/util/QualityColor.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "social/chat/GameChatScrollView.h"
#include "world/experience/GameExperienceLayer.h"
#include "world/wuling/WulingMessages.h"

namespace {
constexpr float kBigSize = 35.8f;
constexpr float kTextSize = 23.8f;
constexpr float kPopupFont = 23;
constexpr float kPopupWidth = 310;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr const char* kBoxPicture = "ui/UI_79.png";
constexpr const char* kDefeatedBadge = "experience/npc/dt_wl_yzf.png";
constexpr const char* kOpenBadge = "experience/npc/dt_wl_ktz.png";
constexpr float kHeadStep = 110;

std::string generalDetails(const GeneralDto& g) {
    return fmt::format(
        "<font color='#FFFF00'>{}</font>({})\n<font color='#00FF00'>血量:{}/{}\n技能:{}\n效果:{}\n心法:{}重 "
        "{}层\n资质:{}({})\n武力:{}\n内力:{}\n灵力:{}</font>",
        g.m_name, g.m_level, g.m_hp, g.m_hpMax, g.m_skillName, g.m_skillEffect, g.m_heartGrade,
        g.m_heartLayer, getQualityName(g.m_quality), g.m_aptitude, g.m_force, g.m_inner, g.m_spirit);
}
}  // namespace

WulingRecordLayer* WulingRecordLayer::create() {
    auto* layer = engine::create<WulingRecordLayer>();
    return layer;
}

bool WulingRecordLayer::init() {
    // The texts are read first, so an unreadable file ends init before any widget is built.
    if (!readWulingRecords(kRecordFile, m_records)) return false;
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig("攻略", win.width, win.height, true)) return false;
    buildLeft();
    buildRight();
    buildBottom();
    return true;
}

WulingRecordLayer::~WulingRecordLayer() = default;

void WulingRecordLayer::buildLeft() {
    engine::Size size = contentSize();
    float w = size.width, h = size.height;
    auto* box = engine::Scale9Sprite::create(kBoxPicture);
    // Both boxes are w / 2 - 15 wide, this one from x 10 and the right one from w / 2 + 5. With w
    // at 960 they span 10 to 475 and 485 to 950, leaving a gap of 10 between them and at each
    // edge.
    box->setContentSize({w / 2 - 15, h - 150});
    box->setAnchorPoint({0, 0});
    box->setPosition(10, 90);
    addChild(box, 0);
    m_headline = place::label(this, "", kBigSize, {.position = {20, h - 90}, .anchor = {0, 0.5f}, .z = 1});
    m_subtitle =
        place::label(this, "", kBigSize, {.position = {20, h - 140}, .anchor = {0, 0.5f}, .z = 1}, kYellow);
    place::label(this, "地图进度", kTextSize, {.position = {20, 180}, .anchor = {0, 0.5f}, .z = 1}, kOrange);
    m_progress = UIProgressBar::create();
    m_progress->setPosition(280, 180);
    addChild(m_progress, 1);
    place::label(this, "过图奖励", kTextSize, {.position = {20, 120}, .anchor = {0, 0.5f}, .z = 1}, kOrange);
    auto* frame = GameTTFLabelTextSprite::create("", engine::Size{189, 27});
    frame->setPosition(220, 120);
    addChild(frame, 1);
    // The text stands in until createInterface sets the reward's name.
    m_rewardText = UILabelButton::create("NULL", place::kFont, 23, this, &WulingRecordLayer::rewardEvent);
    m_rewardText->setPosition(220, 120);
    addChild(m_rewardText, 2);
    m_rewardButton = UIButtonObject::createDefault(
        this, [this](engine::Ref*, uint32_t) { sendLocked(msg::kWulingReward, m_mapId); }, "领奖");
    m_rewardButton->setPosition(380, 120);
    // Disabled until a record shows that the reward can be taken.
    m_rewardButton->setEnabled(false, {});
    addChild(m_rewardButton, 1);
}

void WulingRecordLayer::buildRight() {
    engine::Size size = contentSize();
    float w = size.width, h = size.height;
    auto* box = engine::Scale9Sprite::create(kBoxPicture);
    box->setContentSize({w / 2 - 15, h - 150});
    box->setAnchorPoint({0, 0});
    box->setPosition(w / 2 + 5, 90);
    addChild(box, 0);
    place::label(this, "敌方成员", kBigSize, {.position = {w / 2 + 20, h - 90}, .anchor = {0, 0.5f}, .z = 1},
                 kYellow);
    place::label(this, "武林攻略", kBigSize, {.position = {w / 2 + 20, h - 240}, .anchor = {0, 0.5f}, .z = 1},
                 kYellow);
}

void WulingRecordLayer::buildBottom() {
    engine::Size size = contentSize();
    // One page of one for now; createInterface sets the real page and count.
    m_pager = UIPageBox::create(1, 1, this, &WulingRecordLayer::pageButtonEvent);
    m_pager->setPosition(40, 20);
    addChild(m_pager, 1);
    m_mapName = GameTTFLabelTextSprite::create("", true);
    m_mapName->setColor(kGreen);
    m_mapName->setPosition(size.width - 240, 50);
    addChild(m_mapName, 1);
    UIButtonObject* go = UIButtonObject::createDefault(
        this, [this](engine::Ref*, uint32_t) { sendLocked(msg::kWulingGoToMap, m_mapId); }, "前往");
    go->setPosition(size.width - 100, 50);
    addChild(go, 1);
}

void WulingRecordLayer::onEnter() {
    GameDialogBase::onEnter();
    m_links.on("event:win");
    m_handlers.on(msg::kWulingRecord, &WulingRecordLayer::onRecord);
    m_handlers.on(msg::kWulingReward, &WulingRecordLayer::onReward);
    m_handlers.on(msg::kWulingGoToMap, &WulingRecordLayer::onGoToMap);
    // The text button forgets its owner when it leaves the scene.
    if (m_rewardText)
        m_rewardText->setSelector(UILabelButton::Selector(this, &WulingRecordLayer::rewardEvent));
    // Asked on each entry, after the handlers are in place, so a window that comes back to the
    // scene refreshes its record even when it is cached.
    askRecord();
}

void WulingRecordLayer::askRecord() {
    // The map id is kept with the request, which lets onRecord compare the page that asked with
    // the page on show.
    m_recordsAsked.askLocked(m_mapId, m_mapId);
}

void WulingRecordLayer::onExit() {
    m_links.off();
    m_handlers.clear();
    GameDialogBase::onExit();
}

void WulingRecordLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void WulingRecordLayer::onEvenCallBack(TextEvent& event) {
    if (event.m_key == "event:win") GameLayerManager::openWin(static_cast<int>(event.m_number));
}

// The pointer leads into m_cache and holds only until the cache next changes, so use it at once
// and do not keep it across keep or a page change.
const StructWulingRecord* WulingRecordLayer::cached(int mapId) const {
    auto found =
        std::find_if(m_cache.begin(), m_cache.end(), [mapId](const auto& r) { return r.mapId == mapId; });
    return found != m_cache.end() ? &*found : nullptr;
}

const WulingRecord* WulingRecordLayer::recordOfMap(int mapId) const {
    auto found =
        std::find_if(m_records.begin(), m_records.end(), [mapId](const auto& r) { return r.mapId == mapId; });
    return found != m_records.end() ? &*found : nullptr;
}

// Returns a separate list, so callers may add or remove children while going through it.
std::vector<UISelectSprite*> WulingRecordLayer::heads() const {
    std::vector<UISelectSprite*> found;
    for (const auto& child : children()) {
        if (child->tag() != kHeadTag) continue;
        if (auto* head = dynamic_cast<UISelectSprite*>(child.get())) found.push_back(head);
    }
    return found;
}

void WulingRecordLayer::onRecord(InputMessage* message) {
    std::optional<int> asked = m_recordsAsked.answer();
    // A reply with no request of this window waiting is ignored.
    if (!asked) return;
    StructWulingRecord record = readWulingRecord(message);
    // A record names its map, so it is kept for it; it is drawn only while the player is still on
    // the page that asked (the server's choice counts until he picks a page).
    if (*asked != m_mapId) {
        keep(std::move(record));
        return;
    }
    // The page on show asked again (the window came back from under a battle or another window)
    // keeps the card the player had open; a new page starts with none.
    bool refresh = record.mapId == m_mapId && shown();
    // Both are noted before createInterface removes the heads and the popup; -1 means no head was
    // open. A popup without a selected head can only be the reward's.
    int openHead = m_selectedHead ? m_selectedHead->getValue() : -1;
    bool rewardOpen = !m_selectedHead && getChildByTag(kPopupTag);
    m_mapId = record.mapId;
    m_pageCount = record.pageCount;
    keep(std::move(record));
    // The record has been moved from, so the drawing uses the cache's copy, which keep puts at the
    // back.
    createInterface(m_cache.back());
    if (!refresh) return;
    if (openHead >= 0) {
        for (UISelectSprite* head : heads()) {
            if (head->getValue() != openHead) continue;
            // createInterface has already cleared m_selectedHead, so the closing step inside
            // headEvent does not switch this new head off again.
            head->setOn(true);
            headEvent(head, 0);
        }
    } else if (rewardOpen) {
        rewardEvent(nullptr, 0);
    }
}

// Holds at most one record per map, with the newest last. The id is copied out first because the
// record is moved into the cache afterwards.
void WulingRecordLayer::keep(StructWulingRecord record) {
    int map = record.mapId;
    std::erase_if(m_cache, [map](const auto& r) { return r.mapId == map; });
    m_cache.push_back(std::move(record));
}

void WulingRecordLayer::createInterface(const StructWulingRecord& record) {
    static const WulingRecord kNone;
    const WulingRecord* found = recordOfMap(record.mapId);
    // A map the file does not mention is drawn with empty texts and page 0.
    const WulingRecord& text = found ? *found : kNone;
    // Cleared before the heads are removed, so it does not point at a sprite that is gone. The
    // three tags cover what is rebuilt for each page; the labels and buttons made in init stay and
    // only change their contents.
    m_selectedHead = nullptr;
    removeAllChildrenByTag(kContentTag);
    removeAllChildrenByTag(kHeadTag);
    removeAllChildrenByTag(kPopupTag);
    engine::Size size = contentSize();
    float w = size.width, h = size.height;

    m_headline->setString(text.eventName);
    m_subtitle->setString(text.title);
    GameLabelTTF* story = GameLabelTTF::create(text.content, place::kFont, kTextSize, w / 2 - 25);
    story->setAnchorPoint({0, 1});
    story->setPosition(20, h - 180);
    addChild(story, 1, kContentTag);

    m_progress->setPercentage(static_cast<float>(record.progress));
    m_rewardText->setString(record.reward.m_name);
    m_rewardText->setColor(getQualityColor(record.reward.m_quality));
    // Progress is clamped to 0 to 100, so this means exactly 100. With the reward available, 100
    // enables the button, while 60 shows the same label but leaves it disabled. With none
    // available, 100 reads as already taken and 60 as unfinished.
    bool complete = record.progress > 99;
    m_rewardButton->setEnabled(record.rewardAvailable && complete, {});
    m_rewardButton->setButtonLabel(record.rewardAvailable ? "领奖" : complete ? "已领奖" : "未完成");
    m_pager->setInitData(text.id, m_pageCount);

    drawHeads(record);

    GameLabelTTF* strategy = GameLabelTTF::create(text.gong, place::kFont, kTextSize, w / 2 - 45);
    GameChatScrollView* view = GameChatScrollView::create({w / 2 - 40, h - 350});
    view->addContainerLabel(strategy);
    view->resetContainerOffset(true);
    view->setPosition(w / 2 + 20, 90);
    addChild(view, 1, kContentTag);
    m_mapName->setString(text.mapName);
}

void WulingRecordLayer::drawHeads(const StructWulingRecord& record) {
    engine::Size size = contentSize();
    for (std::size_t i = 0; i < record.enemies.size(); ++i) {
        const GeneralDto& enemy = record.enemies[i];
        std::string name = fmt::format("head/{}.png", enemy.m_headImage);
        auto& textures = engine::TextureCache::instance();
        engine::Texture2D* picture = textures.isMissing(name) ? nullptr : textures.addImage(name);
        // The row ends at the first enemy whose picture cannot be had, so the heads drawn stand
        // side by side without gaps.
        if (!picture) break;
        auto* frame =
            engine::SpriteFrame::create(picture, engine::Rect(engine::Vec2(0, 0), picture->contentSize()));
        // Each head carries its index in record.enemies as its value, which headEvent uses to find
        // the general and onRecord to find the open head again.
        UISelectSprite* head =
            UISelectSprite::create(frame, this, &WulingRecordLayer::headEvent, static_cast<int>(i));
        // Heads are spaced 110 apart: index 2 lands at half the width plus 300.
        head->setPosition(size.width / 2 + 80 + kHeadStep * static_cast<float>(i), size.height - 160);
        place::sprite(head, enemy.defeated() ? kDefeatedBadge : kOpenBadge, {.position = {0, 20}});
        addChild(head, 1, kHeadTag);
    }
}

void WulingRecordLayer::pageButtonEvent(engine::Ref*, int page) {
    // The cached record of the map still offers the reward just taken, so it is dropped and the
    // next visit asks the server. This runs before m_mapId changes, while it still names that map.
    if (m_rewardTaken) {
        int taken = m_mapId;
        m_cache.erase(std::remove_if(m_cache.begin(), m_cache.end(),
                                     [taken](const auto& r) { return r.mapId == taken; }),
                      m_cache.end());
        m_rewardTaken = false;
    }
    auto found =
        std::find_if(m_records.begin(), m_records.end(), [page](const auto& r) { return r.id == page; });
    // A page number without a text in the file leaves the present page as it is.
    if (found == m_records.end()) return;
    m_mapId = found->mapId;
    // A cached page is drawn at once without a request. Otherwise the old contents stay up until
    // the reply arrives, though m_mapId already names the new map.
    if (const StructWulingRecord* record = cached(m_mapId)) {
        createInterface(*record);
    } else {
        askRecord();
    }
}

void WulingRecordLayer::rewardEvent(engine::Ref*, uint32_t) {
    const StructWulingRecord* record = shown();
    if (!record) return;
    // Closing first keeps a single popup open and clears m_selectedHead, which is how onRecord
    // recognises the reward's popup later.
    closeDetailsInfoPanel(nullptr, 0);
    engine::Vec2 at = m_rewardText->convertToWorldSpace({0, 0});
    auto* popup = GameDetailsInfoLayer::create(this, &WulingRecordLayer::closeDetailsInfoPanel, at,
                                               record->reward.m_description, kPopupWidth, kPopupFont);
    place::sprite(popup, fmt::format("item/{}.png", record->reward.m_icon), {.anchor = {0, 1}});
    addChild(popup, 2, kPopupTag);
}

// Runs on a tap and also from onRecord, which calls it to reopen the card after a refresh.
void WulingRecordLayer::headEvent(engine::Ref* sender, uint32_t) {
    auto* head = dynamic_cast<UISelectSprite*>(sender);
    const StructWulingRecord* record = shown();
    if (!head || !record) return;
    closeDetailsInfoPanel(nullptr, 0);
    std::size_t index = static_cast<std::size_t>(head->getValue());
    // A negative value becomes a huge index in the cast and is turned away here too.
    if (index >= record->enemies.size()) return;
    m_selectedHead = head;
    // Makes the heads act as a group in which the others go off when one is chosen.
    for (UISelectSprite* other : heads()) {
        if (other != head) other->setOn(false);
    }
    engine::Vec2 at = head->convertToWorldSpace({0, 0});
    auto* popup =
        GameDetailsInfoLayer::create(this, &WulingRecordLayer::closeDetailsInfoPanel, at,
                                     generalDetails(record->enemies[index]), kPopupWidth, kPopupFont);
    addChild(popup, 2, kPopupTag);
}

// Serves as the popup's callback and as the first step of opening another one. The arguments are
// not used, so callers pass null and 0, and with no popup open it changes nothing.
void WulingRecordLayer::closeDetailsInfoPanel(engine::Ref*, uint32_t) {
    if (m_selectedHead) m_selectedHead->setOn(false);
    m_selectedHead = nullptr;
    removeAllChildrenByTag(kPopupTag);
}

void WulingRecordLayer::onReward(InputMessage*) {
    GameScene::popMessage("领取奖励成功,请查看背包.", 19.8f);
    // Only the button is changed here; m_rewardTaken leaves the stale cache entry for
    // pageButtonEvent to drop.
    m_rewardButton->setEnabled(false, {});
    m_rewardButton->setButtonLabel("已领奖");
    m_rewardTaken = true;
}

// The experience map is created from m_mapId first, and then the window closes itself the same way
// its close button does.
void WulingRecordLayer::onGoToMap(InputMessage*) {
    GameExperienceLayer::create(m_mapId);
    closeButtonEvent(nullptr, 0);
}
