// The event windows opened from an action page: an activity-look dialog over the centre with a
// close button, whose content is drawn anew each time it enters the scene. A full screen stacked
// above (a battle replay, say) takes it off the scene and puts it back; the frame stays and the
// content is drawn once again, never twice.
#pragma once

#include <string_view>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"

class ActivityDialog : public GameDialogBase {
public:
    static constexpr float kWidth = 694;
    static constexpr float kHeight = 518;

    bool initActivityDialog(std::string_view title, float width = kWidth, float height = kHeight);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    // What the window drew inside its frame; null while it is off the scene.
    engine::Node* content() const { return m_content; }

protected:
    void onEnter() override;
    void onExit() override;
    // Registers the window's handlers, draws into `content` (in the window's coordinates) and
    // asks the server for what the window shows.
    virtual void buildContent(engine::Node* content) = 0;
    // Called on leaving, before the content goes; the handlers are dropped already.
    virtual void dropContent() {}

    MessageHandlers m_handlers{this};

private:
    engine::Node* m_content = nullptr;  // child while on the scene
};
