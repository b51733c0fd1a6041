/*
 * Lets the player choose one of three offerings by radio button and sends the choice to the
 * server. Entering registers the handlers, builds the content and asks for the prices, which are
 * written into the radio captions when they arrive. Leaving takes all of that down except the
 * chosen index, from which the next entry sets the radio again. That index counts from 0 in the
 * dialog and from 1 in the request.
 */
#include "activity/offerings/TombSweepingDay.h"

#include <fmt/format.h>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"

namespace {
constexpr float kText = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr int kRadioGroup = 1;
constexpr const char* kShrinePicture = "activity/qingming_jianxian.png";
}  // namespace

TombSweepingDay* TombSweepingDay::create(std::string_view title) {
    auto* layer = engine::create<TombSweepingDay>();
    if (!layer || !layer->initActivityLayerWithCongfig(title, 694, 518, true)) return nullptr;
    return layer;
}

void TombSweepingDay::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void TombSweepingDay::onEnter() {
    GameDialogBase::onEnter();
    m_handlers.on(msg::kOfferingPrices, &TombSweepingDay::onPrices);
    m_handlers.on(msg::kMakeOffering, &TombSweepingDay::onReward);
    buildContent();
    sendLocked(msg::kOfferingPrices);
}

void TombSweepingDay::onExit() {
    m_handlers.off(msg::kMakeOffering);
    m_handlers.off(msg::kOfferingPrices);
    if (m_content) m_content->removeFromParent(true);
    m_content = nullptr;
    // The list holds plain pointers to radios that are children of the content, so it is emptied
    // together with it; radio() then returns null instead of a pointer to a removed node.
    m_radios.clear();
    GameDialogBase::onExit();
}

void TombSweepingDay::buildContent() {
    engine::Size size = contentSize();
    m_content = engine::Node::create();
    addChild(m_content, 2);
    place::sprite(m_content, kShrinePicture, {.position = {size.width / 2, size.height / 2 + 80}});
    auto& frames = engine::SpriteFrameCache::instance();
    for (std::size_t k = 0; k < kOfferings.size(); ++k) {
        // Columns are 180 apart: the pictures start at x 110, 290 and 470, the radios 20 to the
        // left of them. The picture files are numbered from 1, hence k + 1 in the name.
        float step = 180.f * static_cast<float>(k);
        place::sprite(m_content, fmt::format("activity/qingming_{}.png", k + 1),
                      {.position = {110 + step, 160}, .anchor = {0, 0}});
        UIRadio* radio = UIRadio::create(fmt::format("{}", k), frames.spriteFrameByName("UI_07.png"),
                                         frames.spriteFrameByName("UI_27.png"), this,
                                         &TombSweepingDay::radioChangeCallback, kRadioGroup, "");
        if (!radio) continue;
        radio->setLabelFontSize(kText);
        radio->setAnchorPoint({0, 0});
        radio->setPosition(90 + step, 120);
        // The tag is the offering's index, which radioChangeCallback reads back as the choice.
        m_content->addChild(radio, 1, static_cast<int>(k));
        m_radios.push_back(radio);
    }
    // The choice outlives a return to the dialog.
    if (UIRadio* chosen = radio(static_cast<std::size_t>(m_selectedOffering))) chosen->setOn(true);
    engine::Label* rules =
        place::label(m_content, "活动说明：选择以上不同的贡品拜祭剑仙，可以获得不同的收益。", kText,
                     {.position = {size.width / 2, 70}});
    rules->setDimensions({620, 80});
    rules->setHorizontalAlignment(engine::TextAlign::Left);
    UIButtonObject* button = UIButtonObject::createDefault(this, &TombSweepingDay::uibuttonEvent, "拜 祭");
    button->setPosition(size.width / 2, 50);
    m_content->addChild(button, 2);
}

void TombSweepingDay::onPrices(InputMessage* message) {
    for (std::size_t k = 0; k < kOfferings.size(); ++k) {
        // Prices come in the order of kOfferings. Each is read even when there is no radio to show
        // it, so that the next offering gets its own number. A first price of 10 gives the caption
        // "苹果(10元宝)".
        int price = message->getInt32();
        if (UIRadio* offering = radio(k)) {
            offering->setLabel(fmt::format("{}({}元宝)", kOfferings[k], price),
                               offering->getLabelAlignment());
            offering->setLabelFontSize(kText);
            offering->setLabelColor(kYellow);
        }
    }
}

void TombSweepingDay::radioChangeCallback(engine::Ref* sender, uint32_t) {
    auto* chosen = dynamic_cast<UIRadio*>(sender);
    if (!chosen) return;
    m_selectedOffering = chosen->tag();
    // The radios are made exclusive here: any other one that is on is switched off, and the chosen
    // one is left alone.
    for (UIRadio* other : m_radios) {
        if (other != chosen && other->isOn()) other->setOn(false);
    }
}

void TombSweepingDay::uibuttonEvent(engine::Ref*, uint32_t) {
    // The index stays -1 until a radio reports a choice, so a press before that only asks the
    // player to choose.
    if (m_selectedOffering < 0) {
        GameScene::popMessage("请选择贡品拜祭", kText);
        return;
    }
    // The request counts offerings from 1: the first, index 0, is sent as 1 and the last, index 2,
    // as 3.
    sendLocked(msg::kMakeOffering, m_selectedOffering + 1);
}

void TombSweepingDay::onReward(InputMessage* message) {
    GameScene::readRewardMsg(message);
}
