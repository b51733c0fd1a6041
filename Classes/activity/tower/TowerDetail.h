// The parts the tower's two detail screens (a storey's reward, one task) build alike: the back
// button at the top left, the panel of captioned texts, the claim button at the bottom right,
// and the claim reply's toast.
#pragma once

#include "ui/UIButtonObject.h"

class InputMessage;
namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

namespace towerdetail {

constexpr float kText = 23.8f;
constexpr int kRewardButtonTag = 100;

// "返 回", hanging from (80, 120 below the top).
UIButtonObject* addBackButton(engine::Node* screen, UIControl::Selector back);
// The brown panel, its lower left corner at (80, bottom).
engine::Scale9Sprite* addPanel(engine::Node* screen, engine::Size size, float bottom);
// A caption picture with its text to the right, both hanging from `top`; the text wraps in the
// panel's width and `height`.
engine::Label* addCaptionedText(engine::Scale9Sprite* panel, const char* caption, float top, float height);
// The claim button, "未完成" at first, its lower right corner 60 in from the right at `bottom`.
UIButtonObject* addClaimButton(engine::Node* screen, UIControl::Selector claim, float bottom);
UIButtonObject* claimButton(const engine::Node* screen);
// Toasts the claim reply; true when the claim succeeded.
bool toastClaim(InputMessage* message);

}  // namespace towerdetail
