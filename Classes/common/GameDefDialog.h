// What the three server-described windows share: a framed popup of the server's size with a close
// button, the text in the frame's font, and the time-out that closes the window by itself. The
// close button pops the window without an answer; `close` is the way out after one.
#pragma once

#include <string_view>

#include "common/GameDefDialogRecords.h"
#include "common/GameDialogBase.h"

class GameLabelTTF;

class GameDefDialog : public GameDialogBase {
public:
    static constexpr float kTextFontSize = 23.8f;
    // The text's top edge, measured from the frame's top.
    static constexpr float kTextTop = 70;
    // Sizes from the server are kept between these and the window.
    static constexpr float kMinWidth = 160, kMinHeight = 120;

    bool isFull() override { return false; }
    // Stops the time-out and pops the window.
    virtual void close();

    GameLabelTTF* textLabel() const { return m_textLabel; }
    // Seconds until the window closes itself; 0 when it has no time-out.
    float timeLeft() const { return m_timeLeft; }

protected:
    // The frame and the text, wrapped at the frame's width less `wrapMargin`; a time-out above 0
    // starts counting.
    bool initDefDialog(std::string_view title, std::string_view text, float width, float height,
                       float timeout, float wrapMargin);
    // Places the text by `anchor` at `x` from the frame's left and `kTextTop` below its top.
    void placeText(engine::Vec2 anchor, float x);
    // The frame's width and height once kept inside the bounds above.
    static engine::Size fittedSize(float width, float height);

private:
    void countDown(float dt);

    GameLabelTTF* m_textLabel = nullptr;  // child
    float m_timeLeft = 0;
};
