// The frame of the tower event's screens: the jade background strewn with tiles, a title bar
// across the top with the close button at its right end. Drawn each time the screen enters the
// scene and taken down when it leaves.
#pragma once

#include <string>
#include <string_view>

#include "common/GameLayer.h"

class UIButtonObject;

class GameActivityBaseLayer : public GameLayer {
public:
    static constexpr engine::Color3B kTitleColor{255, 255, 0};
    static constexpr float kTitleSize = 47.8f;

    bool initWithConfig(engine::Size size, std::string_view title);
    bool isFull() override { return false; }
    virtual void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent);
    const std::string& title() const { return m_title; }
    UIButtonObject* closeButton() const { return m_closeButton; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void drawFrame();
    std::string m_title;
    UIButtonObject* m_closeButton = nullptr;  // in the title bar while shown
};
