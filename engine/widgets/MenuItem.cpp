/*
 * Runs the press life cycle of touchable nodes and keeps what they show in step with it. The base
 * class holds the callback, its optional target and the selected and enabled flags; the derived
 * classes override the state changes to zoom or tint a label, or to switch between up to three
 * images. State calls come first and activate() last: selected() marks the press, unselected()
 * undoes it, and activate() runs the callback if the item is enabled. Font items copy file-wide
 * defaults when they are made, and image items turn files or frames into sprites for the image
 * slots.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"

namespace engine {

// ---- MenuItem ----

bool MenuItem::init(Ref* target, Callback callback) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTarget(target, std::move(callback));
    return true;
}

void MenuItem::setTarget(Ref* target, Callback callback) {
    m_callback = std::move(callback);
    // A null from the weak reference can mean that no target was given or that the target has
    // died. This flag tells the two apart, so activate() still runs a callback that never had a
    // target.
    m_hasTarget = target != nullptr;
    m_target = WeakRef<Ref>(target);
}

// The strong reference taken here lasts until the function returns, so the target cannot die
// halfway through its own callback. The callback is copied because assigning m_callback during the
// call would destroy the function object being run.
void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    RefPtr<Ref> target = m_target.lock();
    if (m_hasTarget && !target) return;
    // The item may be removed, or its callback replaced, by the callback itself.
    RefPtr<MenuItem> self(this);
    Callback callback = m_callback;
    callback(this);
}

// ---- MenuItemLabel ----

bool MenuItemLabel::init(Node* label, Ref* target, Callback callback) {
    if (!MenuItem::init(target, std::move(callback))) return false;
    m_colorBackup = label ? label->color() : colors::kWhite;
    setLabel(label);
    return true;
}

// The old label is removed while m_label still holds a reference to it. The new one has its bottom
// left corner put on the item's origin, so the item's content size covers exactly the label. A
// label that already has a parent is not added again, and a null label leaves an item of zero
// size.
void MenuItemLabel::setLabel(Node* label) {
    if (m_label) removeChild(m_label.get(), true);
    m_label = label;
    if (!label) {
        setContentSize({0, 0});
        return;
    }
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(0, 0);
    if (!label->parent()) addChild(label);
    setContentSize(label->contentSize());
}

// Does nothing when the label is not a text label. The size is copied again because new text
// changes the label's size but not the item's.
void MenuItemLabel::setString(std::string_view text) {
    if (auto* text_label = dynamic_cast<Label*>(m_label.get())) {
        text_label->setString(text);
        setContentSize(text_label->contentSize());
    }
}

void MenuItemLabel::activate() {
    if (!m_enabled) return;
    // Released: back to its own size before the callback, which may look at it.
    if (m_isSelected) unselected();
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!m_enabled) return;
    // Saved only on the first call of a press: a second one would read the zoomed scale as the
    // original, and 1 would grow to 1.2 and then to 1.44.
    if (!m_isSelected) m_originalScale = scaleX();
    MenuItem::selected();
    setScale(m_originalScale * kSelectedZoom);
}

void MenuItemLabel::unselected() {
    if (!m_enabled) return;
    // Without a press there is no fresh saved scale, and restoring m_originalScale would overwrite
    // whatever scale the item was given since.
    if (m_isSelected) setScale(m_originalScale);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Disabling twice must not get past this line: the second pass would save the disabled colour
    // as the backup, and enabling would then bring back grey.
    if (m_enabled == enabled) return;
    if (m_label) {
        if (!enabled) {
            m_colorBackup = m_label->color();
            m_label->setColor(m_disabledColor);
        } else {
            m_label->setColor(m_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::setColor(Color3B color) {
    Node::setColor(color);
    if (m_label) m_label->setColor(color);
    // A colour set while the item is disabled becomes the one that enabling restores.
    m_colorBackup = color;
}

void MenuItemLabel::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (m_label) m_label->setOpacity(opacity);
}

// ---- MenuItemFont ----

namespace {
// The string is built on first use, so other static initialisers can call this in any order.
std::string& defaultFontName() {
    static std::string name = "Helvetica";
    return name;
}
float g_defaultFontSize = 32;
}  // namespace

void MenuItemFont::setFontName(std::string_view name) {
    defaultFontName() = name;
}
const std::string& MenuItemFont::fontName() {
    return defaultFontName();
}
void MenuItemFont::setFontSize(float size) {
    g_defaultFontSize = size;
}
float MenuItemFont::fontSize() {
    return g_defaultFontSize;
}

// Copies the shared defaults first, so changing them later does not alter this item.
bool MenuItemFont::init(std::string_view text, Ref* target, Callback callback) {
    m_fontName = defaultFontName();
    m_fontSize = g_defaultFontSize;
    return MenuItemLabel::init(Label::create(text, m_fontName, m_fontSize), target, std::move(callback));
}

// Null when setLabel() has put in a node that is not a text label; the font setters then only
// record their value.
Label* MenuItemFont::textLabel() const {
    return dynamic_cast<Label*>(m_label.get());
}

void MenuItemFont::setItemFontName(std::string_view name) {
    m_fontName = name;
    if (Label* label = textLabel()) {
        label->setFontName(name);
        setContentSize(label->contentSize());
    }
}

void MenuItemFont::setItemFontSize(float size) {
    m_fontSize = size;
    if (Label* label = textLabel()) {
        label->setFontSize(size);
        setContentSize(label->contentSize());
    }
}

// ---- MenuItemSprite ----

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Ref* target, Callback callback) {
    if (!MenuItem::init(target, std::move(callback))) return false;
    // Each setter refreshes visibility, so after these three calls only the normal image shows.
    // The item's size comes from the normal image alone.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Setting the node a slot already holds returns early, which spares it being removed with cleanup
// and added again. The visibility update comes last because it reads the slots, and a newly added
// image may have to be hidden at once.
void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (slot == image) return;
    if (slot) removeChild(slot.get(), true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(0, 0);
        if (!image->parent()) addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    if (image) setContentSize(image->contentSize());
}
void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image);
}

// Starts from the normal image and replaces it only if the state's own image exists: a pressed
// item without a selected image stays on normal, and a disabled one never shows the selected
// image. Comparing pointers keeps a node visible even when it fills two slots.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = m_normal.get();
    if (!m_enabled && m_disabled) {
        shown = m_disabled.get();
    } else if (m_enabled && m_isSelected && m_selectedImage) {
        shown = m_selectedImage.get();
    }
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    // The flag must change before the refresh, which reads it to choose the image.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setColor(Color3B color) {
    Node::setColor(color);
    // Hidden images are tinted too, so the colour holds when the state switches.
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()}) {
        if (image) image->setColor(color);
    }
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()}) {
        if (image) image->setOpacity(opacity);
    }
}

// ---- MenuItemImage ----

namespace {
// Null for an empty name leaves the slot empty, which is what makes the item fall back on its
// normal image.
Node* spriteOf(std::string_view file) {
    return file.empty() ? nullptr : Sprite::create(file);
}
Node* spriteOf(SpriteFrame* frame) {
    return frame ? Sprite::create(frame) : nullptr;
}
}  // namespace

bool MenuItemImage::init(std::string_view normal, std::string_view selected, std::string_view disabled,
                         Ref* target, Callback callback) {
    return MenuItemSprite::init(spriteOf(normal), spriteOf(selected), spriteOf(disabled), target,
                                std::move(callback));
}

// Starts from an item without images and fills the slots one by one; a null frame leaves its slot
// empty.
MenuItemImage* MenuItemImage::createWithFrames(SpriteFrame* normal, SpriteFrame* selected,
                                               SpriteFrame* disabled, Ref* target, Callback callback) {
    MenuItemImage* item = create();
    item->setTarget(target, std::move(callback));
    item->setNormalSpriteFrame(normal);
    item->setSelectedSpriteFrame(selected);
    item->setDisabledSpriteFrame(disabled);
    return item;
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    setNormalImage(spriteOf(frame));
}
void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(spriteOf(frame));
}
void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(spriteOf(frame));
}

}  // namespace engine
