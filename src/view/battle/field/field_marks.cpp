/*
 * Makes the field's flat pictures out of quads. The turn marker and the bursts animate themselves
 * from their age in seconds; the marker goes on for as long as it is updated, while a burst ends
 * with its life.
 */
#include "view/battle/field/field_marks.h"

#include "view/battle/field/battle_colors.h"
#include "view/battle/field/field_textures.h"

#include <cmath>

namespace Quenvarrith {
namespace {

constexpr float MarkerSize = 2;
constexpr float MarkerPulse = 0.08f;
constexpr float MarkerPulseRate = 4;
constexpr float MarkerDegreesASecond = 40;
constexpr float MarkerHeight = 0.03f;

} // namespace

MeshObject& AddGroundMark(SceneObject& parent, Material material, Vec3 at, Vec2 size) {
    MeshObject& mark = parent.Add<MeshObject>(Mesh::Quad(), std::move(material));
    mark.SetLocalPosition(at);
    // Tips the upright quad over to lie on the ground, so the size's y runs along the world's z
    // under an unturned parent.
    mark.SetLocalRotation(Euler(90, 0, 0));
    mark.SetLocalScale(Vec3(size, 1));
    return mark;
}

TurnMarker::TurnMarker()
    : MeshObject(Mesh::Quad(), {Shading::Alpha, Colors::White, FieldTextures::TurnRing(), GroundOrder::Marker}) {
    // Lays the ring flat and sizes it before its first frame.
    TurnMarker::Update(0);
}

void TurnMarker::ShowAt(Vec3 home, int team) {
    SetActive(true);
    // Only x and z come from the fighter; the fixed height keeps the ring just above the ground.
    SetPosition({home.x, MarkerHeight, home.z});
    Material.Tint = BattleColors::TurnMarkers[team];
}

void TurnMarker::Update(float delta) {
    age += delta;
    SetLocalRotation(Euler(90, MarkerDegreesASecond * age, 0));
    // The size swings between 1.92 and 2.08, about once in 1.6 seconds.
    SetLocalScale(MarkerSize + MarkerPulse * std::sin(MarkerPulseRate * age));
}

BurstShape BurstShape::Glow(float from, float to, float life) {
    return {FieldTextures::Glow(), from, to, life};
}

BurstShape BurstShape::Ring(float from, float to, float life) {
    return {FieldTextures::Ring(), from, to, life};
}

Burst::Burst(BurstShape shape, Color color)
    : MeshObject(Mesh::Quad(), {Shading::Additive, color, shape.Picture}), shape(shape) {
    SetLocalScale(shape.From);
}

void Burst::Update(float delta) {
    age += delta;
    // Leaving here keeps the remaining share below from turning negative.
    if (age > shape.Life)
        return Remove();
    const float left = 1 - age / shape.Life;
    // Growth starts fast and slows down: at half its life the burst has covered 0.75 of the way to
    // its last size, while its alpha is 0.5.
    SetLocalScale(Lerp(shape.From, shape.To, 1 - left * left));
    Material.Tint.A = left;
}

} // namespace Quenvarrith
