// A menu whose touch priority can be chosen and whose items can be laid out from the menu's
// anchor: stacked down or up from its top or bottom edge, in a row to the right or left, or in
// columns.
#pragma once

#include <vector>

#include "engine/widgets/Menu.h"

class GameTouchMenu : public engine::Menu {
public:
    static constexpr int kDefaultTouchPriority = engine::Menu::kDefaultPriority;
    static constexpr float kDefaultWideSpacing = 10;
    static constexpr float kDefaultNarrowSpacing = 5;

    bool init(const std::vector<engine::MenuItem*>& items);
    bool init() override { return init(std::vector<engine::MenuItem*>{}); }
    static GameTouchMenu* create() { return engine::create<GameTouchMenu>(); }
    static GameTouchMenu* create(const std::vector<engine::MenuItem*>& items) {
        return engine::create<GameTouchMenu>(items);
    }
    static GameTouchMenu* createWithArray(const std::vector<engine::MenuItem*>& items) {
        return create(items);
    }
    static GameTouchMenu* createWithItem(engine::MenuItem* item) {
        return create(std::vector<engine::MenuItem*>{item});
    }
    // Items in order; null items are left out.
    template <class... More>
    static GameTouchMenu* create(engine::MenuItem* first, More... more) {
        return create(std::vector<engine::MenuItem*>{first, static_cast<engine::MenuItem*>(more)...});
    }

    // The priority it registers with (targeted, swallowing); takes effect at once when registered.
    void setRegisterWithTouchDispatcher(int priority) { setTouchPriority(priority); }

    // Items from the menu's top edge downwards when its anchor y is 0.5 or more, else from its
    // bottom edge upwards; each item's top edge on the running line, its left edge at 0.
    void alignItemsVerticallyByAnchor(float gap);
    // Items from x = width × anchor x, to the left when the anchor x is 0.5 or more, else to the
    // right; each item's left edge on the running line, its centre line at y = 0.
    void alignItemsHorizontallyByAnchor(float gap);
    // Columns: each count is how many items (in child order) one column takes. The wide spacing
    // goes between items of a column and the narrow one between columns, while the columns are
    // measured with them the other way round, in whole points; the layout depends on that.
    void alignItemsInRows(const std::vector<int>& itemsPerColumn);

    void setWideSpacing(float spacing) { m_wideSpacing = spacing; }
    void setNarrowSpacing(float spacing) { m_narrowSpacing = spacing; }
    float wideSpacing() const { return m_wideSpacing; }
    float narrowSpacing() const { return m_narrowSpacing; }

private:
    float m_wideSpacing = kDefaultWideSpacing;
    float m_narrowSpacing = kDefaultNarrowSpacing;
};
