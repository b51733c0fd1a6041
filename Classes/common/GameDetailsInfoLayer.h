// The details panel: a rich-text tip (an item or general tooltip) shown next to the point the
// player tapped, kept inside the window (or an area), with a close button when it has an owner.
// A tap outside it tells the owner and goes on to what lies beneath. It may be pushed on the
// screen stack or added to a screen as a plain child.
#pragma once

#include <string>
#include <string_view>

#include "common/GameLayer.h"
#include "engine/widgets/Control.h"

class GameLabelTTF;
class UIButtonObject;

class GameDetailsInfoLayer : public GameLayer {
public:
    static constexpr float kTipWidth = 310;
    static constexpr int kCloseButtonTag = 99999;
    static constexpr const char* kPanelPicture = "ui/UI_77.png";
    // The event the owner is told for a tap outside the panel.
    static constexpr uint32_t kOutsideTapEvent = 4;
    // Above ordinary buttons, so the close button wins over what the tip covers.
    static constexpr int kCloseButtonPriority = -130;

    using CloseHandler = engine::Control::EventHandler;

    // `onClose` (may be empty: no close button, no outside taps reported) is told (the close
    // button, control event). The panel is `width` wide and at most the window height less 50
    // high; a taller text scrolls.
    static GameDetailsInfoLayer* create(CloseHandler onClose, engine::Vec2 point, std::string_view text,
                                        float width, float fontSize);
    // A 310-wide panel kept inside an area of `area` (the point is in the area's space).
    static GameDetailsInfoLayer* create(CloseHandler onClose, engine::Vec2 point, std::string_view text,
                                        engine::Size area, float fontSize);
    // The same with a member of `owner`, called only while the owner lives.
    template <class T, class Where>
    static GameDetailsInfoLayer* create(T* owner, void (T::*method)(engine::Ref*, uint32_t),
                                        engine::Vec2 point, std::string_view text, Where widthOrArea,
                                        float fontSize) {
        return create(bindOwner(owner, method), point, text, widthOrArea, fontSize);
    }

    bool init(CloseHandler onClose, engine::Vec2 point, std::string_view text, float width, float fontSize);
    bool init(CloseHandler onClose, engine::Vec2 point, std::string_view text, engine::Size area,
              float fontSize);

    bool isFull() override { return false; }

    const std::string& text() const { return m_text; }
    engine::Vec2 point() const { return m_point; }
    GameLabelTTF* label() const { return m_label; }
    UIButtonObject* closeButton() const { return m_closeButton; }
    // True when the text was too tall and scrolls.
    bool scrolls() const { return m_scrolls; }
    // Tells the owner as the close button does.
    void close();

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;

private:
    template <class T>
    static CloseHandler bindOwner(T* owner, void (T::*method)(engine::Ref*, uint32_t)) {
        if (!owner || !method) return {};
        engine::WeakRef<T> weak(owner);
        return [weak, method](engine::Ref* sender, uint32_t event) {
            if (engine::RefPtr<T> alive = weak.lock()) (alive.get()->*method)(sender, event);
        };
    }
    void start(CloseHandler onClose, engine::Vec2 point, std::string_view text);
    void addPanel(engine::Size size);
    void addCloseButton(engine::Vec2 at, float scale);
    void addTextAtTop();
    void tell(uint32_t event);

    CloseHandler m_onClose;
    engine::Vec2 m_point;
    std::string m_text;
    GameLabelTTF* m_label = nullptr;          // child, or in the scroll view
    UIButtonObject* m_closeButton = nullptr;  // child
    bool m_scrolls = false;
};
