/*
 * Wraps a portrait sprite as a menu item of the portrait's size, with a frame laid over it while
 * it is selected. Both create overloads end in initWithTarget, the one taking a name after loading
 * the picture.
 */
#include "common/menus/GameGeneralHeadMenuItem.h"

#include <fmt/format.h>

namespace {
constexpr const char* kSelectionFrame = "r_c.png";
}

bool GameGeneralHeadMenuItem::initWithTarget(int64_t id, engine::Sprite* portrait, engine::Ref* target,
                                             Callback callback) {
    if (!portrait) return false;
    // Must be read before the callback is moved into the base class, after which the parameter no
    // longer tells whether one was given.
    bool selectable = static_cast<bool>(callback);
    if (!engine::MenuItem::init(target, std::move(callback))) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    m_id = id;
    m_portrait = portrait;
    engine::Size size = portrait->contentSize();
    setContentSize(size);
    portrait->setPosition(size.width / 2, size.height / 2);
    addChild(portrait, 0);
    // An item without a callback is disabled and serves as a plain picture.
    setEnabled(selectable);
    return true;
}

GameGeneralHeadMenuItem* GameGeneralHeadMenuItem::create(int64_t id, engine::Sprite* portrait,
                                                         engine::Ref* target, Callback callback) {
    return engine::create<GameGeneralHeadMenuItem>(id, portrait, target, std::move(callback));
}

GameGeneralHeadMenuItem* GameGeneralHeadMenuItem::create(int64_t id, std::string_view headName,
                                                         engine::Ref* target, Callback callback) {
    // An empty name falls back to the placeholder picture; a name such as "12" becomes
    // "head/12.png".
    std::string path =
        headName.empty() ? std::string("head/nonePeople.png") : fmt::format("head/{}.png", headName);
    return create(id, engine::Sprite::create(path), target, std::move(callback));
}

void GameGeneralHeadMenuItem::selected() {
    engine::MenuItem::selected();
    // Clearing the old frame first keeps a single one when selected() runs twice without
    // unselected() between.
    removeChildByTag(kSelectionTag, true);
    auto* frame = engine::Sprite::createWithSpriteFrameName(kSelectionFrame);
    frame->setPosition(m_contentSize.width / 2, m_contentSize.height / 2);
    addChild(frame, 1, kSelectionTag);
}

void GameGeneralHeadMenuItem::unselected() {
    engine::MenuItem::unselected();
    removeChildByTag(kSelectionTag, true);
}
