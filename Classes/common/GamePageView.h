// A row (or column) of equally sized pages shown one at a time: the finger drags or flicks to the
// neighbouring page, a short slow drag springs back, a tap goes to the current page, and a row of
// dots shows which page is current.
//
// Pages are told when they come into sight (the neighbour as soon as a drag uncovers it) and
// when they leave, so they can build their content lazily. Owners add the pages, then call
// `update` to draw the dots and show the first page.
#pragma once

#include <cstdint>
#include <functional>

#include "base/BindWeak.h"
#include "base/GamePageLayer.h"
#include "common/GameLayer.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/ScrollView.h"

enum GamePageViewDirection { kGamePageViewHorizontal = 0, kGamePageViewVertical = 1 };

class GamePageView : public GameLayer, public engine::ScrollViewDelegate {
public:
    // Taken before the background map and ordinary layers, after buttons and menus.
    static constexpr int kTouchPriority = -1;
    static constexpr int kPageTagBase = 1000;
    static constexpr int kIndicatorTag = 9;
    // A finger that moved less than this (points, along both axes) has tapped.
    static constexpr float kTapSlop = 10;
    using PageChangeCallback = std::function<void(GamePageView* sender, int page)>;

    // `selectedDot` marks the current page, `normalDot` the others; only their pictures are used.
    bool init(int width, int height, engine::Sprite* selectedDot, engine::Sprite* normalDot, int dotSpacing,
              GamePageViewDirection direction);
    using GameLayer::init;
    ENGINE_CREATE_FUNC(GamePageView)

    // Appends a page after the last one; it takes the view's size.
    void addPage(GamePageLayer* page);
    // Redraws the dots after pages were added and shows the current page if it is not yet.
    void update();
    using GameLayer::update;
    // Jumps to a page without animation; an index out of range or the current one does nothing.
    void showPage(int index);
    // Hides the current page and removes every page.
    void clear();

    int getPageCount() const { return m_pageCount; }
    int getCurrentPage() const { return m_curPage; }
    GamePageLayer* getGamePageLayer(int index) const;
    // The page in sight during a drag (the current page when idle); null without pages.
    GamePageLayer* getCurGamePageLayer() const;
    // Whether an animated page change is running.
    bool isScrolling() const { return m_scrolling; }

    // Told after every page change the finger causes, a spring-back to the same page included.
    template <class T, class Sender>
    void setPageChangeTarget(T* target, void (T::*selector)(Sender*, int)) {
        m_pageChanged = bindWeak(target, selector);
    }
    void setPageChangeCallback(PageChangeCallback callback) { m_pageChanged = std::move(callback); }

    engine::ScrollView* scrollView() const { return m_scrollView.get(); }
    engine::Node* container() const { return m_container.get(); }

    // ---- ScrollViewDelegate ----
    void scrollViewDidScroll(engine::ScrollView* view) override {}
    void scrollViewDidZoom(engine::ScrollView* view) override {}
    void scrollViewEndScroll(engine::ScrollView* view) override;

    // ---- Touch ----
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }

private:
    bool horizontal() const { return m_direction == kGamePageViewHorizontal; }
    // The container's position that shows a page.
    engine::Vec2 offsetOfPage(int page) const;
    float along(engine::Vec2 v) const { return horizontal() ? v.x : v.y; }
    void rebuildIndicator();
    void setDot(int page, bool selected);
    // Animates to the neighbour in the direction of the signed speed (negative: the next page).
    void adjustScrollView(float speed);
    // Animates by `step` pages (-1, 0 or +1, clamped at the ends) taking time from `speed`.
    void changePage(int step, float speed);
    void showLayer(int page);
    void hideLayer(int page);
    // Shows the candidate page uncovered by the finger and hides the one it replaces.
    void showDuringDrag(int candidate);

    engine::RefPtr<engine::Node> m_container;
    GamePageViewDirection m_direction = kGamePageViewHorizontal;
    engine::RefPtr<engine::Sprite> m_selectedDot, m_normalDot;
    bool m_indicatorDirty = false;
    bool m_scrolling = false;
    int m_pageCount = 0;
    int m_dotSpacing = 0;
    int m_curPage = 0;
    int m_prePage = -1;
    int m_dragPage = 0;
    engine::Size m_viewSize;
    engine::RefPtr<engine::ScrollView> m_scrollView;
    PageChangeCallback m_pageChanged;

    // The drag in progress, shared by all page views: only one finger drags at a time.
    struct DragState {
        engine::Vec2 downPoint{0, 0};
        engine::Vec2 containerAtDown{0, 0};
        int64_t downMillis = 0;
        bool moved = false;
    };
    static DragState s_drag;
};
