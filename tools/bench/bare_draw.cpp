/*
 * Draws a list of quads over and over with plain OpenGL calls in a hidden window and records the
 * CPU time of each frame. The constructor of Context does all the lasting set-up: window, context,
 * function pointers, texture, shader program and buffers. It leaves the program, texture and both
 * buffers bound, and Run relies on that, since it binds nothing itself. Run fills the index buffer
 * once for the number of corners, then uploads the vertices and draws them in every frame.
 */
#include "bench/bare_draw.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>

#include <stdexcept>
#include <vector>

#include "platform/graphics/frame_record.h"

namespace {

constexpr int kTextureSide = 1024;

// Turns pixels with the origin at the top left into clip space, u_pixel being 2 / size. In a
// window 1280 wide, x = 640 gives 640 * 2 / 1280 - 1 = 0, the middle. The y axis is flipped, so y
// = 0 lands at +1, the top.
constexpr const char* kVertexShader = R"(#version 120
uniform vec2 u_pixel;
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texture;
varying vec4 v_color;
varying vec2 v_texture;
void main() {
    gl_Position = vec4(a_position.x * u_pixel.x - 1.0, 1.0 - a_position.y * u_pixel.y, 0.0, 1.0);
    v_color = a_color;
    v_texture = a_texture;
})";

constexpr const char* kFragmentShader = R"(#version 120
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texture) * v_color; })";

// Passes a pointer through, so that it can wrap a call inside an initialiser. The message ends
// with SDL's last error, so it suits only calls that report through SDL.
template <class T>
T* OrThrow(T* made, std::string_view what) {
    if (!made) throw std::runtime_error(fmt::format("bare draw: cannot {}: {}", what, SDL_GetError()));
    return made;
}

/// The OpenGL calls it makes, found through SDL, so that the bench needs no OpenGL library of its own to link.
struct Gl {
    template <class F>
    static F Find(const char* name) {
        return reinterpret_cast<F>(OrThrow(SDL_GL_GetProcAddress(name), name));
    }

    // Each pointer is looked up by its own initialiser, so constructing a Gl either finds every
    // function or throws at the first one missing. The decltype takes the signature from the field
    // itself.
    void(APIENTRY* ClearColor)(GLfloat, GLfloat, GLfloat, GLfloat) = Find<decltype(ClearColor)>("glClearColor");
    void(APIENTRY* Clear)(GLbitfield) = Find<decltype(Clear)>("glClear");
    void(APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei) = Find<decltype(Viewport)>("glViewport");
    void(APIENTRY* Enable)(GLenum) = Find<decltype(Enable)>("glEnable");
    void(APIENTRY* BlendFunc)(GLenum, GLenum) = Find<decltype(BlendFunc)>("glBlendFunc");
    void(APIENTRY* GenTextures)(GLsizei, GLuint*) = Find<decltype(GenTextures)>("glGenTextures");
    void(APIENTRY* DeleteTextures)(GLsizei, const GLuint*) = Find<decltype(DeleteTextures)>("glDeleteTextures");
    void(APIENTRY* BindTexture)(GLenum, GLuint) = Find<decltype(BindTexture)>("glBindTexture");
    void(APIENTRY* TexParameteri)(GLenum, GLenum, GLint) = Find<decltype(TexParameteri)>("glTexParameteri");
    void(APIENTRY* TexImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                               const void*) = Find<decltype(TexImage2D)>("glTexImage2D");
    PFNGLCREATESHADERPROC CreateShader = Find<PFNGLCREATESHADERPROC>("glCreateShader");
    PFNGLSHADERSOURCEPROC ShaderSource = Find<PFNGLSHADERSOURCEPROC>("glShaderSource");
    PFNGLCOMPILESHADERPROC CompileShader = Find<PFNGLCOMPILESHADERPROC>("glCompileShader");
    PFNGLGETSHADERIVPROC GetShaderiv = Find<PFNGLGETSHADERIVPROC>("glGetShaderiv");
    PFNGLCREATEPROGRAMPROC CreateProgram = Find<PFNGLCREATEPROGRAMPROC>("glCreateProgram");
    PFNGLATTACHSHADERPROC AttachShader = Find<PFNGLATTACHSHADERPROC>("glAttachShader");
    PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation = Find<PFNGLBINDATTRIBLOCATIONPROC>("glBindAttribLocation");
    PFNGLLINKPROGRAMPROC LinkProgram = Find<PFNGLLINKPROGRAMPROC>("glLinkProgram");
    PFNGLGETPROGRAMIVPROC GetProgramiv = Find<PFNGLGETPROGRAMIVPROC>("glGetProgramiv");
    PFNGLUSEPROGRAMPROC UseProgram = Find<PFNGLUSEPROGRAMPROC>("glUseProgram");
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = Find<PFNGLGETUNIFORMLOCATIONPROC>("glGetUniformLocation");
    PFNGLUNIFORM2FPROC Uniform2f = Find<PFNGLUNIFORM2FPROC>("glUniform2f");
    PFNGLDELETESHADERPROC DeleteShader = Find<PFNGLDELETESHADERPROC>("glDeleteShader");
    PFNGLDELETEPROGRAMPROC DeleteProgram = Find<PFNGLDELETEPROGRAMPROC>("glDeleteProgram");
    PFNGLGENBUFFERSPROC GenBuffers = Find<PFNGLGENBUFFERSPROC>("glGenBuffers");
    PFNGLDELETEBUFFERSPROC DeleteBuffers = Find<PFNGLDELETEBUFFERSPROC>("glDeleteBuffers");
    PFNGLBINDBUFFERPROC BindBuffer = Find<PFNGLBINDBUFFERPROC>("glBindBuffer");
    PFNGLBUFFERDATAPROC BufferData = Find<PFNGLBUFFERDATAPROC>("glBufferData");
    PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = Find<PFNGLVERTEXATTRIBPOINTERPROC>("glVertexAttribPointer");
    PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray =
        Find<PFNGLENABLEVERTEXATTRIBARRAYPROC>("glEnableVertexAttribArray");
    void(APIENTRY* DrawElements)(GLenum, GLsizei, GLenum, const void*) = Find<decltype(DrawElements)>("glDrawElements");
    void(APIENTRY* Flush)() = Find<decltype(Flush)>("glFlush");
};

// The attribute places in the shader program, shared by the binding before the link and the vertex
// layout after it.
enum Attribute : GLuint { kPosition, kColor, kTexture };

/// OpenGL takes a place in the bound buffer as a pointer.
const void* InBuffer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

struct BareDraw::Context {
    explicit Context(glm::ivec2 size)
        : m_window(OpenWindow(size)), m_context(OrThrow(SDL_GL_CreateContext(m_window), "make an OpenGL context")) {
        // Swapping does not wait for the display's refresh.
        SDL_GL_SetSwapInterval(0);
        // Looked up only now, as on some platforms the addresses can be had only while a context
        // is current, and they may belong to that context.
        m_gl = std::make_unique<Gl>();
        const Gl& gl = *m_gl;
        gl.Viewport(0, 0, size.x, size.y);
        gl.ClearColor(0.2f, 0.25f, 0.4f, 1);
        gl.Enable(GL_BLEND);
        // This blend takes colours already multiplied by their alpha: the source is added whole
        // and only the destination is dimmed.
        gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        gl.GenTextures(1, &m_texture);
        gl.BindTexture(GL_TEXTURE_2D, m_texture);
        // The default minifying filter reads mipmaps. Only level 0 is uploaded, so without this
        // line the texture would be incomplete and not sampled properly.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The size is widened before the multiplication. 1024 * 1024 texels of four bytes make 4
        // MiB.
        const std::vector<std::uint32_t> grey(std::size_t{kTextureSide} * kTextureSide, 0xff808080u);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, grey.data());

        m_program = gl.CreateProgram();
        for (const auto& [kind, source] :
             {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
            const GLuint shader = gl.CreateShader(kind);
            gl.ShaderSource(shader, 1, &source, nullptr);
            gl.CompileShader(shader);
            GLint compiled = GL_FALSE;
            gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
            if (compiled != GL_TRUE) throw std::runtime_error("bare draw: a shader does not compile");
            gl.AttachShader(m_program, shader);
            // The program keeps an attached shader alive, so this only marks it to go when the
            // program goes.
            gl.DeleteShader(shader);
        }
        // Places given to attributes take effect at the next link, so these calls have to come
        // before LinkProgram.
        gl.BindAttribLocation(m_program, kPosition, "a_position");
        gl.BindAttribLocation(m_program, kColor, "a_color");
        gl.BindAttribLocation(m_program, kTexture, "a_texture");
        gl.LinkProgram(m_program);
        GLint linked = GL_FALSE;
        gl.GetProgramiv(m_program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) throw std::runtime_error("bare draw: the shaders do not link");
        gl.UseProgram(m_program);
        // Uniform2f writes to the program in use, so it must follow UseProgram. The size is set
        // once, as the window keeps its size.
        gl.Uniform2f(gl.GetUniformLocation(m_program, "u_pixel"), 2.0f / static_cast<float>(size.x),
                     2.0f / static_cast<float>(size.y));

        gl.GenBuffers(1, &m_vertices);
        gl.GenBuffers(1, &m_indices);
        // VertexAttribPointer remembers the array buffer bound at the time of the call, so the
        // binding comes before the layout. Both bindings then stay for Index and Run.
        gl.BindBuffer(GL_ARRAY_BUFFER, m_vertices);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
        constexpr GLsizei kStride = sizeof(Vertex);
        gl.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, InBuffer(offsetof(Vertex, m_pixel)));
        // GL_TRUE scales each colour byte from 0..255 to 0..1, while positions and texture places
        // are read as floats.
        gl.VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, InBuffer(offsetof(Vertex, m_color)));
        gl.VertexAttribPointer(kTexture, 2, GL_FLOAT, GL_FALSE, kStride, InBuffer(offsetof(Vertex, m_texture)));
        for (const GLuint attribute : {kPosition, kColor, kTexture}) gl.EnableVertexAttribArray(attribute);
    }

    // It owns a window, a context and OpenGL names, which a copy would release a second time.
    Context(const Context&) = delete;

    // The OpenGL objects go first, while their context still exists, then the context, its window
    // and SDL's video. The function pointers in m_gl are freed after this body, so they are still
    // there for the calls.
    ~Context() {
        m_gl->DeleteBuffers(1, &m_indices);
        m_gl->DeleteBuffers(1, &m_vertices);
        m_gl->DeleteProgram(m_program);
        m_gl->DeleteTextures(1, &m_texture);
        SDL_GL_DeleteContext(m_context);
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static SDL_Window* OpenWindow(glm::ivec2 size) {
        // The hint is read when the video subsystem starts, so it comes first. Override priority
        // makes it win over an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("bare draw: cannot start SDL's video: {}", SDL_GetError()));
        }
        // SDL applies these attributes when it creates the window and context, so they must be set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        return OrThrow(SDL_CreateWindow("bare draw", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN),
                       "open a window");
    }

    /// Every quad's two triangles, as SDL's renderer is given them.
    void Index(std::size_t corners) {
        std::vector<GLuint> indices;
        // Six indices for four corners: 8 corners give 12, namely 0 1 2 0 2 3 and 4 5 6 4 6 7.
        // Corners left over from an incomplete quad are not drawn.
        indices.reserve(corners / 4 * 6);
        for (GLuint first = 0; first + 4 <= corners; first += 4) {
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        m_gl->BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                         indices.data(), GL_STATIC_DRAW);
        m_index_count = static_cast<GLsizei>(indices.size());
    }

    // The order of these fields matters: the context is made from the window, and members are
    // initialised in the order of their declaration.
    SDL_Window* m_window;
    SDL_GLContext m_context;
    std::unique_ptr<Gl> m_gl;
    GLuint m_texture = 0;
    GLuint m_program = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
    GLsizei m_index_count = 0;
};

BareDraw::BareDraw(glm::ivec2 size) : m_context(std::make_unique<Context>(size)) {}

// Defined here, where Context is a complete type, as the unique_ptr needs to delete it.
BareDraw::~BareDraw() = default;

void BareDraw::Run(std::span<const Vertex> corners, int frames, Samples& samples) {
    Context& context = *m_context;
    const Gl& gl = *context.m_gl;
    // Done before the clock starts, so the index buffer does not count towards any frame.
    context.Index(corners.size());
    for (int frame = 0; frame < frames; ++frame) {
        const double start = ThreadMilliseconds();
        gl.Clear(GL_COLOR_BUFFER_BIT);
        // Giving the buffer new storage each frame lets the driver put the old one aside, instead
        // of waiting for a draw that still reads it.
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size_bytes()), corners.data(), GL_STREAM_DRAW);
        // With an index buffer bound, the null pointer means offset 0 in it.
        gl.DrawElements(GL_TRIANGLES, context.m_index_count, GL_UNSIGNED_INT, nullptr);
        // Sends the commands off without waiting for them to finish, so the sample holds the cost
        // of handing over and not that of drawing.
        gl.Flush();
        samples.Add(ThreadMilliseconds() - start);
        // The swap comes after the sample is taken and is left out of it.
        SDL_GL_SwapWindow(context.m_window);
    }
}
