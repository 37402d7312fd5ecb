// Turns the engine's events into what the player sees and hears, one after another. It never changes the battle.
#pragma once

#include "view/battle/playback/ability_looks.h"
#include "view/battle/playback/popups.h"

namespace Quenvarrith {

class EventPlayback {
public:
    struct Listeners {
        std::function<void()> TurnStarted;
        std::function<void(bool won)> BattleEnded;
    };

    EventPlayback(BattleField& field, Popups& popups, Listeners listeners);
    EventPlayback(const EventPlayback&) = delete;

    void Queue(const BattleEvent& event) { pending.push_back(event); }
    /// Drops what is queued and not yet shown.
    void Forget() { pending.clear(); }
    /// Ends when every queued event has been shown; at once when there is none.
    Routine Play();
    /// What follows is no longer part of the last ability, and must not take its look.
    void EndStrike() { strike = {}; }

private:
    Routine UseAbility(BattleEvent event);
    bool SomeoneIsReturning() const;
    std::vector<std::string> SoundKinds(const Combatant* fighter) const;

    /// Any event but an ability's use. This and those below give the seconds to wait afterwards.
    float Show(const BattleEvent& event);
    float ShowOwnSideAbility(UnitView& user, const AbilityDefinition& ability);
    float ShowDamage(const BattleEvent& event);
    float ShowHealing(const BattleEvent& event);
    float ShowAwakening(UnitView& unit);
    float ShowRestoring(UnitView& unit, int health);

    void ShowDefeat(UnitView& unit);
    void ShowEnd(int winner);
    void ShowStatus(const BattleEvent& event);
    void ShowEnergy(const BattleEvent& event);
    void ShowShield(UnitView& unit, int amount);
    void ShowCleansing(const UnitView& unit);
    void ShowTheft(const BattleEvent& event, std::string text);
    void ShowPips(const BattleEvent& event, std::string text, std::string_view classes);
    void ShowCombo(const BattleEvent& event);

    BattleField& field;
    Popups& popups;
    Listeners listeners;
    std::deque<BattleEvent> pending;
    Strike strike;
    AbilityLooks looks{field, strike};
};

} // namespace Quenvarrith
