/*
 * Drives the offer from a request made on entering to a drawing built from its reply. Each general
 * reply stores the affinity values and plate key, then puts the role figure, the scrolling
 * description, the affinity bar and the recruit button under one new m_content node, so a later
 * reply or leaving the scene can drop them together. The drawing helpers add to m_content and
 * therefore run only after onGeneral has created it. Recruiting is a second request whose reply
 * just shows a message.
 */
#include "activity/specialgeneral/SpecialGeneralLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "activity/specialgeneral/SpecialGeneralRole.h"
#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "ui/UIButtonObject.h"
#include "ui/UIProgressBar.h"

namespace {
constexpr float kText = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
}  // namespace

SpecialGeneralLayer* SpecialGeneralLayer::create(std::string_view title) {
    auto* layer = engine::create<SpecialGeneralLayer>();
    if (!layer || !layer->initActivityLayerWithCongfig(title, 694, 518, true)) return nullptr;
    return layer;
}

void SpecialGeneralLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void SpecialGeneralLayer::onEnter() {
    GameDialogBase::onEnter();
    // Both handlers are registered before the request goes out, so its reply finds a receiver.
    m_handlers.on(msg::kSpecialGeneral, &SpecialGeneralLayer::onGeneral);
    m_handlers.on(msg::kRecruitSpecial, &SpecialGeneralLayer::onRecruit);
    sendLocked(msg::kSpecialGeneral);
}

void SpecialGeneralLayer::onExit() {
    m_handlers.off(msg::kSpecialGeneral);
    m_handlers.off(msg::kRecruitSpecial);
    if (m_content) m_content->removeFromParent(true);
    // The bar is a child of the content, so both pointers are cleared together and affinityBar()
    // gives null until a new reply is drawn.
    m_content = nullptr;
    m_bar = nullptr;
    GameDialogBase::onExit();
}

std::string SpecialGeneralLayer::generalInfoText(const GeneralDto& general) {
    std::string text = "<font color='#FFFF00'>职业名称:</font>\n" + general.m_job;
    text += "\n\n<font color='#FFFF00'>职业特点:</font>\n" + general.jobFeature();
    text += fmt::format(
        "\n\n<font color='#FFFF00'>家将属性:</font>\n<font color='#00FF00'>武力:</font>{}-{}<font "
        "color='#00FF00'>\n内力:</font>{}-{}<font color='#00FF00'>\n灵力:</font>{}-{}",
        general.m_forceMin, general.m_forceMax, general.m_innerMin, general.m_innerMax, general.m_spiritMin,
        general.m_spiritMax);
    text += "\n\n<font color='#FFFF00'>特殊技能:</font>" + general.m_skillName + "\n" + general.m_skillEffect;
    return text;
}

void SpecialGeneralLayer::onGeneral(InputMessage* message) {
    // The fields are read one after another from the message, so this order must match the reply:
    // affinity, target, text, general, plate key.
    m_affinity = message->getInt32();
    m_affinityTarget = message->getInt32();
    m_affinityText = message->getUTF8String();
    GeneralDto general;
    readGeneralDto(general, message);
    m_matrixKey = message->getUTF8String();
    // One reply, one drawing.
    if (m_content) m_content->removeFromParent(true);
    m_content = engine::Node::create();
    addChild(m_content, 2);
    engine::Size size = contentSize();
    SpecialGeneralRole* role = SpecialGeneralRole::create();
    // The role builds its children from these values in its onEnter, so they are set before it is
    // added to the content.
    role->setPath(general.animationKey());
    role->setMatrix(m_matrixKey);
    role->setName(general.m_name);
    // Integer division drops the remainder: a star value of 45 gives 4 stars, and 9 gives none.
    role->setStarLevel(general.m_starValue / 10);
    role->setIgnoreAnchorPointForPosition(false);
    role->setAnchorPoint({0.5f, 0.5f});
    role->setPosition(size.width / 2 - 120, size.height / 2 + 20);
    m_content->addChild(role, 1, kRoleTag);
    loadingGerneralInfoWithLabel(general);
    updateFriendShip();
    UIButtonObject* recruit = UIButtonObject::create("activity/base/bt_up.png", "activity/base/bt_down.png",
                                                     this, &SpecialGeneralLayer::recruitPressed, "招募");
    if (recruit) {
        recruit->setPosition(350, 60);
        m_content->addChild(recruit, 2);
    }
}

void SpecialGeneralLayer::loadingGerneralInfoWithLabel(const GeneralDto& general) {
    engine::Size size = contentSize();
    engine::Layer* holder = engine::Layer::create();
    holder->setContentSize({220, 300});
    // With a content size of 694 by 518 the holder's corner lies at (447, 129).
    holder->setPosition(size.width / 2 + 100, size.height / 2 - 130);
    m_content->addChild(holder, 1);
    // The label gets the same width as the view, 210, so longer text grows in height and is
    // scrolled.
    GameLabelTTF* label = GameLabelTTF::create(generalInfoText(general), place::kFont, kText, 210);
    if (label) {
        label->setAnchorPoint({0, 0});
        if (engine::ScrollView* view = createTopScrollView(label, {210, 290})) {
            view->setPosition(5, 5);
            holder->addChild(view, 1);
        }
    }
    // Half of the 220 by 300 holder is (110, 150); the extra 20 shifts the pair of arrows to the
    // right. They sit 160 above and below this point, 10 beyond the holder's edges, and are the
    // same picture turned opposite ways.
    engine::Vec2 centre = holder->position() + engine::Vec2{110 + 20, 150};
    place::sprite(m_content, "1_15.png", {.position = {centre.x, centre.y + 150 + 10}, .z = 1})
        ->setRotation(270);
    place::sprite(m_content, "1_15.png", {.position = {centre.x, centre.y - 150 - 10}, .z = 1})
        ->setRotation(90);
}

void SpecialGeneralLayer::updateFriendShip() {
    engine::Label* caption =
        place::label(m_content, "缘分值", kText, {.position = {30, 150}, .anchor = {0, 0}}, kYellow);
    engine::Size captionSize = caption->contentSize();
    m_bar = UIProgressBar::create();
    m_bar->setAnchorPoint({0, 0.5f});
    // The bar starts 10 to the right of the caption and is centred on its height, so it follows
    // the caption's measured size.
    m_bar->setPosition(30 + captionSize.width + 10, 150 + captionSize.height / 2);
    m_bar->setScaleY(0.7f);
    m_content->addChild(m_bar, 1);
    // Without a target there is nothing to fill: the bar stays empty.
    long long percent =
        m_affinityTarget > 0 ? static_cast<long long>(m_affinity) * 100 / m_affinityTarget : 0;
    // The product is taken in long long because an affinity above 21,474,836 times 100 would
    // overflow an int. An affinity of 30 out of 200 gives 15; 250 out of 200 gives 125, which is
    // cut to 100 while the label still reads 250/200.
    m_bar->setPercentage(static_cast<float>(std::clamp<long long>(percent, 0, 100)));
    if (engine::Label* label = m_bar->getProgressLabel()) {
        label->setString(fmt::format("{}/{}", m_affinity, m_affinityTarget));
    }
    if (GameLabelTTF* text = GameLabelTTF::create(m_affinityText, place::kFont, kText)) {
        text->setAnchorPoint({0, 0});
        text->setPosition(30, 150 - 40);
        m_content->addChild(text, 1);
    }
}

void SpecialGeneralLayer::recruitPressed(engine::Ref*, uint32_t) {
    sendLocked(msg::kRecruitSpecial);
}

void SpecialGeneralLayer::onRecruit(InputMessage*) {
    GameScene::popMessage("恭喜，您已成功招募此家将！", kText);
}
