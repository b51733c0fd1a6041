// A previous/next pager: the current page and the total as "%d/%d" between two arrow buttons,
// pages counted from 1. A tap moves the page by one within 1..total and tells the target the
// new page; the buttons are disabled at the ends. The box widens when the count outgrows it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"

class UIPageBox : public engine::Layer {
public:
    static constexpr int kCountTag = 1;
    static constexpr int kButtonTag = 2;
    static constexpr std::string_view kCountFont = "Helvetica-Bold";
    static constexpr float kCountSize = 31.8f;

    // Told the pager and the new page.
    using Selector = UICallback<engine::Ref*, int>;

    static UIPageBox* create(int current, int total, Selector selector);
    static UIPageBox* create(int current, int total, engine::Ref* target,
                             std::function<void(engine::Ref*, int)> selector) {
        return create(current, total, Selector(target, std::move(selector)));
    }
    template <class T>
    static UIPageBox* create(int current, int total, T* target, void (T::*selector)(engine::Ref*, int)) {
        return create(current, total, Selector(target, selector));
    }
    using engine::Layer::init;
    virtual bool init(int current, int total, Selector selector);

    virtual void setTarget(Selector selector) { m_selector = std::move(selector); }
    int getCurrent() const { return m_current; }
    int getTotal() const { return m_total; }

    // A total of 0 counts as 1. Widens the box when the count no longer fits (never narrows).
    void setInitData(int current, int total);
    // From the previous button: one page back; from any other sender: one page on.
    virtual void clickButton(engine::Ref* sender, uint32_t event);

    UIButtonObject* getPreviousButton() const { return m_previous; }
    UIButtonObject* getNextButton() const { return m_next; }
    engine::Label* getCountLabel() const { return m_label; }

protected:
    // Moves the page for a tap on `sender`; false when it cannot move.
    bool stepPage(engine::Ref* sender);
    // Previous enabled above page 1, next below the last page.
    void updateButtons();
    // Tells the target the current page.
    void reportPage();

    int m_current = 0;
    int m_total = 0;
    Selector m_selector;
    UIButtonObject* m_previous = nullptr;  // children
    engine::Label* m_label = nullptr;
    UIButtonObject* m_next = nullptr;
    engine::Scale9Sprite* m_background = nullptr;
    float m_buttonWidth = 0;
    bool m_previousEnabled = true;
    bool m_nextEnabled = true;

private:
    // Puts background, buttons and count in place for the current content size.
    void layout();
};
