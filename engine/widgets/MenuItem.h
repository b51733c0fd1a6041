// The things a menu holds: a touchable node that runs a callback when activated.
//
// A callback given with a target runs only while the target lives (and keeps it alive for the
// call). Items are anchored at their centre. Disabled items refuse touches.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Label;

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    bool init() override { return init(nullptr, Callback()); }
    bool init(Callback callback) { return init(nullptr, std::move(callback)); }
    bool init(Ref* target, Callback callback);
    template <class T, class Sender>
    bool init(T* target, void (T::*method)(Sender*)) {
        return init(target, bind(target, method));
    }
    ENGINE_CREATE_FUNC(MenuItem)

    void setCallback(Callback callback) { setTarget(nullptr, std::move(callback)); }
    void setTarget(Ref* target, Callback callback);
    template <class T, class Sender>
    void setTarget(T* target, void (T::*method)(Sender*)) {
        setTarget(target, bind(target, method));
    }

    // Runs the callback (when enabled and its target lives).
    virtual void activate();
    virtual void selected() { m_isSelected = true; }
    virtual void unselected() { m_isSelected = false; }
    bool isSelected() const { return m_isSelected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // The item's rectangle in its parent's space.
    Rect rect() const { return boundingBox(); }
    // Whether a world point lies on the item.
    bool hitTest(Vec2 world) const { return containsWorldPoint(world); }

protected:
    template <class T, class Sender>
    static Callback bind(T* target, void (T::*method)(Sender*)) {
        return [target, method](MenuItem* item) { (target->*method)(item); };
    }

    bool m_isSelected = false;
    bool m_enabled = true;

private:
    Callback m_callback;
    bool m_hasTarget = false;
    WeakRef<Ref> m_target;
};

// An item shown by a label node (any node with a colour); pressed, it grows a little.
class MenuItemLabel : public MenuItem {
public:
    bool init() override { return init(nullptr); }
    bool init(Node* label, Callback callback = {}) { return init(label, nullptr, std::move(callback)); }
    bool init(Node* label, Ref* target, Callback callback);
    template <class T, class Sender>
    bool init(Node* label, T* target, void (T::*method)(Sender*)) {
        return init(label, target, bind(target, method));
    }
    ENGINE_CREATE_FUNC(MenuItemLabel)

    void setLabel(Node* label);
    Node* label() const { return m_label.get(); }
    // Changes the text when the label is a text label; the item takes the new size.
    void setString(std::string_view text);
    void setDisabledColor(Color3B color) { m_disabledColor = color; }
    Color3B disabledColor() const { return m_disabledColor; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(Color3B color) override;
    void setOpacity(uint8_t opacity) override;

protected:
    static constexpr float kSelectedZoom = 1.2f;

    RefPtr<Node> m_label;
    Color3B m_colorBackup = colors::kWhite;
    Color3B m_disabledColor{126, 126, 126};
    float m_originalScale = 1;
};

// A label item in the font named by the shared defaults at the time it is made.
class MenuItemFont : public MenuItemLabel {
public:
    bool init() override { return init("", Callback()); }
    bool init(std::string_view text, Callback callback = {}) {
        return init(text, nullptr, std::move(callback));
    }
    bool init(std::string_view text, Ref* target, Callback callback);
    template <class T, class Sender>
    bool init(std::string_view text, T* target, void (T::*method)(Sender*)) {
        return init(text, target, bind(target, method));
    }
    ENGINE_CREATE_FUNC(MenuItemFont)

    // The defaults for font items made from now on (shared by every screen).
    static void setFontName(std::string_view name);
    static const std::string& fontName();
    static void setFontSize(float size);
    static float fontSize();

    // This item's own font.
    void setItemFontName(std::string_view name);
    void setItemFontSize(float size);
    const std::string& itemFontName() const { return m_fontName; }
    float itemFontSize() const { return m_fontSize; }

private:
    Label* textLabel() const;

    std::string m_fontName;
    float m_fontSize = 0;
};

// An item showing one of three nodes: normal, selected (while pressed) and disabled. A missing
// selected or disabled node falls back on the normal one.
class MenuItemSprite : public MenuItem {
public:
    bool init() override { return init(nullptr, nullptr, nullptr, nullptr, Callback()); }
    bool init(Node* normal, Node* selected, Node* disabled = nullptr, Callback callback = {}) {
        return init(normal, selected, disabled, nullptr, std::move(callback));
    }
    bool init(Node* normal, Node* selected, Node* disabled, Ref* target, Callback callback);
    template <class T, class Sender>
    bool init(Node* normal, Node* selected, Node* disabled, T* target, void (T::*method)(Sender*)) {
        return init(normal, selected, disabled, target, bind(target, method));
    }
    template <class T, class Sender>
    bool init(Node* normal, Node* selected, T* target, void (T::*method)(Sender*)) {
        return init(normal, selected, nullptr, target, bind(target, method));
    }
    ENGINE_CREATE_FUNC(MenuItemSprite)

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* normalImage() const { return m_normal.get(); }
    Node* selectedImage() const { return m_selectedImage.get(); }
    Node* disabledImage() const { return m_disabled.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(Color3B color) override;
    void setOpacity(uint8_t opacity) override;

protected:
    // Shows the node for the current state and hides the others.
    void updateImagesVisibility();
    void replaceImage(RefPtr<Node>& slot, Node* image);

    RefPtr<Node> m_normal, m_selectedImage, m_disabled;
};

// A sprite item made from picture files or sprite frames; an empty name means none.
class MenuItemImage : public MenuItemSprite {
public:
    bool init() override { return MenuItemSprite::init(); }
    bool init(std::string_view normal, std::string_view selected, std::string_view disabled = {},
              Callback callback = {}) {
        return init(normal, selected, disabled, nullptr, std::move(callback));
    }
    bool init(std::string_view normal, std::string_view selected, std::string_view disabled, Ref* target,
              Callback callback);
    template <class T, class Sender>
    bool init(std::string_view normal, std::string_view selected, std::string_view disabled, T* target,
              void (T::*method)(Sender*)) {
        return init(normal, selected, disabled, target, bind(target, method));
    }
    template <class T, class Sender>
    bool init(std::string_view normal, std::string_view selected, T* target, void (T::*method)(Sender*)) {
        return init(normal, selected, {}, target, bind(target, method));
    }
    ENGINE_CREATE_FUNC(MenuItemImage)
    static MenuItemImage* createWithFrames(SpriteFrame* normal, SpriteFrame* selected, SpriteFrame* disabled,
                                           Ref* target = nullptr, Callback callback = {});

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

}  // namespace engine
