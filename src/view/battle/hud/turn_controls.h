// The bottom bar and the target markers, with which the player takes a fighter's turn.
#pragma once

#include "battle/combat/battle_engine.h"
#include "engine/toolkit/element_ref.h"

#include <functional>
#include <set>

namespace Quenvarrith {

/// A move that the engine allows.
struct PlayerDecision {
    bool Awaken = false;
    int Ability = -1;
    const Combatant* Target = nullptr;
};

class TurnControls {
public:
    using MarkerPlacer = std::function<void(const ElementRef& marker, const Combatant& over)>;

    TurnControls(ElementRef bottom, ElementRef targetLayer, const BattleEngine& engine, MarkerPlacer place);
    TurnControls(const TurnControls&) = delete;

    /// Slides the bar in for a fighter, and offers its moves.
    void Open(const Combatant& fighter);
    /// Offers them anew, with nothing selected. Each offer yields at most one decision; later taps do nothing.
    void Offer(const Combatant& fighter);
    bool HasDecision() const { return decision.has_value(); }
    /// Ends the offer, decided or not.
    std::optional<PlayerDecision> TakeDecision();
    void Close();

    /// Keeps the markers over their fighters when the screen changes shape.
    void PlaceMarkers() const;

private:
    struct Marker {
        ElementRef Button;
        const Combatant* Over;
    };

    void AnnounceUltimate(const Combatant& fighter);
    void Select(int ability);
    void UseSelected();
    void Decide(PlayerDecision made);
    void Refresh();
    void AddMarkers(const AbilityDefinition& ability);
    void ClearMarkers();

    const BattleEngine& engine;
    MarkerPlacer place;
    ElementRef bottom;
    ElementRef targetLayer;
    LabelRef description;
    ButtonRef useButton;
    LabelRef activeName;
    LabelRef activeSub;
    ElementRef abilityRow;
    ButtonRef awakenButton;
    std::vector<Marker> markers;

    const Combatant* awaiting = nullptr;
    int selected = -1;
    std::optional<PlayerDecision> decision;
    std::set<const Combatant*> ultimateWasReady;
};

} // namespace Quenvarrith
