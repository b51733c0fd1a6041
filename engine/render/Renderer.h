// The frame's draw list: the tree adds quads and lines, and those with the same texture, shader,
// blend and clip become one batch, and a backend (GLES) draws the batches. With no backend (tests
// that need no pixels) the list is built and then dropped.
//
// A batch is not only the run of consecutive quads: a quad joins an earlier batch of its state
// when nothing drawn since that batch overlaps it, for then drawing it earlier changes no pixel.
// So the shadows of a row of fighters, or the names of a list's lines, are one batch each even
// though each fighter or line draws several pictures in turn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture2D;

enum class ShaderKind : uint8_t {
    Textured,  // texture × vertex colour
    Grey,      // texture turned grey, × vertex colour
    Solid,     // vertex colour only
};

enum class Primitive : uint8_t { Triangles, Lines };

struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color4B color;
};

struct DrawState {
    const Texture2D* texture = nullptr;
    ShaderKind shader = ShaderKind::Textured;
    BlendFunc blend;
    Primitive primitive = Primitive::Triangles;
    float lineWidth = 1;
    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    int clip = -1;  // index into clips(), -1 for none
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Rect bounds;  // world rectangle around everything in the batch
};

// Where a frame goes: the window (framebuffer 0, at the backend's viewport) or an off-screen
// target of width × height pixels.
struct FrameTarget {
    uint32_t framebuffer = 0;
    int width = 0, height = 0;
};

class RenderBackend;

class Renderer {
public:
    // Starts a frame for a design area of `size` points, drawn at `pixelsPerPoint`.
    void begin(Size size, float pixelsPerPoint = 1);
    // Hands the batches to the backend, if any.
    void end();

    // Corners in order bottom left, bottom right, top left, top right, in world points.
    void addQuad(const DrawState& state, const Vertex (&corners)[4]);
    // Pairs of points, each pair one segment.
    void addLines(const DrawState& state, const Vertex* points, std::size_t count);

    // Restricts drawing to a world rectangle (intersected with the current clip) until `popClip`.
    void pushClip(const Rect& worldRect);
    void popClip();
    const Rect* currentClip() const;

    // In drawing order; each batch's indices are a run of indices().
    const std::vector<Batch>& batches() const {
        gather();
        return m_batches;
    }
    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<uint32_t>& indices() const {
        gather();
        return m_indices;
    }
    const std::vector<Rect>& clips() const { return m_clips; }
    Size size() const { return m_size; }
    int drawCalls() const { return static_cast<int>(m_batches.size()); }
    int quadCount() const { return m_quads; }

    void setBackend(RenderBackend* backend) { m_backend = backend; }
    RenderBackend* backend() const { return m_backend; }
    void setTarget(FrameTarget target) { m_target = target; }
    const FrameTarget& target() const { return m_target; }

private:
    // The batch that takes something of `state` covering `box`, new or earlier; its index.
    std::size_t batchFor(const DrawState& state, const Rect& box);
    // Lays the batches' indices end to end in drawing order, once per change.
    void gather() const;

    Size m_size;
    float m_pixelsPerPoint = 1;
    std::vector<Vertex> m_vertices;
    // While the frame is built each batch keeps its indices apart, as a quad may join any of the
    // last few, and the boxes of what it drew, to tell whether a later quad lies clear of them;
    // `gather` lays the indices out for the backend.
    struct Contents {
        std::vector<uint32_t> indices;
        std::vector<Rect> boxes;
    };
    std::vector<Contents> m_contents;
    mutable std::vector<uint32_t> m_indices;
    mutable std::vector<Batch> m_batches;
    mutable bool m_gathered = true;
    std::vector<Rect> m_clips;
    std::vector<int> m_clipStack;
    int m_quads = 0;
    RenderBackend* m_backend = nullptr;
    FrameTarget m_target;
};

// Draws a finished frame into its target; implemented over GLES.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void draw(const Renderer& frame) = 0;
};

}  // namespace engine
