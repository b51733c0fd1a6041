// An event's page with a text, a description and one button that claims a reward or opens the
// event's own screen.
#pragma once

#include "activity/pages/ContentPage.h"

class UIButtonObject;

class ActivityCell : public ContentPage {
public:
    static ActivityCell* create(int activityId, engine::Size size);

    void requestGetNewPlayerReward();
    void responeGetNewPlayerReward(InputMessage* message);
    // The reply to the event's own request.
    void onMsg(InputMessage* message);
    void uibuttonEvent(engine::Ref* sender, uint32_t controlEvent);
    UIButtonObject* actionButton() const { return m_actionButton; }

protected:
    void onEnter() override;
    void onExit() override;
    void drawContent(engine::Node* drawing) override;

private:
    void setBtnLabel();
    void openJump();
    void openByType();

    UIButtonObject* m_actionButton = nullptr;  // in the drawing
    MessageHandlers m_actionHandler{this};     // the event's own request, while its reply is awaited
    int m_pendingMsgId = 0;
};
