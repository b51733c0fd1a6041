// A layer of menu items that takes touches first (priority -128, swallowing).
//
// A touch is taken only while the menu and every ancestor are visible and the menu is enabled,
// and only on an enabled, visible item. The item under the finger is selected; sliding onto
// another item selects that one instead, sliding off unselects; lifting the finger activates
// the item still selected. Like a layer it is window-sized and its corner sits at its position,
// which starts at the window's centre, so that items laid out around (0, 0) appear centred.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;
    static constexpr float kDefaultPadding = 5;

    bool init() override { return init(std::vector<MenuItem*>{}); }
    bool init(const std::vector<MenuItem*>& items);
    static Menu* create() { return engine::create<Menu>(); }
    static Menu* create(const std::vector<MenuItem*>& items) { return engine::create<Menu>(items); }
    static Menu* createWithArray(const std::vector<MenuItem*>& items) { return create(items); }
    static Menu* createWithItem(MenuItem* item) { return create(std::vector<MenuItem*>{item}); }
    template <class... More>
    static Menu* create(MenuItem* first, More*... more) {
        return create(std::vector<MenuItem*>{first, more...});
    }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // The item being pressed, or null.
    MenuItem* selectedItem() const { return m_selected.get(); }

    // Stacks the items top-down (or left to right), centred on the menu's origin.
    void alignItemsVertically(float padding = kDefaultPadding);
    void alignItemsHorizontally(float padding = kDefaultPadding);
    // Rows from the top: each number is how many items that row holds, spread across the menu's width.
    void alignItemsInColumns(const std::vector<int>& itemsPerRow);
    // Columns from the left: each number is how many items that column holds, stacked top-down.
    void alignItemsInRows(const std::vector<int>& itemsPerColumn);

    void removeChild(Node* child, bool cleanup = true) override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    // The menu's items in child order.
    std::vector<MenuItem*> items() const;

protected:
    void onExit() override;
    // The enabled, visible item under a world point, topmost first.
    MenuItem* itemAt(Vec2 world) const;

    bool m_enabled = true;
    bool m_tracking = false;
    RefPtr<MenuItem> m_selected;
};

}  // namespace engine
