/*
 * Shows an enlarged copy of an emoticon outside its menu while the item is selected, with
 * selected() and unselected() finding the panel through the same host and tag.
 */
#include "common/menus/GameMenuItemEmoticon.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "ui/UIPanelColor.h"

namespace {
constexpr float kPreviewSize = 120;
constexpr float kPreviewScale = 2;
constexpr engine::Color4B kBodyColor{28, 28, 28, 255};
constexpr engine::Color4B kBorderColor{255, 255, 255, 125};
// A thinner border than this disappears on some screens.
constexpr float kBorderWidth = 1.5f;

// Pads the number to two digits: 7 gives ui/expression/07.png and 12 gives ui/expression/12.png.
std::string pictureOf(int32_t number) {
    return fmt::format("ui/expression/{:02d}.png", number);
}

// The dark framed square the preview sits on.
engine::Layer* makePreviewPanel() {
    UIPanelColor* panel =
        UIPanelColor::create(kBodyColor, kPreviewSize, kPreviewSize, kBorderColor, kBorderWidth);
    // Lets the anchor point set in selected() take part in placing the panel.
    panel->setIgnoreAnchorPointForPosition(false);
    return panel;
}
}  // namespace

bool GameMenuItemEmoticon::initEmoticon(int32_t number, engine::Ref* target, Callback callback) {
    if (!engine::MenuItemImage::init(pictureOf(number), {}, {}, target, std::move(callback))) return false;
    m_number = number;
    return true;
}

engine::Node* GameMenuItemEmoticon::previewHost() const {
    // Null while the item or its menu has no parent; selected() and unselected() then leave the
    // preview out.
    return parent() ? parent()->parent() : nullptr;
}

void GameMenuItemEmoticon::selected() {
    engine::MenuItemImage::selected();
    engine::Node* host = previewHost();
    if (!host) return;
    // Items of one menu share the host and the tag, so a preview left by another item goes before
    // this one is added.
    host->removeChildByTag(kPreviewTag, true);
    engine::Layer* panel = makePreviewPanel();
    auto* emoticon = engine::Sprite::create(pictureOf(m_number));
    emoticon->setScale(kPreviewScale);
    emoticon->setPosition(kPreviewSize / 2, kPreviewSize / 2);
    panel->addChild(emoticon);
    // Anchored by its top right corner, the panel ends 10 units left of the host's left edge, with
    // its top level with the host's.
    panel->setAnchorPoint({1, 1});
    panel->setPosition(-10, host->contentSize().height);
    host->addChild(panel, 1, kPreviewTag);
}

void GameMenuItemEmoticon::unselected() {
    engine::MenuItemImage::unselected();
    if (engine::Node* host = previewHost()) host->removeChildByTag(kPreviewTag, true);
}
