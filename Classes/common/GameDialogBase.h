// The frame of most windows: a titled panel with an optional close button, either window-sized
// (the full-window look) or smaller and centred on the window (the framed popup look). The look
// follows from the size; activity windows have their own pictures for both.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/GameLayer.h"
#include "engine/widgets/Control.h"

class GameTTFLabelShade;
class UIButtonObject;
namespace engine {
class ScrollView;
}

class GameDialogBase : public GameLayer {
public:
    enum FrameLook { kFramedPopup = 0, kFullWindow = 1 };
    static constexpr const char* kTitleFont = "Helvetica";
    static constexpr float kTitleFontSize = 23.8f;
    static constexpr float kBorderWidth = 10;

    using CloseHandler = engine::Control::EventHandler;

    // An initialised frame, not pushed.
    static GameDialogBase* create(std::string_view title, float width, float height, bool withClose);
    virtual bool initWithConfig(std::string_view title, float width, float height, bool withClose);
    // The same with the activity windows' pictures.
    bool initActivityLayerWithCongfig(std::string_view title, float width, float height, bool withClose);

    void setTitle(std::string_view title);
    const std::string& title() const { return m_title; }
    GameTTFLabelShade* titleLabel() const { return m_titleLabel; }

    // Told (sender, control event) before the frame closes itself; runs only while `target` lives
    // (a null target always runs).
    void setCloseTarget(engine::Ref* target, CloseHandler handler);
    template <class T>
    void setCloseTarget(T* target, void (T::*method)(engine::Ref*, uint32_t)) {
        setCloseTarget(target, target && method ? CloseHandler([target, method](engine::Ref* s, uint32_t e) {
                           (target->*method)(s, e);
                       })
                                                : CloseHandler());
    }

    // The close button's handler: tells the close target, then pops the frame.
    virtual void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent);
    // The area inside the frame's border and below its title bar.
    virtual engine::Size getInContentSize();

    // Hiding a frame also stops it and its direct child layers (buttons among them) taking touches.
    void setVisible(bool visible) override;

    FrameLook frameLook() const { return m_frameLook; }
    bool hasCloseButton() const { return m_hasCloseButton; }
    UIButtonObject* closeButton() const { return m_closeButton; }
    float titleBarHeight() const { return m_titleBarHeight; }
    float borderWidth() const { return m_borderWidth; }

    // A vertical scroll view of `viewSize` holding `content` (placed by its lower-left corner),
    // scrolled so that the content's top shows.
    static engine::ScrollView* createTopScrollView(engine::Node* content, engine::Size viewSize);

protected:
    bool buildFrame(std::string_view title, float width, float height, bool withClose, bool activity);

private:
    void buildFullWindow(bool activity);
    void buildFramedPopup(bool activity);
    void addCloseButton(engine::Vec2 at);
    void addTitle(engine::Vec2 at);

    engine::WeakRef<engine::Ref> m_closeTarget;
    bool m_closeTargetSet = false;
    CloseHandler m_closeHandler;
    GameTTFLabelShade* m_titleLabel = nullptr;  // child
    UIButtonObject* m_closeButton = nullptr;    // child
    std::string m_title;
    bool m_hasCloseButton = false;
    FrameLook m_frameLook = kFramedPopup;
    float m_titleBarHeight = 0;
    float m_borderWidth = kBorderWidth;
};
