/*
 * Draws a recorded frame with OpenGL ES 2. Initialisation builds one program per shader kind,
 * creates the two buffers and asks the context for its limits. Each draw then picks the target,
 * uploads all vertices and indices at once and walks the batches in order, changing GL state just
 * where a batch differs from the one before. GL names are tied to the context generation they were
 * made in, so drawing and releasing do nothing once that has changed, until initialisation runs
 * again.
 */
#include "engine/render/GlBackend.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// Fixed attribute slots shared by all the programs, so the vertex layout set up once per frame
// serves each of them.
enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2 };

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Textures and vertex colours are premultiplied, so a product of the two stays premultiplied.
constexpr const char* kTexturedShader = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Luma of the premultiplied texel is itself premultiplied: transparent parts stay transparent.
constexpr const char* kGreyShader = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, texel.a) * v_color;
}
)";

// Uses no texture, so its sampler location is -1 and its batches need no texture.
constexpr const char* kSolidShader = R"(
precision mediump float;
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

// Returns 0 on failure, after logging up to 1024 bytes of the compiler's message and deleting the
// shader.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string text(1024, '\0');
        GLsizei length = 0;
        glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), &length, text.data());
        text.resize(static_cast<std::size_t>(std::max(length, 0)));
        log("GL: shader does not compile: {}", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Compares whole words of the space-separated list. A plain substring search would also accept a
// longer extension name that merely begins with the wanted one.
bool hasExtension(std::string_view name) {
    const auto* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!list) return false;
    std::string_view all(list);
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find(' ', start);
        if (end == std::string_view::npos) end = all.size();
        if (all.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

// Mesa's software rasteriser (llvmpipe) fills an unturned quad as a rectangle, a row at a time,
// only when the quad's two triangles reach its triangle setup side by side; a quad whose
// triangles arrive apart is rasterised as two triangles whose edges are tested block by block,
// which cost a frame of 200 labels more than their shading. It takes a draw's vertices in pieces of
// a few kilobytes, cut between triangles: from 21 quads a draw on, quads straddle the cuts, while
// every quad of a draw of 20 or fewer stays whole. (It also keeps to triangles in any window with
// a depth buffer: `gl::requestContextAttributes` asks for none.)
constexpr int kSoftwareQuadsPerRun = 20;

bool isSoftwareRasteriser() {
    // The renderer string goes on with further details after the name, hence the prefix test.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).starts_with("llvmpipe");
}

// GL takes an offset into the bound buffer in a pointer's place; the number is never an address.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GlBackend::~GlBackend() {
    release();
}

void GlBackend::release() {
    // Names from an earlier context must not be deleted in the current one, where the same numbers
    // may belong to other objects.
    if (!gl::available() || m_generation != gl::generation()) return;
    for (Program& p : m_programs) {
        if (p.id) glDeleteProgram(p.id);
        p = {};
    }
    GLuint buffers[] = {m_vertexBuffer, m_indexBuffer};
    if (m_vertexBuffer) glDeleteBuffers(2, buffers);
    m_vertexBuffer = m_indexBuffer = 0;
}

bool GlBackend::build(Program& program, const char* fragment) {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    // Locations take effect when the program is linked, so they have to be bound before that call.
    glBindAttribLocation(id, kPosition, "a_position");
    glBindAttribLocation(id, kTexCoord, "a_texCoord");
    glBindAttribLocation(id, kColor, "a_color");
    glLinkProgram(id);
    // The shaders are still attached, so GL merely marks them here and frees them together with
    // the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        log("GL: program does not link");
        glDeleteProgram(id);
        return false;
    }
    program.id = id;
    program.projection = glGetUniformLocation(id, "u_projection");
    program.sampler = glGetUniformLocation(id, "u_texture");
    // `glUniform1i` acts on the program in use, so this one is made current first. The sampler
    // then stays on texture unit 0, the unit that `draw` activates.
    glUseProgram(id);
    if (program.sampler >= 0) glUniform1i(program.sampler, 0);
    return true;
}

bool GlBackend::init() {
    if (!gl::available()) {
        log("GL: no context for the backend");
        return false;
    }
    release();
    m_generation = gl::generation();
    const char* fragments[] = {kTexturedShader, kGreyShader, kSolidShader};
    // A shader kind is used directly as an index into the programs, so the array above must keep
    // the order of the enum.
    static_assert(static_cast<int>(ShaderKind::Textured) == 0 && static_cast<int>(ShaderKind::Grey) == 1 &&
                  static_cast<int>(ShaderKind::Solid) == 2);
    for (int i = 0; i < 3; ++i) {
        if (!build(m_programs[i], fragments[i])) {
            release();
            return false;
        }
    }
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    m_vertexBuffer = buffers[0];
    m_indexBuffer = buffers[1];
    m_wideIndices = hasExtension("GL_OES_element_index_uint");
    // Starts at 1 so that a failed query leaves a usable range. The maximum is kept at 1 or more
    // because the later clamp needs its upper bound not to lie below its lower one.
    GLfloat range[2] = {1, 1};
    glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, range);
    m_lineWidthMax = std::max(1.f, range[1]);
    // 0 means that batches are not split into runs.
    m_quadsPerRun = isSoftwareRasteriser() ? kSoftwareQuadsPerRun : 0;
    return true;
}

void GlBackend::setViewport(int width, int height) {
    m_viewportWidth = width;
    m_viewportHeight = height;
}

void GlBackend::draw(const Renderer& frame) {
    m_drawCalls = 0;
    // Checking the first program is enough to tell that initialisation succeeded, as a failed
    // build ends it.
    if (!gl::available() || !m_programs[0].id || m_generation != gl::generation()) return;
    const FrameTarget& target = frame.target();
    int width = target.width, height = target.height;
    if (!target.framebuffer) {
        // Framebuffer 0 is the window. Its size comes from the viewport set earlier, or from the
        // director for a side that is not positive.
        Size pixels = Director::instance().frameSize();
        width = m_viewportWidth > 0 ? m_viewportWidth : static_cast<int>(pixels.width);
        height = m_viewportHeight > 0 ? m_viewportHeight : static_cast<int>(pixels.height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, width, height);
    // Clearing obeys the scissor test, so a clip left on would confine the clear to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    // Only the window is cleared here; another target keeps what it already holds. This happens
    // before the check for an empty frame, so a frame without batches still wipes the window.
    if (!target.framebuffer) {
        glClearColor(m_clear.r, m_clear.g, m_clear.b, m_clear.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Size size = frame.size();
    if (frame.batches().empty() || size.width <= 0 || size.height <= 0 || width <= 0 || height <= 0) return;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);

    // Maps design points to clip space with the origin at the bottom left: in an 800 by 600 frame,
    // (0, 0) goes to (-1, -1) and (400, 300) to (0, 0).
    glm::mat4 projection = glm::ortho(0.f, size.width, 0.f, size.height, -1.f, 1.f);
    for (const Program& p : m_programs) {
        // Uniforms belong to a program, so each one needs its own copy of the projection, set
        // while it is in use.
        glUseProgram(p.id);
        glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(projection));
    }

    const auto& vertices = frame.vertices();
    const auto& indices = frame.indices();
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    if (m_wideIndices) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STREAM_DRAW);
    } else {
        // Without 32-bit indices a frame can address only the first 65,536 vertices.
        m_narrow.resize(indices.size());
        for (std::size_t i = 0; i < indices.size(); ++i) m_narrow[i] = static_cast<uint16_t>(indices[i]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_narrow.size() * sizeof(uint16_t)),
                     m_narrow.data(), GL_STREAM_DRAW);
    }
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kTexCoord);
    glEnableVertexAttribArray(kColor);
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
    // buffer has to be bound by now.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, bufferOffset(offsetof(Vertex, x)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, bufferOffset(offsetof(Vertex, u)));
    // Colour bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          bufferOffset(offsetof(Vertex, color)));

    // Forgets what the last frame bound, since GL state may have changed in between. The clip
    // starts at -2 because a negative clip such as -1 already stands for "unclipped".
    m_boundProgram = -1;
    m_boundTexture = 0;
    m_boundBlend = {0, 0};
    m_boundClip = -2;
    m_boundLineWidth = 0;
    // Pixels per design point on each axis: a target 1200 wide for a frame 800 wide gives 1.5.
    float scaleX = static_cast<float>(width) / size.width, scaleY = static_cast<float>(height) / size.height;
    for (const Batch& batch : frame.batches()) drawBatch(frame, batch, scaleX, scaleY);
    glDisable(GL_SCISSOR_TEST);
}

void GlBackend::drawBatch(const Renderer& frame, const Batch& batch, float scaleX, float scaleY) {
    const auto& indices = frame.indices();
    if (batch.indexCount == 0 || batch.firstIndex + batch.indexCount > indices.size()) return;
    // Narrowed indices past 65,535 have wrapped and would point at the wrong vertices, so such a
    // batch is left out. Just the last index is tested, which relies on it being the highest in
    // the batch.
    if (!m_wideIndices && indices[batch.firstIndex + batch.indexCount - 1] > 0xffff) return;
    const DrawState& state = batch.state;
    auto program = static_cast<int>(state.shader);
    if (program < 0 || program > 2) return;
    uint32_t texture = 0;
    if (state.shader != ShaderKind::Solid) {
        if (!state.texture) return;
        texture = state.texture->glName();
        if (!texture) return;
    }
    if (program != m_boundProgram) {
        glUseProgram(m_programs[program].id);
        m_boundProgram = program;
    }
    if (texture && texture != m_boundTexture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        m_boundTexture = texture;
    }
    if (!(state.blend == m_boundBlend)) {
        glBlendFunc(state.blend.src, state.blend.dst);
        m_boundBlend = state.blend;
    }
    if (batch.clip != m_boundClip) {
        const auto& clips = frame.clips();
        if (batch.clip < 0 || batch.clip >= static_cast<int>(clips.size())) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            // Design points to pixels; both have their origin at the bottom left.
            const Rect& r = clips[static_cast<std::size_t>(batch.clip)];
            // Edges are rounded, not sizes, so neighbouring clips meet without a gap. At scale
            // 1.5, a clip from 10 to 21 covers pixels 15 to 32, and one that begins at 21 starts
            // at 32.
            auto x0 = static_cast<GLint>(std::lround(r.minX() * scaleX));
            auto y0 = static_cast<GLint>(std::lround(r.minY() * scaleY));
            auto x1 = static_cast<GLint>(std::lround(r.maxX() * scaleX));
            auto y1 = static_cast<GLint>(std::lround(r.maxY() * scaleY));
            glEnable(GL_SCISSOR_TEST);
            // GL rejects a negative width or height, so an inverted rectangle becomes an empty one
            // that hides everything.
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        }
        m_boundClip = batch.clip;
    }
    GLenum mode = GL_TRIANGLES;
    if (state.primitive == Primitive::Lines) {
        mode = GL_LINES;
        // Line widths are in design points and follow the vertical scale: 2 points at 1.5 become 3
        // pixels, within what the context supports.
        float width = std::clamp(state.lineWidth * scaleY, 1.f, m_lineWidthMax);
        if (width != m_boundLineWidth) {
            glLineWidth(width);
            m_boundLineWidth = width;
        }
    }
    // A batch's triangles are its quads, six indices each, so a run never splits a quad.
    uint32_t run = batch.indexCount;
    // 20 quads make runs of 120 indices, so a batch of 50 quads (300 indices) is drawn as 120, 120
    // and 60. Otherwise the run is the whole batch and the loop goes round once.
    if (mode == GL_TRIANGLES && m_quadsPerRun > 0) run = static_cast<uint32_t>(m_quadsPerRun) * 6;
    std::size_t indexSize = m_wideIndices ? sizeof(uint32_t) : sizeof(uint16_t);
    for (uint32_t done = 0; done < batch.indexCount; done += run) {
        glDrawElements(mode, static_cast<GLsizei>(std::min(run, batch.indexCount - done)),
                       m_wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                       bufferOffset((batch.firstIndex + done) * indexSize));
    }
    // Counts batches drawn, so one split into several runs still adds one.
    ++m_drawCalls;
}

}  // namespace engine
