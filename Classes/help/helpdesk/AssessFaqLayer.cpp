/*
 * Lets the player pick one reason and sends it as a "no" vote through requestFAQEvaluate. onEnter
 * fills the dialog, onReason keeps m_reason in step with the radios and onSubmit sends it. Sending
 * does not close the dialog: HelpAnswerLayer finds it through g_shown once the vote has succeeded,
 * and removes it.
 */
#include "help/helpdesk/AssessFaqLayer.h"

#include <array>
#include <cstdlib>

#include "base/TextTrim.h"
#include "common/GameLayerManager.h"
#include "help/helpdesk/HelpAnswerLayer.h"
#include "help/service/HelpDesk.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"

namespace {
constexpr int kReasonGroup = 1;
struct Reason {
    const char* value;
    const char* caption;
    float y;
};
constexpr std::array<Reason, 4> kReasons{{
    {"1", "描述不够清晰", 280},
    {"2", "内容太多不想看", 220},
    {"3", "不是我想了解的问题", 160},
    {"4", "内容不正确", 100},
}};
// Weak, so that it neither keeps a closed dialog alive nor points at a destroyed one.
engine::WeakRef<AssessFaqLayer> g_shown;
}  // namespace

AssessFaqLayer* AssessFaqLayer::create(int answerId) {
    return engine::create<AssessFaqLayer>(answerId);
}

AssessFaqLayer* AssessFaqLayer::shareAssessFaqLayer() {
    return g_shown.get();
}

AssessFaqLayer::~AssessFaqLayer() = default;

bool AssessFaqLayer::init(int answerId) {
    if (!initWithConfig("", kWidth, kHeight, true)) return false;
    m_answerId = answerId;
    m_reasons = UIRadioGroup::create();
    return true;
}

void AssessFaqLayer::onEnter() {
    GameDialogBase::onEnter();
    g_shown = this;
    // Entering the stage again must not add a second set of radios and buttons.
    if (m_built) return;
    m_built = true;
    for (std::size_t i = 0; i < kReasons.size(); ++i) {
        const Reason& reason = kReasons[i];
        UIRadio* radio = help::yellowRadio(
            UIRadio::create(reason.value, this, &AssessFaqLayer::onReason, kReasonGroup, reason.caption));
        radio->setGroup(m_reasons.get());
        radio->setPosition(20, reason.y);
        addChild(radio, 1, decimalValue(reason.value));
        // The first radio starts on to match m_reason, which starts at 1: submitting without a
        // choice sends reason 1.
        if (i == 0) radio->setOn(true);
    }
    UIButtonObject* submit = UIButtonObject::createDefault(this, &AssessFaqLayer::onSubmit, "提 交");
    submit->setPosition(kWidth / 2, 60);
    addChild(submit, 1);
}

void AssessFaqLayer::closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) {
    GameDialogBase::closeButtonEvent(sender, controlEvent);
}

void AssessFaqLayer::onReason(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    // A radio that is off is ignored; switching on the one with value "3" makes m_reason 3.
    if (radio && radio->isOn()) m_reason = decimalValue(radio->getValue());
}

void AssessFaqLayer::onSubmit(engine::Ref*, uint32_t) {
    requestFAQEvaluate(m_answerId, 0, m_reason, "");
}
