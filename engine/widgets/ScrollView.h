// A window onto a larger container that the finger drags.
//
// Only the view rectangle (its view size, from its corner) is drawn. The finger drags the
// container along the allowed directions once it has moved a few points; released, the container
// glides on and slows down, and springs back inside its bounds. The delegate hears every move
// and, when a movement that went on without the finger (an animated offset, a glide, a spring
// back) comes to rest, the end of the scroll.
//
// Its content size is the container's size; the view size is the part shown. The content offset
// is the container's position: from `minContainerOffset()` (the far end shown) to
// `maxContainerOffset()`. Content smaller than the view rests at the view's top left.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

// Hears a scroll view; when the delegate is also an engine object it is held weakly.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    virtual void scrollViewDidZoom(ScrollView* view) {}
    // A movement that went on without the finger has come to rest.
    virtual void scrollViewEndScroll(ScrollView* view) {}
};

enum class ScrollDirection : uint8_t { None, Horizontal, Vertical, Both };

// A pointer to an interface whose object may be reference counted: it then reads null once
// that object has died.
template <class T>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(T* p)
        : m_p(p), m_counted(dynamic_cast<Ref*>(p) != nullptr), m_owner(dynamic_cast<Ref*>(p)) {}
    T* get() const { return m_counted && !m_owner ? nullptr : m_p; }
    RefPtr<Ref> lockOwner() const { return m_owner.lock(); }

private:
    T* m_p = nullptr;
    bool m_counted = false;
    WeakRef<Ref> m_owner;
};

class ScrollView : public Layer {
public:
    // How far the finger moves before a touch becomes a drag (design points).
    static constexpr float kDragThreshold = 10;
    static constexpr float kBounceDuration = 0.15f;

    bool init() override { return init({200, 200}, nullptr); }
    bool init(Size viewSize, Node* container = nullptr);
    ENGINE_CREATE_FUNC(ScrollView)

    void setViewSize(Size size);
    Size viewSize() const { return m_viewSize; }
    // Replaces the container (kept as a child, corner at the content offset).
    void setContainer(Node* container);
    Node* container() const { return m_container.get(); }
    // Resizes the container.
    void setContentSize(Size size) override;
    void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollDirection direction() const { return m_direction; }
    void setDelegate(ScrollViewDelegate* delegate) {
        m_delegate = InterfaceRef<ScrollViewDelegate>(delegate);
    }
    ScrollViewDelegate* delegate() const { return m_delegate.get(); }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }
    bool isClippingToBounds() const { return m_clipping; }

    // Moves the container; animated, it takes a short time and then reports the end of the scroll.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 contentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // The nearest offset inside the bounds.
    Vec2 clampOffset(Vec2 offset) const;

    bool isDragging() const { return m_dragging; }
    // Whether the finger of the current touch moved far enough to drag.
    bool isTouchMoved() const { return m_touchMoved; }
    // Whether the container is moving without the finger.
    bool isScrolling() const { return m_animating || m_gliding; }
    // The view rectangle in world points.
    Rect viewRectInWorld() const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void visit(Renderer& renderer, const Affine& parentTransform) override;

protected:
    void onExit() override;
    // Called after every change of the offset, before the delegate hears of it.
    virtual void onScrolled() {}
    // Moves the container and tells the delegate.
    void applyOffset(Vec2 offset);
    // Stops any movement without the finger; with `report` the delegate hears that it ended.
    void stopScrolling(bool report);
    void notifyEnd();

    Size m_viewSize;
    ScrollDirection m_direction = ScrollDirection::Both;
    RefPtr<Node> m_container;
    InterfaceRef<ScrollViewDelegate> m_delegate;
    bool m_bounceable = true;
    bool m_clipping = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
    int m_touchId = -1;
    Vec2 m_touchStart{0, 0};
    Vec2 m_lastPoint{0, 0};

private:
    void glide(float dt);
    void animate(float dt);
    // Springs back inside the bounds when outside; else reports the end of the scroll.
    void settle();
    Vec2 axisMask() const;

    // Last finger step (points) and when it was made, for the glide.
    Vec2 m_velocity{0, 0};
    double m_lastMoveTime = 0;
    bool m_gliding = false;
    bool m_animating = false;
    Vec2 m_animFrom{0, 0}, m_animTo{0, 0};
    float m_animDuration = 0, m_animElapsed = 0;
    uint64_t m_animGeneration = 0;
};

}  // namespace engine
