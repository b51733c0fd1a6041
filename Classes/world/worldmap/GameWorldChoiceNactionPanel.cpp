/*
 * Shows three force radios and reports the confirmed pick through a callback. The radios carry
 * consecutive tags and forceRadio finds them by tag, so no pointers to them are stored. A radio's
 * change runs through onForce into choose, which records the number in m_chosenForce, switches the
 * other radios off and swaps the description. onOk either hands the panel to the callback or
 * blinks the radios and asks for a pick.
 */
#include "world/worldmap/GameWorldChoiceNactionPanel.h"

#include <array>
#include <cstdlib>

#include <fmt/format.h>

#include "base/GameScene.h"
#include "base/TableIndex.h"
#include "base/TextTrim.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/actions/IntervalActions.h"
#include "ui/UIButtonObject.h"
#include "world/worldmap/WorldMapGuide.h"

namespace {
constexpr engine::Color3B kDescriptionColor{220, 220, 150};
constexpr float kSmallText = 19.8f;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinks = 2;

struct Force {
    const char* picture;  // "<name>0.png" off, "<name>1.png" on
    float xFraction;
    float y;
};
// Entry n - 1 belongs to force n, the same numbering that forceDescription and the radio tags use,
// so reordering one means reordering all of them.
constexpr std::array<Force, 3> kForces{
    {{"ui/force/beiqi", 0.2f, 230}, {"ui/force/xichuan", 0.5f, 290}, {"ui/force/nanqing", 0.8f, 230}}};
}  // namespace

std::string_view GameWorldChoiceNactionPanel::forceDescription(int force) {
    static constexpr std::array<std::string_view, 4> kTexts{
        "", "大漠黄沙的北方地区，集合众多武艺高强的家将，精通于武功",
        "神秘而古老的地方，隐居在此地的家将精通于操控灵力",
        "最适宜内功修炼的江南，隐藏着内功高深的家将，各种内功经脉的配搭"};
    return valueAt(kTexts, force, std::string_view());
}

bool GameWorldChoiceNactionPanel::init(Callback callback) {
    if (!initWithConfig("势力", kWidth, kHeight, false)) return false;
    m_callback = std::move(callback);
    engine::Label* intro = engine::Label::create(
        "选择你喜欢的势力，不但可以招募独一无二的家将，还可以与其他势力的玩家对抗.", place::kFont, kSmallText,
        engine::Size{kWidth - 80, 0}, engine::TextAlign::Left);
    // Anchored by its top edge, so wrapped lines grow downward from 30 below the title bar.
    intro->setAnchorPoint({0.5f, 1});
    intro->setPosition(kWidth / 2, kHeight - titleBarHeight() - 30);
    addChild(intro, 1);

    for (int force = 1; force <= 3; ++force) {
        const Force& f = kForces[force - 1];
        // The radio's value is the force number as text, which choose parses back. Force 2 gets
        // value "2", the pictures xichuan0.png and xichuan1.png, x = 694 * 0.5 = 347 and tag 1002.
        UIRadio* radio = UIRadio::create(fmt::format("{}", force), fmt::format("{}0.png", f.picture),
                                         fmt::format("{}1.png", f.picture), this,
                                         &GameWorldChoiceNactionPanel::onForce, 1, "");
        radio->setPosition(kWidth * f.xFraction, f.y);
        addChild(radio, 1, kFirstRadioTag + force - 1);
    }
    // Without a manager the force counts as 0; forceRadio then returns null, so all three radios
    // stay enabled and none is preselected.
    int own = GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_forceId : 0;
    if (UIRadio* mine = forceRadio(own)) {
        for (int force = 1; force <= 3; ++force) {
            if (force != own) forceRadio(force)->setEnabled(false);
        }
        mine->setOn(true);
        // Called directly, so the pick and its description are set here whether or not setOn
        // reports a change.
        choose(mine);
    }

    UIButtonObject* ok = UIButtonObject::createDefault(this, &GameWorldChoiceNactionPanel::onOk, "确定");
    ok->setPosition(kWidth / 2, 50);
    addChild(ok, 1, kOkTag);
    worldguide::showNext(0);
    return true;
}

UIRadio* GameWorldChoiceNactionPanel::forceRadio(int force) const {
    if (force < 1 || force > 3) return nullptr;
    return dynamic_cast<UIRadio*>(getChildByTag(kFirstRadioTag + force - 1));
}

void GameWorldChoiceNactionPanel::onForce(engine::Ref* sender, uint32_t controlEvent) {
    if (controlEvent != engine::Control::kValueChanged) return;
    if (auto* radio = dynamic_cast<UIRadio*>(sender)) choose(radio);
}

void GameWorldChoiceNactionPanel::choose(UIRadio* radio) {
    // 0 stands for no pick, and onOk refuses it.
    m_chosenForce = radio->getValue().empty() ? 0 : decimalValue(radio->getValue());
    // The radios share only a group number, so switching the others off is this dialog's work.
    for (int force = 1; force <= 3; ++force) {
        UIRadio* other = forceRadio(force);
        if (other && other != radio && other->isOn()) other->setOn(false);
    }
    // The old text goes before the new one is added under the same tag; otherwise the descriptions
    // would pile up on each other.
    removeAllChildrenByTag(kDescriptionTag);
    engine::Label* text = engine::Label::create(forceDescription(m_chosenForce), place::kFont, kSmallText,
                                                engine::Size{kWidth - 80, 0}, engine::TextAlign::Center);
    text->setColor(kDescriptionColor);
    text->setPosition(kWidth / 2, 110);
    addChild(text, 1, kDescriptionTag);
}

void GameWorldChoiceNactionPanel::onOk(engine::Ref*, uint32_t) {
    if (m_chosenForce > 0) {
        // The panel does not close itself after a pick; that is left to the callback.
        if (m_callback) m_callback(this);
        return;
    }
    for (int force = 1; force <= 3; ++force) {
        if (UIRadio* radio = forceRadio(force))
            radio->runAction(engine::Blink::create(kBlinkSeconds, kBlinks));
    }
    GameScene::popMessage("请选择一个势力？", kSmallText);
}

void GameWorldChoiceNactionPanel::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeToplayer(false);
}
