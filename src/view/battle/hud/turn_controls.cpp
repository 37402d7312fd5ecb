/*
 * Runs the player's side of a turn: it offers one fighter's moves on the bottom bar and turns taps
 * into a single PlayerDecision. Open fills in who is acting and calls Offer, and Refresh then
 * rebuilds the buttons, the description and the target markers from the awaited fighter and the
 * selected index. A tap on an ability only selects it; the decision comes from a marker, USE or
 * AWAKEN, and all three go through Decide. Once a decision is made no fighter is awaited, so later
 * taps find nothing to act on until the next Offer. TakeDecision hands the result over and removes
 * the markers.
 */
#include "view/battle/hud/turn_controls.h"

#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/sound.h"

#include <fmt/core.h>

namespace Quenvarrith {
namespace {

bool UltimateIsReady(const Combatant& fighter) {
    for (int i = 0; i < fighter.AbilityCount(); ++i) {
        if (fighter.Ability(i).Slot == AbilitySlot::Ultimate && fighter.CanUse(i))
            return true;
    }
    return false;
}

/// The ability's slot, or why it cannot be used.
std::string SubLine(const Combatant& fighter, int index) {
    const AbilitySlot slot = fighter.Ability(index).Slot;
    // A passive shows its slot whether or not it can be used, so it is never given a reason such
    // as missing energy.
    if (slot == AbilitySlot::Passive || fighter.CanUse(index))
        return Strings::Upper(NameOf(slot));
    // The block is not given as the reason for a basic ability, which falls through to the energy
    // text instead.
    if (slot != AbilitySlot::Basic && fighter.Has(StatusType::AbilityBlock))
        return UiText::AbilityBlocked;
    return UiText::EnergyOf(fighter.Energy[index], fighter.EnergyCost(index));
}

ButtonRef AbilityButton(const Combatant& fighter, int index, Ui::Action select) {
    const AbilityDefinition& ability = fighter.Ability(index);
    const ButtonRef button = Ui::Btn("ability", std::move(select));
    if (TexturePtr art = Ui::AbilityArt(&ability)) {
        button->AddClass("ability-with-art");
        button->Add(Ui::El("ability-icon"))->Style().Picture(std::move(art));
    }
    button->Add(Ui::El("ability-words", {
                                            Ui::Text(ability.Name, "ability-name"),
                                            Ui::Text(SubLine(fighter, index), "ability-sub"),
                                        }));
    // This compares addresses, not contents: the button counts as awakened when the fighter
    // currently answers with a definition other than the one in its base list. It works only while
    // Ability returns a reference to the stored definition, since a copy would always differ.
    button->SetClass("ability-awakened", &ability != &fighter.Definition.Abilities[index]);
    button->SetEnabled(fighter.CanUse(index));
    return Ui::Named(button, fmt::format("tut-ability-{}", index));
}

} // namespace

TurnControls::TurnControls(ElementRef bottom, ElementRef targetLayer, const BattleEngine& engine, MarkerPlacer place)
    : engine(engine), place(std::move(place)), bottom(bottom), targetLayer(targetLayer),
      description(Ui::Text("", "t-body")), activeName(Ui::Text("", "t-h2")), activeSub(Ui::Text("", "t-muted")),
      abilityRow(Ui::El("row")) {
    useButton = Ui::Named(Ui::Btn("USE", "btn btn-primary btn-small", [this] { UseSelected(); }), "tut-use");
    awakenButton = Ui::Btn("AWAKEN", "btn btn-primary btn-awaken", [this] {
        // The button can still be tapped after the offer has ended, so the awaited fighter is
        // checked before it is dereferenced. The constructor's parameter hides the member of the
        // same name, hence this->engine.
        if (awaiting && this->engine.CanAwaken(*awaiting))
            Decide({.Awaken = true});
    });
    awakenButton->SetName("tut-awaken");
    bottom->Refill({
        Ui::El("desc-row", {Ui::List("desc-scroll", {description}), useButton}),
        Ui::El("action-row", {Ui::El("active-info lin-border", {activeName, activeSub}), abilityRow, awakenButton}),
    });
    // Starts hidden and without an offer. It comes last because closing also clears the target
    // layer.
    Close();
}

void TurnControls::Open(const Combatant& fighter) {
    AnnounceUltimate(fighter);
    bottom->SetDisplayed(true);
    Ui::Enter(bottom, "enter");
    const CharacterDefinition& definition = fighter.Definition;
    // Goes through every lineage, not just the fighter's own, so that the class left by the
    // previous fighter is taken off.
    for (int i = 0; i < LineageCount; ++i) {
        const auto lineage = static_cast<Lineage>(i);
        bottom->SetClass(Ui::LineageClass(lineage), lineage == definition.Lineage);
    }
    activeName->SetText(fighter.Name());
    activeSub->SetText(fmt::format("{} / {}", NameOf(definition.Race), NameOf(definition.Lineage)));
    Offer(fighter);
}

void TurnControls::AnnounceUltimate(const Combatant& fighter) {
    // The set remembers who was ready at the last opening, so the sound plays only on the change.
    // Ready at two openings in a row plays it once; an opening without a ready ultimate forgets
    // the fighter, and the next ready one plays it again.
    if (!UltimateIsReady(fighter))
        ultimateWasReady.erase(&fighter);
    else if (ultimateWasReady.insert(&fighter).second)
        Sound::Play("ready");
}

void TurnControls::Offer(const Combatant& fighter) {
    // Must be set before Refresh, which dereferences it. A decision that nobody collected is
    // dropped here too.
    awaiting = &fighter;
    selected = -1;
    decision.reset();
    Refresh();
}

std::optional<PlayerDecision> TurnControls::TakeDecision() {
    awaiting = nullptr;
    ClearMarkers();
    // Moving out of an optional would leave it engaged, so it is exchanged for an empty one;
    // otherwise HasDecision would stay true.
    return std::exchange(decision, std::nullopt);
}

void TurnControls::Close() {
    TakeDecision();
    bottom->SetDisplayed(false);
}

void TurnControls::PlaceMarkers() const {
    for (const Marker& marker : markers)
        place(marker.Button, *marker.Over);
}

void TurnControls::Select(int ability) {
    // The ability buttons stay on the bar after a decision, so a tap may arrive when no fighter is
    // awaited.
    if (!awaiting)
        return;
    selected = ability;
    Refresh();
}

void TurnControls::UseSelected() {
    // The selection is -1 until an ability is tapped, and must be ruled out before it serves as an
    // index. Abilities that need a target are decided by their markers instead.
    if (awaiting && selected >= 0 && awaiting->Ability(selected).Targeting == Targeting::None)
        Decide({.Ability = selected});
}

void TurnControls::Decide(PlayerDecision made) {
    // Reads and clears the awaited fighter in one step, so of two quick taps on different markers
    // only the first is kept.
    if (std::exchange(awaiting, nullptr))
        decision = made;
}

void TurnControls::Refresh() {
    // Needs an awaited fighter; Offer sets one and Select checks for one before calling this.
    const Combatant& fighter = *awaiting;
    abilityRow->Clear();
    for (int i = 0; i < fighter.AbilityCount(); ++i)
        abilityRow->Add(AbilityButton(fighter, i, [this, i] { Select(i); }))
            ->SetClass("ability-selected", i == selected);
    awakenButton->SetDisplayed(engine.CanAwaken(fighter));

    ClearMarkers();
    const AbilityDefinition* ability = selected < 0 ? nullptr : &fighter.Ability(selected);
    description->SetText(ability ? UiText::Describe(*ability, fighter.Definition.Faction) : "Choose an ability.");
    useButton->SetDisplayed(ability && ability->Targeting == Targeting::None);
    if (ability)
        AddMarkers(*ability);
}

void TurnControls::AddMarkers(const AbilityDefinition& ability) {
    for (const Combatant* target : engine.GetValidTargets(*awaiting, ability)) {
        // The marker's callback keeps its own copy of the move, with the ability and target it was
        // made for.
        const PlayerDecision strike{.Ability = selected, .Target = target};
        const ButtonRef button = Ui::Btn("TARGET", "target-marker", [this, strike] { Decide(strike); });
        button->SetClass("target-ally", target->Team == awaiting->Team);
        markers.push_back({targetLayer->Add(Ui::Named(button, "tut-target")), target});
    }
    PlaceMarkers();
}

void TurnControls::ClearMarkers() {
    // Both go together: the list refers to elements of the layer, and PlaceMarkers would otherwise
    // go on placing removed ones.
    targetLayer->Clear();
    markers.clear();
}

} // namespace Quenvarrith
