/*
 * Builds small node groups, attaches them to the given parent and returns the part a caller goes
 * on working with: the box, the value label or the bar.
 */
#include "social/table/Look.h"

#include "common/Place.h"
#include "engine/widgets/Scale9Sprite.h"

namespace look {

engine::Node* framedBox(engine::Node* parent, engine::Size size, engine::Vec2 at, int z) {
    auto* box = engine::Node::create();
    box->setContentSize(size);
    box->setPosition(at);
    auto* frame = engine::Scale9Sprite::create(kBoxPicture);
    frame->setPreferredSize(size);
    frame->setPosition(size.width / 2, size.height / 2);
    // At -1 the frame stays behind children added with the default order.
    box->addChild(frame, -1);
    parent->addChild(box, z);
    return box;
}

engine::Label* captionValue(engine::Node* parent, std::string_view caption, std::string_view value,
                            float captionRight, float y, float size) {
    // The caption is anchored at its right edge and the value at its left, 4 further on: with
    // captionRight 100 the value starts at 104 whatever the caption's length. Only the value is
    // returned, for later changes.
    place::label(parent, caption, size, {.position = {captionRight, y}, .anchor = {1, 0.5f}}, kCaption);
    return place::label(parent, value, size, {.position = {captionRight + 4, y}, .anchor = {0, 0.5f}});
}

engine::Node* pagerBar(engine::Node* panel, int page, int pageCount, UIPageBox::Selector selector) {
    engine::Node* bar = engine::Node::create();
    bar->setContentSize({panel->contentSize().width - 20, 60});
    bar->setPosition(10, 10);
    panel->addChild(bar, 1);
    UIPageBox* pager = UIPageBox::create(page, pageCount, std::move(selector));
    pager->setAnchorPoint({0, 0});
    pager->setPosition(10, 0);
    bar->addChild(pager);
    return bar;
}

}  // namespace look
