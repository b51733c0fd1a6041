/*
 * Draws the recharge tiers and claims them in a loop of requests and replies. Entering asks for
 * the tiers, the reply lays out one row per tier, and a press on a tier's button sends its id. The
 * claim's reply then asks for the tiers again, so the buttons follow the server's state. The last
 * tier list is kept for the item tip, which opens on a touch and is closed before another one
 * opens.
 */
#include "activity/milestones/RechargeSupermanLayer.h"

#include <fmt/format.h>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/util/QualityColor.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"

namespace {
constexpr float kText = 19.8f;
constexpr std::size_t kTippedTiers = 3;

GameLabelTTF* richText(std::string_view text, engine::Vec2 at) {
    GameLabelTTF* label = GameLabelTTF::create(text, place::kFont, kText);
    if (label) {
        label->setAnchorPoint({0, 0});
        label->setPosition(at);
    }
    return label;
}
}  // namespace

RechargeSupermanLayer* RechargeSupermanLayer::create(std::string_view title) {
    auto* layer = engine::create<RechargeSupermanLayer>();
    if (!layer || !layer->initMilestone(title)) return nullptr;
    return layer;
}

void RechargeSupermanLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, -1, true);
}

void RechargeSupermanLayer::onEnter() {
    MilestoneDialog::onEnter();
    // The handlers and the content are in place before the request goes out, because onTiers
    // writes into the value label and the holders that buildContent makes.
    m_handlers.on(msg::kRechargeTiers, &RechargeSupermanLayer::onTiers);
    m_handlers.on(msg::kClaimRechargeTier, &RechargeSupermanLayer::onClaim);
    buildContent("累计购买元宝:", 60, 190);
    sendLocked(msg::kRechargeTiers);
    setTouchEnabled(true);
}

void RechargeSupermanLayer::onExit() {
    // The tip is a child of the layer itself, not of the content, so it is taken down here on its
    // own.
    closeTip();
    MilestoneDialog::onExit();
}

void RechargeSupermanLayer::onTiers(InputMessage* message) {
    RechargeTiers reply;
    readRechargeTiers(reply, message);
    // Without content there is nothing to draw into, and the earlier list in m_tiers stays as it
    // was.
    if (!content()) return;
    valueLabel()->setString(fmt::format("{}", reply.goldPurchased));
    // The tip goes before the rows are replaced: its mark hangs on one of the old pictures and its
    // text describes an item of the old list.
    closeTip();
    m_tiers = std::move(reply.tiers);
    float y = 330;
    // Rows run downwards in steps of 120, so the first three lie at y 330, 210 and 90. Layout tags
    // count by row while buttons go by tier id; row 2 has the tags 12, 22 and 32, and the bases,
    // ten apart, keep the tags distinct for up to ten rows.
    for (std::size_t i = 0; i < m_tiers.size(); ++i, y -= 120) {
        const DataInfo& tier = m_tiers[i];
        int n = static_cast<int>(i);
        if (engine::Sprite* picture = place::sprite(fmt::format("item/{}.png", tier.item.m_icon))) {
            picture->setAnchorPoint({0, 0});
            picture->setPosition(60, y - 40);
            placeLayout(kPictureTagBase + n, picture);
        }
        // "##FFFF00" is the server's text as it has always come; the colour parser reads it.
        placeLayout(kAmountTagBase + n,
                    richText(fmt::format("购买<font color='##FFFF00'>{}元宝</font>", tier.goldAmount),
                             {180, y - 26}));
        placeLayout(kTextTagBase + n, richText(tier.tierText, {160, y - 46}));
        placeTierButton(tier.tierId, {180, y});
    }
    // This comes after the loop because it sets the state of the buttons placed there.
    applyStates(reply.states, "领取");
}

void RechargeSupermanLayer::tierPressed(int tierId) {
    sendLocked(msg::kClaimRechargeTier, tierId);
}

void RechargeSupermanLayer::onClaim(InputMessage* message) {
    GoodsDto item;
    readGoodsDto(item, message);
    GameScene::popMessageWithGameLabel(GameLabelTTF::create(
        fmt::format("获得 <font color='#{:X}'>{}</font>", getQualityColorToInt(item.m_quality), item.m_name),
        place::kFont, 23.8f));
    // The claim's reply is read only for the item gained, so the new claimed and claimable lists
    // have to be asked for.
    sendLocked(msg::kRechargeTiers);
}

bool RechargeSupermanLayer::onTouchBegan(engine::Touch* touch) {
    // Only the first three rows answer a touch, fewer when the list is shorter. The row index
    // leads both to the picture's tag and to the item in m_tiers.
    for (std::size_t i = 0; i < kTippedTiers && i < m_tiers.size(); ++i) {
        engine::Node* picture = layoutNode(kPictureTagBase + static_cast<int>(i));
        if (!picture || !picture->parent() || !picture->parent()->isVisible()) continue;
        // In the picture's own space its corner is at 0,0, so the test is a plain range check. On
        // a picture of 80 by 80, a touch at 40,90 misses and the next row is tried.
        engine::Vec2 local = picture->convertTouchToNodeSpace(touch);
        engine::Size size = picture->contentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) continue;
        closeTip();
        engine::Sprite* mark = place::sprite(picture, "r_c.png", {.anchor = {0, 0}, .z = 2});
        m_tipMark = mark;
        GameDetailsInfoLayer* tip =
            GameDetailsInfoLayer::create(this, &RechargeSupermanLayer::onCloseInfoLayer, picture->position(),
                                         m_tiers[i].item.getShowInfo(), 310.f, 23.f);
        if (tip) {
            tip->setAnchorPoint({1, 0.5f});
            tip->setPosition(60, contentSize().height / 2 - 40);
            addChild(tip, 10);
            m_infoLayer = tip;
        }
        break;
    }
    return true;
}

void RechargeSupermanLayer::onCloseInfoLayer(engine::Ref*, uint32_t) {
    closeTip();
}

void RechargeSupermanLayer::closeTip() {
    // Both references are weak, so a mark that went away together with its picture reads as null
    // here, and closing with no tip open does nothing.
    if (engine::Sprite* mark = m_tipMark.get()) mark->removeFromParent(true);
    m_tipMark = nullptr;
    if (GameDetailsInfoLayer* tip = m_infoLayer.get()) tip->removeFromParent(true);
    m_infoLayer = nullptr;
}
