// One page of a `GamePageView`: told when it comes into sight and when it leaves, so that it can
// build its content only when the player gets to it.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

class GamePageLayer : public engine::Node {
public:
    // The page came into sight (during a drag too, while only part of it shows).
    virtual void onShow() = 0;
    // The page went out of sight.
    virtual void onHide() = 0;
    // A tap on the view (a touch that did not drag) while this page is the current one.
    virtual void GameTouchEnded(engine::Touch* touch) = 0;

    int getPageIndex() const { return m_pageIndex; }
    bool isShown() const { return m_isShow; }

private:
    friend class GamePageView;
    // Tells the page only when its state really changes.
    void show();
    void hide();

    bool m_isShow = false;
    int m_pageIndex = 0;
};
