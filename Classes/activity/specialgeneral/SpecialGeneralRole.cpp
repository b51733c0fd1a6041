/*
 * Builds the whole figure on entering the scene, from the path, matrix key, name and star level
 * set beforehand, and removes it all on leaving, so entering again starts from nothing. A setter
 * called while the figure is shown changes only the stored value. Name and stars are children of
 * the animated figure and are placed by its size, while the figure itself is placed by the plate's
 * size.
 */
#include "activity/specialgeneral/SpecialGeneralRole.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/AnimatePacker.h"
#include "base/Singleton.h"
#include "common/Place.h"
#include "engine/actions/Actions.h"

namespace {
constexpr float kText = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr int kMaxStars = 10;

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}

// A server key names one file of its folder: anything that could step out of it is refused.
bool plainKey(std::string_view key) {
    // An empty key is refused too, so a role without a path shows at most its plate.
    return !key.empty() && key.find('/') == std::string_view::npos &&
           key.find('\\') == std::string_view::npos && key.find("..") == std::string_view::npos;
}
}  // namespace

SpecialGeneralRole* SpecialGeneralRole::create() {
    return engine::create<SpecialGeneralRole>();
}

void SpecialGeneralRole::onEnter() {
    engine::Layer::onEnter();
    bool animated = plainKey(m_path);
    if (animated) packer().loadAnimations(fmt::format("fight/npc/{}.xml", m_path));
    engine::Sprite* plate = place::sprite(
        this, fmt::format("matrix/{}.png", plainKey(m_matrix) ? m_matrix : ""), {.anchor = {0, 0}});
    // Without a plate, 200 by 120 is used as the size, which puts the figure at (110, 10).
    engine::Size size = plate ? plate->contentSize() : engine::Size{200, 120};
    setContentSize(size);
    if (plate) {
        plate->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeTo::create(1.0f, 100), engine::FadeTo::create(1.0f, 200))));
    }
    engine::Sprite* figure = animated ? packer().getAnimateSpriteLoop(m_path + "_daiji", false) : nullptr;
    if (!figure) return;
    figure->setAnchorPoint({0.5f, 0});
    figure->setPosition(size.width / 2 + 10, size.height / 2 - 50);
    addChild(figure, 1, kFigureTag);
    engine::Size body = figure->contentSize();
    place::label(figure, m_name, kText,
                 {.position = {body.width / 2, body.height / 2 + 10}, .anchor = {0.5f, 0}}, kYellow);
    engine::Layer* stars = engine::Layer::create();
    float x = 0, height = 0;
    // A level of 12 draws 10 stars and a negative one draws none. After the loop x is the width of
    // the whole row, which the centring below needs.
    for (int i = 0; i < std::clamp(m_starLevel, 0, kMaxStars); ++i) {
        engine::Sprite* star = place::sprite(stars, "1_20.png", {.position = {x, 0}, .anchor = {0, 0}});
        x += star->contentSize().width;
        height = star->contentSize().height;
    }
    stars->setContentSize({x, height});
    stars->setIgnoreAnchorPointForPosition(false);
    stars->setAnchorPoint({0.5f, 0});
    stars->setScale(0.5f);
    stars->setPosition(body.width / 2, body.height / 2 - 10);
    figure->addChild(stars, 1);
    if (engine::Animate* attack = packer().getAnimate(m_path + "_gongji")) {
        figure->runAction(
            engine::RepeatForever::create(engine::Sequence::create(engine::DelayTime::create(2.0f), attack)));
    }
}

void SpecialGeneralRole::onExit() {
    removeAllChildren(true);
    engine::Layer::onExit();
}
