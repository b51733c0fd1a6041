// Chinese text through real GLES: the label is drawn in its tint, and the pixels are read back;
// drawing its glyph pieces, or only its picture's inked parts, leaves every pixel as the whole
// picture does.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/render/GlContext.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"
#include "tests/engine/text/OwnPicture.h"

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

// Whether a picture drawn with its corner at `at` has ink at an edge that the half pixel there mixes
// with the edge's repetition.
bool inkAtAHalfPixelsEdge(const Image& picture, Vec2 at) {
    auto inked = [&](int x, int y) {
        return picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3] != 0;
    };
    bool found = false;
    for (int y = 0; at.x != std::floor(at.x) && y < picture.height; ++y)
        found = found || inked(0, y) || inked(picture.width - 1, y);
    for (int x = 0; at.y != std::floor(at.y) && x < picture.width; ++x)
        found = found || inked(x, 0) || inked(x, picture.height - 1);
    return found;
}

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

// Where the pixels of a changing label's picture would meet the window's (unturned, unscaled and
// on whole or half pixels) it draws pieces of glyphs, and no picture of its text is made, ink at
// the picture's edge included, which a half pixel mixes with the edge's repetition; elsewhere, its
// picture. Either way every pixel is what the whole picture drawn over the label's box leaves.
TEST_F(LabelPixels, GlyphPiecesDrawTheSamePixelsAsTheWholePicture) {
    OffscreenGl& gl = OffscreenGl::instance();
    if (!gl.ready()) GTEST_SKIP() << "no GLES 2 through SDL's offscreen driver";
    ASSERT_TRUE(Label::fontAvailable());
    struct Case {
        const char* what;
        const char* text;
        const char* font;
        Vec2 at;
        float scale, rotation;
        Size box;
        bool pieces;
        float size = 12;
        bool inkAtEdge = false;  // at an edge that a half pixel mixes with its repetition
    };
    // Placed by their bottom left corner, so that a whole point is a whole pixel.
    const Case cases[] = {
        {"on whole pixels", "第1行 江湖 84", "Helvetica", {20, 26}, 1, 0, {}, true},
        {"bold", "剩余时间：00:12:34", "Helvetica-Bold", {2, 20}, 1, 0, {}, true},
        {"wrapped in a box", "第3行 江湖 84 路远", "Helvetica", {18, 10}, 1, 0, {60, 0}, true},
        {"on half pixels", "　第2行 江湖 84　", "Helvetica", {9.5f, 25.5f}, 1, 0, {}, true},
        {"on half pixels along x", "　江湖路远 AV　", "Helvetica-Bold", {9.5f, 25}, 1, 0, {}, true},
        {"on half pixels along y", "第8行 江湖 84", "Helvetica", {20, 25.5f}, 1, 0, {}, true},
        {"a glyph's box at an edge", "第2行 江湖 84", "Helvetica", {19.5f, 25.5f}, 1, 0, {}, true},
        // Ink at an edge, on half pixels.
        {"digits at the right", "00:59", "Helvetica", {20.5f, 25.5f}, 1, 0, {}, true, 12, true},
        {"bold digits, along x", "00:12:34", "Helvetica-Bold", {20.5f, 25}, 1, 0, {}, true, 16, true},
        {"Chinese at both sides, along x", "江湖路远", "Helvetica", {30.5f, 25}, 1, 0, {}, true, 12, true},
        {"bold Chinese, both sides", "江湖路远", "Helvetica-Bold", {30.5f, 25.5f}, 1, 0, {}, true, 12, true},
        {"a bold countdown at the right",
         "倒计时 3秒",
         "Helvetica-Bold",
         {20.5f, 30.5f},
         1,
         0,
         {},
         true,
         12,
         true},
        {"quotes at the top, along y", "“引号”", "Helvetica", {10, 20.5f}, 1, 0, {}, true, 16, true},
        {"bold quotes at the top", "“引号”", "Helvetica-Bold", {10.5f, 20.5f}, 1, 0, {}, true, 16, true},
        {"between pixels", "第4行 江湖 84", "Helvetica", {17.35f, 25.8f}, 1, 0, {}, false},
        {"scaled", "第5行 江湖 84", "Helvetica", {8.2f, 22}, 1.37f, 0, {}, false},
        {"shrunk and turned", "第6行 江湖 84", "Helvetica", {30, 20.6f}, 0.71f, 23, {}, false},
        {"in a box of a fraction of a pixel",
         "第7行 江湖 84 路远",
         "Helvetica",
         {18, 10},
         1,
         0,
         {60.5f, 0},
         false},
    };
    auto drawn = [&](Node* node, std::size_t* vertices = nullptr) {
        Renderer frame;
        frame.begin({kWidth, kHeight});
        node->visit(frame, Affine{});
        gl.draw(frame);
        if (vertices) *vertices = frame.vertices().size();
        return gl.read();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A label draws from glyphs once its string keeps changing on screen.
        RefPtr<Label> label = Label::create("初", c.font, c.size, c.box);
        label->setColor(colors::kYellow);
        label->setAnchorPoint({0, 0});
        label->setPosition(c.at);
        label->setScale(c.scale);
        label->setRotation(c.rotation);
        for (const char* text : {"始", c.text}) {
            drawn(label.get());
            label->setString(text);
        }
        const int rasterised = Label::rasterizations();
        std::size_t vertices = 0;
        std::vector<uint8_t> frames[2] = {drawn(label.get(), &vertices), drawn(label.get())};
        if (c.pieces) {
            EXPECT_EQ(Label::rasterizations(), rasterised) << "no picture is made";
            EXPECT_GT(vertices, 4u) << "a quad for each piece";
        } else {
            EXPECT_EQ(Label::rasterizations(), rasterised + 1) << "the picture";
        }
        RefPtr<WholePicture> own = WholePicture::create(label.get());
        own->setAnchorPoint({0, 0});
        own->setPosition(c.at);
        own->setScale(c.scale);
        own->setRotation(c.rotation);
        if (c.inkAtEdge) {
            EXPECT_TRUE(inkAtAHalfPixelsEdge(*label->texture()->pixels(), c.at)) << "the case it is";
        }
        const std::vector<uint8_t> whole = drawn(own.get());
        int inked = 0;
        for (std::size_t i = 0; i < whole.size(); i += 4) inked += whole[i] != 0;
        EXPECT_GT(inked, 50) << "the text is drawn";
        for (const auto& frame : frames) {
            int differing = 0, worst = 0;
            for (std::size_t i = 0; i < whole.size(); ++i) {
                differing += frame[i] != whole[i];
                worst = std::max(worst, std::abs(frame[i] - whole[i]));
            }
            EXPECT_EQ(differing, 0) << "at most " << worst << " apart";
        }
    }
}

}  // namespace
}  // namespace engine::test
