// The framed information panel of the world screens (areas, cities, mines, armies): an emblem
// top left, a close button top right, a title and a description beside the emblem, two columns of
// caption and value pairs, and a row of buttons along the bottom. It sits over the map as a
// dialog and closes itself.
#pragma once

#include <string_view>

#include "common/GameLayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"

class WorldInfoPanel : public GameLayer {
public:
    static constexpr float kWidth = 600;
    static constexpr float kHeight = 370;
    static constexpr int kCloseTouchPriority = -130;
    static constexpr engine::Color3B kTitleColor{255, 125, 26};
    static constexpr engine::Color3B kCaptionColor{220, 220, 150};
    // What a value box shows when the server left the value empty.
    static constexpr std::string_view kNoValue = "无";

    bool isFull() override { return false; }
    virtual void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent);

    engine::Scale9Sprite* frame() const { return m_frame; }
    engine::Label* titleLabel() const { return m_title; }

protected:
    // An empty emblem leaves the corner to the panel.
    bool initInfoPanel(std::string_view emblem);
    void setTitle(std::string_view title);
    void setDescription(std::string_view text);
    // Row 0 is the upper one; column 0 the left box.
    engine::Label* addFigure(int column, int row, std::string_view caption, std::string_view value);
    // Buttons share the bottom edge evenly: `slot` of `slots` sits at (slot + 1) / (slots + 1) of
    // the width.
    UIButtonObject* addButton(int slot, int slots, std::string_view caption,
                              UIButtonObject::Selector selector);

private:
    engine::Scale9Sprite* m_frame = nullptr;  // child
    engine::Label* m_title = nullptr;         // in the frame
    engine::Label* m_description = nullptr;   // in the frame
};
