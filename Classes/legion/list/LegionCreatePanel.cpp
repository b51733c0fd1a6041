/*
 * Draws the founding form, keeps the chosen force in m_nation and sends the request once checkForm
 * passes. Each onEnter clears the values and builds a new form node, which owns the boxes, radios
 * and labels; onExit removes it and nulls the pointers to its children. Text stays in the boxes
 * until controlCreate has readFields copy it into the members that checkForm tests, so readFields
 * must run first. The force is different: a tap writes it at once through controlForce, or
 * drawForces presets it for a player who already has one.
 */
#include "legion/list/LegionCreatePanel.h"

#include <fmt/printf.h>

#include "base/GameEditBox.h"
#include "base/GameScene.h"
#include "base/GameTextView.h"
#include "base/util/TextFunctions.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/widgets/Scale9Sprite.h"
#include "legion/window/LegionMessages.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"

namespace {
constexpr int kForceGroup = 910004;
// Marks the force description so that showForceText can remove the old one without touching the
// rest of the form.
constexpr int kForceTextTag = 7;
// Both tables are indexed by force id minus one: force 2 uses entry 1.
constexpr const char* kForcePictures[3][2] = {{"ui/force/beiqi0.png", "ui/force/beiqi1.png"},
                                              {"ui/force/xichuan0.png", "ui/force/xichuan1.png"},
                                              {"ui/force/nanqing0.png", "ui/force/nanqing1.png"}};
constexpr const char* kForceTexts[3] = {"大漠黄沙的北方地区，集合众多武艺高强的家将，精通于武功",
                                        "神秘而古老的地方，隐居在此地的家将精通于操控灵力",
                                        "最适宜内功修炼的江南，隐藏着内功高深的家将，各种内功经脉的配搭"};

// Gives 0 without a manager, which drawForces treats like a player with no force: all three radios
// stay open.
int ownForce() {
    GameLayerManager* manager = GameLayerManager::instance();
    return manager ? manager->m_userData.m_forceId : 0;
}

// Counts characters, not bytes: a name of four common Chinese characters takes 12 bytes in UTF-8,
// so size() would break the limits in checkForm.
int characters(const std::string& text) {
    return getUTF8StringLeng(text.c_str());
}
}  // namespace

LegionCreatePanel* LegionCreatePanel::create(engine::Size size) {
    return engine::create<LegionCreatePanel>(size);
}

bool LegionCreatePanel::init(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    return true;
}

void LegionCreatePanel::onEnter() {
    engine::Layer::onEnter();
    m_name.clear();
    m_banner.clear();
    m_sign.clear();
    // Must come before drawForm, which may preset the player's own force; clearing afterwards
    // would leave a radio lit with no force chosen.
    m_nation = 0;
    drawForm();
}

void LegionCreatePanel::onExit() {
    if (m_form) m_form->removeFromParent();
    m_form = nullptr;
    // These boxes belonged to the removed form. With null pointers readFields yields empty strings
    // instead of reading freed boxes.
    m_nameBox = m_bannerBox = nullptr;
    m_signView = nullptr;
    for (UIRadio*& radio : m_forces) radio = nullptr;
    engine::Layer::onExit();
}

void LegionCreatePanel::drawForm() {
    if (m_form) m_form->removeFromParent();
    engine::Size size = contentSize();
    m_form = engine::Node::create();
    m_form->setContentSize(size);
    addChild(m_form);
    float top = size.height;
    place::sprite(m_form, "item/lingpai.png", {.position = {20, top - 20}, .anchor = {0, 1}});
    place::label(m_form, "建帮条件", place::kTextSize, {.position = {140, top - 40}, .anchor = {0, 0.5f}},
                 look::kCaption);
    place::label(m_form, "击败神龙教高手，消耗2000铜钱", place::kTextSize,
                 {.position = {250, top - 40}, .anchor = {0, 0.5f}});
    place::label(m_form, "选择势力", place::kTextSize, {.position = {140, top - 90}, .anchor = {0, 0.5f}},
                 look::kCaption);
    drawForces(m_form);

    float x = size.width / 2 + 100;
    // Adds one captioned edit box to the form: the caption ends 4 left of x, and the box starts at
    // x and stops 30 short of the right edge. With a width of 800, x is 500 and the box is 270
    // wide, ending at 770.
    auto field = [&](const char* caption, float y, int maxLength, const char* hint) {
        place::label(m_form, caption, place::kTextSize, {.position = {x - 4, y}, .anchor = {1, 0.5f}},
                     look::kCaption);
        GameEditBox* box =
            GameEditBox::create({size.width - x - 30, 44}, engine::Scale9Sprite::create(look::kBoxPicture));
        box->setAnchorPoint({0, 0.5f});
        box->setPosition(x, y);
        // This only bounds typing. The real limits, four characters for the name and one for the
        // banner, are counted by checkForm on submission.
        box->setMaxLength(maxLength);
        box->setPlaceHolder(hint);
        m_form->addChild(box);
        return box;
    };
    m_nameBox = field("帮派名称", top - 150, kMaxName, "请输入帮派名称");
    m_bannerBox = field("帮派旗号", top - 210, kMaxBanner, "请输入帮派旗号");
    place::label(m_form, "帮派签名", place::kTextSize, {.position = {x - 4, top - 270}, .anchor = {1, 0.5f}},
                 look::kCaption);
    m_signView =
        GameTextView::create({size.width - x - 30, 90}, engine::Scale9Sprite::create(look::kBoxPicture));
    m_signView->setMaxLength(kMaxSign);
    m_signView->setAnchorPoint({0, 1});
    m_signView->setPosition(x, top - 250);
    m_form->addChild(m_signView);

    UIButtonObject* create = UIButtonObject::createDefault(this, &LegionCreatePanel::controlCreate, "创建");
    create->setPosition(size.width - 120, 120);
    m_form->addChild(create);
}

void LegionCreatePanel::drawForces(engine::Node* form) {
    engine::Size size = contentSize();
    UIRadioGroup* group = UIRadioGroup::create();
    int own = ownForce();
    // Any id outside 1 to 3 counts as having no force, so nothing is preset and the player must
    // pick.
    bool locked = own >= 1 && own <= 3;
    for (int i = 0; i < 3; ++i) {
        UIRadio* radio =
            UIRadio::create(fmt::sprintf("%d", i + 1), kForcePictures[i][0], kForcePictures[i][1], this,
                            &LegionCreatePanel::controlForce, kForceGroup, "");
        radio->setScale(0.5f);
        radio->setGroup(group);
        radio->setPosition(180 + 85 * i, size.height - 160);
        form->addChild(radio);
        m_forces[i] = radio;
        // A player of a force founds his legion in it.
        if (locked) {
            radio->setEnabled(i + 1 == own);
            if (i + 1 == own) {
                radio->setOn(true);
                // Set here directly, so the preset choice doesn't depend on setOn calling
                // controlForce.
                m_nation = own;
            }
        }
    }
    // Runs after the loop because it reads m_nation: a locked player sees his force described at
    // once, another sees no text until he picks.
    showForceText();
}

// Finds the force by comparing the sender with the stored radios. An unknown sender leaves the
// choice as it was.
void LegionCreatePanel::controlForce(engine::Ref* sender, uint32_t) {
    for (int i = 0; i < 3; ++i) {
        if (m_forces[i] && m_forces[i] == sender) m_nation = i + 1;
    }
    showForceText();
}

void LegionCreatePanel::showForceText() {
    if (!m_form) return;
    // The old text goes before the range check, so an unset force also leaves no stale
    // description.
    m_form->removeAllChildrenByTag(kForceTextTag);
    if (m_nation < 1 || m_nation > 3) return;
    engine::Label* text =
        place::label(m_form, kForceTexts[m_nation - 1], place::kToastSize,
                     {.position = {140, 180}, .anchor = {0, 1}, .tag = kForceTextTag}, look::kCaption);
    // Wraps the text inside the left half, clear of the fields: with a width of 800 it is 240 wide
    // and runs from 140 to 380.
    text->setDimensions({contentSize().width / 2 - 160, 0});
}

void LegionCreatePanel::readFields() {
    m_name = m_nameBox ? m_nameBox->getText() : "";
    m_banner = m_bannerBox ? m_bannerBox->getText() : "";
    m_sign = m_signView ? m_signView->getText() : "";
}

// Works on the members, not the boxes, and gives one toast at a time. The sign isn't checked, so
// it may be empty.
std::string LegionCreatePanel::checkForm() const {
    if (m_nation < 1 || m_nation > 3) return "请选择势力";
    if (m_name.empty()) return "请输入帮派名称";
    if (m_banner.empty()) return "请输入帮派旗号";
    // Five is the first refused length, so four characters pass; likewise the banner below passes
    // with exactly one, as empty text was refused above.
    if (characters(m_name) >= 5) return "帮派名称请输入4个字以内";
    if (characters(m_banner) >= 2) return "帮派旗号请输入一个字";
    return {};
}

void LegionCreatePanel::controlCreate(engine::Ref*, uint32_t) {
    readFields();
    std::string failure = checkForm();
    if (!failure.empty()) {
        GameScene::popMessage(failure);
        return;
    }
    sendLocked(msg::kLegionCreated, m_name, m_banner, m_nation, m_sign);
}
