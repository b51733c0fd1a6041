/*
 * Lays out a framed panel in the middle of the window for derived panels to fill. initInfoPanel
 * builds the frame, the optional emblem, the close button and two empty labels. setTitle,
 * setDescription, addFigure and addButton work on that frame, so it must have succeeded before any
 * of them is called. Everything but the frame is placed in the frame's own coordinates, from its
 * lower left corner.
 */
#include "world/worldmap/WorldInfoPanel.h"

#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/scene/Director.h"

namespace {
constexpr float kEmblemScale = 1.5f;
constexpr float kTextLeft = 130;
constexpr float kDescriptionHeight = 110;
constexpr float kTitleSize = 31.8f;
// Two boxes of 285 side by side.
constexpr float kBoxLeft[2] = {10, 305};
constexpr float kRowY[2] = {185, 130};
constexpr float kCaptionWidth = 130;
constexpr float kButtonY = 66;
}  // namespace

bool WorldInfoPanel::initInfoPanel(std::string_view emblem) {
    if (!GameLayer::init()) return false;
    engine::Size win = engine::Director::instance().winSize();
    m_frame = engine::Scale9Sprite::create("ui/UI_77.png");
    m_frame->setContentSize({kWidth, kHeight});
    m_frame->setPosition(win.width / 2, win.height / 2);
    addChild(m_frame);

    if (!emblem.empty()) {
        engine::Sprite* mark =
            place::sprite(m_frame, emblem, {.position = {14, kHeight - 12}, .anchor = {0, 1}});
        mark->setScale(kEmblemScale);
    }

    // closeButtonEvent is virtual, so a derived panel's override is what the button reaches.
    UIButtonObject* close = UIButtonObject::createCloseButton(this, &WorldInfoPanel::closeButtonEvent);
    close->setRegisterWithTouchDispatcher(kCloseTouchPriority);
    close->setScale(kEmblemScale);
    close->setAnchorPoint({1, 1});
    close->setPosition(kWidth - 4, kHeight - 4);
    m_frame->addChild(close, 2);

    m_title = place::label(m_frame, "", kTitleSize, {.position = {kTextLeft, kHeight - 14}, .anchor = {0, 1}},
                           kTitleColor, "Helvetica-Bold");
    m_description = engine::Label::create("", place::kFont, place::kTextSize,
                                          engine::Size{kWidth - kTextLeft - 60, kDescriptionHeight},
                                          engine::TextAlign::Left);
    m_description->setAnchorPoint({0, 1});
    m_description->setPosition(kTextLeft, kHeight - 56);
    m_frame->addChild(m_description);
    return true;
}

void WorldInfoPanel::setTitle(std::string_view title) {
    m_title->setString(title);
}

void WorldInfoPanel::setDescription(std::string_view text) {
    m_description->setString(text);
}

engine::Label* WorldInfoPanel::addFigure(int column, int row, std::string_view caption,
                                         std::string_view value) {
    // The caption ends at x and the value starts 6 further right: 140 and 146 in the left box, 435
    // and 441 in the right one. Any non-zero column or row counts as 1, so the table index stays
    // in range.
    float x = kBoxLeft[column != 0] + kCaptionWidth;
    float y = kRowY[row != 0];
    place::label(m_frame, caption, place::kTextSize, {.position = {x, y}, .anchor = {1, 0.5f}},
                 kCaptionColor);
    engine::Label* shown = place::label(m_frame, value.empty() ? kNoValue : value, place::kTextSize,
                                        {.position = {x + 6, y}, .anchor = {0, 0.5f}});
    // Returned so that the caller can restyle or change the value later.
    return shown;
}

UIButtonObject* WorldInfoPanel::addButton(int slot, int slots, std::string_view caption,
                                          UIButtonObject::Selector selector) {
    UIButtonObject* button = UIButtonObject::createDefault(this, std::move(selector), caption);
    // kWidth is a float, so the division keeps its fraction. Two buttons land at 600 * 1 / 3 = 200
    // and 600 * 2 / 3 = 400, and a single one at 300.
    button->setPosition(kWidth * (slot + 1) / (slots + 1), kButtonY);
    m_frame->addChild(button, 1);
    return button;
}

void WorldInfoPanel::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeToplayer(false);
}
