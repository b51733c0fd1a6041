// The standard horizontal bar (experience, a task's or a cultivation step's progress), filling
// from the left over its track, with an optional percentage text on it.
#pragma once

#include <string_view>

#include "engine/text/Label.h"
#include "engine/widgets/ProgressTimer.h"

class UIProgressBar : public engine::ProgressTimer {
public:
    static constexpr std::string_view kTrackImage = "ui/UI_14.png";
    static constexpr std::string_view kBarImage = "ui/UI_18.png";
    static constexpr std::string_view kLabelFont = "Helvetica";
    static constexpr float kLabelSize = 19.8f;
    static constexpr engine::Color3B kLabelColor{255, 255, 0};

    ENGINE_CREATE_FUNC(UIProgressBar)
    bool init() override;

    // Shows `percentage` percent of the bar, and "N%" of its whole part on the text.
    virtual void setPercentage(float percentage);
    // Shows or hides the text; the bar moves either way.
    void isShowLabel(bool show);
    bool showsLabel() const { return m_showLabel; }
    engine::Label* getProgressLabel() const { return m_label; }

private:
    bool m_showLabel = true;
    engine::Label* m_label = nullptr;  // child
};
