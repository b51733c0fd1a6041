/*
 * Lays the pages in a line inside one container and shows a page by moving that container by whole
 * view sizes. A touch stores its start in the shared drag state, moves shift the container and
 * uncover a neighbour, and the release of a drag goes through changePage, which starts the slide
 * and reports the page. The end of the slide comes back through the scroll view's delegate call
 * and hides the page left behind. Three indices carry this: the current page, the one to hide
 * after a slide, and the one a drag has uncovered.
 */
#include "common/GamePageView.h"

#include <algorithm>
#include <cmath>

#include "base/util/TimeFunctions.h"
#include "engine/scene/Director.h"

GamePageView::DragState GamePageView::s_drag;

namespace {
// A flick: faster than this (points per millisecond) changes the page however short it was.
constexpr float kFlickSpeed = 1;
// A drag longer than this share of the view changes the page however slow it was.
constexpr float kDragShare = 2.f / 3;
// The page change never takes longer than this.
constexpr float kMaxSlideSeconds = 1;

// The picture a dot sprite shows, as a frame other sprites can take.
engine::SpriteFrame* frameOf(engine::Sprite* sprite) {
    if (!sprite) return nullptr;
    if (engine::SpriteFrame* frame = sprite->displayFrame()) return frame;
    if (!sprite->texture()) return nullptr;
    auto* frame =
        engine::SpriteFrame::create(sprite->texture(), sprite->textureRect(), sprite->isTextureRectRotated());
    // Stored on the sprite so that the next call finds it as the display frame and builds no
    // second one.
    sprite->setDisplayFrame(frame);
    return frame;
}
}  // namespace

bool GamePageView::init(int width, int height, engine::Sprite* selectedDot, engine::Sprite* normalDot,
                        int dotSpacing, GamePageViewDirection direction) {
    if (!GameLayer::init()) return false;
    m_viewSize = {static_cast<float>(width), static_cast<float>(height)};
    m_direction = direction == kGamePageViewVertical ? kGamePageViewVertical : kGamePageViewHorizontal;
    m_selectedDot = selectedDot;
    m_normalDot = normalDot;
    m_dotSpacing = dotSpacing;

    m_container = engine::Layer::create();
    // With its anchor at the lower left and not ignored, the container's position equals the
    // scroll offset, which the paging code relies on when it reads and sets that position
    // directly.
    m_container->setIgnoreAnchorPointForPosition(false);
    m_container->setAnchorPoint({0, 0});
    m_container->setPosition(0, 0);
    m_container->setContentSize({0, 0});

    m_scrollView = engine::ScrollView::create(m_viewSize, m_container.get());
    m_scrollView->setPosition(0, 0);
    m_scrollView->setContentOffset({0, 0});
    // The view drives the paging itself; the scroll view only clips and animates.
    m_scrollView->setTouchEnabled(false);
    m_scrollView->setDelegate(this);
    m_scrollView->setDirection(horizontal() ? engine::ScrollDirection::Horizontal
                                            : engine::ScrollDirection::Vertical);
    addChild(m_scrollView.get());

    setContentSize(m_viewSize);
    setIgnoreAnchorPointForPosition(false);
    setTouchEnabled(true);
    return true;
}

// ---- Pages ----

void GamePageView::addPage(GamePageLayer* page) {
    if (!page) return;
    // The tag encodes the index, so getGamePageLayer can find a page without a separate list. In a
    // view 400 wide the third page gets index 2 and x 800, and the content grows to 1200.
    page->setTag(kPageTagBase + m_pageCount);
    page->setAnchorPoint({0, 0});
    page->setIgnoreAnchorPointForPosition(false);
    page->m_pageIndex = m_pageCount;
    page->setContentSize(m_viewSize);
    m_container->addChild(page);
    ++m_pageCount;
    float n = static_cast<float>(m_pageCount);
    if (horizontal()) {
        page->setPosition((n - 1) * m_viewSize.width, 0);
        m_scrollView->setContentSize({n * m_viewSize.width, m_viewSize.height});
    } else {
        page->setPosition(0, (n - 1) * m_viewSize.height);
        m_scrollView->setContentSize({m_viewSize.width, n * m_viewSize.height});
    }
    m_indicatorDirty = true;
}

GamePageLayer* GamePageView::getGamePageLayer(int index) const {
    // This range check lets callers pass the -1 that m_prePage starts with: showLayer and
    // hideLayer then do nothing.
    if (index < 0 || index >= m_pageCount) return nullptr;
    return dynamic_cast<GamePageLayer*>(m_container->getChildByTag(kPageTagBase + index));
}

GamePageLayer* GamePageView::getCurGamePageLayer() const {
    return m_pageCount > 0 ? getGamePageLayer(m_dragPage) : nullptr;
}

void GamePageView::showLayer(int page) {
    if (GamePageLayer* layer = getGamePageLayer(page)) layer->show();
}

void GamePageView::hideLayer(int page) {
    if (GamePageLayer* layer = getGamePageLayer(page)) layer->hide();
}

engine::Vec2 GamePageView::offsetOfPage(int page) const {
    float n = static_cast<float>(page);
    // Negative because the container moves against the page order: with a width of 400, page 2
    // sits at x 800 and shows when the container is at -800.
    return horizontal() ? engine::Vec2(-m_viewSize.width * n, 0) : engine::Vec2(0, -m_viewSize.height * n);
}

void GamePageView::update() {
    if (!m_indicatorDirty || m_pageCount < 1) return;
    rebuildIndicator();
    // The two differ on the first call, when m_prePage is still -1, so the first page is shown
    // once. Pages added later while the view is idle only cause the dots to be redrawn.
    if (m_curPage != m_prePage) {
        m_prePage = m_curPage;
        showLayer(m_curPage);
    }
}

void GamePageView::showPage(int index) {
    if (index < 0 || index >= m_pageCount || index == m_curPage) return;
    // Every page in sight goes: the current one, and those of a drag or slide cut short.
    for (int page : {m_curPage, m_prePage, m_dragPage}) {
        if (page != index) hideLayer(page);
    }
    // The dots follow the jump too: left behind, they would name the old page as the one shown.
    setDot(m_curPage, false);
    m_curPage = m_prePage = m_dragPage = index;
    setDot(m_curPage, true);
    showLayer(index);
    // Jumping ends a running slide; its end changes nothing now that all three indices agree.
    m_scrollView->setContentOffset(offsetOfPage(index), false);
    m_scrolling = false;
}

void GamePageView::clear() {
    // Must come before the children are removed, since the page is looked up by its tag in the
    // container.
    hideLayer(m_curPage);
    m_scrollView->setContentOffset({0, 0}, false);
    m_container->removeAllChildren(true);
    m_container->setPosition(0, 0);
    m_scrollView->setContentSize({0, 0});
    removeChildByTag(kIndicatorTag, true);
    m_pageCount = m_curPage = m_dragPage = 0;
    // Back to -1, so that the next update after new pages are added shows page 0 again.
    m_prePage = -1;
    m_indicatorDirty = m_scrolling = false;
}

// ---- Dots ----

void GamePageView::rebuildIndicator() {
    removeChildByTag(kIndicatorTag, true);
    m_indicatorDirty = false;
    engine::SpriteFrame* normal = frameOf(m_normalDot.get());
    if (m_pageCount < 1 || !normal) return;
    engine::Size dot = normal->originalSize().width > 0 ? normal->originalSize() : normal->rect().size;
    float spacing = static_cast<float>(m_dotSpacing);
    auto* indicator = engine::Node::create();
    for (int i = 0; i < m_pageCount; ++i) {
        auto* sprite = engine::Sprite::createWithSpriteFrame(normal);
        sprite->setAnchorPoint({0, 0});
        if (horizontal()) {
            sprite->setPosition(static_cast<float>(i) * (spacing + dot.width), 0);
        } else {
            // The indicator is mirrored vertically below, so the order is reversed here. With 3
            // dots 20 high and a spacing of 10, page 0 gets y 60 and page 2 gets y 0; after the
            // flip page 0 has the lowest dot, matching the pages' own order.
            sprite->setPosition(0, static_cast<float>(m_pageCount - i - 1) * (spacing + dot.height));
        }
        indicator->addChild(sprite, 0, kPageTagBase + i);
    }
    float count = static_cast<float>(m_pageCount);
    if (horizontal()) {
        indicator->setContentSize({(count - 1) * (spacing + dot.width) + dot.width, dot.height});
        indicator->setAnchorPoint({0.5f, 1});
        indicator->setPosition(m_viewSize.width / 2, -spacing);
    } else {
        indicator->setContentSize({dot.width, (count - 1) * (spacing + dot.height)});
        indicator->setAnchorPoint({0, 0.5f});
        indicator->setPosition(m_viewSize.width + spacing, m_viewSize.height / 2);
    }
    indicator->setScaleY(-1);
    addChild(indicator, 0, kIndicatorTag);
    setDot(m_curPage, true);
}

void GamePageView::setDot(int page, bool selected) {
    engine::Node* indicator = getChildByTag(kIndicatorTag);
    if (!indicator) return;
    auto* sprite = dynamic_cast<engine::Sprite*>(indicator->getChildByTag(kPageTagBase + page));
    engine::SpriteFrame* frame = frameOf(selected ? m_selectedDot.get() : m_normalDot.get());
    if (sprite && frame) sprite->setDisplayFrame(frame);
}

// ---- Paging ----

void GamePageView::adjustScrollView(float speed) {
    changePage(speed < 0 ? 1 : -1, speed);
}

void GamePageView::changePage(int step, float speed) {
    if (m_pageCount < 1) return;
    setDot(m_curPage, false);
    m_prePage = m_curPage;
    // At either end the clamp turns a page change into a spring-back: a flick past the last page
    // keeps the index, so nothing is hidden afterwards.
    m_curPage = std::clamp(m_curPage + step, 0, m_pageCount - 1);
    m_dragPage = m_curPage;
    setDot(m_curPage, true);
    m_scrolling = true;

    engine::Vec2 target = offsetOfPage(m_curPage);
    engine::Vec2 distance = target - m_container->position();
    float toGo = std::max(std::abs(distance.x), std::abs(distance.y));
    float seconds = kMaxSlideSeconds;
    // Speed is in points per millisecond, hence the division by 1000: 300 points at 2 take 0.15
    // seconds, while at 0.1 they would take 3 and are cut to 1. A speed of zero skips the division
    // and uses the full second.
    if (speed != 0) seconds = std::min(toGo / std::abs(speed) / 1000, kMaxSlideSeconds);
    m_scrollView->setContentOffsetInDuration(target, seconds);

    showLayer(m_curPage);
    // The callback may drop the last outside reference to this view or replace m_pageChanged, so
    // the view is held and a copy of the callback is called. It runs as the slide starts, with the
    // new index already set.
    engine::RefPtr<GamePageView> self(this);
    if (m_pageChanged) {
        PageChangeCallback callback = m_pageChanged;
        callback(this, m_curPage);
    }
}

void GamePageView::scrollViewEndScroll(engine::ScrollView* view) {
    m_scrolling = false;
    if (m_prePage != m_curPage) hideLayer(m_prePage);
    m_prePage = m_curPage;
}

// ---- Touch ----

void GamePageView::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, kTouchPriority, true);
}

bool GamePageView::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 point = convertTouchToNodeSpace(touch);
    if (point.x < 0 || point.y < 0 || point.x > m_viewSize.width || point.y > m_viewSize.height) return false;
    s_drag.downPoint = point;
    s_drag.containerAtDown = m_container->position();
    s_drag.downMillis = millisecondNow();
    s_drag.moved = false;
    m_dragPage = m_curPage;
    return true;
}

void GamePageView::showDuringDrag(int candidate) {
    // Move events repeat while the finger stays on one side; this keeps the same page from being
    // shown again at each of them.
    if (candidate == m_dragPage) return;
    // The finger may swing from one neighbour straight to the other: the one left behind goes.
    if (m_dragPage != m_curPage) hideLayer(m_dragPage);
    showLayer(candidate);
    m_dragPage = candidate;
}

void GamePageView::onTouchMoved(engine::Touch* touch) {
    if (m_scrolling || m_pageCount < 1) return;
    // Measured from the touch-down in the view's own space, which does not shift with the
    // container, and added to the container's starting position, so errors do not build up from
    // one move to the next.
    engine::Vec2 d = convertTouchToNodeSpace(touch) - s_drag.downPoint;
    if (std::abs(d.x) < kTapSlop && std::abs(d.y) < kTapSlop) return;
    s_drag.moved = true;
    engine::Vec2 at = s_drag.containerAtDown;
    if (horizontal()) {
        at.x += d.x;
    } else {
        at.y += d.y;
    }
    m_container->setPosition(at);
    float b = along(d);
    int candidate = b > 0 ? m_curPage - 1 : b < 0 ? m_curPage + 1 : m_curPage;
    // Past the first or last page the clamp gives the current page, so the container still follows
    // the finger but no other page is shown.
    showDuringDrag(std::clamp(candidate, 0, m_pageCount - 1));
}

void GamePageView::onTouchEnded(engine::Touch* touch) {
    if (m_scrolling) return;
    // A page's tap handler or the page change callback may release this view while the function is
    // still running.
    engine::RefPtr<GamePageView> self(this);
    if (!s_drag.moved) {
        if (GamePageLayer* page = getGamePageLayer(m_curPage)) page->GameTouchEnded(touch);
        return;
    }
    s_drag.moved = false;
    float b = along(convertTouchToNodeSpace(touch) - s_drag.downPoint);
    // A release in the same millisecond as the touch-down counts as one millisecond.
    auto elapsed = static_cast<float>(std::max<long long>(millisecondNow() - s_drag.downMillis, 1));
    float speed = b / elapsed;
    float size = horizontal() ? m_viewSize.width : m_viewSize.height;
    // The speed is the average over the whole touch: -120 points in 60 milliseconds gives -2 and
    // moves to the next page. In a view 400 wide, a slow drag has to pass about 267 points.
    if (std::abs(speed) > kFlickSpeed || std::abs(b) > size * kDragShare) {
        adjustScrollView(speed);
    } else if (b < 0 && m_curPage < m_pageCount - 1) {
        // Back from the next page: it becomes the previous page, hidden when the slide ends.
        ++m_curPage;
        // The reversed speed makes changePage step back. From page 2, a short drag uncovering page
        // 3 sets the current index to 3, then the step of -1 returns it to 2 and leaves 3 as the
        // previous page.
        adjustScrollView(-speed);
    } else if (b > 0 && m_curPage > 0) {
        --m_curPage;
        adjustScrollView(-speed);
    } else {
        // Reached when the drag went past an end or has no net movement along the paging axis; the
        // container slides back to the current page.
        changePage(0, speed);
    }
}
