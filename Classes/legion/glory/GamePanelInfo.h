// A framed pop-up of a given size in the middle of the window, with a close button on its top
// right corner that closes it while it is the top layer.
#pragma once

#include "common/GameLayer.h"

class UIButtonObject;

class GamePanelInfo : public GameLayer {
public:
    static constexpr int kClosePriority = -130;

    // `withClose` false leaves out the close button (the pop-up is then closed by its owner).
    static GamePanelInfo* create(engine::Size size, bool withClose = true);
    using GameLayer::init;
    bool init(engine::Size size, bool withClose) { return initLayer(size, withClose); }
    virtual bool initLayer(engine::Size size, bool withClose);

    bool isFull() override { return false; }
    // The framed area, in which the content goes.
    engine::Node* panel() const { return m_panel; }
    UIButtonObject* closeButton() const { return m_closeButton; }
    void controlClose(engine::Ref* sender, uint32_t event);

private:
    engine::Node* m_panel = nullptr;          // child
    UIButtonObject* m_closeButton = nullptr;  // in the panel
};
