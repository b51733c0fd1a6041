/*
 * Draws icon cells, swaps their pictures, and handles hit tests and the selection frame by the
 * cells' own rectangles.
 */
#include "common/IconCells.h"

namespace iconcells {

engine::Sprite* addCell(engine::Node* parent, const place::At& at) {
    return place::sprite(parent, kCell, at);
}

engine::Sprite* setIcon(engine::Node* cell, std::string_view picture, int tag) {
    if (!cell) return nullptr;
    // Removed before the empty-name check, so an empty name clears the cell and repeated calls do
    // not stack pictures.
    cell->removeAllChildrenByTag(tag);
    if (picture.empty()) return nullptr;
    engine::Size size = cell->contentSize();
    return place::sprite(cell, picture, {.position = {size.width / 2, size.height / 2}, .tag = tag});
}

bool contains(engine::Node* node, engine::Vec2 world) {
    if (!node || !node->isVisibleOnScreen()) return false;
    engine::Vec2 local = node->convertToNodeSpace(world);
    engine::Size size = node->contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void markCell(engine::Node* frame, engine::Node* cell) {
    if (!frame || !cell) return;
    engine::Size size = cell->contentSize();
    // Goes through world space because the frame and the cell may have different parents; a frame
    // without a parent takes the world point itself.
    engine::Vec2 middle = cell->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::Node* parent = frame->parent();
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(parent ? parent->convertToNodeSpace(middle) : middle);
    frame->setVisible(true);
}

}  // namespace iconcells
