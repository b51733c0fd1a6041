/*
 * Implements the layers that receive touch and key input, the colour and gradient layers, and the
 * scene's initial size. A layer's enabled flags are only remembered while it is off stage; onEnter
 * and onExit, or a setter called while it runs, turn them into dispatcher registrations. An
 * installable query can hold a layer's touches back at those moments. The colour layers compute
 * four premultiplied corner colours and send them to the renderer as one quad.
 */
#include "engine/scene/Layer.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchHold.h"

namespace engine {

namespace {
// A static inside the function is built on first use, so a query can be installed during static
// initialisation in any order.
TouchHoldQuery& holdQuery() {
    static TouchHoldQuery query;
    return query;
}
}  // namespace

void setTouchHoldQuery(TouchHoldQuery query) {
    holdQuery() = std::move(query);
}

// With no query installed, nothing is held.
bool touchHeld(const Node* node) {
    return holdQuery() && holdQuery()(node);
}

// The window size is read once, here; on a later change Director::updateWinSize sets the size of
// the running scene itself.
bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::instance().winSize());
    return true;
}

namespace {
// Registers again every registered touch layer under `node`, parents before children, so that
// they come before a layer that has just registered, as they did when the tree entered. A layer
// held off stays off.
void registerAgainBelow(Node* node) {
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    for (auto& child : node->children()) {
        auto* layer = dynamic_cast<Layer*>(child.get());
        if (layer && layer->isTouchEnabled() && layer->isRunning() && touches.isRegistered(layer)) {
            layer->unregisterWithTouchDispatcher();
            layer->registerWithTouchDispatcher();
        }
        // Descends through plain nodes and unregistered layers too, as a registered layer may sit
        // below them.
        registerAgainBelow(child.get());
    }
}
}  // namespace

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        // The flag is already set at this point, so a held layer counts as enabled although it is
        // not registered.
        if (touchHeld(this)) return;
        registerWithTouchDispatcher();
        registerAgainBelow(this);
    } else {
        unregisterWithTouchDispatcher();
    }
}

// The priority is stored as well as passed on, because the next registerWithTouchDispatcher reads
// it from the field.
void Layer::setTouchPriority(int priority) {
    m_touchPriority = priority;
    Director::instance().touchDispatcher().setPriority(this, priority);
}

void Layer::registerWithTouchDispatcher() {
    Director::instance().touchDispatcher().addTargetedDelegate(this, this, m_touchPriority, m_touchSwallows);
}

void Layer::unregisterWithTouchDispatcher() {
    Director::instance().touchDispatcher().removeDelegate(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerKeypad();
    } else {
        unregisterKeypad();
    }
}

void Layer::registerKeypad() {
    Director::instance().keypadDispatcher().addDelegate(this, this);
}
void Layer::unregisterKeypad() {
    Director::instance().keypadDispatcher().removeDelegate(this);
}

void Layer::onEnter() {
    // The layer registers before its children enter, so that children, registering later, come
    // first among equal priorities.
    if (m_touchEnabled && !touchHeld(this)) registerWithTouchDispatcher();
    if (m_keypadEnabled) registerKeypad();
    Node::onEnter();
}

void Layer::onExit() {
    // The hold is not asked about here, so this may also run for a layer that was held on entering
    // and did not register.
    if (m_touchEnabled) unregisterWithTouchDispatcher();
    if (m_keypadEnabled) unregisterKeypad();
    Node::onExit();
}

// ---- Colour layers ----

bool LayerColor::init(Color4B color) {
    Size win = Director::instance().winSize();
    return init(color, win.width, win.height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    m_color = {color.r, color.g, color.b};
    m_opacity = color.a;
    // Must follow Layer::init, which sets the size to the whole window.
    setContentSize({width, height});
    return true;
}

namespace {
// The products are computed as int, so 255 * 255 does not overflow, and the division rounds down:
// 200 at alpha 128 gives 100.
Color4B premultiply(Color3B c, uint8_t a) {
    return {static_cast<uint8_t>(c.r * a / 255), static_cast<uint8_t>(c.g * a / 255),
            static_cast<uint8_t>(c.b * a / 255), a};
}

// Corners run bottom left, bottom right, top left, top right in the layer's own space, and
// `colors` must use the same order.
void addRect(Renderer& renderer, const Affine& t, Size size, BlendFunc blend, const Color4B (&colors)[4]) {
    DrawState state;
    state.shader = ShaderKind::Solid;
    state.blend = blend;
    Vec2 p[4] = {t.apply(Vec2(0, 0)), t.apply(Vec2(size.width, 0)), t.apply(Vec2(0, size.height)),
                 t.apply(Vec2(size.width, size.height))};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = Vertex{p[i].x, p[i].y, 0, 0, colors[i]};
    renderer.addQuad(state, v);
}
}  // namespace

void LayerColor::draw(Renderer& renderer, const Affine& transform) {
    if (m_opacity == 0) return;
    // Colours go premultiplied, like textures, so one blend setup serves both.
    Color4B c = premultiply(m_color, m_opacity);
    // Plain alpha blending would multiply by alpha a second time. Any other blend setting is
    // passed through unchanged.
    BlendFunc blend = m_blend == BlendFunc::alpha() ? BlendFunc::premultiplied() : m_blend;
    addRect(renderer, transform, m_contentSize, blend, {c, c, c, c});
}

bool LayerGradient::init(Color4B start, Color4B end, Vec2 direction) {
    if (!LayerColor::init(start)) return false;
    m_start = start;
    m_end = end;
    m_direction = direction;
    return true;
}

void LayerGradient::draw(Renderer& renderer, const Affine& transform) {
    // Project each corner on the direction; 0 at the start side, 1 at the end side.
    Vec2 dir = glm::length(m_direction) > 0 ? glm::normalize(m_direction) : Vec2(0, -1);
    Vec2 corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    Color4B colors[4];
    for (int i = 0; i < 4; ++i) {
        // Along a unit direction no corner lies more than about 0.7071 from the centre, so this
        // maps into 0 to 1. Direction (1, 1) gives about 0, 0.5, 0.5 and 1; straight down gives
        // about 0.15 at the top and 0.85 at the bottom.
        float t = (glm::dot(corners[i] - Vec2(0.5f, 0.5f), dir) + 0.7072f) / 1.4143f;
        t = std::clamp(t, 0.f, 1.f);
        // b - a is a signed int, so a channel can also fall towards its end value.
        auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * t); };
        Color4B c{mix(m_start.r, m_end.r), mix(m_start.g, m_end.g), mix(m_start.b, m_end.b),
                  mix(m_start.a, m_end.a)};
        c.a = static_cast<uint8_t>(c.a * m_opacity / 255);
        // Mixing is done on the plain colours and premultiplying comes last, with the corner's
        // final alpha.
        colors[i] = premultiply({c.r, c.g, c.b}, c.a);
    }
    addRect(renderer, transform, m_contentSize, BlendFunc::premultiplied(), colors);
}

bool Scene::init() {
    setContentSize(Director::instance().winSize());
    return true;
}

}  // namespace engine
