// The tabbed full-window screen: a column of tabs on the left, each switching the one content
// panel on the right. Tabs are numbered 0, 1, 2 ... in the order they were added, and keep
// consecutive numbers when one is removed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/GameDialogBase.h"

class UIRadio;

// 0: the content uses the whole width right of the tabs; anything else leaves 100 points free.
enum KGameDialogBaseListType : int { kListTypeFull = 0, kListTypeNarrow = 1 };

class GameDialogBaseLayer : public GameDialogBase {
public:
    static constexpr int kShownPanelTag = 9999;
    static constexpr int kTabGroup = 1;
    static constexpr float kContentX = 140;
    static constexpr float kTabFontSize = 23.8f;
    static constexpr const char* kTabOff = "UI_24.png";
    static constexpr const char* kTabOn = "UI_03.png";

    using TabTarget = std::function<void(int index)>;

    static GameDialogBaseLayer* create(std::string_view title, KGameDialogBaseListType listType);
    bool initDialogBaseLayer(std::string_view title, KGameDialogBaseListType listType);

    // The tabs' value-changed handler.
    virtual void radioSelectCallback(engine::Ref* sender, uint32_t controlEvent);
    // A tab with the caption for `panel`; with no panel an empty layer of the panel size is made.
    virtual void addListItemPanel(std::string_view caption, engine::Layer* panel);
    // Replaces every tab: one per entry, in the order given.
    virtual void setInitListItems(const std::vector<std::pair<std::string, engine::Layer*>>& items);
    // Shows the tab's panel (entering the scene again even when it was shown), then tells the
    // tab target.
    virtual void showPanel(int index);
    virtual void setShowPanelLayer(engine::Layer* panel);
    virtual void initShowPanel(std::string_view caption);
    virtual void initShowPanelByIndex(unsigned int index);
    virtual void setMenuColor(unsigned int index, engine::Color3B colour);
    virtual void setMenuString(unsigned int index, std::string_view caption);
    virtual engine::Vec2 getMenuPosition(unsigned int index);
    virtual void setTarget(engine::Ref* target, TabTarget tabTarget);
    template <class T>
    void setTarget(T* target, void (T::*method)(int)) {
        setTarget(target, target && method ? TabTarget([target, method](int i) { (target->*method)(i); })
                                           : TabTarget());
    }
    virtual void clear();
    virtual void removeMenuByIndex(int index);
    virtual void removeMenu(std::string_view caption);
    virtual engine::Size getContentPanelSize();

    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    int tabCount() const { return m_tabCount; }
    UIRadio* tab(int index) const;
    engine::Layer* panel(int index) const;
    engine::Layer* shownPanel() const;
    float contentTop() const { return m_contentTop; }
    float contentX() const { return m_contentX; }

private:
    // Switches the tab on and every other tab of its group off.
    void switchTabOn(UIRadio* radio);
    engine::Vec2 tabPosition(int slot, float tabHeight) const;

    float m_contentX = kContentX;
    float m_contentTop = 0;
    float m_contentWidth = 0;
    float m_contentHeight = 0;
    KGameDialogBaseListType m_listType = kListTypeFull;
    std::map<int, engine::RefPtr<engine::Layer>> m_panels;
    engine::Node* m_tabColumn = nullptr;  // child
    int m_tabCount = 0;
    engine::WeakRef<engine::Ref> m_tabTargetRef;
    bool m_tabTargetSet = false;
    TabTarget m_tabTarget;
};
