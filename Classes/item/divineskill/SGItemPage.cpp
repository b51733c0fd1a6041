/*
 * Draws one page of item icons and turns a tap into a callback with the item and its cell's
 * centre. Items stay in m_items while the page is hidden; only the nodes are built in onShow and
 * dropped in onHide, so item pointers given to the owner outlast a page change.
 */
#include "item/divineskill/SGItemPage.h"

#include <fmt/format.h>

#include "common/Place.h"

namespace {
constexpr const char* kCellFrame = "1_52.png";
constexpr const char* kSelectFrame = "r_c.png";
}  // namespace

SGItemPage* SGItemPage::create(std::vector<EquipMagicDto> items, engine::Size size) {
    return engine::create<SGItemPage>(std::move(items), size);
}

bool SGItemPage::init(std::vector<EquipMagicDto> items, engine::Size size) {
    setContentSize(size);
    if (items.size() > static_cast<std::size_t>(kCells)) items.resize(kCells);
    m_items = std::move(items);
    return true;
}

void SGItemPage::onShow() {
    removeAllChildren();
    m_selectMark = nullptr;
    engine::Size size = contentSize();
    float w = size.width / kColumns, h = size.height / kRows;
    for (int i = 0; i < kCells; ++i) {
        // Rows fill from the top: i = 4 is column 1, row 1, centred at 1.5 w and 1.5 h below the
        // top edge.
        engine::Vec2 at{w * 0.5f + w * static_cast<float>(i % kColumns),
                        size.height - h * 0.5f - h * static_cast<float>(i / kColumns)};
        engine::Sprite* cell = place::sprite(this, kCellFrame, {.position = at, .tag = i + 1});
        if (i < static_cast<int>(m_items.size())) {
            place::sprite(cell, fmt::format("item/{}.png", m_items[static_cast<std::size_t>(i)].m_icon),
                          {.anchor = {0, 0}});
        }
    }
}

void SGItemPage::onHide() {
    if (m_callback) {
        Callback call = m_callback;
        call(nullptr, {0, 0});
    }
    removeAllChildren();
    m_selectMark = nullptr;
}

void SGItemPage::GameTouchEnded(engine::Touch* touch) {
    // The callback runs the owner's code, which may let go of this page; the reference keeps it
    // alive until the end.
    engine::RefPtr<SGItemPage> keep(this);
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        engine::Node* hit = cell(i);
        if (!hit) continue;
        engine::Size size = hit->contentSize();
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(hit->convertTouchToNodeSpace(touch)))
            continue;
        if (m_callback) {
            Callback call = m_callback;
            call(&m_items[static_cast<std::size_t>(i)], hit->position());
        }
        if (engine::Node* old = m_selectMark.get()) old->removeFromParent();
        // The cell is looked up again because the callback may have redrawn or emptied the page.
        if (engine::Node* again = cell(i))
            m_selectMark = place::sprite(again, kSelectFrame, {.anchor = {0, 0}, .z = 2});
        return;
    }
}
