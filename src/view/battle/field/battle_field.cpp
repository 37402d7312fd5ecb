/*
 * Builds one fight's objects under a root of its own and removes them on destruction, so that the
 * stage can serve another fight. Units stand in the engine's order, while their plates enter the
 * HUD sorted by depth. Update only moves the plates and the units; what the plates say changes in
 * RefreshUnits.
 */
#include "view/battle/field/battle_field.h"

#include "engine/scene/random_points.h"
#include "engine/toolkit/element.h"
#include "view/battle/field/arena_backdrop.h"
#include "view/battle/field/tween.h"
#include "view/battle/hud/battle_hud.h"
#include "view/battle/hud/plate_layout.h"
#include "view/effects/ability_effects.h"

namespace Quenvarrith {
namespace {

/// Keeps a burst from sinking into the body that it lights up.
constexpr float BurstLead = 0.5f;
/// Between plates, in the units of their layer.
constexpr float PlateGap = 3;

} // namespace

BattleField::BattleField(BattleStage& stage, BattleHud& hud, const BattleEngine& engine, const std::string& place)
    : Stage(stage), Root(stage.Root().Add()), Effects(AbilityEffects::Create(Root)), hud(hud),
      turnMarker(Root.Add<TurnMarker>()) {
    AddArena(Root, stage, place);
    MarkActive(nullptr);
    // Of uses the fighter's Index as the position here, so this order must stay the engine's. The
    // deque leaves earlier units where they are as it grows.
    for (const Combatant& fighter : engine.Combatants())
        Units.emplace_back(fighter, Root, stage.View());
    StackPlates();
    RefreshUnits();
}

BattleField::~BattleField() {
    // A running shake refers to this field, so the routines end before anything is taken down. The
    // camera is then brought home because the stage outlives the field.
    Routines.StopAll();
    Stage.Jolt(Vec2(0));
    Root.Remove();
}

void BattleField::StackPlates() {
    std::vector<const UnitView*> farToNear;
    for (const UnitView& unit : Units)
        farToNear.push_back(&unit);
    // The camera looks from negative z, so a larger z is farther away. Far plates are added first
    // and near ones are drawn over them; equal depths keep the engine's order.
    std::stable_sort(farToNear.begin(), farToNear.end(), [](auto* a, auto* b) { return a->Home.z > b->Home.z; });
    for (const UnitView* unit : farToNear)
        hud.PlateLayer->Add(unit->Plate.Root());
}

void BattleField::MarkActive(const Combatant* fighter) {
    active = fighter;
    if (fighter)
        turnMarker.ShowAt(Of(*fighter).Home, fighter->Team);
    else
        turnMarker.SetActive(false);
}

void BattleField::RefreshUnits() {
    int enemies = 0;
    int standing = 0;
    for (UnitView& unit : Units) {
        // Plates and count both read what the unit shows, not the fighter itself. With three
        // enemies, one of them shown at 0 health, the top bar gets 2 of 3.
        unit.Plate.Refresh(unit.Shown, &unit.Fighter == active);
        if (unit.Fighter.Team == 1) {
            ++enemies;
            standing += unit.Shown.Health > 0;
        }
    }
    hud.Top.ShowEnemiesLeft(standing, enemies);
}

void BattleField::Update() {
    PlacePlates();
    for (UnitView& unit : Units)
        unit.Update();
}

// Works in two passes: all the wanted spots are collected first, then moved apart together and
// written. A plate that is hidden or has no anchor takes up no room.
void BattleField::PlacePlates() {
    std::vector<PlateLayout::Spot> spots;
    std::vector<const UnitView*> shown;
    for (const UnitView& unit : Units) {
        const ElementRef plate = unit.Plate.Root();
        const std::optional<Vec2> anchor = Stage.Pinned(plate, unit.PlatePoint());
        if (anchor && plate->IsDisplayed()) {
            spots.push_back({*anchor, unit.Plate.Extent()});
            shown.push_back(&unit);
        }
    }
    PlateLayout::KeepApart(spots, PlateGap, TopBarRoom());
    // Entry i of both lists belongs to the same unit, so the spots must keep their order while
    // they are moved.
    for (std::size_t i = 0; i < spots.size(); ++i)
        BattleStage::PlaceAt(shown[i]->Plate.Root(), spots[i].Anchor);
}

std::vector<Rect> BattleField::TopBarRoom() const {
    std::vector<Rect> room;
    const ElementRef& layer = hud.PlateLayer;
    // Each part of the bar gives its own rectangle, so that the gaps between parts stay free for
    // plates.
    for (int i = 0; i < hud.Top.Root()->ChildCount(); ++i) {
        const ElementRef part = hud.Top.Root()->Child(i);
        // With what hangs below it, such as a button's label and the turn order's badges.
        Rect footprint = part->BoundsIn(*layer);
        for (const ElementRef& inner : part->FindAll([](const Element& any) { return any.IsShown(); }))
            footprint = footprint.Union(inner->BoundsIn(*layer));
        room.push_back(footprint);
    }
    return room;
}

void BattleField::AddBurst(Vec3 at, Color color, BurstShape shape) {
    Burst& burst = Root.Add<Burst>(shape, color);
    burst.SetPosition(Stage.InFront(at, BurstLead));
    // The burst is turned to the camera once, here, and does not follow it later.
    burst.SetRotation(Stage.View().Rotation());
}

void BattleField::Shake(float strength, float seconds) {
    // Each step sets a new offset from the camera's home, so steps do not add up. The reach
    // shrinks evenly: at t = 0.75 a quarter of the strength is left.
    Routines.Start(
        Tween(seconds, [this, strength](float t) { Stage.Jolt(Random::InCircle() * (strength * (1 - t))); }));
}

void BattleField::Halt() {
    Routines.StopAll();
    // A shake that is cut short would otherwise leave the camera off its place.
    Stage.Jolt(Vec2(0));
    for (UnitView& unit : Units)
        unit.StopMoving();
}

} // namespace Quenvarrith
