// A small pop-up column of text items on a dark bordered panel, opened at a point (the menu a
// tapped name opens). A tap on its margin is swallowed; a tap anywhere else closes it and still
// reaches whatever lies below, so the player never taps twice to get on.
#pragma once

#include <vector>

#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "ui/UIPanelColor.h"

class UIPopMenuLayer : public UIPanelColor {
public:
    static constexpr engine::Color4B kBodyColor{28, 28, 28, 255};
    static constexpr engine::Color4B kBorderColor{255, 255, 255, 125};
    static constexpr float kBorderWidth = 1.0f;
    static constexpr float kItemSpacing = 5;
    static constexpr float kWidthMargin = 20;
    static constexpr float kHeightMargin = 40;

    // Items in order; a null item ends the list.
    static UIPopMenuLayer* create(const std::vector<engine::MenuItem*>& items) {
        return engine::create<UIPopMenuLayer>(items);
    }
    template <class... More>
    static UIPopMenuLayer* create(engine::MenuItem* first, More... more) {
        return create(std::vector<engine::MenuItem*>{first, static_cast<engine::MenuItem*>(more)...});
    }

    using UIPanelColor::init;
    bool init(const std::vector<engine::MenuItem*>& items) { return initPopMenulayer(items); }
    virtual bool initPopMenulayer(const std::vector<engine::MenuItem*>& items);

    void addMenuItem(engine::MenuItem* item);
    void removeMenuItem(engine::MenuItem* item, bool cleanup = true);
    // As wide as the widest item + 20 and as tall as the items + 40, the items stacked in the
    // middle.
    void resizeContentSize();
    // Shows the panel with a corner at `point` (in its parent's space): to the right of the point
    // only when there is no room to its left, upwards only when there is no room below it.
    void showPoint(engine::Vec2 point);

    engine::Menu* getMenu() const { return m_menu; }
    int itemCount() const { return m_itemCount; }

    bool onTouchBegan(engine::Touch* touch) override;

private:
    engine::Menu* m_menu = nullptr;  // child
    int m_itemCount = 0;
};
