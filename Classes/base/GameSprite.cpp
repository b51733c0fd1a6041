/*
 * Shows one picture as a child sprite and swaps that child for a newly built one when the look
 * changes between grey and colour. The file name and mirroring live in this node, so they outlast
 * each child.
 */
#include "base/GameSprite.h"

#include "base/util/GrayscaleSprite.h"

bool GameSprite::init(std::string_view file, bool grey) {
    m_file = file;
    m_flipX = m_flipY = false;
    // The opposite of what is asked, so that the first switch builds the picture.
    m_gray = !grey;
    setGrayscale(grey);
    return true;
}

engine::Sprite* GameSprite::picture() const {
    return dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag));
}

void GameSprite::setGrayscale(bool grey) {
    if (grey == m_gray) return;
    m_gray = grey;
    removeChildByTag(kPictureTag);
    engine::Sprite* sprite = createGrayscaleSprite(m_file, grey);
    if (!sprite) {
        // With no picture the node takes no space; m_gray has already changed, so repeating the
        // same request returns early.
        setContentSize({});
        return;
    }
    sprite->setAnchorPoint({0, 0});
    sprite->setFlipX(m_flipX);
    sprite->setFlipY(m_flipY);
    addChild(sprite, 0, kPictureTag);
    setContentSize(sprite->contentSize());
}

void GameSprite::setFlipX(bool flip) {
    m_flipX = flip;
    if (engine::Sprite* sprite = picture()) sprite->setFlipX(flip);
}

void GameSprite::setFlipY(bool flip) {
    m_flipY = flip;
    if (engine::Sprite* sprite = picture()) sprite->setFlipY(flip);
}
