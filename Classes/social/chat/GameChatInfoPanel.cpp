/*
 * Puts a ready-made label on a translucent background and has the node remove itself after a time.
 */
#include "social/chat/GameChatInfoPanel.h"

#include "base/GameLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Scale9Sprite.h"

bool GameChatInfoPanel::init(GameLabelTTF* label) {
    if (!label || !engine::Node::init()) return false;
    engine::Size text = label->contentSize();
    engine::Size size{text.width + 10, text.height + 20};
    // The text gets 5 of margin at each side and 10 above and below.
    setContentSize(size);
    auto* background = engine::Scale9Sprite::create(kBackground);
    if (!background) return false;
    background->setPreferredSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    background->setOpacity(kOpacity);
    addChild(background);

    m_label = label;
    label->setAnchorPoint({0, 1});
    label->setPosition(5, text.height + 10);
    addChild(label);

    // A label 60 high stays 60 / 30 * 5.5 = 11 seconds.
    m_lifetime = text.height / kLineHeight * kSecondsPerLine;
    runAction(engine::Sequence::create(engine::DelayTime::create(m_lifetime), engine::RemoveSelf::create()));
    return true;
}
