// One fighter on the field: a model, or failing that a flat figure, or failing that a capsule.
#pragma once

#include "engine/core/routine.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_object.h"
#include "view/battle/field/resting_model.h"
#include "view/battle/hud/fighter_plate.h"

namespace Quenvarrith {

class UnitView {
public:
    static constexpr float ModelHeight = 3.2f;
    static constexpr float FigureHeight = 2.9f;
    static constexpr float CapsuleHeight = 2;
    static constexpr float AwakenedScale = 1.3f;
    static constexpr float GiantSize = 1.5f;

    /// The squads stand further apart on a wider screen.
    UnitView(const Combatant& fighter, SceneObject& parent, const Camera& camera);
    UnitView(const UnitView&) = delete;

    // Points at the fighter's home, wherever it has run to.
    Vec3 Feet() const { return Home - Axis::Up * Size; }
    Vec3 Chest(float raised = 0) const { return Home + Axis::Up * (0.4f + raised); }
    Vec3 PlatePoint() const;
    /// Where a spell aimed at the point leaves the fighter.
    Vec3 CastingPoint(Vec3 toward) const;

    /// Its size, and more while it is shown awakened.
    float Scale() const { return Size * (Shown.Awakened ? AwakenedScale : 1); }
    float Height() const { return bodyHeight * Scale(); }

    /// Does nothing for a fighter that is down or has no moves.
    void Play(std::string_view move);
    void SetAwakened(bool awakened);
    /// Reddens a flat figure for a moment.
    void Flash();
    /// How a fighter without moves falls: 0 is standing, 1 is gone.
    void Fade(float share);
    void GoHome();
    /// Breaks off whatever moves or poses it, where it stands.
    void StopMoving();
    void Update();

    const Combatant& Fighter;
    const float Size;
    const Vec3 Home;
    const Quat Facing;
    SceneObject& Pivot;
    std::optional<RestingModel> Animated;
    FighterPlate Plate;
    ShownState Shown;

    bool Down = false;
    bool Returning = false; ///< From a strike, which holds up the next ability.
    bool Dazed = false;
    std::string_view Stance = Move::Idle; ///< What it plays when it is back at home.
    RoutineHandle Moving;
    RoutineHandle Posing;

private:
    void AddBody();
    bool AddModel(const CharacterVisualCatalog::Entry& visuals);
    void AddFigure(TexturePtr picture);

    const Camera& camera;
    SceneObject& footing; ///< Everything stands on it, so an awakened fighter grows from the ground up.
    MeshObject* figure = nullptr;
    MeshObject* capsule = nullptr;
    float bodyHeight = ModelHeight;
    float flash = 0;
};

} // namespace Quenvarrith
