#include "engine/gfx/gpu.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include <GLES3/gl3.h>

namespace Quenvarrith {

namespace {

long drawCalls = 0;
int liveObjects = 0;
std::array<int, 6> liveOfKind{};
bool exiting = false;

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

void BindWindow(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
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

Image Screenshot(int width, int height) {
    BindWindow(width, height);
    Image image = ReadPixels(width, height);
    for (std::size_t alpha = 3; alpha < image.Bytes.size(); alpha += Image::Channels)
        image.Bytes[alpha] = 255;
    return image;
}

} // namespace Gpu

} // namespace Quenvarrith
