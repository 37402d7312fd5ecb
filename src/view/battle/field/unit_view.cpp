/*
 * Builds one fighter's body under a pivot at its home place, and then moves, tints and measures
 * it. The constructor tries a model, then a picture, then a capsule, and which of `Animated`,
 * `figure` and `capsule` is set decides how the later methods act. Height() multiplies
 * `bodyHeight` by the shown scale, so plates follow a fighter that grows. Update() runs the idle
 * check and the flash, and does nothing once the fighter is down.
 */
#include "view/battle/field/unit_view.h"

#include "engine/core/time.h"
#include "view/battle/field/battle_colors.h"
#include "view/battle/field/battle_stage.h"
#include "view/battle/field/field_marks.h"
#include "view/battle/field/field_textures.h"
#include "view/fighters/fighter_model.h"

namespace Quenvarrith {
namespace {

constexpr float FrontRank = 3.3f;
constexpr float BackRank = 6.1f;
constexpr float SlotSpacing = 2.25f;
constexpr int MiddleSlot = 2;
constexpr float FlashTime = 0.2f;
const Vec2 ShadowSize{1.9f, 1.4f};

/// The direction along x in which the enemy stands.
float Ahead(const Combatant& fighter) {
    return fighter.Team == 0 ? 1 : -1;
}

Vec3 HomeOf(const Combatant& fighter, float size, float aspect) {
    const float spread = std::clamp(aspect / BattleStage::WideAspect, 0.9f, 1.15f);
    const float rank = fighter.Slot % 2 == 0 ? FrontRank : BackRank;
    return {-Ahead(fighter) * rank * spread, size, static_cast<float>(fighter.Slot - MiddleSlot) * SlotSpacing};
}

} // namespace

// Members are initialised in the order of their declaration: Home needs Size, and footing hangs on
// Pivot.
UnitView::UnitView(const Combatant& fighter, SceneObject& parent, const Camera& camera)
    : Fighter(fighter), Size(fighter.Definition.Giant ? GiantSize : 1), Home(HomeOf(fighter, Size, camera.Aspect())),
      Facing(LookRotation(Axis::Right * Ahead(fighter))), Pivot(parent.Add()), Plate(fighter), Shown(fighter),
      camera(camera), footing(Pivot.Add()) {
    GoHome();
    footing.SetLocalPosition(-Axis::Up);
    AddBody();
    AddGroundMark(footing, {Shading::Alpha, Colors::White, FieldTextures::Shadow(), GroundOrder::Shadow},
                  Axis::Up * 0.01f, ShadowSize);
    // Comes after AddBody(), which places bodies in world units at scale 1. A giant's 3.2 then
    // counts as 3.2 * 1.5 = 4.8, as in Height().
    Pivot.SetLocalScale(Size);
}

void UnitView::AddBody() {
    const CharacterVisualCatalog::Entry* visuals = CharacterVisualCatalog::Find(Fighter.Definition.Id);
    // Visuals whose model cannot be added still fall through to the picture. A model keeps the
    // default `bodyHeight`.
    if (visuals && AddModel(*visuals))
        return;
    if (TexturePtr picture = CharacterVisualCatalog::FigureOf(Fighter.Definition.Id))
        return AddFigure(std::move(picture));
    bodyHeight = CapsuleHeight;
    capsule = &footing.Add<MeshObject>(Mesh::Capsule(), Material{Shading::Lit, BattleColors::Teams[Fighter.Team]});
    capsule->SetLocalPosition(Axis::Up * (CapsuleHeight / 2));
}

bool UnitView::AddModel(const CharacterVisualCatalog::Entry& visuals) {
    Model* model = AddFighterModel(footing, visuals);
    if (!model)
        return false;
    model->ScaleToHeight(ModelHeight);
    model->StandOn(footing.Position());
    // A model without moves leaves `Animated` empty, so Play() passes it by and CastingPoint()
    // uses the chest.
    if (model->Moves())
        Animated.emplace(*model, visuals);
    return true;
}

void UnitView::AddFigure(TexturePtr picture) {
    const float width = FigureHeight * picture->Size().x / picture->Size().y;
    bodyHeight = FigureHeight;
    figure = &footing.Add<MeshObject>(Mesh::Quad(), Material{Shading::Alpha, Colors::White, std::move(picture)});
    figure->SetPosition(footing.Position() + camera.Up() * (FigureHeight / 2));
    figure->SetRotation(camera.Rotation());
    // The negative width mirrors the picture for team 1, so that the squads face each other.
    figure->SetLocalScale({Ahead(Fighter) * width, FigureHeight, 1});
}

Vec3 UnitView::PlatePoint() const {
    // A figure lies in the camera's plane, so its top is found along the camera's up and not the
    // world's.
    return Feet() + (figure ? camera.Up() * (Height() + 0.1f) : Axis::Up * (Height() + 0.25f));
}

Vec3 UnitView::CastingPoint(Vec3 toward) const {
    if (!Animated || !Animated->HasLiveHands())
        return Chest(0.3f) + Normalized(toward - Home) * 0.5f;
    const Vec3 left = Animated->LeftHand.Position();
    const Vec3 right = Animated->RightHand.Position();
    // The hand nearer to the target casts.
    return glm::distance(left, toward) < glm::distance(right, toward) ? left : right;
}

void UnitView::Play(std::string_view move) {
    if (Animated && !Down)
        Animated->Play(move);
}

void UnitView::SetAwakened(bool awakened) {
    Shown.Awakened = awakened;
    footing.SetLocalScale(awakened ? AwakenedScale : 1);
    if (capsule)
        capsule->Material.Tint =
            Lerp(BattleColors::Teams[Fighter.Team], BattleColors::Of(Fighter), awakened ? 0.7f : 0);
}

void UnitView::Flash() {
    flash = FlashTime;
}

void UnitView::Fade(float share) {
    // At 1 the whole pivot is switched off, so the scale below never reaches zero. Fade(0) brings
    // back the full size or the white tint.
    Pivot.SetActive(share < 1);
    if (figure)
        figure->Material.Tint = share > 0 ? BattleColors::Flash.WithAlpha(1 - share) : Colors::White;
    else if (share < 1)
        Pivot.SetLocalScale(Size * (1 - share));
}

void UnitView::GoHome() {
    Pivot.SetPosition(Home);
    Pivot.SetRotation(Facing);
}

void UnitView::StopMoving() {
    Moving.Stop();
    Posing.Stop();
    // The stopped routines run no further, so what they may have left set is put back here.
    Returning = false;
    if (Animated)
        Animated->Moves().Speed = 1;
}

void UnitView::Update() {
    // Leaving early also keeps a flash from painting over the tint that Fade() gives a fallen
    // figure.
    if (Down)
        return;
    if (Animated)
        Animated->RestWhenStill();
    if (figure && flash > 0) {
        flash -= Time::Delta();
        figure->Material.Tint = Lerp(Colors::White, BattleColors::Flash, flash / FlashTime);
    }
}

} // namespace Quenvarrith
