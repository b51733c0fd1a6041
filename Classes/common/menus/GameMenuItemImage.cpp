/*
 * Builds a button from two menu pictures and draws its caption twice, the lower copy in grey as a
 * shadow.
 */
#include "common/menus/GameMenuItemImage.h"

namespace {
constexpr float kCaptionSize = 23.8f;
constexpr engine::Color3B kShadowColor{166, 166, 166};
}  // namespace

bool GameMenuItemImage::initWithLabel(std::string_view caption, engine::Ref* target, Callback callback) {
    if (!engine::MenuItemImage::init("ui/menu/mm_2_1.png", "ui/menu/mm_2_2.png", {}, target,
                                     std::move(callback)))
        return false;
    float w = m_contentSize.width, h = m_contentSize.height;
    m_caption = engine::Label::create(caption, "Helvetica", kCaptionSize);
    m_caption->setPosition(w / 2, h / 2 + 4);
    addChild(m_caption.get(), 2, kCaptionTag);
    auto* shadow = engine::Label::create(caption, "Helvetica", kCaptionSize);
    shadow->setColor(kShadowColor);
    // The shadow lies 1.5 to the right and 1.5 lower (2.5 against 4 above the middle). Its z order
    // of 1 keeps it behind the caption at 2.
    shadow->setPosition(w / 2 + 1.5f, h / 2 + 2.5f);
    addChild(shadow, 1);
    return true;
}

std::string GameMenuItemImage::getLabelText() const {
    return m_caption ? m_caption->string() : std::string();
}
