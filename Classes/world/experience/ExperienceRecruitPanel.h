// The offer of a beaten chief as a general, compared with the one the player owns: its figures
// beside the owned ones with an arrow for better or worse, and "招募" or "放弃".
#pragma once

#include "base/BindWeak.h"
#include "ui/UIButtonObject.h"
#include "world/experience/ExperienceMessages.h"
#include "world/worldmap/WorldInfoPanel.h"

class ExperienceRecruitPanel : public WorldInfoPanel {
public:
    static constexpr int kHireTag = 1;
    static constexpr int kDeclineTag = 0;
    static constexpr int kHireGuideRect = 151;
    using Selector = UIButtonObject::Selector;
    static ExperienceRecruitPanel* create(const ComparisonGeneralDto& offer, const Selector& selector) {
        return engine::create<ExperienceRecruitPanel>(offer, selector);
    }
    template <class T>
    static ExperienceRecruitPanel* create(const ComparisonGeneralDto& offer, T* target,
                                          void (T::*selector)(engine::Ref*, uint32_t)) {
        return create(offer, bindWeak(target, selector));
    }
    using WorldInfoPanel::init;
    virtual bool init(const ComparisonGeneralDto& offer, const Selector& selector);
    ~ExperienceRecruitPanel() override;

    UIButtonObject* hireButton() const { return m_hire; }

protected:
    void onEnter() override;

private:
    void addRow(float y, std::string_view caption, std::string_view value, int owned, bool compare, int mine,
                engine::Color3B color = engine::colors::kWhite);

    UIButtonObject* m_hire = nullptr;  // in the frame
};
