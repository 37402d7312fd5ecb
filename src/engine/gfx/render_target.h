// A transparent, multisampled surface to draw on, which a page can show as a picture.
#pragma once

#include "engine/gfx/texture.h"

namespace Quenvarrith {

/// Has a depth buffer. Needs no GL context until it is bound.
class RenderTarget {
public:
    /// One sample turns multisampling off.
    RenderTarget(int width, int height, int samples = 4);

    int Width() const { return texture->Width(); }
    int Height() const { return texture->Height(); }
    int Samples() const { return samples; }
    /// What was drawn up to the last `Resolve`. It may outlive the target.
    const TexturePtr& Picture() const { return texture; }

    /// Directs drawing to the whole target, which expects premultiplied colours.
    void Bind();
    /// Brings the picture up to date. Bind a target or the window before drawing again.
    void Resolve();
    /// Resolves the picture and reads it back.
    Image ReadPixels();

private:
    void Create();

    TexturePtr texture;
    int samples;
    GpuObject pictureFramebuffer;
    GpuObject sampleFramebuffer;
    GpuObject sampleColors;
    GpuObject depth;
};

} // namespace Quenvarrith
