// One day of the sign-in week: its name, whether it was signed, and the button that signs a
// missed day afterwards for gold.
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

class UIButtonObject;

class DayCell : public engine::Node {
public:
    static constexpr engine::Vec2 kMarkAt{100, 0};

    static DayCell* create(std::string_view name, bool isSigned);
    bool init(std::string_view name, bool isSigned);

    virtual int getdayIndex() const { return dayIndex; }
    virtual void setdayIndex(int index) { dayIndex = index; }
    void setTodayStatus(bool isSigned);
    // Shows the make-up button, ready to press, exactly when `on`.
    void setBtnStatus(bool on);
    void setLabelColor(engine::Color3B color);

    void buttonCallback(engine::Ref* sender, uint32_t controlEvent);
    void closeTipHandle(bool confirmed);

    engine::Label* dayLabel() const { return m_dayLabel; }
    engine::Sprite* statusSprite() const { return m_statusSprite; }
    UIButtonObject* makeUpButton() const { return m_makeUpButton; }

private:
    int dayIndex = 0;
    engine::Label* m_dayLabel = nullptr;       // child
    engine::Sprite* m_statusSprite = nullptr;  // child
    UIButtonObject* m_makeUpButton = nullptr;  // child
};
