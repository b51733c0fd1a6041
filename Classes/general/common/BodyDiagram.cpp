/*
 * Builds a body page from tagged children: a picture with radios on the left, bottom-anchored
 * boxes with caption rows on the right. Nothing is remembered between calls. drawBody puts its
 * sprite under kBodyTag and choose finds it there again, so the radios must be added to the sprite
 * that drawBody returned.
 */
#include "general/common/BodyDiagram.h"

#include <charconv>
#include <utility>

#include "base/GameTTFLabelTextSprite.h"
#include "common/Place.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "ui/UIPanelBox.h"
#include "ui/UIRadio.h"

namespace bodydiagram {
namespace {
constexpr float kText = 23.8f, kTiny = 17.8f;
constexpr engine::Color3B kCaption{220, 220, 150}, kYellow{255, 255, 0};
constexpr int kPointGroup = 1;

engine::SpriteFrame* frame(const char* name) {
    return engine::SpriteFrameCache::instance().spriteFrameByName(name);
}
}  // namespace

float heightOffset() {
    // A window 768 high gives (768 - 640) / 2 = 64; one of 640 gives 0.
    return (engine::Director::instance().winSize().height - 640) / 2;
}

engine::Sprite* drawBody(engine::Node* page, engine::Size pageSize) {
    // The old picture takes its radios with it, so the points have to be added again after each
    // call.
    page->removeChildByTag(kBodyTag);
    return place::sprite(page, "ui/musclePulse.png",
                         {.position = {pageSize.width / 4, pageSize.height / 2}, .tag = kBodyTag});
}

UIRadio* addPoint(engine::Sprite* body, std::string_view value, std::string_view label, engine::Vec2 at,
                  engine::Ref* target, UIControl::Selector selector) {
    UIRadio* radio = UIRadio::create(value, frame("UI_08.png"), frame("UI_28.png"), target,
                                     std::move(selector), kPointGroup, label);
    radio->setDisSpriteFrame(frame("UI_42.png"));
    radio->setLabelFontSize(kTiny);
    radio->setLabelColor(kYellow);
    radio->setLabelAlgin(kSwitchLabelCenter);
    radio->setPosition(at);
    body->addChild(radio, 1);
    return radio;
}

int choose(engine::Node* page, UIRadio* chosen) {
    if (engine::Node* body = page->getChildByTag(kBodyTag)) {
        // The cast picks the radios out from the picture's other children.
        for (const auto& child : body->children()) {
            auto* other = dynamic_cast<UIRadio*>(child.get());
            if (other && other != chosen && other->isOn()) other->setOn(false);
        }
    }
    // Stays 0 when the value does not begin with a number.
    int id = 0;
    const std::string& value = chosen->getValue();
    std::from_chars(value.data(), value.data() + value.size(), id);
    return id;
}

UIPanelBox* panelAt(engine::Node* page, int tag, engine::Size size, engine::Vec2 at, int z) {
    UIPanelBox* box = UIPanelBox::create(size.width, size.height);
    box->setIgnoreAnchorPointForPosition(false);
    box->setAnchorPoint({0.5f, 0});
    box->setPosition(at);
    place::replaceChild(page, tag, box, z);
    return box;
}

void valueRow(engine::Node* box, float y, float width, std::string_view caption, const std::string& value,
              engine::Color3B colour) {
    place::label(box, caption, kText, {.position = {140, y}, .anchor = {1, 0.5f}}, kCaption);
    auto* text = GameTTFLabelTextSprite::create(value, false);
    text->setFontSize(kTiny);
    // The box starts at 144, which leaves 20 free on the right: a width of 400 gives 236.
    text->setBackgroundWidth(width - 164);
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(144, y);
    text->setColor(colour);
    box->addChild(text);
}

}  // namespace bodydiagram
