// All that one fight puts on the stage: the arena, the fighters with their plates, the turn marker and the effects.
#pragma once

#include "battle/combat/battle_engine.h"
#include "view/battle/field/battle_stage.h"
#include "view/battle/field/field_marks.h"
#include "view/battle/field/unit_view.h"

#include <deque>

namespace Quenvarrith {

class AbilityEffects;
struct BattleHud;

class BattleField {
public:
    BattleField(BattleStage& stage, BattleHud& hud, const BattleEngine& engine, const std::string& place);
    ~BattleField();

    UnitView& Of(const Combatant& fighter) { return Units[fighter.Index]; }

    /// Puts the turn marker under a fighter, or hides it.
    void MarkActive(const Combatant* fighter);
    const Combatant* Active() const { return active; }
    /// Redraws the plates and the count of enemies.
    void RefreshUnits();
    /// Keeps the plates over their fighters, and lets idle models rest.
    void Update();

    void AddBurst(Vec3 at, Color color, BurstShape shape);
    void Shake(float strength, float seconds);
    /// Ends every motion where it is, and leaves each fighter in the pose it has.
    void Halt();

    BattleStage& Stage;
    SceneObject& Root;
    AbilityEffects& Effects;
    /// In the engine's order.
    std::deque<UnitView> Units;
    /// The result has been shown.
    bool Over = false;
    RoutineRunner Routines;

private:
    void StackPlates();
    /// Over their fighters, clear of one another and of the top bar.
    void PlacePlates();
    std::vector<Rect> TopBarRoom() const;

    BattleHud& hud;
    TurnMarker& turnMarker;
    const Combatant* active = nullptr;
};

} // namespace Quenvarrith
