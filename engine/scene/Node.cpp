/*
 * Keeps the scene tree, runs its enter and exit passes, computes transforms and draws. A parent
 * owns its children through `RefPtr`, while a child holds its parent by plain pointer, so
 * detaching must clear that pointer. `enter` and `exit` guard the running flag and call the hooks,
 * which carry the change down to the children. Schedules and actions are kept by the Director's
 * scheduler and action manager under this node's address, paused while the node is not running.
 * `visit` sorts the children if an add or reorder marked them dirty, then draws them around the
 * node itself.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// One counter for all nodes, so any two siblings have different arrival numbers and the later one
// is larger.
uint64_t g_arrival = 0;
}

Node::~Node() {
    // Children outlive nothing of ours: detach them so they never see a dangling parent.
    for (auto& child : m_children) child->m_parent = nullptr;
    // Scheduled callbacks capture this node by plain pointer, so they must be gone before its
    // memory is.
    Director& director = Director::instance();
    director.scheduler().unscheduleAll(this);
    // Not stopped: a stopping action may restore state on a node that is half destroyed.
    director.actionManager().forgetTarget(this);
}

// ---- Tree ----

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) return;
    // A node has one parent at a time: to move it, remove it first. A refused child keeps its old
    // z and tag.
    if (child->m_parent) {
        log("addChild: node already has a parent");
        return;
    }
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_parent = this;
    child->m_orderOfArrival = ++g_arrival;
    m_children.emplace_back(child);
    m_reorderDirty = true;
    // Comes last, so the child's enter hook already sees its parent, z and tag. Under a parent
    // that is not running, the child waits for that parent's `onEnter`.
    if (m_running) child->enter();
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    // Keep the child alive through its exit hook, then let go of it.
    RefPtr<Node> keep(child);
    // Exit and cleanup run while the parent pointer is still set, so the hooks can still walk up
    // the tree.
    if (child->m_running) child->exit();
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    // The hooks may have reordered the list: find the child again.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) m_children.erase(it);
    (void)index;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(child, static_cast<std::size_t>(it - m_children.begin()), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Weak: each child must die as soon as it is removed, before the next one's exit hook.
    std::vector<WeakRef<Node>> children;
    children.reserve(m_children.size());
    for (auto& child : m_children) children.emplace_back(child.get());
    for (auto& weak : children) {
        Node* child = weak.get();
        // An earlier child's exit hook may have destroyed this one, leaving the weak reference
        // null, or removed it from here; both are skipped.
        if (child && child->m_parent == this) removeChild(child, cleanup);
    }
}

Node* Node::getChildByTag(int tag) const {
    for (auto& child : m_children) {
        // First in list order, which sorting changes: with duplicate tags the answer may differ
        // after a draw.
        if (child->m_tag == tag) return child.get();
    }
    return nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenByTag(int tag, bool cleanup) {
    while (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    child->m_zOrder = zOrder;
    // A fresh number puts the child last among equals even if its z stays the same. With A (1) and
    // B (2) both at z 0, reordering A to 0 gives it 3, and B now draws before A.
    child->m_orderOfArrival = ++g_arrival;
    m_reorderDirty = true;
}

void Node::setZOrder(int zOrder) {
    if (m_parent) {
        // Goes through the parent so that its list is marked for sorting.
        m_parent->reorderChild(this, zOrder);
    } else {
        m_zOrder = zOrder;
    }
}

// A node counts as its own ancestor; null gives false.
bool Node::isAncestorOf(const Node* node) const {
    for (const Node* n = node; n; n = n->m_parent) {
        if (n == this) return true;
    }
    return false;
}

void Node::sortAllChildren() {
    if (!m_reorderDirty) return;
    std::stable_sort(m_children.begin(), m_children.end(), [](const RefPtr<Node>& l, const RefPtr<Node>& r) {
        if (l->m_zOrder != r->m_zOrder) return l->m_zOrder < r->m_zOrder;
        return l->m_orderOfArrival < r->m_orderOfArrival;
    });
    m_reorderDirty = false;
}

// ---- Lifecycle ----

void Node::enter() {
    if (m_running) return;
    RefPtr<Node> keep(this);
    // Set before the hook, so a child added inside `onEnter` is entered at once by `addChild`; a
    // second `enter` from the walk then does nothing.
    m_running = true;
    onEnter();
}

void Node::exit() {
    if (!m_running) return;
    RefPtr<Node> keep(this);
    // The flag is cleared only afterwards, so `isRunning()` is still true inside the exit hook.
    onExit();
    m_running = false;
}

void Node::onEnter() {
    // Copy: hooks may add or remove children while we walk them.
    std::vector<RefPtr<Node>> children = m_children;
    for (auto& child : children) {
        // A sibling's hook may have removed this child since the copy was made.
        if (child->m_parent == this) child->enter();
    }
    resumeSchedulerAndActions();
}

void Node::onExit() {
    // The reverse of entering: the node's own schedules and actions pause before the children
    // leave.
    pauseSchedulerAndActions();
    std::vector<RefPtr<Node>> children = m_children;
    for (auto& child : children) {
        if (child->m_parent == this) child->exit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<RefPtr<Node>> children = m_children;
    for (auto& child : children) child->cleanup();
}

// ---- Geometry ----

void Node::setPosition(Vec2 position) {
    m_position = position;
}

void Node::setAnchorPoint(Vec2 anchor) {
    // Setting the same value does not trigger `onGeometryChanged`.
    if (anchor == m_anchorPoint) return;
    m_anchorPoint = anchor;
    onGeometryChanged();
}

void Node::setContentSize(Size size) {
    if (size == m_contentSize) return;
    m_contentSize = size;
    onGeometryChanged();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
}
void Node::setScaleX(float scale) {
    m_scaleX = scale;
}
void Node::setScaleY(float scale) {
    m_scaleY = scale;
}
void Node::setRotation(float degrees) {
    m_rotation = degrees;
}

bool Node::isVisibleOnScreen() const {
    for (const Node* n = this; n; n = n->m_parent) {
        if (!n->m_visible) return false;
    }
    return true;
}

// With size 100x50, anchor (0.5, 0.5), scale 2, no rotation and position (200, 100), the anchor is
// (50, 25), so `tx` = 200 - 100 = 100 and `ty` = 100 - 50 = 50. The corner lands at (100, 50) and
// the anchor exactly on the position.
Affine Node::nodeToParentTransform() const {
    Vec2 anchor = anchorPointInPoints();
    Vec2 origin = m_position;
    // A node that ignores its anchor keeps its corner at its position.
    if (m_ignoreAnchor) origin += anchor;
    // Negated because `m_rotation` is clockwise while the sine and cosine form turns
    // counterclockwise with y up.
    float radians = -m_rotation * static_cast<float>(M_PI) / 180.f;
    float c = std::cos(radians), s = std::sin(radians);
    Affine t;
    t.a = c * m_scaleX;
    t.b = s * m_scaleX;
    t.c = -s * m_scaleY;
    t.d = c * m_scaleY;
    // Scale and rotate about the anchor, then move the anchor to the origin.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->location());
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

bool Node::containsWorldPoint(Vec2 world) const {
    // Tested in the node's own space, so rotation and scale of the node and its ancestors are
    // accounted for.
    Vec2 local = convertToNodeSpace(world);
    return Rect(0, 0, m_contentSize.width, m_contentSize.height).containsPoint(local);
}

// ---- Schedules ----

void Node::addSchedule(ScheduleKey key, std::function<void(float)> callback, float interval, unsigned repeat,
                       float delay) {
    // A node that is not running gets its schedule paused; `onEnter` resumes it.
    Director::instance().scheduler().schedule(this, std::move(key), std::move(callback), interval, repeat,
                                              delay, !m_running);
}

void Node::removeSchedule(const ScheduleKey& key) {
    Director::instance().scheduler().unschedule(this, key);
}

bool Node::hasSchedule(const ScheduleKey& key) const {
    return Director::instance().scheduler().isScheduled(const_cast<Node*>(this), key);
}

void Node::scheduleUpdate() {
    // Shares its key with a named schedule called "update", so `unschedule("update")` ends this
    // one too.
    addSchedule(
        ScheduleKey("update"), [this](float dt) { update(dt); }, 0, kRepeatForever, 0);
}

void Node::unscheduleUpdate() {
    removeSchedule(ScheduleKey("update"));
}

void Node::schedule(std::string_view name, std::function<void(float)> callback, float interval,
                    unsigned repeat, float delay) {
    addSchedule(ScheduleKey(name), std::move(callback), interval, repeat, delay);
}

void Node::scheduleOnce(std::string_view name, std::function<void()> callback, float delay) {
    addSchedule(
        ScheduleKey(name), [callback = std::move(callback)](float) { callback(); }, 0, 0, delay);
}

void Node::unscheduleAllSelectors() {
    Director::instance().scheduler().unscheduleAll(this);
}

// ---- Actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Director::instance().actionManager().addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    Director::instance().actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    // Found by the action alone; this node is not passed on.
    Director::instance().actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    Director::instance().actionManager().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return Director::instance().actionManager().getActionByTag(tag, const_cast<Node*>(this));
}
int Node::numberOfRunningActions() const {
    return Director::instance().actionManager().runningActionsCount(const_cast<Node*>(this));
}

void Node::pauseSchedulerAndActions() {
    Director::instance().scheduler().pauseTarget(this);
    Director::instance().actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Director::instance().scheduler().resumeTarget(this);
    Director::instance().actionManager().resumeTarget(this);
}

// ---- Drawing ----

void Node::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!m_visible) return;
    Affine transform = parentTransform * nodeToParentTransform();
    // Must precede the loops: the first stops at the first child with z of 0 or more, so the
    // negative ones have to be in front. For z -1, 0, 2 the order is -1, this node, 0, 2.
    sortAllChildren();
    std::size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i)
        m_children[i]->visit(renderer, transform);
    draw(renderer, transform);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, transform);
}

}  // namespace engine
