/*
 * Builds the labelled input boxes of a form and finds them again by tag, so a tag must be unique
 * among the parent's children.
 */
#include "entry/account/AccountForm.h"

#include "common/Place.h"

namespace account {

GameEditBox* addBox(engine::Node* parent, int tag, std::string_view label, engine::Vec2 at, bool password,
                    engine::Size size) {
    GameEditBox* box = GameEditBox::create(size, engine::Scale9Sprite::create(kBoxPicture));
    if (!box) return nullptr;
    box->setInputMode(password ? engine::EditBoxInputMode::Any : engine::EditBoxInputMode::EmailAddress);
    box->setPassword(password);
    box->setPosition(at);
    parent->addChild(box, 1, tag);
    // The label's right edge sits 40 left of the box's half width: a box 300 wide at x 400 puts it
    // at 210.
    place::label(parent, label, place::kTextSize,
                 {.position = {at.x - size.width / 2 - 40, at.y}, .anchor = {1, 0.5f}});
    return box;
}

// A missing box and an empty one both give an empty string; hasBox tells them apart.
std::string boxText(const engine::Node* parent, int tag) {
    auto* box = dynamic_cast<GameEditBox*>(parent->getChildByTag(tag));
    return box ? box->getText() : std::string();
}

bool hasBox(const engine::Node* parent, int tag) {
    return dynamic_cast<GameEditBox*>(parent->getChildByTag(tag)) != nullptr;
}

}  // namespace account
