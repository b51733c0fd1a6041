/*
 * Lets one finger at a time pick among child items, and places those items in rows or columns
 * around the menu's origin. A touch is claimed when it lands on an item; m_tracking then stays set
 * until release, cancel or exit, while m_selected follows the finger and may be empty between
 * items. The alignment methods compute positions once from the present scaled sizes, so they must
 * be called again after items are added or resized.
 */
#include "engine/widgets/Menu.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    m_touchPriority = kDefaultPriority;
    m_touchSwallows = true;
    setTouchEnabled(true);
    Size win = Director::instance().winSize();
    setPosition(win.width / 2, win.height / 2);
    // Rising z keeps the items in list order, and a null entry uses up no value.
    int z = 0;
    for (MenuItem* item : items) {
        if (item) addChild(item, z++);
    }
    return true;
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> result;
    for (auto& child : children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child.get())) result.push_back(item);
    }
    return result;
}

MenuItem* Menu::itemAt(Vec2 world) const {
    auto& list = children();
    // Walks from the last child back, so where items overlap the one later in child order gets the
    // touch.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(world)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (m_tracking || !m_enabled || !isVisibleOnScreen()) return false;
    // itemAt relies on child order, so pending order changes are applied before the hit test.
    sortAllChildren();
    MenuItem* item = itemAt(touch->location());
    if (!item) return false;
    m_tracking = true;
    m_selected = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!m_tracking) return;
    MenuItem* item = itemAt(touch->location());
    // Also returns when the finger stays off all items. Sliding off keeps the touch, so sliding
    // back onto an item selects it again.
    if (item == m_selected.get()) return;
    if (m_selected) m_selected->unselected();
    m_selected = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (!m_tracking) return;
    m_tracking = false;
    // The local reference keeps the item alive through activate(), whose action may remove it.
    // Tracking state is cleared beforehand, so that action finds the menu with no touch in
    // progress.
    RefPtr<MenuItem> item = std::move(m_selected);
    m_selected = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* touch) {
    if (!m_tracking) return;
    m_tracking = false;
    if (m_selected) m_selected->unselected();
    m_selected = nullptr;
}

void Menu::onExit() {
    // A finger that was on an item when the menu left must not activate it later.
    if (m_tracking) {
        if (m_selected) m_selected->unselected();
        m_selected = nullptr;
        m_tracking = false;
    }
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // A removed item can no longer be activated by the release. Tracking goes on, so the finger
    // may still slide to another item.
    if (child && m_selected.get() == child) m_selected = nullptr;
    Layer::removeChild(child, cleanup);
}

// ---- Layouts ----

namespace {
Size scaledSize(const Node* node) {
    return {node->contentSize().width * node->scaleX(), node->contentSize().height * node->scaleY()};
}
}  // namespace

void Menu::alignItemsVertically(float padding) {
    auto list = items();
    if (list.empty()) return;
    // Starting at minus one padding cancels the extra one the loop adds. Heights 40 and 60 with
    // padding 10 give 110, so y starts at 55 and the items go to 35 and -25, filling 55 down to
    // -55.
    float height = -padding;
    for (MenuItem* item : list) height += scaledSize(item).height + padding;
    float y = height / 2;
    for (MenuItem* item : list) {
        float h = scaledSize(item).height;
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    auto list = items();
    if (list.empty()) return;
    float width = -padding;
    for (MenuItem* item : list) width += scaledSize(item).width + padding;
    // Same scheme from left to right: widths 30 and 50 with padding 10 total 90, which puts the
    // items at -30 and 20.
    float x = -width / 2;
    for (MenuItem* item : list) {
        float w = scaledSize(item).width;
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsInColumns(const std::vector<int>& itemsPerRow) {
    auto list = items();
    // Rows take items in child order; counts beyond the items, or items beyond the counts, are left out.
    std::vector<std::vector<MenuItem*>> rows;
    std::size_t next = 0;
    for (int count : itemsPerRow) {
        std::vector<MenuItem*> row;
        // next runs on across rows: counts {2, 3} with four items give two rows of two. A count
        // that yields no items makes no row and so adds no padding.
        for (int i = 0; i < count && next < list.size(); ++i) row.push_back(list[next++]);
        if (!row.empty()) rows.push_back(std::move(row));
    }
    if (rows.empty()) return;
    std::vector<float> heights;
    float total = -kDefaultPadding;
    for (auto& row : rows) {
        float h = 0;
        for (MenuItem* item : row) h = std::max(h, scaledSize(item).height);
        heights.push_back(h);
        total += h + kDefaultPadding;
    }
    float width = m_contentSize.width;
    float y = total / 2;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Splits the menu's content width into equal steps without regard to item widths: three
        // items in a width of 400 go to -100, 0 and 100.
        float step = width / static_cast<float>(rows[r].size() + 1);
        float x = step;
        for (MenuItem* item : rows[r]) {
            // Items lower than the tallest in their row are placed at the row's middle.
            item->setPosition(x - width / 2, y - heights[r] / 2);
            x += step;
        }
        y -= heights[r] + kDefaultPadding;
    }
}

void Menu::alignItemsInRows(const std::vector<int>& itemsPerColumn) {
    constexpr float kColumnGap = 10;
    auto list = items();
    std::vector<std::vector<MenuItem*>> columns;
    std::size_t next = 0;
    for (int count : itemsPerColumn) {
        std::vector<MenuItem*> column;
        for (int i = 0; i < count && next < list.size(); ++i) column.push_back(list[next++]);
        if (!column.empty()) columns.push_back(std::move(column));
    }
    if (columns.empty()) return;
    std::vector<float> widths, heights;
    float total = -kColumnGap;
    for (auto& column : columns) {
        // h begins at minus one padding for the same reason as total: n items have n - 1 gaps
        // between them.
        float w = 0, h = -kDefaultPadding;
        for (MenuItem* item : column) {
            w = std::max(w, scaledSize(item).width);
            h += scaledSize(item).height + kDefaultPadding;
        }
        widths.push_back(w);
        heights.push_back(h);
        total += w + kColumnGap;
    }
    // Columns are as wide as their widest item, whatever the menu's content width. Widths 80 and
    // 60 total 150 with the gap, so x starts at -75 and the columns centre on -35 and 45.
    float x = -total / 2;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Each column is centred vertically by its own height, so a short column sits midway
        // beside a tall one.
        float y = heights[c] / 2;
        for (MenuItem* item : columns[c]) {
            float h = scaledSize(item).height;
            item->setPosition(x + widths[c] / 2, y - h / 2);
            y -= h + kDefaultPadding;
        }
        x += widths[c] + kColumnGap;
    }
}

}  // namespace engine
