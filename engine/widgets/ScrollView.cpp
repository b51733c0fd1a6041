#include "engine/widgets/ScrollView.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// The glide keeps this share of its speed every sixtieth of a second.
constexpr float kGlideFriction = 0.95f;
// Below this speed (points a sixtieth of a second) the glide stops.
constexpr float kGlideStop = 0.5f;
// A finger resting this long before lifting gives no glide.
constexpr double kGlideMaxPause = 0.1;
// Past the bounds the container follows the finger at this share of its movement.
constexpr float kOverscrollResistance = 0.5f;
}  // namespace

bool ScrollView::init(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    // A scroll view is placed by its corner and is as big as its view.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0, 0));
    m_viewSize = viewSize;
    if (!container) {
        container = Layer::create();
        container->setContentSize({0, 0});
    }
    setContainer(container);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(Size size) {
    m_viewSize = size;
    applyOffset(contentOffset());
}

void ScrollView::setContainer(Node* container) {
    if (!container) return;
    if (m_container) removeChild(m_container.get(), true);
    m_container = container;
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint(Vec2(0, 0));
    container->setPosition(0, 0);
    if (!container->parent()) addChild(container);
    Node::setContentSize(container->contentSize());
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    if (m_container) m_container->setContentSize(size);
}

Vec2 ScrollView::contentOffset() const {
    return m_container ? m_container->position() : Vec2(0, 0);
}

Vec2 ScrollView::minContainerOffset() const {
    if (!m_container) return {0, 0};
    Size c = m_container->contentSize();
    float w = c.width * m_container->scaleX(), h = c.height * m_container->scaleY();
    // Narrow content stays at the left; short content at the top.
    return {std::min(m_viewSize.width - w, 0.f), m_viewSize.height - h};
}

Vec2 ScrollView::maxContainerOffset() const {
    Vec2 min = minContainerOffset();
    return {0, std::max(min.y, 0.f)};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    return glm::clamp(offset, minContainerOffset(), maxContainerOffset());
}

Vec2 ScrollView::axisMask() const {
    switch (m_direction) {
        case ScrollDirection::Horizontal:
            return {1, 0};
        case ScrollDirection::Vertical:
            return {0, 1};
        case ScrollDirection::Both:
            return {1, 1};
        case ScrollDirection::None:
            break;
    }
    return {0, 0};
}

Rect ScrollView::viewRectInWorld() const {
    return nodeToWorldTransform().apply(Rect(0, 0, m_viewSize.width, m_viewSize.height));
}

void ScrollView::applyOffset(Vec2 offset) {
    if (!m_container) return;
    // Keep this view alive even if a delegate removes it while hearing of the move.
    RefPtr<ScrollView> self(this);
    m_container->setPosition(offset);
    onScrolled();
    RefPtr<Ref> owner = m_delegate.lockOwner();
    if (ScrollViewDelegate* d = m_delegate.get()) d->scrollViewDidScroll(this);
}

void ScrollView::notifyEnd() {
    RefPtr<ScrollView> self(this);
    RefPtr<Ref> owner = m_delegate.lockOwner();
    if (ScrollViewDelegate* d = m_delegate.get()) d->scrollViewEndScroll(this);
}

void ScrollView::stopScrolling(bool report) {
    bool wasScrolling = isScrolling();
    if (m_gliding) unschedule("glide");
    if (m_animating) unschedule("animate");
    m_gliding = m_animating = false;
    if (report && wasScrolling) notifyEnd();
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // Whoever waits for the end of an animation still hears of it.
    stopScrolling(true);
    if (!m_bounceable) offset = clampOffset(offset);
    applyOffset(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopScrolling(false);
    m_animFrom = contentOffset();
    m_animTo = offset;
    m_animDuration = std::max(seconds, 0.f);
    m_animElapsed = 0;
    m_animating = true;
    ++m_animGeneration;
    schedule("animate", [this](float dt) { animate(dt); });
}

void ScrollView::animate(float dt) {
    m_animElapsed += dt;
    float t = m_animDuration > 0 ? std::min(m_animElapsed / m_animDuration, 1.f) : 1.f;
    // Eases out: fast at first, gentle on arrival.
    float eased = 1 - (1 - t) * (1 - t);
    uint64_t generation = m_animGeneration;
    applyOffset(m_animFrom + (m_animTo - m_animFrom) * eased);
    // The delegate may have started or stopped another movement while hearing of this step.
    if (generation != m_animGeneration || !m_animating) return;
    if (t >= 1) {
        m_animating = false;
        unschedule("animate");
        notifyEnd();
    }
}

void ScrollView::glide(float dt) {
    float frames = dt * 60;
    Vec2 next = contentOffset() + m_velocity * frames;
    m_velocity *= std::pow(kGlideFriction, frames);
    Vec2 clamped = clampOffset(next);
    bool outside = clamped != next;
    if (outside && !m_bounceable) next = clamped;
    applyOffset(next);
    if (!m_gliding) return;  // the delegate moved it elsewhere
    if (outside || glm::length(m_velocity) < kGlideStop) {
        m_gliding = false;
        unschedule("glide");
        settle();
    }
}

void ScrollView::settle() {
    Vec2 offset = contentOffset();
    Vec2 inside = clampOffset(offset);
    if (glm::length(inside - offset) > 1e-3f) {
        setContentOffsetInDuration(inside, kBounceDuration);
    } else {
        notifyEnd();
    }
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (m_touchId >= 0 || !isVisibleOnScreen()) return false;
    if (!viewRectInWorld().containsPoint(touch->location())) return false;
    // The finger catches a moving container where it is.
    stopScrolling(false);
    m_touchId = touch->id();
    m_dragging = true;
    m_touchMoved = false;
    m_touchStart = m_lastPoint = touch->location();
    m_velocity = {0, 0};
    m_lastMoveTime = Clock::instance().nowSeconds();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (touch->id() != m_touchId || !m_dragging) return;
    Vec2 point = touch->location();
    if (!m_touchMoved) {
        if (glm::length(point - m_touchStart) < kDragThreshold) return;
        m_touchMoved = true;
    }
    // The finger's step in the container's parent space, along the allowed axes.
    Affine toLocal = worldToNodeTransform();
    Vec2 step = (toLocal.apply(point) - toLocal.apply(m_lastPoint)) * axisMask();
    m_lastPoint = point;
    Vec2 offset = contentOffset();
    Vec2 next = offset + step;
    Vec2 clamped = clampOffset(next);
    if (!m_bounceable) {
        next = clamped;
    } else {
        for (int axis = 0; axis < 2; ++axis) {
            if (next[axis] != clamped[axis]) next[axis] = offset[axis] + step[axis] * kOverscrollResistance;
        }
    }
    m_velocity = next - offset;
    m_lastMoveTime = Clock::instance().nowSeconds();
    if (next != offset) applyOffset(next);
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (touch->id() != m_touchId) return;
    m_touchId = -1;
    m_dragging = false;
    if (!m_touchMoved) return;
    bool paused = Clock::instance().nowSeconds() - m_lastMoveTime > kGlideMaxPause;
    if (!paused && glm::length(m_velocity) >= kGlideStop) {
        m_gliding = true;
        schedule("glide", [this](float dt) { glide(dt); });
    } else if (clampOffset(contentOffset()) != contentOffset()) {
        settle();
    }
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (touch->id() != m_touchId) return;
    m_touchId = -1;
    m_dragging = false;
    if (m_touchMoved && clampOffset(contentOffset()) != contentOffset()) settle();
}

void ScrollView::onExit() {
    // A touch that began here ends with the scene; the next one starts afresh.
    m_touchId = -1;
    m_dragging = false;
    Layer::onExit();
}

void ScrollView::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!isVisible()) return;
    if (!m_clipping) {
        Layer::visit(renderer, parentTransform);
        return;
    }
    Affine transform = parentTransform * nodeToParentTransform();
    renderer.pushClip(transform.apply(Rect(0, 0, m_viewSize.width, m_viewSize.height)));
    Layer::visit(renderer, parentTransform);
    renderer.popClip();
}

}  // namespace engine
