// The game's push button: one picture in three looks (normal, pressed, disabled), an optional
// centred caption and a string datum that handlers use to tell buttons apart. The selector given
// at creation hears up inside (32).
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "ui/UIControl.h"

class UIButtonObject : public UIControl {
public:
    static constexpr std::string_view kCaptionFont = "Helvetica-Bold";
    static constexpr float kCaptionSize = 23.8f;

    // Frames (any may be null).
    static UIButtonObject* create(engine::SpriteFrame* normal, engine::SpriteFrame* selected,
                                  engine::SpriteFrame* disabled, engine::Ref* target, Selector selector,
                                  std::string_view caption = {});
    // Picture files; without a disabled picture the disabled look is a grey copy of the normal one.
    static UIButtonObject* create(std::string_view normal, std::string_view selected,
                                  std::string_view disabled, engine::Ref* target, Selector selector,
                                  std::string_view caption = {});
    static UIButtonObject* create(std::string_view normal, std::string_view selected, engine::Ref* target,
                                  Selector selector, std::string_view caption = {});
    // The standard text button of the UI sheet.
    static UIButtonObject* createDefault(engine::Ref* target, Selector selector,
                                         std::string_view caption = {});
    // The button of the activity windows.
    static UIButtonObject* createActivityButton(engine::Ref* target, Selector selector,
                                                std::string_view caption = {});
    // The square button of the UI sheet with an icon frame at its centre.
    static UIButtonObject* createIconButton(std::string_view iconFrame, engine::Ref* target,
                                            Selector selector, bool flipX = false, bool flipY = false);
    // The round close button of the windows' top right corner.
    static UIButtonObject* createCloseButton(engine::Ref* target, Selector selector);

    // The UI sheet's frames of the standard buttons ("UI_26.png", "UI_05.png", "UI_40.png" and the
    // icon button's "UI_25.png", "UI_04.png", "UI_39.png"), looked up once and kept for the life of
    // the process, so purging unused frames never costs every window its buttons. A name the sheet
    // did not provide yet is looked up again next time; other names are plain look-ups.
    static engine::SpriteFrame* standardFrame(std::string_view name);

    template <class T>
    using Member = void (T::*)(engine::Ref*, uint32_t);
    template <class T>
    static UIButtonObject* create(engine::SpriteFrame* normal, engine::SpriteFrame* selected,
                                  engine::SpriteFrame* disabled, T* target, Member<T> selector,
                                  std::string_view caption = {}) {
        return create(normal, selected, disabled, target, bind(target, selector), caption);
    }
    template <class T>
    static UIButtonObject* create(std::string_view normal, std::string_view selected,
                                  std::string_view disabled, T* target, Member<T> selector,
                                  std::string_view caption = {}) {
        return create(normal, selected, disabled, target, bind(target, selector), caption);
    }
    template <class T>
    static UIButtonObject* create(std::string_view normal, std::string_view selected, T* target,
                                  Member<T> selector, std::string_view caption = {}) {
        return create(normal, selected, target, bind(target, selector), caption);
    }
    template <class T>
    static UIButtonObject* createDefault(T* target, Member<T> selector, std::string_view caption = {}) {
        return createDefault(target, bind(target, selector), caption);
    }
    template <class T>
    static UIButtonObject* createActivityButton(T* target, Member<T> selector,
                                                std::string_view caption = {}) {
        return createActivityButton(target, bind(target, selector), caption);
    }
    template <class T>
    static UIButtonObject* createIconButton(std::string_view iconFrame, T* target, Member<T> selector,
                                            bool flipX = false, bool flipY = false) {
        return createIconButton(iconFrame, target, bind(target, selector), flipX, flipY);
    }
    template <class T>
    static UIButtonObject* createCloseButton(T* target, Member<T> selector) {
        return createCloseButton(target, bind(target, selector));
    }

    virtual bool initFromFrameWithTarget(engine::SpriteFrame* normal, engine::SpriteFrame* selected,
                                         engine::SpriteFrame* disabled, engine::Ref* target,
                                         Selector selector, std::string_view caption);
    virtual bool initFromImageWithTarget(std::string_view normal, std::string_view selected,
                                         std::string_view disabled, engine::Ref* target, Selector selector,
                                         std::string_view caption);

    // The setters keep the new frame; the look changes with the next state change.
    engine::SpriteFrame* getNormalFrame() const { return m_normalFrame.get(); }
    virtual void setNormalFrame(engine::SpriteFrame* frame) { m_normalFrame = frame; }
    engine::SpriteFrame* getSelectedFrame() const { return m_selectedFrame.get(); }
    virtual void setSelectedFrame(engine::SpriteFrame* frame) { m_selectedFrame = frame; }
    engine::SpriteFrame* getDisabledFrame() const { return m_disabledFrame.get(); }
    virtual void setDisabledFrame(engine::SpriteFrame* frame) { m_disabledFrame = frame; }

    // The pressed look: the selected frame, or the disabled one with the highlight off.
    virtual void selected();
    // The resting look of the current state.
    virtual void unselected();
    // Off: the button rests in its disabled look and shows it when pressed too, while it stays
    // enabled and clickable (screens use this for "chosen" or "not now" buttons).
    void setHighlight(bool highlight);
    bool isHighlight() const { return m_highlight; }

    // The base's one-argument form changes only whether the button reacts, never its look.
    using engine::Control::setEnabled;
    // Changes whether it reacts and its look; a disabled button shows `image` when one is given.
    virtual void setEnabled(bool enabled, std::string_view image);

    // The first text makes a caption in `font` and `size`; later texts change only the text.
    void setButtonLabel(std::string_view text, std::string_view font, float size);
    void setButtonLabel(std::string_view text) { setButtonLabel(text, kCaptionFont, kCaptionSize); }
    void setButtonLabelColor(engine::Color3B color);
    std::string getButtonLabelText() const;
    engine::Label* getButtonLabel() const { return m_caption; }

    void setCString(std::string_view text) { m_string = text; }
    const std::string& getCString() const { return m_string; }

    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    engine::Sprite* getButtonSprite() const { return m_sprite; }

protected:
    void onPressed() override { selected(); }
    void onReleased() override { unselected(); }
    void show(engine::SpriteFrame* frame);

private:
    engine::RefPtr<engine::SpriteFrame> m_normalFrame, m_selectedFrame, m_disabledFrame;
    engine::Sprite* m_sprite = nullptr;  // child
    engine::Label* m_caption = nullptr;  // child
    std::string m_string;
    bool m_highlight = true;
};
