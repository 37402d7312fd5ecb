/*
 * Drawing goes to a multisampled framebuffer, and `Resolve` merges its samples into a second one
 * whose colour buffer is the picture's texture. The first `Bind` makes the GL objects. With
 * multisampling off there is only the picture's framebuffer, so drawing lands in the texture
 * directly and `Resolve` has nothing to do.
 */
#include "engine/gfx/render_target.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace Quenvarrith {

namespace {

void AttachRenderbuffer(GpuObject& buffer, GLenum attachment, GLenum format, int samples, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(GpuObject::Kind::Renderbuffer));
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

} // namespace

RenderTarget::RenderTarget(int width, int height, int samples)
    : texture(Texture::Blank(std::max(width, 1), std::max(height, 1), true)), samples(samples) {}

void RenderTarget::Bind() {
    if (!pictureFramebuffer.Exists())
        Create();
    glBindFramebuffer(GL_FRAMEBUFFER, (sampleFramebuffer.Exists() ? sampleFramebuffer : pictureFramebuffer).Id());
    glViewport(0, 0, Width(), Height());
    // Only the window is drawn in part.
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::Resolve() {
    if (!sampleFramebuffer.Exists())
        return;
    // Leaves reading and drawing bound to different framebuffers: anything drawn right after this
    // would land in the picture, without a depth buffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampleFramebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pictureFramebuffer.Id());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image RenderTarget::ReadPixels() {
    Bind();
    Resolve();
    // GL cannot read pixels from a multisampled framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer.Id());
    Image image = Gpu::ReadPixels(Width(), Height());
    image.Unpremultiply();
    return image;
}

void RenderTarget::Create() {
    // Clearing obeys the scissor box, which would leave part of the new target unset.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer.Create(GpuObject::Kind::Framebuffer));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->Id(), 0);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // Asking for 8 where GL allows 4 gives 4, and 1 gives 0, which means plain storage. `Samples`
    // still tells the number asked for.
    const int usedSamples = samples > 1 ? std::min(samples, mostSamples) : 0;
    if (usedSamples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampleFramebuffer.Create(GpuObject::Kind::Framebuffer));
        AttachRenderbuffer(sampleColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, usedSamples, Width(), Height());
    }
    // Goes to the framebuffer bound last, the one that is drawn to, whose colours must have the
    // same sample count.
    AttachRenderbuffer(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, usedSamples, Width(), Height());
    Gpu::Clear({0, 0, 0, 0});
}

} // namespace Quenvarrith
