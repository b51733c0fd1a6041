// The scene tree's element: position, size, transform, children, schedules and actions.
//
// A child's position is measured from its parent's bottom-left corner; a plain node anchors at
// its corner. Children draw by z, then by arrival; negative z draws behind the parent. `enter`
// and `exit` may be called on a node that stays in the tree, and repeating either is harmless.
// Exit pauses the node's schedules and actions; `cleanup` ends them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Renderer;
class Touch;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    Node() = default;
    ~Node() override;
    virtual bool init() { return true; }
    ENGINE_CREATE_FUNC(Node)

    // ---- Tree ----
    virtual void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->m_tag : kInvalidTag); }
    void addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0); }
    // Detaches `child`; with `cleanup` its schedules and actions (and its children's) end.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // The first child with the tag, or null.
    Node* getChildByTag(int tag) const;
    void removeChildByTag(int tag, bool cleanup = true);
    // Removes every child with the tag.
    void removeAllChildrenByTag(int tag, bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    const std::vector<RefPtr<Node>>& children() const { return m_children; }
    int childrenCount() const { return static_cast<int>(m_children.size()); }
    Node* parent() const { return m_parent; }
    bool isAncestorOf(const Node* node) const;

    // ---- Lifecycle ----
    // Enters the running scene: resumes schedules and actions, enters the children.
    void enter();
    // Leaves it: pauses schedules and actions, leaves the children.
    void exit();
    bool isRunning() const { return m_running; }
    // Ends this node's and its children's schedules and actions.
    virtual void cleanup();

    // ---- Geometry ----
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 position() const { return m_position; }
    float positionX() const { return m_position.x; }
    float positionY() const { return m_position.y; }
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPoint() const { return m_anchorPoint; }
    Vec2 anchorPointInPoints() const {
        return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
    }
    virtual void setContentSize(Size size);
    Size contentSize() const { return m_contentSize; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool ignoresAnchorPointForPosition() const { return m_ignoreAnchor; }
    virtual void setScale(float scale) { setScaleX(scale), setScaleY(scale); }
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float scale() const { return m_scaleX; }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float rotation() const { return m_rotation; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // Whether this node and every ancestor are visible.
    bool isVisibleOnScreen() const;

    void setZOrder(int zOrder);
    int zOrder() const { return m_zOrder; }
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }
    void setName(std::string_view name) { m_name = name; }
    const std::string& name() const { return m_name; }

    // Colour and opacity; only drawing nodes use them. Opacity does not cascade to children.
    virtual void setColor(Color3B color) { m_color = color; }
    Color3B color() const { return m_color; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t opacity() const { return m_opacity; }

    // An object this node keeps alive for its owner (a caption, a record).
    void setUserObject(Ref* object) { m_userObject = object; }
    Ref* userObject() const { return m_userObject.get(); }
    void setUserData(intptr_t data) { m_userData = data; }
    intptr_t userData() const { return m_userData; }

    // ---- Transforms ----
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // Relative to the anchor point instead of the corner.
    Vec2 convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - anchorPointInPoints(); }
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The node's rectangle in its parent's space.
    Rect boundingBox() const;
    // Whether a world point lies in the node's own rectangle.
    bool containsWorldPoint(Vec2 world) const;

    // ---- Schedules ----
    // Calls `update(dt)` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        T* self = static_cast<T*>(this);
        addSchedule(
            ScheduleKey(method), [self, method](float dt) { (self->*method)(dt); }, interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        removeSchedule(ScheduleKey(method));
    }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return hasSchedule(ScheduleKey(method));
    }
    // Named schedules for lambdas.
    void schedule(std::string_view name, std::function<void(float)> callback, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::string_view name, std::function<void()> callback, float delay);
    void unschedule(std::string_view name) { removeSchedule(ScheduleKey(name)); }
    bool isScheduled(std::string_view name) const { return hasSchedule(ScheduleKey(name)); }
    void unscheduleAllSelectors();

    // ---- Actions ----
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // ---- Drawing ----
    // Draws this node and its children, children with negative z first.
    virtual void visit(Renderer& renderer, const Affine& parentTransform);
    // Draws this node alone, with its world transform.
    virtual void draw(Renderer& renderer, const Affine& transform) {}
    // Sorts the children by z and arrival if needed.
    void sortAllChildren();

protected:
    // Hooks of `enter` and `exit`. Overrides call the base first (enter) or last (exit).
    virtual void onEnter();
    virtual void onExit();
    // Called after the content size or anchor changed.
    virtual void onGeometryChanged() {}

    void addSchedule(ScheduleKey key, std::function<void(float)> callback, float interval, unsigned repeat,
                     float delay);
    void removeSchedule(const ScheduleKey& key);
    bool hasSchedule(const ScheduleKey& key) const;

    Vec2 m_position{0, 0};
    Vec2 m_anchorPoint{0, 0};
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    bool m_visible = true;
    bool m_ignoreAnchor = false;
    int m_zOrder = 0;
    int m_tag = kInvalidTag;
    Color3B m_color;
    uint8_t m_opacity = 255;

private:
    void detachChild(Node* child, std::size_t index, bool cleanup);

    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    uint64_t m_orderOfArrival = 0;
    bool m_reorderDirty = false;
    bool m_running = false;
    RefPtr<Ref> m_userObject;
    intptr_t m_userData = 0;
};

}  // namespace engine
