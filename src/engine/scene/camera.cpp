/*
 * Draws a scene from its camera's place, straight into the window or by way of a render target. A
 * camera with a picture keeps the target from its constructor; one that fills the window makes its
 * own when it needs multisampling or another scale, and then spreads the resolved picture over the
 * window. Both ways meet in DrawScene, which fills a new draw list each time.
 */
#include "engine/scene/camera.h"

#include "engine/gfx/render_target.h"
#include "engine/platform/screen.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/scene.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <cmath>

namespace Quenvarrith {
namespace {

constexpr int Samples = 4;

void BindWindow() {
    Gpu::BindWindow(Screen::Current().Width, Screen::Current().Height);
}

void FillWindowWith(const TexturePtr& picture) {
    BindWindow();
    Gpu::Clear(Colors::Black);
    const Material look{Shading::Unlit, Colors::White, picture};
    DrawList list({});
    // With an identity matrix the positions are clip coordinates, which span 2 units from -1 to 1.
    list.Add(*Mesh::Quad(), look, {.Scale = Vec3(2)});
    list.Draw(Mat4(1), {}, 0);
}

} // namespace

Camera::Camera() : fillsWindow(true) {}

Camera::Camera(int width, int height)
    : ClearColor(Colors::Clear), fillsWindow(false), target(std::make_unique<RenderTarget>(width, height, Samples)) {}

Camera::~Camera() = default;

TexturePtr Camera::Picture() const {
    return fillsWindow ? nullptr : target->Picture();
}

Image Camera::ReadPicture() const {
    return fillsWindow ? Image() : target->ReadPixels();
}

Vec2 Camera::Size() const {
    // At least one pixel each way, so that Aspect never divides by a height of zero.
    return fillsWindow ? glm::max(Screen::Size(), Vec2(1)) : target->Picture()->Size();
}

float Camera::Aspect() const {
    return Size().x / Size().y;
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    constexpr float NearestDepth = 0.0001f;
    const Transform eye = World();
    const Vec3 seen = glm::conjugate(eye.Rotation) * (point - eye.Position);
    const Vec2 size = Size();
    // The height of the view at the point's depth: at 60 degrees and depth 10 it is about 11.5
    // units, so 720 pixels give some 62 to a unit. A point behind the eye counts as just in front
    // of it, which throws it far off centre instead of mirroring it.
    const float viewHeight = 2 * std::tan(Radians(FieldOfView) / 2) * std::max(seen.z, NearestDepth);
    return size / 2.0f + Vec2(seen.x, -seen.y) * (size.y / viewHeight);
}

Mat4 Camera::ViewProjection() const {
    // The inverse of the camera's own place: the conjugate undoes the turn, and the position is
    // negated and turned with it.
    const Quat back = glm::conjugate(Rotation());
    const Transform view{back * -Position(), back};
    return glm::perspectiveLH_NO(Radians(FieldOfView), Aspect(), Near, Far) * view.Matrix();
}

void Camera::Render() {
    const bool multisampled = !fillsWindow || AlwaysMultisampled || !Gpu::IsSoftware();
    if (!multisampled && RenderScale == 1) {
        BindWindow();
        return DrawScene();
    }
    if (fillsWindow)
        FitTarget(multisampled ? Samples : 1);
    target->Bind();
    DrawScene();
    target->Resolve();
    if (fillsWindow)
        FillWindowWith(target->Picture());
}

void Camera::FitTarget(int samples) {
    // The conversion cuts off fractions, so the added half rounds: 1281 pixels at scale 0.5 become
    // 641.
    const glm::ivec2 size = glm::max(Size() * RenderScale + 0.5f, Vec2(1));
    if (!target || target->Width() != size.x || target->Height() != size.y || target->Samples() != samples)
        target = std::make_unique<RenderTarget>(size.x, size.y, samples);
}

void Camera::DrawScene() {
    Gpu::Clear(ClearColor);
    Scene& filmed = OwningScene();
    DrawList list(World());
    filmed.Submit(list);
    list.Draw(ViewProjection(), filmed.Lights, filmed.Now());
}

} // namespace Quenvarrith
