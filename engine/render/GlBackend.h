// Draws the frame's batches through GLES 2: one upload of vertices and indices a frame, one draw
// call a batch, with the batch's program, texture, blend function, clip and line width.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class GlBackend : public RenderBackend {
public:
    GlBackend() = default;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;
    ~GlBackend() override;

    // Needs a current context; compiles the programs. False (with a log line) when they fail.
    bool init();
    // The window's drawable size in pixels; the design area is stretched over it.
    void setViewport(int width, int height);
    // What the window shows where nothing is drawn.
    void setClearColor(Color4F color) { m_clear = color; }

    void draw(const Renderer& frame) override;
    // Batches the last frame drew, each with its own state: one draw call a batch, except on the
    // software rasteriser, which is handed a batch's quads in runs (`quadsPerRun`).
    int lastDrawCalls() const { return m_drawCalls; }
    // The most quads one draw call hands to GL; 0 for no limit.
    int quadsPerRun() const { return m_quadsPerRun; }

private:
    struct Program {
        uint32_t id = 0;
        int projection = -1;
        int sampler = -1;
    };
    bool build(Program& program, const char* fragment);
    void release();
    void drawBatch(const Renderer& frame, const Batch& batch, float scaleX, float scaleY);

    Program m_programs[3];
    uint32_t m_vertexBuffer = 0, m_indexBuffer = 0;
    bool m_wideIndices = false;
    std::vector<uint16_t> m_narrow;
    int m_viewportWidth = 0, m_viewportHeight = 0;
    Color4F m_clear{0, 0, 0, 1};
    int m_drawCalls = 0;
    uint32_t m_generation = 0;
    float m_lineWidthMax = 1;
    int m_quadsPerRun = 0;
    // State set within one frame, so that consecutive batches skip calls that change nothing.
    int m_boundProgram = -1;
    uint32_t m_boundTexture = 0;
    BlendFunc m_boundBlend{0, 0};
    int m_boundClip = -2;
    float m_boundLineWidth = 0;
};

}  // namespace engine
