// Chinese text through real GLES: the label's picture is uploaded and drawn with its own quad and
// tint, and the pixels are read back.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/render/GlContext.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

constexpr int kWidth = 96, kHeight = 64;

// A hidden GLES 2 window on SDL's offscreen driver, and just enough GL to draw textured quads.
class OffscreenGl {
public:
    // Made once and kept: the driver is never unloaded, as in the game.
    static OffscreenGl& instance() {
        static OffscreenGl* gl = new OffscreenGl();
        return *gl;
    }
    bool ready() const { return m_program != 0; }

    // Draws the frame's quads (design points over a kWidth × kHeight area), premultiplied.
    void draw(const Renderer& frame) {
        SDL_GL_MakeCurrent(m_window, m_context);
        gl::setAvailable(true);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(m_program);
        std::vector<float> data;
        for (uint32_t index : frame.indices()) {
            const Vertex& v = frame.vertices()[index];
            data.insert(data.end(), {v.x / kWidth * 2 - 1, v.y / kHeight * 2 - 1, v.u, v.v, v.color.r / 255.f,
                                     v.color.g / 255.f, v.color.b / 255.f, v.color.a / 255.f});
        }
        for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 32, data.data());
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 32, data.data() + 2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 32, data.data() + 4);
        for (const Batch& batch : frame.batches()) {
            glBindTexture(GL_TEXTURE_2D, batch.state.texture->glName());
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstIndex),
                         static_cast<GLsizei>(batch.indexCount));
        }
    }
    // RGBA rows from the bottom. Other tests go on without GL.
    std::vector<uint8_t> read() {
        std::vector<uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        gl::setAvailable(false);
        return pixels;
    }

private:
    OffscreenGl() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        m_window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (m_window) m_context = SDL_GL_CreateContext(m_window);
        if (!m_context) return;
        m_program = link(
            "attribute vec2 p; attribute vec2 t; attribute vec4 c; varying vec2 vt; varying vec4 vc;"
            "void main() { gl_Position = vec4(p, 0.0, 1.0); vt = t; vc = c; }",
            "precision mediump float; uniform sampler2D s; varying vec2 vt; varying vec4 vc;"
            "void main() { gl_FragColor = texture2D(s, vt) * vc; }");
    }
    static GLuint compile(GLenum kind, const char* source) {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    }
    static GLuint link(const char* vertex, const char* fragment) {
        GLuint program = glCreateProgram();
        GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glBindAttribLocation(program, 0, "p");
        glBindAttribLocation(program, 1, "t");
        glBindAttribLocation(program, 2, "c");
        glLinkProgram(program);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) glDeleteProgram(program);
        return ok ? program : 0;
    }

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    GLuint m_program = 0;
};

using LabelPixels = EngineTest;

TEST_F(LabelPixels, ChineseTextIsDrawnUprightInTheLabelsColour) {
    OffscreenGl& gl = OffscreenGl::instance();
    if (!gl.ready()) GTEST_SKIP() << "no GLES 2 through SDL's offscreen driver";
    ASSERT_TRUE(Label::fontAvailable());

    // "上" has its long stroke at the bottom: drawn upside down, the widest row would be on top.
    RefPtr<Label> label = Label::create("上", "Helvetica", 40);
    label->setColor(colors::kYellow);
    label->setPosition(kWidth / 2.f, kHeight / 2.f);
    Renderer frame;
    frame.begin({kWidth, kHeight});
    label->visit(frame, Affine{});
    gl.draw(frame);
    std::vector<uint8_t> pixels = gl.read();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    int inked = 0, widestRow = -1, widest = 0, top = -1, bottom = kHeight;
    for (int y = 0; y < kHeight; ++y) {
        int row = 0;
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            if (p[0] < 160) continue;
            EXPECT_GT(p[1], 140) << "yellow, not white or red";
            EXPECT_LT(p[2], 40) << "the tint takes the blue out";
            ++row;
        }
        inked += row;
        if (row > 0) bottom = std::min(bottom, y), top = std::max(top, y);
        if (row > widest) widest = row, widestRow = y;
    }
    EXPECT_GT(inked, 60) << "the glyph is there";
    EXPECT_GT(widest, 20) << "a long horizontal stroke";
    EXPECT_LT(widestRow, (top + bottom) / 2)
        << "the long stroke is at the bottom (rows read from the bottom)";
    EXPECT_GE(bottom, kHeight / 2 - 25);
    EXPECT_LE(top, kHeight / 2 + 25);
}

}  // namespace
}  // namespace engine::test
