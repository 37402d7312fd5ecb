/*
 * Resolves lists of fighter ids through `Members`, then counts, grows or rates the fighters found.
 * `AtLevel` and `PowerAtLevel` give every fighter the same standard progress, while `Power` takes
 * any progress and fighters that are already resolved.
 */
#include "battle/content/squads.h"

#include "battle/growth/progression.h"
#include "battle/support/numeric.h"

namespace Quenvarrith::Squads {

// Keeps the order and the duplicates of `ids`, but may be shorter, so the two lists can't be
// matched by index.
std::vector<const CharacterDefinition*> Members(const Roster& roster, const std::vector<std::string>& ids) {
    std::vector<const CharacterDefinition*> members;
    members.reserve(ids.size());
    for (const std::string& id : ids)
        if (const CharacterDefinition* fighter = roster.Find(id))
            members.push_back(fighter);
    return members;
}

int CountOfTeam(const Roster& roster, const std::vector<std::string>& ids, Faction team) {
    int count = 0;
    for (const CharacterDefinition* fighter : Members(roster, ids))
        count += fighter->Faction == team;
    return count;
}

std::vector<CharacterDefinition> AtLevel(const Roster& roster, const std::vector<std::string>& ids, int level) {
    const FighterProgress progress = Progression::AtLevel(level);
    std::vector<CharacterDefinition> squad;
    for (const CharacterDefinition* fighter : Members(roster, ids))
        squad.push_back(Progression::Apply(*fighter, progress));
    return squad;
}

int Power(const std::vector<const CharacterDefinition*>& members, const FighterProgress& progress) {
    int power = 0;
    // Saturates, so that a huge total stops at the limit of int instead of overflowing.
    for (const CharacterDefinition* fighter : members)
        power = SaturatingAdd(power, Progression::Power(*fighter, progress));
    return power;
}

int PowerAtLevel(const Roster& roster, const std::vector<std::string>& ids, int level) {
    return Power(Members(roster, ids), Progression::AtLevel(level));
}

} // namespace Quenvarrith::Squads
