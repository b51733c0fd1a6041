/*
 * Builds push buttons from sprite frames or picture files and swaps their single picture as the
 * state changes. Both routes end in initFromFrameWithTarget(), which stores the frames, adds the
 * sprite and caption, and registers the selector for up inside. After that, UIControl's touch
 * handling reaches selected() and unselected() through onPressed() and onReleased(), and these
 * choose among the stored frames by m_highlight and m_enabled. Changes of look pass through
 * show(), which ignores a null frame.
 */
#include "ui/UIButtonObject.h"

#include <array>
#include <string>

#include "base/util/GrayscaleSprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

engine::SpriteFrame* UIButtonObject::standardFrame(std::string_view name) {
    static std::array<std::pair<std::string_view, engine::RefPtr<engine::SpriteFrame>>, 6> frames{{
        {"UI_26.png", nullptr},
        {"UI_05.png", nullptr},
        {"UI_40.png", nullptr},
        {"UI_25.png", nullptr},
        {"UI_04.png", nullptr},
        {"UI_39.png", nullptr},
    }};
    for (auto& [known, frame] : frames) {
        if (known != name) continue;
        if (!frame) frame = engine::SpriteFrameCache::instance().spriteFrameByName(name);
        return frame.get();
    }
    return engine::SpriteFrameCache::instance().spriteFrameByName(name);
}

namespace {

// A frame covering the full texture: one of 120 by 50 gives the rectangle (0, 0, 120, 50). Null
// passes through as a missing frame.
engine::SpriteFrame* wholeTexture(engine::Texture2D* texture) {
    if (!texture) return nullptr;
    return engine::SpriteFrame::create(texture, engine::Rect(engine::Vec2(0, 0), texture->contentSize()));
}

engine::SpriteFrame* frameOfFile(std::string_view file) {
    if (file.empty()) return nullptr;
    return wholeTexture(engine::TextureCache::instance().addImage(file));
}

}  // namespace

// The new object's first reference is dropped with release() when init fails and handed to the
// autorelease pool when it succeeds. The caller must therefore add the button to a parent or
// retain it to keep it.
UIButtonObject* UIButtonObject::create(engine::SpriteFrame* normal, engine::SpriteFrame* selected,
                                       engine::SpriteFrame* disabled, engine::Ref* target, Selector selector,
                                       std::string_view caption) {
    auto* button = new UIButtonObject();
    if (!button->initFromFrameWithTarget(normal, selected, disabled, target, std::move(selector), caption)) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

UIButtonObject* UIButtonObject::create(std::string_view normal, std::string_view selected,
                                       std::string_view disabled, engine::Ref* target, Selector selector,
                                       std::string_view caption) {
    auto* button = new UIButtonObject();
    if (!button->initFromImageWithTarget(normal, selected, disabled, target, std::move(selector), caption)) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

UIButtonObject* UIButtonObject::create(std::string_view normal, std::string_view selected,
                                       engine::Ref* target, Selector selector, std::string_view caption) {
    return create(normal, selected, std::string_view(), target, std::move(selector), caption);
}

UIButtonObject* UIButtonObject::createDefault(engine::Ref* target, Selector selector,
                                              std::string_view caption) {
    return create(standardFrame("UI_26.png"), standardFrame("UI_05.png"), standardFrame("UI_40.png"), target,
                  std::move(selector), caption);
}

UIButtonObject* UIButtonObject::createActivityButton(engine::Ref* target, Selector selector,
                                                     std::string_view caption) {
    return create("activity/base/bt_up.png", "activity/base/bt_down.png", target, std::move(selector),
                  caption);
}

UIButtonObject* UIButtonObject::createIconButton(std::string_view iconFrame, engine::Ref* target,
                                                 Selector selector, bool flipX, bool flipY) {
    UIButtonObject* button = create(standardFrame("UI_25.png"), standardFrame("UI_04.png"),
                                    standardFrame("UI_39.png"), target, std::move(selector));
    if (!button) return nullptr;
    // The flips mirror only the icon. It is a child of the button at order 1, above the picture,
    // so it stays the same while show() swaps the frame beneath it.
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFrame);
    icon->setFlipX(flipX);
    icon->setFlipY(flipY);
    engine::Size size = button->contentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    button->addChild(icon, 1);
    return button;
}

UIButtonObject* UIButtonObject::createCloseButton(engine::Ref* target, Selector selector) {
    return create("chuangguan/cg_btn_close0.png", "chuangguan/cg_btn_close1.png", target,
                  std::move(selector));
}

bool UIButtonObject::initFromFrameWithTarget(engine::SpriteFrame* normal, engine::SpriteFrame* selected,
                                             engine::SpriteFrame* disabled, engine::Ref* target,
                                             Selector selector, std::string_view caption) {
    if (!UIControl::init()) return false;
    setTouchEnabled(true);
    addSelector(target, std::move(selector), kTouchUpInside);
    m_normalFrame = normal;
    m_selectedFrame = selected;
    m_disabledFrame = disabled;
    // Without a normal frame the button still has its sprite, showing nothing until given one.
    m_sprite = normal ? engine::Sprite::createWithSpriteFrame(normal) : engine::Sprite::create();
    engine::Size size = m_sprite->contentSize();
    m_sprite->setPosition(size.width / 2, size.height / 2);
    addChild(m_sprite);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(size);
    // This must follow setContentSize(), since a new caption is centred from contentSize().
    setButtonLabel(caption);
    return true;
}

bool UIButtonObject::initFromImageWithTarget(std::string_view normal, std::string_view selected,
                                             std::string_view disabled, engine::Ref* target,
                                             Selector selector, std::string_view caption) {
    engine::SpriteFrame* normalFrame = frameOfFile(normal);
    engine::SpriteFrame* disabledFrame = frameOfFile(disabled);
    // A disabled picture that was named but did not load gets the grey copy too. Without a normal
    // picture there is nothing to copy, and the disabled frame stays null.
    if (!disabledFrame && normalFrame) {
        engine::Sprite* grey = createGrayscaleSprite(normal, true);
        disabledFrame = grey ? wholeTexture(grey->texture()) : nullptr;
    }
    return initFromFrameWithTarget(normalFrame, frameOfFile(selected), disabledFrame, target,
                                   std::move(selector), caption);
}

void UIButtonObject::show(engine::SpriteFrame* frame) {
    if (m_sprite && frame) m_sprite->setDisplayFrame(frame);
}

void UIButtonObject::selected() {
    // A button with the highlight off and no disabled frame falls back to the normal one.
    // m_enabled isn't tested, because UIControl::onTouchBegan() calls onPressed() only while the
    // control is enabled.
    engine::SpriteFrame* frame = m_highlight ? m_selectedFrame.get() : m_disabledFrame.get();
    show(frame ? frame : m_normalFrame.get());
}

void UIButtonObject::unselected() {
    // A button can be disabled between press and release, for example by a touch-down handler, so
    // the release must rest in the disabled look and not restore the normal one.
    if (!m_enabled) {
        show(m_disabledFrame ? m_disabledFrame.get() : m_normalFrame.get());
    } else if (m_highlight) {
        show(m_normalFrame.get());
    } else {
        // With no disabled frame this changes nothing: the picture stays at the normal frame that
        // selected() fell back to.
        show(m_disabledFrame.get());
    }
}

void UIButtonObject::setHighlight(bool highlight) {
    m_highlight = highlight;
    if (highlight || !m_disabledFrame) {
        show(m_normalFrame.get());
    } else {
        show(m_disabledFrame.get());
    }
}

void UIButtonObject::setEnabled(bool enabled, std::string_view image) {
    engine::Control::setEnabled(enabled);
    if (!m_sprite) return;
    if (enabled) {
        show(m_normalFrame.get());
        return;
    }
    show(m_disabledFrame ? m_disabledFrame.get() : m_normalFrame.get());
    // Shown last so that it covers the disabled look; a name that is empty or fails to load leaves
    // that look in place. The picture isn't stored, so a later unselected() goes back to the
    // stored frames.
    if (engine::SpriteFrame* picture = frameOfFile(image)) show(picture);
}

void UIButtonObject::setButtonLabel(std::string_view text, std::string_view font, float size) {
    if (m_caption) {
        m_caption->setString(text);
        return;
    }
    // Empty text makes no label, so a button created without a caption has none until the first
    // real text, while an existing caption can be emptied above.
    if (text.empty()) return;
    m_caption = engine::Label::create(text, font, size);
    engine::Size box = contentSize();
    m_caption->setPosition(box.width / 2, box.height / 2);
    addChild(m_caption, 1);
}

void UIButtonObject::setButtonLabelColor(engine::Color3B color) {
    // Without a caption the colour is dropped, not remembered, so set the text first.
    if (m_caption) m_caption->setColor(color);
}

std::string UIButtonObject::getButtonLabelText() const {
    return m_caption ? m_caption->string() : std::string();
}

void UIButtonObject::setFlipX(bool flip) {
    // Only the picture is mirrored; the caption is a separate child and stays readable.
    if (m_sprite) m_sprite->setFlipX(flip);
}

void UIButtonObject::setFlipY(bool flip) {
    if (m_sprite) m_sprite->setFlipY(flip);
}
