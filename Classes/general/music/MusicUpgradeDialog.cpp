/*
 * Swaps the whole content node on each redraw, so pointers got from part() before a redraw must
 * not be kept after it.
 */
#include "general/music/MusicUpgradeDialog.h"

#include "common/Place.h"

engine::Node* MusicUpgradeDialog::part(int tag) const {
    engine::Node* content = getChildByTag(kContentTag);
    return content ? content->getChildByTag(tag) : nullptr;
}

engine::Node* MusicUpgradeDialog::freshContent() {
    auto* content = engine::Node::create();
    content->setContentSize(contentSize());
    place::replaceChild(this, kContentTag, content, 1);
    return content;
}
