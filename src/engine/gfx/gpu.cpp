#include "engine/gfx/gpu.h"

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <GLES3/gl3.h>
// After gl3.h, which this builds on.
#include <GLES2/gl2ext.h>

namespace Quenvarrith {

namespace {

long drawCalls = 0;
int liveObjects = 0;
std::array<int, 6> liveOfKind{};
bool exiting = false;

/// A damaged area that covers this much of the window is drawn as the whole of it.
constexpr float MostOfTheWindow = 0.75f;

/// Holds what was drawn to the window, so that a frame need only draw again what has changed. It takes the window's
/// size, so that a window made smaller gives back what it no longer shows.
struct WindowBuffer {
    GpuObject Framebuffer, ColorBuffer, DepthBuffer;
    int Width = 0, Height = 0;
    long long MadeInFrame = -1;

    bool Holds(int width, int height) const { return Framebuffer.Exists() && width <= Width && height <= Height; }

    void Fit(int width, int height) {
        if (Framebuffer.Exists() && width == Width && height == Height)
            return;
        Width = width, Height = height;
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Create(GpuObject::Kind::Framebuffer));
        Attach(ColorBuffer, GL_COLOR_ATTACHMENT0, GL_RGB8);
        Attach(DepthBuffer, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
        glDisable(GL_SCISSOR_TEST);
        Gpu::Clear(Colors::Black);
        // A new picture holds nothing yet: this frame draws all of it.
        MadeInFrame = Time::Frame();
    }

    void Attach(GpuObject& buffer, GLenum attachment, GLenum format) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(GpuObject::Kind::Renderbuffer));
        glRenderbufferStorage(GL_RENDERBUFFER, format, std::max(Width, 1), std::max(Height, 1));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    }
};

WindowBuffer& TheWindowBuffer() {
    static WindowBuffer buffer;
    return buffer;
}

/// Whole pixels that hold the area, within the window.
Rect Pixels(const Rect& area, int width, int height) {
    const Rect window{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const Rect seen = area.Intersection(window);
    if (seen.IsEmpty())
        return {};
    return Rect::FromEdges(std::floor(seen.X), std::floor(seen.Y), std::ceil(seen.Right()), std::ceil(seen.Bottom()));
}

/// The driver shuts down before our older statics are destroyed, and must not be called after that.
void WatchForExit() {
    [[maybe_unused]] static const int watching = std::atexit([] { exiting = true; });
}

} // namespace

GpuObject::~GpuObject() {
    Release();
}

unsigned GpuObject::Create(Kind newKind) {
    Release();
    kind = newKind;
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
    }
    WatchForExit();
    ++liveObjects;
    ++liveOfKind[static_cast<std::size_t>(kind)];
    return id;
}

void GpuObject::Release() {
    if (!Exists() || exiting)
        return;
    switch (kind) {
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
    }
    id = 0;
    --liveObjects;
    --liveOfKind[static_cast<std::size_t>(kind)];
}

namespace Gpu {

long DrawCalls() {
    return drawCalls;
}

void CountDrawCall() {
    ++drawCalls;
}

int LiveObjects() {
    return liveObjects;
}

int LiveObjects(GpuObject::Kind kind) {
    return liveOfKind[static_cast<std::size_t>(kind)];
}

bool IsSoftware() {
    static const bool software = [] {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        for (const char* known : {"llvmpipe", "softpipe", "SwiftShader"})
            if (name && std::strstr(name, known))
                return true;
        return false;
    }();
    return software;
}

bool HasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index)
        if (const auto* offered = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
            offered && name == offered)
            return true;
    return false;
}

float MaxAnisotropy() {
    // A browser offers it as EXT_texture_filter_anisotropic, which its GL layer also lists with the prefix.
    static const float most = [] {
        if (!HasExtension("GL_EXT_texture_filter_anisotropic"))
            return 1.0f;
        GLfloat allowed = 1;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &allowed);
        return std::max(1.0f, allowed);
    }();
    return most;
}

Rect WindowArea(int width, int height) {
    const Rect window{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const std::optional<Rect> damaged = FrameLoop::DamagedArea();
    if (!damaged || TheWindowBuffer().MadeInFrame == Time::Frame())
        return window;
    const Rect area = Pixels(*damaged, width, height);
    return area.Width * area.Height >= MostOfTheWindow * window.Width * window.Height ? window : area;
}

void BindWindow(int width, int height) {
    WindowBuffer& buffer = TheWindowBuffer();
    buffer.Fit(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.Framebuffer.Id());
    glViewport(0, 0, width, height);
    const Rect area = WindowArea(width, height);
    if (area == Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom.
    glScissor(static_cast<int>(area.X), height - static_cast<int>(area.Bottom()), static_cast<int>(area.Width),
              static_cast<int>(area.Height));
}

void PresentWindow(int width, int height) {
    const WindowBuffer& buffer = TheWindowBuffer();
    if (!buffer.Framebuffer.Exists())
        return;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, buffer.Framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Clear(Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Image ReadPixels(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes.data());
    image.FlipRows();
    return image;
}

Vec2 WindowPicture() {
    const WindowBuffer& buffer = TheWindowBuffer();
    return {buffer.Width, buffer.Height};
}

Image Screenshot(int width, int height) {
    // Like a window, the picture is read from its bottom left, and reading a corner of it leaves it whole.
    if (const WindowBuffer& buffer = TheWindowBuffer(); buffer.Holds(width, height))
        glBindFramebuffer(GL_FRAMEBUFFER, buffer.Framebuffer.Id());
    else
        BindWindow(width, height);
    Image image = ReadPixels(width, height);
    for (std::size_t alpha = 3; alpha < image.Bytes.size(); alpha += Image::Channels)
        image.Bytes[alpha] = 255;
    return image;
}

} // namespace Gpu

} // namespace Quenvarrith
