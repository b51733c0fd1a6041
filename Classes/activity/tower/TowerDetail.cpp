/*
 * These free functions each build one widget, add it to the given screen or panel and hand it back
 * for the caller to fill. The claim button is stored under a tag instead of in a member, so
 * claimButton finds it only after addClaimButton has run. When the claim reply comes in,
 * toastClaim reads it, tells the player and returns the result.
 */
#include "activity/tower/TowerDetail.h"

#include "base/GameScene.h"
#include "base/InputMessage.h"
#include "common/Place.h"
#include "engine/widgets/Scale9Sprite.h"

namespace towerdetail {
namespace {
constexpr float kToast = 19.8f;
constexpr engine::Color3B kDarkBrown{30, 10, 10};
}  // namespace

UIButtonObject* addBackButton(engine::Node* screen, UIControl::Selector back) {
    UIButtonObject* button = UIButtonObject::createActivityButton(screen, std::move(back), "返 回");
    button->setAnchorPoint({0, 1});
    // The height is read once, so the screen must already have its final size here.
    button->setPosition(80, screen->contentSize().height - 120);
    screen->addChild(button, 2);
    return button;
}

engine::Scale9Sprite* addPanel(engine::Node* screen, engine::Size size, float bottom) {
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create("activity/base/ac_inBg.png");
    panel->setPreferredSize(size);
    panel->setAnchorPoint({0, 0});
    panel->setPosition(80, bottom);
    screen->addChild(panel, 1);
    return panel;
}

engine::Label* addCaptionedText(engine::Scale9Sprite* panel, const char* caption, float top, float height) {
    engine::Sprite* image = place::sprite(panel, caption, {.position = {20, top}, .anchor = {0, 1}});
    float captionWidth = image->contentSize().width;
    // Leaves a margin of 20 on both sides: in a panel 600 wide with a caption 100 wide, the text
    // runs from 120 to 580.
    engine::Label* label =
        place::label(panel, "", kText, {.position = {20 + captionWidth, top}, .anchor = {0, 1}}, kDarkBrown);
    label->setDimensions({panel->contentSize().width - captionWidth - 40, height});
    label->setHorizontalAlignment(engine::TextAlign::Left);
    return label;
}

UIButtonObject* addClaimButton(engine::Node* screen, UIControl::Selector claim, float bottom) {
    UIButtonObject* button = UIButtonObject::createActivityButton(screen, std::move(claim), "未完成");
    button->setAnchorPoint({1, 0});
    button->setPosition(screen->contentSize().width - 60, bottom);
    screen->addChild(button, 2, kRewardButtonTag);
    return button;
}

UIButtonObject* claimButton(const engine::Node* screen) {
    // Null when the screen has no such child or it is another kind of node; setClaimButton accepts
    // that.
    return dynamic_cast<UIButtonObject*>(screen->getChildByTag(kRewardButtonTag));
}

bool toastClaim(InputMessage* message) {
    bool claimed = message->getbool();
    GameScene::popMessage(claimed ? "领取成功" : "领取失败", kToast);
    return claimed;
}

}  // namespace towerdetail
