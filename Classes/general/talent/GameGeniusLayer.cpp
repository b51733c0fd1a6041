/*
 * Shows the talent tree and keeps it in step with the server's replies. init asks for the talents,
 * onMsg stores the reply, and drawTalents paints it over the grey skeleton that buildTree lays out
 * on entering the scene. The last reply outlives the skeleton, which is torn down on exit, so a
 * window shown again is redrawn without waiting for a new request. A tap opens the upgrade dialog,
 * held by a weak reference, and later replies are passed on to it while it is open.
 */
#include "general/talent/GameGeniusLayer.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "base/GameScene.h"
#include "base/GameSprite.h"
#include "base/InputMessage.h"
#include "base/util/GrayscaleSprite.h"
#include "base/util/TimeFunctions.h"
#include "common/CoolDown.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/main/GameMainLayer.h"
#include "general/talent/GameGeniusUpLayer.h"

namespace {
constexpr float kSmall = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr int kTreeAnchor = 81;

// One talent's place in the tree, in the coordinates of a 960 by 640 screen, and the connectors
// attached to its icon.
struct TreeNode {
    engine::Vec2 at;
    std::vector<int> connectors;  // "talent/a%d.png" of |code|, flipped vertically below 0
};
// Indexed by talent position minus one: the entry at index 0 is position 1 and also names the icon
// talent/1.png. The order must therefore match the positions the server sends.
const std::array<TreeNode, kTalentCount> kTree{{
    {{90, 246}, {}},   {{260, 438}, {7}}, {{384, 438}, {1}}, {{260, 52}, {-7}},    {{384, 52}, {1}},
    {{260, 246}, {2}}, {{384, 150}, {6}}, {{506, 246}, {3}}, {{506, 438}, {1}},    {{506, 534}, {4}},
    {{506, 150}, {1}}, {{506, 52}, {1}},  {{630, 438}, {1}}, {{630, 534}, {4}},    {{630, 340}, {6}},
    {{630, 246}, {1}}, {{630, 52}, {1}},  {{752, 438}, {1}}, {{752, 534}, {4}},    {{752, 340}, {1}},
    {{752, 246}, {1}}, {{752, 52}, {1}},  {{874, 52}, {1}},  {{874, 438}, {1, 5}}, {{874, 246}, {1}},
}};

// Puts a connector in its place on a tree node of the given size, by its code.
void placeConnector(GameSprite* piece, int code, engine::Size size) {
    // The origin is the icon's lower left corner. Codes 1 to 3 end at the left edge at mid height,
    // 4 and 5 hang from the bottom centre, and negative codes and those from 6 up meet the left
    // edge near the middle. Position 24 has codes 1 and 5, so one piece leads left and one down.
    float w = size.width, h = size.height;
    if (code < 0) {
        piece->setAnchorPoint({1, 0});
        piece->setPosition(0, h / 2 - 11);
    } else if (code <= 3) {
        piece->setAnchorPoint({1, 0.5f});
        piece->setPosition(-1, h / 2);
    } else if (code <= 5) {
        piece->setAnchorPoint({0.5f, 1});
        piece->setPosition(w / 2, 0);
    } else {
        piece->setAnchorPoint({1, 1});
        piece->setPosition(0, h / 2 + 12);
    }
}
}  // namespace

GameSprite* GameGeniusLayer::createLaod(int code, bool grey) {
    // The sign affects just the flip: -7 and 7 load the same picture, a7.png.
    GameSprite* piece = GameSprite::create(fmt::format("talent/a{}.png", std::abs(code)), grey);
    if (code < 0) piece->setFlipY(true);
    piece->setAnchorPoint({0.5f, 0.5f});
    return piece;
}

GameGeniusLayer* GameGeniusLayer::create() {
    if (GameMainLayer* main = GameMainLayer::existing()) GameLayerManager::removeTo(main);
    return engine::create<GameGeniusLayer>();
}

bool GameGeniusLayer::init() {
    engine::Size win = engine::Director::instance().winSize();
    // A failed frame ends init before any handler is registered or any request is sent.
    if (!initWithConfig("天赋", win.width, win.height, true)) return false;
    m_handlers.on(msg::kTalentData, &GameGeniusLayer::onMsg);
    // An open upgrade dialog hears its upgrades and clearings itself; this hears them once it is
    // gone.
    m_handlers.on({msg::kTalentUpgrade, CoolDown::kQueueClear.buy}, &GameGeniusLayer::onAnswerWithoutDialog);
    // Sent after the handlers are registered, so the reply finds onMsg waiting.
    callGet();
    setPosition(win.width / 2, win.height / 2);
    return true;
}

// Defined here, where GameGeniusUpLayer is a complete type; the header just forward-declares it
// for the weak reference.
GameGeniusLayer::~GameGeniusLayer() = default;

void GameGeniusLayer::callGet() {
    sendUnlocked(msg::kTalentData);
}

void GameGeniusLayer::onEnter() {
    GameDialogBase::onEnter();
    // The tree must exist before the kept reply is replayed, because drawTalents fills nodes found
    // by tag and skips those it can't find. With no reply yet, the tree stays grey until one
    // arrives.
    buildTree();
    // The local reference holds the message while onMsg runs. Passing the same object lets onMsg
    // recognise the replay and leave the receipt time alone; the reset comes first because the
    // message has been read once already.
    if (engine::RefPtr<InputMessage> reply = m_lastReply) {
        reply->resetPoInt32();
        onMsg(reply.get());
    }
    if (GameNewbieGuideManager::hasTopLayer()) {
        // The guide gets the first talent's centre in world coordinates, so this has to follow
        // buildTree.
        if (engine::Node* first = getChildByTag(kFirstNodeTag)) {
            engine::Size size = first->contentSize();
            GameGuideCache::setRectPoint(
                kTreeAnchor, first->convertToWorldSpace({size.width / 2, size.height / 2}), false);
        }
        GameGuideLayer::setNextGuideInStep(8, 0);
    }
}

void GameGeniusLayer::onExit() {
    // Just the drawn tree goes. Talents, queues and the kept reply stay for the next onEnter.
    removeChildByTag(kMenuTag);
    for (int i = 0; i < kTalentCount; ++i) removeChildByTag(kFirstNodeTag + i);
    GameDialogBase::onExit();
}

void GameGeniusLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameGuideLayer::toShowNextGuide(0);
    // Keeps the window alive until this method returns, even if removeLayer drops the last other
    // reference.
    engine::RefPtr<GameGeniusLayer> self(this);
    GameLayerManager::removeLayer(this, false);
}

void GameGeniusLayer::buildTree() {
    engine::Size win = engine::Director::instance().winSize();
    // Centres the 960 by 640 layout on the real screen: at 1136 by 640, dx is 88 and dy is 0, so
    // the first talent lands at (178, 256).
    float dx = (win.width - 960) / 2, dy = (win.height - 640) / 2;
    std::vector<engine::MenuItem*> items;
    for (int i = 1; i <= kTalentCount; ++i) {
        const TreeNode& tree = kTree[static_cast<std::size_t>(i - 1)];
        engine::Vec2 at{tree.at.x + dx, tree.at.y + 10 + dy};
        auto* node = engine::Node::create();
        node->setIgnoreAnchorPointForPosition(false);
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(at);
        engine::Sprite* icon = createGrayscaleSprite(fmt::format("talent/{}.png", i), true);
        // If the picture can't be loaded, an 80 by 80 size stands in so that the connectors and
        // the menu item still get a place.
        engine::Size size = icon ? icon->contentSize() : engine::Size{80, 80};
        if (icon) {
            icon->setAnchorPoint({0, 0});
            node->addChild(icon);
        }
        node->setContentSize(size);
        // Node and menu item share a position and are tied by tags: talent 3 has node 1002 and
        // item 2002. The node shows the icon at z 2, above the menu at z 1, whose item carries the
        // connectors and takes the tap.
        place::replaceChild(this, kFirstNodeTag + i - 1, node, 2);

        auto* image = engine::Node::create();
        // Given the icon's size so that placeConnector's offsets count from the icon's edges.
        image->setContentSize(size);
        for (int code : tree.connectors) {
            GameSprite* piece = createLaod(code, true);
            placeConnector(piece, code, size);
            image->addChild(piece);
        }
        auto* item = engine::MenuItemSprite::create();
        item->setNormalImage(image);
        // The weak reference means the callback doesn't keep the window alive, and a tap after its
        // destruction does nothing.
        item->setCallback([self = engine::WeakRef<GameGeniusLayer>(this)](engine::MenuItem* sender) {
            if (auto window = self.lock()) window->onGeniusClick(sender);
        });
        item->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(at);
        item->setTag(kFirstItemTag + i - 1);
        items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::create(items);
    // Item positions are in window coordinates like those of the nodes; a shifted menu would part
    // the connectors from their icons.
    menu->setPosition(0, 0);
    place::replaceChild(this, kMenuTag, menu, 1);
}

void GameGeniusLayer::onMsg(InputMessage* message) {
    // A new reply is kept and its queue times count from now; the kept one, read again when the
    // window is shown again, keeps the time it arrived.
    if (message != m_lastReply.get()) {
        m_lastReply = message;
        m_receiptTime = millisecondNow();
    }
    TalentData data;
    readTalentData(data, message);
    m_talents = std::move(data.talents);
    m_queues = std::move(data.queues);
    m_dataLoaded = true;
    // Out of the scene there is no tree: it is drawn from the kept reply on the next showing.
    if (isRunning()) drawTalents();
    // An open dialog is refreshed in place through its init, with the new level and the time left
    // now. If the reply lacks its talent, the dialog keeps what it shows.
    GameGeniusUpLayer* up = m_upLayer.get();
    if (!up) return;
    for (const TalentDto& talent : m_talents) {
        if (talent.id == up->talentId()) {
            TalentDto copy = talent;
            up->init(this, copy, queuesNow());
            return;
        }
    }
}

void GameGeniusLayer::onAnswerWithoutDialog(InputMessage* message) {
    // The player gave a slow upgrade or clearing up and closed its dialog: it is told, and the
    // talents are asked again, or the next dialog would offer the old level or the cool-down
    // again for him to pay for twice.
    GameScene::popMessage(message->getMsgId() == msg::kTalentUpgrade ? "升级成功！" : "清除冷却时间", kSmall);
    callGet();
}

std::vector<QueueDto> GameGeniusLayer::queuesNow() const {
    // Works on a copy, so repeated calls don't subtract the same time twice. A queue with 90000 ms
    // left in a reply 30000 ms old yields 60000; after 90000 ms or more it yields 0.
    long long passed = millisecondNow() - m_receiptTime;
    std::vector<QueueDto> queues = m_queues;
    for (QueueDto& queue : queues) queue.remaining = queue.remaining > passed ? queue.remaining - passed : 0;
    return queues;
}

void GameGeniusLayer::drawTalents() {
    auto* menu = getChildByTag(kMenuTag);
    for (const TalentDto& talent : m_talents) {
        int k = talent.position;
        // Positions outside the tree are skipped, which also keeps the computed tags within the
        // range buildTree used.
        if (k < 1 || k > kTalentCount) continue;
        engine::Node* node = getChildByTag(kFirstNodeTag + k - 1);
        if (!node) continue;
        // Clearing first lets every reply redraw the icon, level and marker without piling up
        // copies. The connectors belong to the menu item instead and are just recoloured further
        // down.
        node->removeAllChildren(true);
        engine::Sprite* icon = createGrayscaleSprite(fmt::format("talent/{}.png", k), !talent.open);
        engine::Size size = icon ? icon->contentSize() : node->contentSize();
        if (icon) {
            icon->setAnchorPoint({0, 0});
            node->addChild(icon);
        }
        node->setContentSize(size);
        place::label(node, fmt::format("{}/{}", talent.level, talent.maxLevel), kSmall,
                     {.position = {size.width / 2, 0}, .anchor = {0.5f, 1}, .z = 1}, kYellow);
        place::sprite(node, talent.upgradable() ? "tf_up_0.png" : "tf_up_1.png",
                      {.position = {size.width, size.height}, .anchor = {1, 1}, .z = 1});
        auto* item = menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(kFirstItemTag + k - 1))
                          : nullptr;
        if (engine::Node* image = item ? item->normalImage() : nullptr) {
            for (const auto& child : image->children()) {
                if (auto* piece = dynamic_cast<GameSprite*>(child.get())) piece->setGrayscale(!talent.open);
            }
        }
    }
}

void GameGeniusLayer::onGeniusClick(engine::Ref* sender) {
    // Before the first reply there is nothing to look the talent up in, so the player is told to
    // wait.
    if (!m_dataLoaded) {
        GameScene::popMessage("正在加载数据,请稍等", kSmall);
        return;
    }
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    // Reverses buildTree's tagging: item 2000 is position 1, item 2024 is position 25. A position
    // missing from the reply opens nothing.
    int position = item->tag() - kFirstItemTag + 1;
    for (const TalentDto& talent : m_talents) {
        if (talent.position != position) continue;
        GameGeniusUpLayer* up = GameGeniusUpLayer::create(this, talent, queuesNow());
        if (!up) return;
        m_upLayer = up;
        GameLayerManager::addLayer(up, false);
        return;
    }
}

void GameGeniusLayer::forgetUpLayer(GameGeniusUpLayer* layer) {
    // The comparison keeps a dialog that closes late from wiping the reference to a newer one.
    if (m_upLayer.get() == layer) m_upLayer = nullptr;
}

GameGeniusUpLayer* GameGeniusLayer::upLayer() const {
    return m_upLayer.get();
}
