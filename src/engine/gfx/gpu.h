// Ownership of GL objects, the counters that tests and benchmarks read, and the window as a place to draw.
#pragma once

#include "engine/gfx/image.h"

#include <string_view>

namespace Quenvarrith {

/// Owns one GL object, which is made when it is first asked for.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    ~GpuObject();
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;

    bool Exists() const { return id != 0; }
    unsigned Create(Kind kind);
    void Release();
    unsigned Id() const { return id; }

private:
    Kind kind = Kind::Texture;
    unsigned id = 0;
};

namespace Gpu {

/// Draw calls made since the program began.
long DrawCalls();
void CountDrawCall();
int LiveObjects();
int LiveObjects(GpuObject::Kind kind);
/// True when the driver draws on the processor. Needs a GL context.
bool IsSoftware();
/// Whether the driver offers a GL extension, named as OpenGL ES names it. Needs a GL context.
bool HasExtension(std::string_view name);
/// The most samples that anisotropic filtering may take on this device; 1 where it has none. Needs a GL context.
float MaxAnisotropy();

/// Directs drawing to the window, whose size is given in pixels: to a lasting picture of it, which `PresentWindow`
/// shows. While the frame loop draws, only its damaged area can be drawn to; it covers the window at other times.
void BindWindow(int width, int height);
/// The part of the window that `BindWindow` lets be drawn to, in pixels from the top left.
Rect WindowArea(int width, int height);
/// Copies the lasting picture to the window, ahead of a swap.
void PresentWindow(int width, int height);
/// The lasting picture's size in pixels, which is the window's when it was last bound.
Vec2 WindowPicture();
/// Clears the colour and the depth of whatever is bound.
void Clear(Color color);
/// The bottom left of whatever is bound, with its alpha still premultiplied.
Image ReadPixels(int width, int height);
/// What has been drawn to the window since it was last presented, opaque.
Image Screenshot(int width, int height);

} // namespace Gpu

} // namespace Quenvarrith
