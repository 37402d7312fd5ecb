// The squad that is being put together for a fight, and the fight's rules for it.
#pragma once

#include "ui/pages/squad/challenge.h"

namespace Quenvarrith {

class SquadDraft {
public:
    /// Starts from the mode's last squad.
    explicit SquadDraft(Challenge challenge);

    const Challenge& Fight() const { return fight; }
    /// Strongest first, with those who may not enter.
    const Lineup& Pool() const { return pool; }
    const Lineup& Team() const { return team; }

    /// How the fighter is grown in this fight.
    FighterProgress ProgressOf(const CharacterDefinition& fighter) const;
    int PowerOf(const CharacterDefinition& fighter) const;
    int PowerOf(const Lineup& fighters) const;
    /// The part of the team's power that does not come from its abilities.
    int StatPower() const;

    /// As of when the draft was made.
    bool Allows(const CharacterDefinition& fighter) const { return Holds(allowed, &fighter); }
    bool CanToggle(const CharacterDefinition& fighter) const;
    /// Whether the team meets the fight's rule.
    bool IsReady() const;

    void Toggle(const CharacterDefinition& fighter);
    /// Makes the team those of the fighters who may enter, and gives the number of the others.
    int Use(const Lineup& fighters);

private:
    Challenge fight;
    Lineup pool;
    Lineup allowed;
    Lineup team;
};

} // namespace Quenvarrith
