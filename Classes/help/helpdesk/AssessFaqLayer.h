// Why an answer did not help: four reasons to choose one from, then "提 交".
#pragma once

#include "common/GameDialogBase.h"

class UIRadioGroup;

class AssessFaqLayer : public GameDialogBase {
public:
    static constexpr float kWidth = 300, kHeight = 400;

    static AssessFaqLayer* create(int answerId);
    // The reason dialog on the stage, or null.
    static AssessFaqLayer* shareAssessFaqLayer();
    ~AssessFaqLayer() override;
    bool init(int answerId);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    int reason() const { return m_reason; }

protected:
    void onEnter() override;

private:
    void onReason(engine::Ref* sender, uint32_t controlEvent);
    void onSubmit(engine::Ref* sender, uint32_t controlEvent);

    int m_answerId = 0;
    int m_reason = 1;
    engine::RefPtr<UIRadioGroup> m_reasons;
    bool m_built = false;
};
