/*
 * Builds the plate over one fighter and brings it up to date on request. The constructor makes the
 * bars and only those pip rows that the fighter's definition calls for. Refresh() then draws from
 * two sources: health, shield, pips and awakening come from the shown state, which may trail the
 * rules, while the turn meter, energy and statuses are read from the fighter. Status icons are
 * rebuilt only when their list differs from the one last drawn.
 */
#include "view/battle/hud/fighter_plate.h"

#include "battle/combat/battle_engine.h"
#include "ui/kit/elements.h"
#include "ui/kit/widgets/status_icon.h"

namespace Quenvarrith {
namespace {

ElementRef PipRow(std::string_view classes, int count, const std::string& pipClasses) {
    const ElementRef row = Ui::Decoration(classes);
    for (int i = 0; i < count; ++i)
        row->Add(Ui::Decoration(pipClasses));
    return row;
}

void LightPips(const ElementRef& row, int lit, std::string_view litClass) {
    // More lit than the row holds just lights them all.
    for (int i = 0; i < row->ChildCount(); ++i)
        row->Child(i)->SetClass(litClass, i < lit);
}

void SetFill(const ElementRef& fill, float share) {
    // The clamp keeps a shield larger than the maximum health inside its bar.
    fill->Style().Width(Percent(100 * Clamp01(share)));
}

} // namespace

FighterPlate::FighterPlate(const Combatant& fighter)
    : fighter(fighter), plate(Ui::Decoration(fighter.Team == 0 ? "plate" : "plate plate-enemy")) {
    challengeMark = plate->Add(Ui::AddClasses(Make<StatusIcon>(StatusType::Challenged, 0), "plate-challenge"));
    challengeMark->SetDisplayed(false);
    statusRow = plate->Add(Ui::Decoration("plate-status"));
    shieldFill = AddBar("bar-sh", "bar-shield");
    healthFill = AddBar("bar-hp", fighter.Team == 0 ? "bar-ally" : "bar-enemy");
    turnFill = AddBar("bar-tm", "bar-turn");
    awakeningFill = AddBar("bar-awk", "bar-gold");
    AddEnergyRow();
    AddPipRow();
}

ElementRef FighterPlate::AddBar(std::string_view barClass, std::string_view fillClass) {
    const ElementRef fill = Ui::AddClasses(Ui::El("bar-fill"), fillClass);
    plate->Add(Ui::AddClasses(Ui::Decoration("bar", {fill}), barClass));
    // The caller gets the fill, not the bar, which is why Refresh() goes to the parent to hide the
    // shield bar.
    return fill;
}

void FighterPlate::AddEnergyRow() {
    const ElementRef row = Ui::Decoration("plate-energy");
    for (int i = 0; i < fighter.AbilityCount(); ++i) {
        const int cost = fighter.EnergyCost(i);
        // Passive and free abilities get no group, so each group stores its ability's index: its
        // place in `energy` may differ.
        if (fighter.Definition.Abilities[i].Slot == AbilitySlot::Passive || cost <= 0)
            continue;
        const ElementRef group = row->Add(PipRow("energy-group", cost, "energy-pip"));
        // Groups grow by cost, so a cost of 4 takes twice the spare width of a cost of 2.
        group->Style().FlexGrow(static_cast<float>(cost));
        energy.push_back({i, group});
    }
    if (energy.empty())
        return;
    energy.back().Pips->AddClass("energy-group-last");
    plate->Add(row);
}

void FighterPlate::AddPipRow() {
    const CharacterDefinition& definition = fighter.Definition;
    // The first that applies wins, in this order. With none, `pipRow` stays null and Refresh()
    // skips it.
    const std::string kind = definition.Grit ? "grit" : definition.Hunger ? "hunger" : definition.Combo ? "combo" : "";
    if (!kind.empty())
        pipRow = plate->Add(PipRow("plate-grit", ShownState::MaxPips, "grit-pip " + kind + "-pip"));
}

Rect FighterPlate::Extent() const {
    const Rect& own = plate->Layout();
    Rect room{0, 0, own.Width, own.Height};
    for (const ElementRef& inner : plate->FindAll([](const Element& any) { return any.IsShown(); }))
        room = room.Union(inner->BoundsIn(*plate));
    // Moves the origin from the top left corner to the middle of the lower edge. A 100 by 40 plate
    // with an icon 10 out on the left gives X = -10 - 50 = -60, Y = -40 and a width of 110.
    return {room.X - own.Width / 2, room.Y - own.Height, room.Width, room.Height};
}

void FighterPlate::Refresh(const ShownState& shown, bool active) {
    const auto maxHealth = static_cast<float>(fighter.MaxHealth);
    plate->SetDisplayed(shown.Health > 0);
    plate->SetClass("plate-active", active);
    SetFill(healthFill, static_cast<float>(shown.Health) / maxHealth);
    shieldFill->Parent()->SetVisible(shown.Shield > 0 && shown.Health > 0);
    SetFill(shieldFill, static_cast<float>(shown.Shield) / maxHealth);
    SetFill(turnFill, fighter.TurnMeter / BattleEngine::TurnMeterFull);
    // An awakened fighter shows a full bar whatever its own meter holds.
    SetFill(awakeningFill, shown.Awakened ? 1 : fighter.Awakening / Combatant::AwakeningFull);

    if (pipRow)
        LightPips(pipRow, shown.Pips, "grit-pip-on");
    for (const EnergyGroup& group : energy) {
        const int held = fighter.Energy[group.Ability];
        LightPips(group.Pips, held, "energy-pip-on");
        group.Pips->SetClass("energy-full", held >= group.Pips->ChildCount());
    }
    RefreshStatuses();
}

void FighterPlate::RefreshStatuses() {
    Statuses statuses;
    for (const StatusEffect& status : fighter.Effects)
        statuses.emplace_back(status.Type, status.TurnsLeft);
    // The turns left are compared too, so a status that merely counts down also redraws the row.
    if (statuses == statusesShown)
        return;
    statusesShown = std::move(statuses);
    challengeMark->SetDisplayed(fighter.Has(StatusType::Challenged));
    statusRow->Clear();
    for (const auto& [type, turns] : statusesShown)
        statusRow->Add(Make<StatusIcon>(type, turns));
}

} // namespace Quenvarrith
