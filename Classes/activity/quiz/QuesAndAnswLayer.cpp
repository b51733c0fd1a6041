#include "activity/quiz/QuesAndAnswLayer.h"

#include <fmt/format.h>

#include "activity/centre/GameHotActivityLayer.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UIRadio.h"
#include "ui/UITimeLabel.h"

namespace {
constexpr float kText = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kPale{220, 220, 150};
constexpr int kRadioGroup = 1;
constexpr engine::Vec2 kAnswerPanels[] = {{132, 168}, {436, 168}, {132, 84}, {436, 84}};
constexpr engine::Vec2 kAnswerLabels[] = {{140, 166}, {444, 166}, {140, 82}, {444, 82}};
constexpr engine::Vec2 kRadios[] = {{60, 180}, {360, 180}, {60, 100}, {360, 100}};

engine::Label* boxedLabel(engine::Node* parent, engine::Vec2 at, engine::Size box, float size,
                          engine::Color3B colour, int tag = engine::Node::kInvalidTag) {
    engine::Label* label =
        place::label(parent, "", size, {.position = at, .anchor = {0, 0}, .z = 2, .tag = tag}, colour);
    label->setDimensions(box);
    label->setHorizontalAlignment(engine::TextAlign::Left);
    return label;
}
}  // namespace

QuesAndAnswLayer* QuesAndAnswLayer::create(std::string_view title) {
    auto* layer = engine::create<QuesAndAnswLayer>();
    if (!layer || !layer->initWithConfig(title, 694, 518, true)) return nullptr;
    return layer;
}

void QuesAndAnswLayer::onEnter() {
    GameDialogBase::onEnter();
    m_handlers.on(msg::kQuizQuestion, &QuesAndAnswLayer::onQuestion);
    m_handlers.on(msg::kQuizAnswer, &QuesAndAnswLayer::onAnswer);
    buildContent();
    sendLocked(msg::kQuizQuestion);
}

void QuesAndAnswLayer::onExit() {
    m_handlers.off(msg::kQuizQuestion);
    m_handlers.off(msg::kQuizAnswer);
    if (m_content) m_content->removeFromParent(true);
    m_content = nullptr;
    m_radios.clear();
    m_timeLabel = nullptr;
    m_timeBox = nullptr;
    m_questionPanel = nullptr;
    m_questionLabel = nullptr;
    m_answerLabels.fill(nullptr);
    m_confirmButton = nullptr;
    GameDialogBase::onExit();
}

void QuesAndAnswLayer::buildContent() {
    m_content = engine::Node::create();
    addChild(m_content, 2);
    place::label(m_content, "剩余时间:", kText, {.position = {60, 412}, .anchor = {0, 0}}, kPale);
    m_timeBox = engine::Scale9Sprite::create("ui/UI_16.png");
    m_timeBox->setPreferredSize({141, 27});
    m_timeBox->setAnchorPoint({0, 0});
    m_timeBox->setPosition(150, 410);
    m_content->addChild(m_timeBox, 1);
    m_questionPanel = UIPanelBox::create(580, 110, "ui/UI_06.png");
    m_questionPanel->setPosition(60, 250);
    m_content->addChild(m_questionPanel, 1);
    for (engine::Vec2 at : kAnswerPanels) {
        UIPanelBox* panel = UIPanelBox::create(200, 70, "ui/UI_06.png");
        panel->setPosition(at);
        m_content->addChild(panel, 1);
    }
    m_questionLabel = boxedLabel(m_questionPanel, {70, 4}, {464, 80}, kText, kYellow);
    for (std::size_t i = 0; i < kAnswerSlots; ++i) {
        m_answerLabels[i] =
            boxedLabel(m_content, kAnswerLabels[i], {180, 50}, kText, kYellow, static_cast<int>(i));
    }
    m_confirmButton = UIButtonObject::createDefault(this, &QuesAndAnswLayer::entrueBtnEvent, "确定");
    m_confirmButton->setAnchorPoint({0, 0});
    m_confirmButton->setPosition(290, 20);
    m_content->addChild(m_confirmButton, 2);
    setConfirmUsable(false);
    for (std::size_t i = 0; i < kAnswerSlots; ++i) {
        UIRadio* radio =
            UIRadio::create(fmt::format("{}", i + 1), this, &QuesAndAnswLayer::radioChangeCallback,
                            kRadioGroup, std::string(21, ' '));
        if (!radio) continue;
        radio->setLabelFontSize(23.8f);
        radio->setLabelColor(kPale);
        radio->setAnchorPoint({0, 0});
        radio->setPosition(kRadios[i]);
        m_content->addChild(radio, 3, kFirstRadioTag + static_cast<int>(i));
        m_radios.push_back(radio);
    }
    boxedLabel(m_content, {298, 368}, {340, 70}, 17.8f, engine::colors::kWhite, kHintTag);
}

void QuesAndAnswLayer::setConfirmUsable(bool usable) {
    if (!m_confirmButton) return;
    m_confirmButton->setEnabled(usable, {});
    m_confirmButton->setHighlight(usable);
}

void QuesAndAnswLayer::onQuestion(InputMessage* message) {
    QuizQuestion question;
    readQuizQuestion(question, message);
    if (!m_content) return;
    if (auto* hint = dynamic_cast<engine::Label*>(m_content->getChildByTag(kHintTag)))
        hint->setString(question.hint);
    if (m_timeLabel) m_timeLabel->removeFromParent(true);
    m_timeLabel = nullptr;
    long long seconds = question.timeLimitMs / 1000;
    // A limit under a second is over already; it ends the quiz once the question is drawn, so
    // nothing of the closed dialog is touched after it.
    bool overAlready = seconds <= 0;
    m_timeLabel = overAlready ? UITimeLabel::create(0, "")
                              : UITimeLabel::create(seconds, "", this, &QuesAndAnswLayer::timeIsOverCallBack);
    if (m_timeLabel) {
        m_timeLabel->setFontSize(kText);
        m_timeLabel->setColor(kRed);
        engine::Size box = m_timeBox->contentSize();
        m_timeLabel->setPosition(box.width / 2, box.height / 2);
        m_timeBox->addChild(m_timeLabel, 1);
    }
    m_answerIds.clear();
    for (std::size_t i = 0; i < question.answers.size(); ++i) {
        m_answerIds.push_back(question.answers[i].answerId);
        if (i < kAnswerSlots && m_answerLabels[i]) m_answerLabels[i]->setString(question.answers[i].text);
    }
    m_questionLabel->setString(
        fmt::format("{}.{}", static_cast<long long>(question.number) + 1, question.question));
    for (UIRadio* radio : m_radios) {
        if (radio->isOn()) radio->setOn(false);
    }
    m_chosenAnswerId = 0;
    setConfirmUsable(false);
    if (overAlready) timeIsOverCallBack();
}

void QuesAndAnswLayer::radioChangeCallback(engine::Ref* sender, uint32_t) {
    auto* chosen = dynamic_cast<UIRadio*>(sender);
    if (!chosen) return;
    for (UIRadio* radio : m_radios) {
        if (radio != chosen && radio->isOn()) radio->setOn(false);
    }
    std::size_t index = static_cast<std::size_t>(chosen->tag() - kFirstRadioTag);
    // A radio without an offered answer has nothing to send.
    if (index >= m_answerIds.size()) {
        setConfirmUsable(false);
        return;
    }
    m_chosenAnswerId = m_answerIds[index];
    setConfirmUsable(true);
}

void QuesAndAnswLayer::entrueBtnEvent(engine::Ref*, uint32_t) {
    sendLocked(msg::kQuizAnswer, m_chosenAnswerId);
}

void QuesAndAnswLayer::onAnswer(InputMessage* message) {
    if (message->getbool()) {
        GameScene::readRewardMsg(message);
    } else {
        GameScene::popMessage("回答错误", kText);
    }
    closeButtonEvent(nullptr, 0);
}

void QuesAndAnswLayer::timeIsOverCallBack() {
    GameScene::popMessage("时间已到", kText);
    closeButtonEvent(nullptr, 0);
}

void QuesAndAnswLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    if (m_closed) return;
    m_closed = true;
    engine::RefPtr<QuesAndAnswLayer> keep(this);
    GameLayerManager::removeLayer(this, false);
    if (GameHotActivityLayer* centre = GameHotActivityLayer::shareInstance())
        centre->requestOpenHotActivities();
}
