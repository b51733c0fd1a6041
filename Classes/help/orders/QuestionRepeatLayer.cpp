#include "help/orders/QuestionRepeatLayer.h"

#include <array>
#include <cstdlib>

#include "base/GameScene.h"
#include "base/TextTrim.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "help/orders/ReAskLayer.h"
#include "help/service/HelpDesk.h"
#include "help/service/HelpJson.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"
#include "ui/UISelectBox.h"

namespace {
constexpr const char* kThanks = "您已提交了在线客服的满意度调查，谢谢您的支持!";
constexpr int kRatingGroup = 1;
struct Choice {
    const char* value;
    const char* caption;
};
constexpr std::array<Choice, 3> kRatings{{{"1", "满意"}, {"2", "一般"}, {"3", "不满意"}}};
constexpr std::array<float, 3> kRatingX{10, 110, 220};
constexpr std::array<Choice, 5> kReasons{{{"1", "游戏太多BUG"},
                                          {"2", "游戏设置不满意"},
                                          {"3", "回复不清晰"},
                                          {"4", "回复错误"},
                                          {"5", "客服态度恶劣"}}};
}  // namespace

QuestionRepeatLayer* QuestionRepeatLayer::create(int orderId, const std::string& title,
                                                 const std::string& dialogue, int rated, int status) {
    return engine::create<QuestionRepeatLayer>(orderId, title, dialogue, rated, status);
}

bool QuestionRepeatLayer::init(int orderId, const std::string& title, const std::string& dialogue, int rated,
                               int status) {
    if (!initWithConfig("问题回复", kWidth, kHeight, true)) return false;
    m_orderId = orderId;
    m_title = title;
    m_dialogue = dialogue;
    m_rated = rated;
    m_orderStatus = status;
    m_ratings = UIRadioGroup::create();
    return true;
}

void QuestionRepeatLayer::onEnter() {
    GameDialogBase::onEnter();
    if (!m_built) build();
}

void QuestionRepeatLayer::closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) {
    GameDialogBase::closeButtonEvent(sender, controlEvent);
}

void QuestionRepeatLayer::build() {
    m_built = true;
    engine::Node* titleBox = help::framedPanel({650, 40});
    titleBox->setPosition(22, kHeight - 106);
    addChild(titleBox, 1);
    place::label(titleBox, m_title, help::kTextSize, {.position = {10, 20}, .anchor = {0, 0.5f}});

    bool handled = m_orderStatus == kHandled;
    engine::Size box{650, handled ? 220.f : 370.f};
    engine::Node* dialogueBox = help::framedPanel(box);
    dialogueBox->setPosition(22, kHeight - 106 - 10 - box.height);
    addChild(dialogueBox, 1);
    auto* text = engine::Label::create(m_dialogue, place::kFont, help::kTextSize,
                                       engine::Size{box.width - 8, 0}, engine::TextAlign::Left);
    engine::ScrollView* view = createTopScrollView(text, {box.width - 8, box.height - 8});
    view->setPosition(4, 4);
    dialogueBox->addChild(view, 1);

    if (!handled) return;
    m_ratingBox = help::framedPanel({650, 150});
    m_ratingBox->setPosition(22, 20);
    addChild(m_ratingBox, 1);
    if (m_rated != 0) {
        showThanks();
    } else {
        buildRatingControls();
    }
}

void QuestionRepeatLayer::buildRatingControls() {
    engine::Size box = m_ratingBox->contentSize();
    place::label(m_ratingBox, "感谢您对我们工作的支持,请对我们的服务做出评价", help::kTextSize,
                 {.position = {10, box.height - 30}, .anchor = {0, 0.5f}}, help::kYellow);
    float line = box.height / 2 + 10;
    for (std::size_t i = 0; i < kRatings.size(); ++i) {
        UIRadio* radio = help::yellowRadio(UIRadio::create(
            kRatings[i].value, this, &QuestionRepeatLayer::onRating, kRatingGroup, kRatings[i].caption));
        radio->setGroup(m_ratings.get());
        radio->setPosition(kRatingX[i], line);
        m_ratingBox->addChild(radio, 1, decimalValue(kRatings[i].value));
        if (i == 0) radio->setOn(true);
    }
    auto& frames = engine::SpriteFrameCache::instance();
    auto* background = engine::Scale9Sprite::create("ui/UI_16.png");
    background->setPreferredSize({189, 27});
    m_reasonBox =
        UISelectBox::create(background, frames.spriteFrameByName("UI_10.png"), UISelectBox::Selector{});
    for (const Choice& reason : kReasons)
        m_reasonBox->addOption(UIOption::create(reason.value, reason.caption, place::kFont, 19));
    m_reasonBox->setPanelAlign(UISelectBox::kPanelAbove);
    m_reasonBox->setLabelAlign(UISelectBox::kLabelCentre);
    m_reasonBox->setFlagMagginRight(15);
    m_reasonBox->setLabelFont(place::kFont, help::kTextSize);
    m_reasonBox->setLabelText("请选择原因", engine::colors::kWhite);
    m_reasonBox->setAnchorPoint({0, 0.5f});
    m_reasonBox->setPosition(340, line);
    m_reasonBox->setVisible(false);
    m_ratingBox->addChild(m_reasonBox, 100);

    UIButtonObject* again = UIButtonObject::createDefault(this, &QuestionRepeatLayer::onAskAgain, "追 问");
    again->setAnchorPoint({0, 0});
    again->setPosition(350, 5);
    m_ratingBox->addChild(again, 1);
    UIButtonObject* submit = UIButtonObject::createDefault(this, &QuestionRepeatLayer::onSubmit, "提 交");
    submit->setAnchorPoint({0, 0});
    submit->setPosition(500, 5);
    m_ratingBox->addChild(submit, 1);
}

void QuestionRepeatLayer::showThanks() {
    m_ratingBox->removeAllChildren();
    m_reasonBox = nullptr;
    engine::Size box = m_ratingBox->contentSize();
    place::label(m_ratingBox, kThanks, help::kTextSize, {.position = {box.width / 2, box.height / 2}},
                 help::kYellow);
}

void QuestionRepeatLayer::onRating(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    if (!radio || !radio->isOn()) return;
    m_rating = decimalValue(radio->getValue());
    if (m_reasonBox) m_reasonBox->setVisible(m_rating == kUnsatisfied);
}

void QuestionRepeatLayer::onSubmit(engine::Ref*, uint32_t) {
    if (m_rating != kUnsatisfied) return requestAssessOrder(m_orderId, m_rating, 0);
    UIOption* reason = m_reasonBox ? m_reasonBox->getSelectLabel() : nullptr;
    if (!reason) return GameScene::popMessage("请选择原因", help::kTextSize);
    requestAssessOrder(m_orderId, kUnsatisfied, decimalValue(reason->getValue()));
}

void QuestionRepeatLayer::requestAssessOrder(int orderId, int rating, int reason) {
    help::request(
        help::tag::kOrderAssess, help::kWorkOrder, help::kAssessAction,
        {{"id", std::to_string(orderId)}, {"ev", std::to_string(rating)}, {"des", std::to_string(reason)}},
        this, &QuestionRepeatLayer::responeAssessOrder);
}

int QuestionRepeatLayer::responeAssessOrder(const char* body) {
    auto root = helpjson::parse(body ? body : "");
    if (!root || helpjson::integer(*root, "status") == 0 || !m_ratingBox) return 0;
    GameScene::popMessage("评价成功", help::kTextSize);
    showThanks();
    return 0;
}

void QuestionRepeatLayer::onAskAgain(engine::Ref*, uint32_t) {
    if (ReAskLayer* ask = ReAskLayer::create({kWidth, kHeight}, m_orderId))
        GameLayerManager::addLayer(ask, false);
}
