/*
 * Gathers a frame's meshes, then sorts and draws them in one pass. Add works out each item's
 * matrix and its depth before the eye; Draw orders the items by blending, material order and
 * depth, picks a shader for each and sets its uniforms and blend state before the mesh is drawn.
 * The shaders are made at first use and shared by all lists, so the uniforms are set again for
 * each item.
 */
#include "engine/scene/draw_list.h"

#include "engine/gfx/shader.h"
#include "engine/scene/scene.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <tuple>

namespace Quenvarrith {
namespace {

bool IsBlended(const Material& material) {
    return material.Kind == Shading::Alpha || material.Kind == Shading::Additive;
}

Vec3 Rgb(Color color) {
    return {color.R, color.G, color.B};
}

Shader& LitShader(const MeshData& mesh, bool skinned) {
    static Shader rigid("Lit");
    static Shader skin("Lit", {"SKINNED"});
    static Shader breathing("Lit", {"BREATHING"});
    // Joints win: a skinned mesh that also has breathed-in data is drawn without the breathing.
    return skinned ? skin : mesh.BreathedIn.empty() ? rigid : breathing;
}

void SetLights(Shader& shader, const Lighting& lights) {
    shader.Set("toKey", lights.Key.Rotation * -Axis::Forward);
    shader.Set("keyColor", Rgb(lights.Key.Tint) * lights.Key.Intensity);
    shader.Set("toFill", lights.Fill.Rotation * -Axis::Forward);
    shader.Set("fillColor", Rgb(lights.Fill.Tint) * lights.Fill.Intensity);
    shader.Set("skyColor", Rgb(lights.Sky));
    shader.Set("groundColor", Rgb(lights.Ground));
}

Shader& UseUnlit(const Material& material) {
    static Shader plain("Unlit");
    static Shader pictured("Unlit", {"PICTURE"});
    Shader& shader = material.Picture ? pictured : plain;
    shader.Use();
    // Only additive materials use their Cover; for the others it has no effect.
    shader.Set("cover", material.Kind == Shading::Additive ? material.Cover : 1.0f);
    if (material.Picture) {
        material.Picture->Bind();
        shader.Set("topDown", material.Picture->IsBottomUp() ? 0.0f : 1.0f);
    }
    return shader;
}

void SetSwitch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlending(const Material& material) {
    // Unlit and blended shapes show both their sides.
    SetSwitch(GL_CULL_FACE, material.Kind == Shading::Lit);
    SetSwitch(GL_BLEND, IsBlended(material));
    // Blended shapes are still tested against the depth of solid ones, but write none, so they
    // cannot hide each other.
    glDepthMask(!IsBlended(material));
    // The result is the source plus the target times one minus the source's alpha. Alpha 0 purely
    // adds and alpha 1 replaces, so one function serves both blended kinds.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

void DrawList::Add(const Mesh& mesh, const Material& material, const Transform& place, std::span<const Mat4> joints) {
    if (mesh.Data().Indices.empty())
        return;
    // Measured along the view, not in a straight line: 3 to the side and 4 ahead is a depth of 4,
    // not 5.
    const float depth = glm::dot(place.Position - eye.Position, eye.Rotation * Axis::Forward);
    items.push_back({&mesh, &material, place.Matrix(), joints, depth});
}

void DrawList::Draw(const Mat4& viewProjection, const Lighting& lights, double time) {
    // Solid surfaces go from near to far, so that hidden pixels are never shaded.
    const auto rank = [](const Item& item) {
        const bool blended = IsBlended(*item.Look);
        // False sorts before true, so solid items come first. Order outweighs depth within each
        // group. Blended items at depths 5 and 9 rank as -5 and -9, so the farther one is drawn
        // first and the nearer blends over it.
        return std::tuple(blended, item.Look->Order, blended ? -item.Depth : item.Depth);
    };
    // Items of equal rank keep the order in which they were added.
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return rank(a) < rank(b); });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (const Item& item : items) {
        Shader& shader = item.Look->Kind == Shading::Lit ? UseLit(item, lights, time) : UseUnlit(*item.Look);
        shader.Set("viewProjection", viewProjection);
        shader.Set("world", item.World);
        shader.Set("tint", item.Look->Tint);
        SetBlending(*item.Look);
        item.Shape->Draw();
    }
}

Shader& DrawList::UseLit(const Item& item, const Lighting& lights, double time) const {
    Shader& shader = LitShader(item.Shape->Data(), !item.Joints.empty());
    shader.Use();
    SetLights(shader, lights);
    shader.Set("eye", eye.Position);
    if (!item.Joints.empty())
        shader.Set("joints", item.Joints);
    const BreathCycle& breath = item.Look->Breath;
    // The remainder is taken in double, before narrowing, because a float would lose the fraction
    // as the time grows. Time 10 at rate 0.25 and phase 0.1 gives 2.6, so the cycle stands at 0.6.
    const auto cycle = static_cast<float>(std::fmod(time * breath.Rate + breath.Phase, 1.0));
    shader.Set("breath", Vec3(cycle, breath.Mechanical, breath.Tremble));
    return shader;
}

} // namespace Quenvarrith
