// A page that asks for its event's content when it enters the centre and draws each reply anew:
// the announcement and action pages share this conversation.
#pragma once

#include "activity/pages/ActivityContent.h"
#include "activity/pages/CentrePage.h"
#include "base/MessageHandlers.h"

class ContentPage : public CentrePage {
public:
    static constexpr engine::Color3B kYellow{255, 255, 0};
    static constexpr engine::Color3B kOrange{255, 127, 0};
    static constexpr engine::Color3B kDarkBrown{30, 10, 10};
    static constexpr float kTextSize = 19.8f;

    void requestActivityInfo();
    virtual void responeActivityInfo(InputMessage* message);
    const ActivityContent& content() const { return m_content; }

protected:
    void onEnter() override;
    void onExit() override;
    // Draws m_content on a fresh layer of the page's size; what the page drew before is gone.
    virtual void drawContent(engine::Node* drawing) = 0;
    // The title bar at the top of every page.
    void drawTitle(engine::Node* drawing) const;
    // The description's mark-up, wrapped to `width`, in a vertical scroll view at its top.
    engine::Node* descriptionView(float width, engine::Size view) const;

    ActivityContent m_content;
    MessageHandlers m_handlers{this};

private:
    engine::Node* m_drawing = nullptr;  // child
};
