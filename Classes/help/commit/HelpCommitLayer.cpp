/*
 * Lets the player write a question with a type, a title, a text and an optional screenshot, and
 * uploads it together with account and recharge data. The widgets live only while the layer is on
 * stage: entering builds them, and leaving removes them and clears the pointers. Sending checks
 * the fields first, and the reply clears the form only when the submission was accepted. The
 * screenshot is kept by the help functions, not by this layer.
 */
#include "help/commit/HelpCommitLayer.h"

#include <fmt/format.h>

#include "base/GameEditBox.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/util/PlatformFunctions.h"
#include "engine/render/SpriteFrameCache.h"
#include "entry/cover/GameCover.h"
#include "entry/cover/ServerDto.h"
#include "help/service/HelpDesk.h"
#include "ui/UISelectBox.h"

namespace {
constexpr const char* kTypePrompt = "选择提交类型";
constexpr float kGap = 10;
constexpr float kButtonsY = 40;
}  // namespace

HelpCommitLayer* HelpCommitLayer::create(engine::Size size) {
    return engine::create<HelpCommitLayer>(size);
}

bool HelpCommitLayer::init(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void HelpCommitLayer::onEnter() {
    engine::Layer::onEnter();
    // An empty form means that the widgets were never built or that onExit removed them. The test
    // prevents a second set.
    if (!m_form.content) build();
}

void HelpCommitLayer::onExit() {
    // Gives up the layer's role as screenshot target before its widgets go.
    help::releaseScreenshotTarget(this);
    removeAllChildren();
    // The removed children must not be reached through old pointers, and the empty form makes the
    // next onEnter build again. Text typed so far is lost.
    m_form = {};
    m_title = nullptr;
    m_typeBox = nullptr;
    engine::Layer::onExit();
}

// Stacks the form from the bottom up, so the content box comes first and its height places the
// rest. With a height of 200 the title sits at 100 + 200 + 10 = 310 and the type box at 310 + 50 +
// 10 = 370.
void HelpCommitLayer::build() {
    float width = contentSize().width;
    m_form = help::addTextForm(this, width, "内容", &HelpCommitLayer::editBoxContentValueChangeEvent);
    float titleY = 100 + m_form.content->contentSize().height + kGap;
    m_title =
        GameEditBox::create(engine::Size{width - 170, 50}, engine::Scale9Sprite::create("ui/UI_06.png"));
    m_title->setMaxLength(kMaxTitle);
    m_title->setPlaceHolder("请输入标题");
    m_title->setAnchorPoint({0, 0});
    m_title->setPosition(150, titleY);
    addChild(m_title, 1);
    place::label(this, "标题", help::kTextSize, {.position = {80, titleY + 25}}, help::kLightBlue);
    buildTypeBox(titleY + 50 + kGap);
    buildButtons();
}

void HelpCommitLayer::buildTypeBox(float bottom) {
    auto& frames = engine::SpriteFrameCache::instance();
    auto* background = engine::Scale9Sprite::create("ui/UI_16.png");
    background->setPreferredSize({189, 27});
    m_typeBox =
        UISelectBox::create(background, frames.spriteFrameByName("UI_10.png"), UISelectBox::Selector{});
    for (const auto& [value, caption] : help::questionTypes()) {
        UIOption* option = UIOption::create(value, caption, place::kFont, 19);
        option->setColor(help::kYellow);
        m_typeBox->addOption(option);
    }
    m_typeBox->setPanelAlign(UISelectBox::kPanelBelow);
    m_typeBox->setLabelAlign(UISelectBox::kLabelCentre);
    m_typeBox->setFlagMagginRight(15);
    m_typeBox->setLabelFont(place::kFont, help::kTextSize);
    // The prompt is only label text and not an option, so an untouched box has no type to send.
    m_typeBox->setLabelText(kTypePrompt, engine::colors::kWhite);
    m_typeBox->setAnchorPoint({0, 0});
    m_typeBox->setPosition(150, bottom);
    addChild(m_typeBox, kTypeBoxZ);
    // Half of the background's height of 27 centres the caption beside it; the float divisor keeps
    // the 13.5.
    place::label(this, "类型", help::kTextSize, {.position = {80, bottom + 27 / 2.f}}, help::kLightBlue);
}

void HelpCommitLayer::buildButtons() {
    float right = contentSize().width - 100;
    // Lays the buttons from right to left, with `right` carrying the left edge of the last one. In
    // a width of 800 with buttons 120 wide, the first centre is 700 and its left edge 640; the
    // next centre is 640 - 20 - 60 = 560.
    auto add = [this, &right](const char* caption, void (HelpCommitLayer::*handler)(engine::Ref*, uint32_t),
                              int tag, bool first) {
        UIButtonObject* button = UIButtonObject::createDefault(this, handler, caption);
        float width = button->contentSize().width;
        float centre = first ? right : right - 20 - width / 2;
        button->setPosition(centre, kButtonsY);
        addChild(button, 1, tag);
        right = centre - width / 2;
        return button;
    };
    add("提 交", &HelpCommitLayer::sendMailCallback, engine::Node::kInvalidTag, true);
    add("重 置", &HelpCommitLayer::resetContentValueCallback, engine::Node::kInvalidTag, false);
    add("浏览截图", &HelpCommitLayer::submitScreenshotCallback, kBrowseTag, false);
    UIButtonObject* look = add("查看截图", &HelpCommitLayer::lookupImage, help::kScreenshotButtonTag, false);
    // Hidden and disabled at first, as a freshly built form has no picture to look at.
    look->setVisible(false);
    look->setEnabled(false);
}

void HelpCommitLayer::editBoxContentValueChangeEvent(engine::Ref*, uint32_t) {
    if (m_form.content) setLimitLabelString(m_form.content->changedLength());
}

void HelpCommitLayer::setLimitLabelString(int n) {
    // Negative lengths are raised to 0 before the cast, which would turn -1 into a huge count.
    if (m_form.counter)
        m_form.counter->setString(help::counterText(static_cast<std::size_t>(std::max(n, 0))));
}

void HelpCommitLayer::submitScreenshotCallback(engine::Ref*, uint32_t) {
    help::pickScreenshot(this);
}

void HelpCommitLayer::lookupImage(engine::Ref*, uint32_t) {
    help::lookScreenshot();
}

// Checks type, title and content in that order. The first one missing shows its message and ends
// the call with nothing sent and the form unchanged.
void HelpCommitLayer::sendMailCallback(engine::Ref*, uint32_t) {
    if (!m_typeBox || !m_title || !m_form.content) return;
    UIOption* type = m_typeBox->getSelectLabel();
    if (!type) return GameScene::popMessage("请选择提问类型", help::kTextSize);
    if (m_title->getText().empty()) return GameScene::popMessage("请输入标题", help::kTextSize);
    if (m_form.content->getText().empty()) return GameScene::popMessage("请输入内容", help::kTextSize);
    std::string picture;
    // Only an oversized picture stops the submission. With any other result it goes on, with
    // whatever `picture` then holds.
    if (help::fetchScreenshot(this, picture) == help::Screenshot::TooLarge)
        return GameScene::popMessage("图片过大", help::kTextSize);

    GameLayerManager* manager = GameLayerManager::instance();
    // Without a layer manager the user fields go out with their default values, and without a
    // chosen server its address is empty.
    LoginUserData player = manager ? manager->m_userData : LoginUserData{};
    std::string server = GameCover::defserver ? GameCover::defserver->address : std::string();
    // The recharge sums are sent divided by ten in whole numbers, so 1234 goes out as 123.
    HttpForm form = {{"source", "2"},
                     {"user_account", GameCover::getAccount()},
                     {"user_id", std::to_string(player.m_userId)},
                     {"user_nickname", player.m_nickName},
                     {"server_marking", server},
                     {"title", m_title->getText()},
                     {"content", m_form.content->getText()},
                     {"question_type", type->getValue()},
                     {"vip", std::to_string(player.m_vipLevel)},
                     {"money_total", std::to_string(player.m_rechargeTotal / 10)},
                     {"money_month", std::to_string(player.m_rechargeMonth / 10)}};
    showZorpLog(fmt::format("{}, {}", player.m_rechargeTotal, player.m_rechargeMonth));
    help::upload(help::tag::kQuestionSave, "QuestionSave", form, picture, this,
                 &HelpCommitLayer::onMsgWithStr);
}

int HelpCommitLayer::onMsgWithStr(const char* body) {
    // A refused submission keeps the text and the screenshot, so the player can send again without
    // retyping.
    if (help::submitted(body)) resetContentValueCallback(nullptr, 0);
    return 0;
}

// Serves both the "重 置" button and an accepted submission, which passes a null sender. The widget
// checks let it run when the form has already been taken down.
void HelpCommitLayer::resetContentValueCallback(engine::Ref*, uint32_t) {
    help::dropScreenshot(this);
    if (m_typeBox) m_typeBox->setLabelText(kTypePrompt, engine::colors::kWhite);
    setLimitLabelString(0);
    if (m_title) m_title->setText("");
    if (m_form.content) m_form.content->setText("");
}
