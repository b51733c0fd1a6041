/*
 * Shows one picture and adds or removes a selection frame above it as the radio goes on and off,
 * with the tagged child itself as the record of whether the frame is there.
 */
#include "ui/UISelectSprite.h"

#include "engine/render/SpriteFrameCache.h"

UISelectSprite* UISelectSprite::create(engine::SpriteFrame* frame, engine::Ref* target, Selector selector,
                                       int value) {
    return engine::create<UISelectSprite>(frame, target, std::move(selector), value);
}

bool UISelectSprite::init(engine::SpriteFrame* frame, engine::Ref* target, Selector selector, int value) {
    // The selection frame is kept as the on picture, which changeSelect lays over the first
    // instead of swapping it in.
    if (!initSwitch(frame, engine::SpriteFrameCache::instance().spriteFrameByName(kSelectionFrame)))
        return false;
    addChild(m_sprite, 1, kPictureTag);
    setTarget(target, std::move(selector));
    m_number = value;
    return true;
}

void UISelectSprite::changeSelect() {
    engine::Node* selection = getChildByTag(kSelectionTag);
    if (!m_on) {
        if (selection) removeChild(selection);
        return;
    }
    // Switching on what is already on must not stack a second frame.
    if (selection || !m_onFrame) return;
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrame(m_onFrame.get());
    engine::Size size = contentSize();
    frame->setPosition(size.width / 2, size.height / 2);
    addChild(frame, 1, kSelectionTag);
}

bool UISelectSprite::onTouchBegan(engine::Touch* touch) {
    // Copied before the radio reports the change, so the target can read lastTouch in its
    // callback.
    m_touch = *touch;
    return UIRadio::onTouchBegan(touch);
}
