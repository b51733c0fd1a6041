/*
 * Lays out a framed time text with a clear button and runs a one-second countdown on the
 * scheduler. instanceTimeController stores the seconds and makes the first tick itself; later
 * ticks come from the schedule until m_remaining is 0, and the one after that ends the count.
 * Initialise first: the other methods use the text item and the button unchecked.
 */
#include "ui/UITimeController.h"

#include "base/util/TimeFunctions.h"

UITimeController* UITimeController::create(std::string_view title, engine::Ref* target, TextSelector text,
                                           UIControl::Selector clear, std::string_view unused) {
    return engine::create<UITimeController>(title, target, std::move(text), std::move(clear), unused);
}

bool UITimeController::initTimeController(std::string_view title, engine::Ref* target, TextSelector text,
                                          UIControl::Selector clear, std::string_view) {
    m_title = title;
    m_background = engine::Scale9Sprite::create(kBackgroundImage);
    if (!m_background) return false;
    m_background->setPreferredSize(kBackgroundSize);
    m_background->setAnchorPoint({0, 0});
    addChild(m_background);

    // Screens that build font items after a cool-down box rely on its font being the default.
    engine::MenuItemFont::setFontName(kFont);
    engine::MenuItemFont::setFontSize(kFontSize);
    engine::MenuItem::Callback onText;
    if (target && text) onText = [text = std::move(text)](engine::MenuItem* item) { text(item); };
    m_timeItem = engine::MenuItemFont::create(m_title, target, onText);
    // Only a target and a selector together make the text tappable.
    m_timeItem->setEnabled(static_cast<bool>(onText));
    m_countingColor = kCountingColor;
    m_timeItem->setColor(m_countingColor);
    auto* menu = engine::Menu::create(m_timeItem, static_cast<engine::MenuItem*>(nullptr));
    menu->setPosition(0, 0);
    addChild(menu, 1, kMenuTag);

    m_clearButton = UIButtonObject::createIconButton(kClearIcon, target, std::move(clear));
    if (!m_clearButton) return false;
    m_clearButton->setScale(1);
    m_clearButton->setRegisterWithTouchDispatcher(kClearTouchPriority);
    m_clearButton->setAnchorPoint({0.5f, 0});
    engine::Size button = m_clearButton->contentSize();
    m_clearButton->setPosition(kBackgroundSize.width + button.width / 2, 0);
    addChild(m_clearButton);

    // The lower of the two is raised to the middle of the higher: a button 21 high goes up by 3
    // beside the frame's 27, while one of 35 lifts the frame by 4.
    float gap = (kBackgroundSize.height - button.height) / 2;
    if (gap > 0) {
        m_clearButton->setPosition(m_clearButton->positionX(), gap);
    } else {
        m_background->setPosition(0, -gap);
    }
    // Read after the frame may have moved, so the text stays centred on it.
    engine::Vec2 corner = m_background->position();
    m_timeItem->setPosition(corner.x + kBackgroundSize.width / 2, corner.y + kBackgroundSize.height / 2);

    setEnabled(false);
    setContentSize({kBackgroundSize.width + button.width, kBackgroundSize.height});
    return true;
}

void UITimeController::instanceTimeController(long long seconds) {
    if (seconds < 0) return;
    m_initial = m_remaining = seconds;
    m_timeItem->setColor(m_countingColor);
    // A restart counts its seconds from now, not from the phase of the previous countdown.
    unschedule(&UITimeController::tick);
    // From 3, this shows 2 at once; the schedule then shows 1 and 0 and ends the count after three
    // seconds.
    tick(0);
    // A start of 0 has already ended in tick, where the callback may have begun another count or
    // removed the box, so only the parameter is read here.
    if (seconds > 0) schedule(&UITimeController::tick, kTickInterval);
}

void UITimeController::tick(float) {
    if (m_remaining > 0) {
        --m_remaining;
        m_timeItem->setString(formatTimeToString(m_remaining, "%02d:%02d:%02d"));
        if (!m_enabled) setEnabled(true);
        return;
    }
    // Stopped before the callback, so a countdown started from the callback keeps its schedule.
    unschedule(&UITimeController::tick);
    setEnabled(false);
    m_timeItem->setString(m_title);
    m_timeItem->setColor(m_overColor);
    // A copy: the owner may replace the callback or remove this box while it runs.
    if (Callback callback = m_callback) callback();
}

void UITimeController::setEnabled(bool enabled) {
    m_enabled = enabled;
    m_clearButton->setEnabled(enabled, "");
}

void UITimeController::setTimeLabel(std::string_view text) {
    // Lasts until the next tick writes its own text.
    m_timeItem->setString(text);
}

void UITimeController::setTimeLabelColor(engine::Color3B color) {
    m_timeItem->setColor(color);
}

void UITimeController::setTimeLabelColorByState(bool counting, engine::Color3B color) {
    (counting ? m_countingColor : m_overColor) = color;
}

void UITimeController::callThisInstance(bool now) {
    // isTimeOver turns true at once, but title, button and callback wait for the next tick; with
    // no countdown scheduled, none comes.
    if (now) m_remaining = 0;
}
