#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {

namespace {
// Bigger than any window: a size from a bad layout must not ask the driver for gigabytes.
constexpr int kMaxSide = 8192;
}  // namespace

RenderTexture::~RenderTexture() {
    releaseTarget();
}

void RenderTexture::releaseTarget() {
    if (m_target && m_generation == gl::generation()) gl::deleteFramebuffer(m_target.framebuffer);
    m_target = {};
}

bool RenderTexture::init(int width, int height) {
    m_width = std::clamp(width, 1, kMaxSide);
    m_height = std::clamp(height, 1, kMaxSide);
    m_texture = Texture2D::create(m_width, m_height, Texture2D::Loader{});
    if (!m_texture) return false;
    m_sprite = Sprite::create(m_texture.get());
    if (!m_sprite) return false;
    // GL fills the texture from its bottom row up; sprites read rows from the top.
    m_sprite->setFlipY(true);
    Size size{static_cast<float>(m_width), static_cast<float>(m_height)};
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_sprite->setPosition(size.width / 2, size.height / 2);
    addChild(m_sprite.get());
    ensureTarget();
    return true;
}

bool RenderTexture::isReady() const {
    return gl::available() && m_target && m_generation == gl::generation();
}

bool RenderTexture::ensureTarget() {
    if (!gl::available()) return false;
    if (isReady()) return true;
    if (m_kept) {
        // Drawing again: into a blank target, shown as before.
        m_kept = false;
        m_texture = Texture2D::create(m_width, m_height, Texture2D::Loader{});
        m_sprite->setTexture(m_texture.get());
        m_sprite->setFlipY(true);
    }
    // A new context: the old target went with the old one.
    m_target = gl::createRenderTarget(m_width, m_height);
    m_generation = gl::generation();
    if (!m_target) return false;
    m_texture->adoptGlName(m_target.texture);
    return true;
}

void RenderTexture::begin() {
    m_drawing = ensureTarget();
    if (!m_drawing) return;
    m_list.begin({static_cast<float>(m_width), static_cast<float>(m_height)});
    m_list.setTarget({m_target.framebuffer, m_width, m_height});
    m_list.setBackend(Director::instance().renderer().backend());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::render(Node* node) {
    if (m_drawing && node) node->visit(m_list, Affine::identity());
}

void RenderTexture::flush() {
    if (!m_drawing) return;
    m_list.end();
    m_list.begin({static_cast<float>(m_width), static_cast<float>(m_height)});
}

void RenderTexture::end() {
    flush();
    m_drawing = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (!ensureTarget()) return;
    // What was drawn before the clear must not land on top of it.
    flush();
    a = std::clamp(a, 0.f, 1.f);
    gl::clearTarget(m_target.framebuffer, std::clamp(r, 0.f, 1.f) * a, std::clamp(g, 0.f, 1.f) * a,
                    std::clamp(b, 0.f, 1.f) * a, a);
}

void RenderTexture::keepAsPicture() {
    Image drawn = readPixels();
    if (drawn.empty()) return;
    gl::unpremultiply(drawn);
    RefPtr<Texture2D> picture = Texture2D::create(std::move(drawn));
    if (!picture) return;
    picture->setShared(true);
    m_drawing = false;
    releaseTarget();
    // The target's texture goes with its last holder; the picture is stored from its top row.
    m_texture = picture;
    m_sprite->setTexture(m_texture.get());
    m_sprite->setFlipY(false);
    m_kept = true;
}

Image RenderTexture::readPixels() {
    if (!isReady()) return {};
    flush();
    return gl::readPixels(m_target.framebuffer, m_width, m_height);
}

void RenderTexture::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!isReady() && !m_kept) return;
    Node::visit(renderer, parentTransform);
}

}  // namespace engine
