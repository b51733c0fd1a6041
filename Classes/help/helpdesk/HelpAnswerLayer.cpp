/*
 * Fetches and shows the answer to one question, then collects a yes or no vote on it. A "yes" is
 * sent by the submit button here, while a "no" hides that button and opens AssessFaqLayer, which
 * sends the vote with its reason. Both ways go through requestFAQEvaluate and come back to
 * responeFAQAssess, which closes the dialogs on success. g_instance is how that shared function
 * finds the receiver.
 */
#include "help/helpdesk/HelpAnswerLayer.h"

#include <fmt/format.h>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "help/helpdesk/AssessFaqLayer.h"
#include "help/service/HelpDesk.h"
#include "help/service/HelpJson.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"

namespace {
constexpr int kVoteGroup = 1;
engine::WeakRef<HelpAnswerLayer> g_instance;
}  // namespace

// The answer dialog is the receiver even when the reason dialog votes, because its handler closes
// both. With no answer dialog alive, nothing is sent.
void requestFAQEvaluate(int id, int whether, int opinion, const std::string& content) {
    HelpAnswerLayer* dialog = HelpAnswerLayer::getInstance();
    if (!dialog) return;
    help::request(help::tag::kFaqEvaluate, help::kFaq, "Evaluate",
                  {{"id", std::to_string(id)},
                   {"faq_whether", std::to_string(whether)},
                   {"faq_opinion", std::to_string(opinion)},
                   {"content", content}},
                  dialog, &HelpAnswerLayer::responeFAQAssess);
}

HelpAnswerLayer* HelpAnswerLayer::create(int questionId) {
    HelpAnswerLayer* dialog = engine::create<HelpAnswerLayer>(questionId);
    // The newest dialog replaces an older one here, so with two alive the result of a vote goes to
    // the later one.
    if (dialog) g_instance = dialog;
    return dialog;
}

HelpAnswerLayer* HelpAnswerLayer::getInstance() {
    return g_instance.get();
}

HelpAnswerLayer::~HelpAnswerLayer() = default;

bool HelpAnswerLayer::init(int questionId) {
    if (!initWithConfig("", kWidth, kHeight, true)) return false;
    m_questionId = questionId;
    m_answerId = questionId;  // until the answer names its own
    m_votes = UIRadioGroup::create();
    return true;
}

void HelpAnswerLayer::onEnter() {
    GameDialogBase::onEnter();
    // A second entry keeps the built boxes, the chosen vote and the loaded answer, and sends no
    // new request.
    if (m_built) return;
    m_built = true;
    m_answerBox = help::framedPanel({650, 330});
    m_answerBox->setPosition(22, 120);
    addChild(m_answerBox, 1);
    m_voteBox = help::framedPanel({650, 90});
    m_voteBox->setPosition(22, 20);
    addChild(m_voteBox, 1);
    place::label(m_voteBox, "以上信息能帮您解决问题吗?", help::kTextSize,
                 {.position = {20, 40}, .anchor = {0, 0.5f}}, help::kYellow);
    // "Yes" starts on, in keeping with a submit button that starts visible. m_submit is still null
    // at this point, which onVote checks for.
    addVote("1", kYesTag, "  是", 280)->setOn(true);
    addVote("0", kNoTag, "  否", 380);
    m_submit = UIButtonObject::createDefault(this, &HelpAnswerLayer::onSubmit, "提 交");
    m_submit->setAnchorPoint({0, 0.5f});
    m_submit->setPosition(480, 40);
    m_voteBox->addChild(m_submit, 1);
    requestFAQDetialContent(m_questionId);
}

// Needs m_voteBox to exist already, since the radio becomes its child; the tag is what onVote
// later tells yes and no apart by.
UIRadio* HelpAnswerLayer::addVote(const char* value, int tag, const char* caption, float x) {
    UIRadio* radio =
        help::yellowRadio(UIRadio::create(value, this, &HelpAnswerLayer::onVote, kVoteGroup, caption));
    radio->setGroup(m_votes.get());
    radio->setPosition(x, 40);
    m_voteBox->addChild(radio, 1, tag);
    return radio;
}

void HelpAnswerLayer::closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) {
    GameDialogBase::closeButtonEvent(sender, controlEvent);
}

void HelpAnswerLayer::requestFAQDetialContent(int questionId) {
    help::request(help::tag::kFaqDetail, help::kFaq, "Detail", {{"id", std::to_string(questionId)}}, this,
                  &HelpAnswerLayer::responeFAQDetialContent);
}

int HelpAnswerLayer::responeFAQDetialContent(const char* body) {
    auto root = helpjson::parse(body ? body : "");
    // The box exists only once onEnter has run, so an answer before that is dropped.
    if (!root || !m_answerBox) return 0;
    const Json::Value& data = helpjson::member(*root, "data");
    m_answerId = helpjson::decimal(data, "Id");
    m_answerText = helpjson::text(data, "answer");
    // The old text goes first: a repeated answer replaces it instead of lying on top, and an empty
    // one leaves the box blank.
    m_answerBox->removeAllChildrenByTag(kAnswerTag);
    if (m_answerText.empty()) return 0;
    engine::Size box = m_answerBox->contentSize();
    auto* text = engine::Label::create(fmt::format("答：{}", m_answerText), place::kFont, help::kTextSize,
                                       engine::Size{box.width - 20, 0}, engine::TextAlign::Left);
    // The 650 x 330 box gives a view of 630 x 310, a margin of 10 on each side.
    engine::ScrollView* view = createTopScrollView(text, {box.width - 20, box.height - 20});
    view->setPosition(10, 10);
    m_answerBox->addChild(view, 1, kAnswerTag);
    return 0;
}

void HelpAnswerLayer::onVote(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    if (!radio || !radio->isOn() || !m_submit) return;
    bool yes = radio->tag() == kYesTag;
    // With "no" chosen the button must be out of reach, as onSubmit sends a "yes" whatever the
    // radios show. Going back to "yes" restores it.
    m_submit->setVisible(yes);
    m_submit->setEnabled(yes);
    if (!yes) {
        if (AssessFaqLayer* reasons = AssessFaqLayer::create(m_answerId))
            GameLayerManager::addLayer(reasons, false);
    }
}

void HelpAnswerLayer::onSubmit(engine::Ref*, uint32_t) {
    // The 1 stands for yes, and the opinion is 0 because reasons, numbered from 1, belong to a
    // "no".
    requestFAQEvaluate(m_answerId, 1, 0, "");
}

int HelpAnswerLayer::responeFAQAssess(const char* body) {
    auto root = helpjson::parse(body ? body : "");
    if (!root) return 0;
    // On status 0 the dialogs stay open, so the player can submit again; any other status counts
    // as success.
    if (helpjson::integer(*root, "status") == 0) {
        GameScene::popMessage("评价失败", help::kTextSize);
        return 0;
    }
    GameScene::popMessage("评价成功", help::kTextSize);
    // Removing the layers may release the last other reference to this dialog, so it is held until
    // the method returns.
    engine::RefPtr<HelpAnswerLayer> keep(this);
    if (AssessFaqLayer* reasons = AssessFaqLayer::shareAssessFaqLayer())
        GameLayerManager::removeLayer(reasons);
    GameLayerManager::removeLayer(this);
    return 0;
}
