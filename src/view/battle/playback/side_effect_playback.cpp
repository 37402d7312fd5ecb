// The events that ride along with an ability and take no time: statuses, shields, energy and pips.
#include "view/battle/playback/event_playback.h"

#include "ui/kit/texts/battle_texts.h"
#include "ui/shell/services/sound.h"
#include "view/battle/field/battle_colors.h"
#include "view/battle/playback/pose_motions.h"
#include "view/effects/ability_effects.h"

namespace Quenvarrith {

void EventPlayback::ShowStatus(const BattleEvent& event) {
    UnitView& target = field.Of(*event.Target);
    const bool debuff = IsDebuff(event.Status);
    const bool stun = event.Status == StatusType::Stun;
    popups.Add(target.Fighter, UiText::StatusName(event.Status), debuff ? "popup-status popup-debuff" : "popup-status");
    Sound::Play(stun ? "stun" : debuff ? "debuff" : "buff");
    // Needs no matching call when the stun ends, since the stars watch the status themselves.
    if (stun)
        Motions::Daze(field, target);
    // Only a debuff that the shown void ability puts on an enemy gets its look. Between abilities
    // the striker is null, and an event without a source would equal it, but `IsAgainst` is false
    // then.
    if (debuff && strike.Look == AbilityLook::Void && event.Source == strike.Striker &&
        strike.IsAgainst(target.Fighter))
        looks.Show(target, false);
}

void EventPlayback::ShowEnergy(const BattleEvent& event) {
    const std::string text = UiText::EnergyPopup(event.Amount);
    const std::string classes = "popup-info popup-energy";
    // Energy from nobody, or from the fighter itself, has no path to fly, so the number appears at
    // once. Otherwise it waits 0.55 seconds, until the wisp arrives.
    if (!event.Source || event.Source == event.Target)
        return popups.Add(*event.Target, text, classes);
    field.Effects.Wisp(field.Of(*event.Source).Chest(0.2f), field.Of(*event.Target).Chest(0.2f), BattleColors::Energy);
    popups.AddLater(AbilityEffects::WispFlight, *event.Target, text, classes);
}

void EventPlayback::ShowShield(UnitView& unit, int amount) {
    // The sum stops at the limit of an int instead of wrapping round to a negative shield.
    unit.Shown.Shield = SaturatingAdd(unit.Shown.Shield, amount);
    popups.Add(unit.Fighter, UiText::ShieldPopup(amount), "popup-info popup-shield");
    Sound::Play("shield");
    field.AddBurst(unit.Chest(), BattleColors::Shield, BurstShape::Ring(0.8f, 2.6f, 0.4f));
}

void EventPlayback::ShowCleansing(const UnitView& unit) {
    popups.Add(unit.Fighter, UiText::CleansedPopup, "popup-info");
    Sound::Play("cleanse");
    field.AddBurst(unit.Chest(), BattleColors::Heal, BurstShape::Glow(0.8f, 2.4f, 0.35f));
}

// Both ends of the theft come from the event: the word rises over its target, and the look gets
// target and source in that order.
void EventPlayback::ShowTheft(const BattleEvent& event, std::string text) {
    popups.Add(*event.Target, std::move(text), "popup-info");
    looks.Steal(event.Target, event.Source);
}

void EventPlayback::ShowPips(const BattleEvent& event, std::string text, std::string_view classes) {
    // Counted before the popup is decided on, so silent gains still show in the pips. The result
    // stays within 0 and 5: 4 plus 2 gives 5, and 1 minus 3 gives 0.
    field.Of(*event.Target).Shown.AddPips(event.Amount);
    // A fighter's own gains come too often to be worth a word.
    if (event.Amount < 0 || event.Source != event.Target)
        popups.Add(*event.Target, std::move(text), classes);
}

// Combo is shared by a team, so every member that uses it gets the same change. Their counts move
// together, which is why the last one read can speak for all; with no such member the count stays
// 0.
void EventPlayback::ShowCombo(const BattleEvent& event) {
    int count = 0;
    for (UnitView& unit : field.Units) {
        if (unit.Fighter.Team == event.Team && unit.Fighter.Definition.Combo) {
            unit.Shown.AddPips(event.Amount);
            count = unit.Shown.Pips;
        }
    }
    const bool spent = event.Amount < 0;
    // Steps on the way up are silent; only spending and reaching the maximum get a popup. Spending
    // passes 0 to the text, whatever pips are left.
    if (spent || count == BattleEngine::ComboMax)
        popups.Add(*event.Source, UiText::ComboPopup(spent ? 0 : count), "popup-info popup-combo");
}

} // namespace Quenvarrith
