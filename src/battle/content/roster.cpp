/*
 * Looks fighters up by id or release day, and builds the two default line-ups. Find and ReleasedBy
 * hand out pointers into Characters, which last only while that vector is left unchanged. The
 * line-ups are copies, so a caller may alter them freely.
 */
#include "battle/content/roster.h"

namespace Quenvarrith {
namespace {

// Skips an unknown id silently, so the result can be shorter than the list; Validate is what
// refuses such ids.
std::vector<CharacterDefinition> Lineup(const Roster& roster, const std::vector<std::string>& ids) {
    std::vector<CharacterDefinition> lineup;
    for (const std::string& id : ids)
        if (const CharacterDefinition* fighter = roster.Find(id))
            lineup.push_back(*fighter);
    return lineup;
}

} // namespace

const CharacterDefinition* Roster::Find(std::string_view id) const {
    for (const CharacterDefinition& fighter : Characters)
        if (fighter.Id == id)
            return &fighter;
    return nullptr;
}

std::optional<GameTime> Roster::ReleaseDay(std::string_view text) {
    return GameTime::ParseDay(text);
}

bool Roster::Released(const CharacterDefinition& fighter, GameTime now) {
    if (fighter.Release.empty())
        return true;
    const std::optional<GameTime> day = ReleaseDay(fighter.Release);
    // Text that names no day counts as not released, at any time. The release day itself already
    // counts.
    return day && now >= *day;
}

std::vector<const CharacterDefinition*> Roster::ReleasedBy(GameTime now) const {
    std::vector<const CharacterDefinition*> released;
    for (const CharacterDefinition& fighter : Characters)
        if (Released(fighter, now))
            released.push_back(&fighter);
    return released;
}

std::vector<CharacterDefinition> Roster::PlayerLineup() const {
    return Lineup(*this, PlayerTeam);
}

std::vector<CharacterDefinition> Roster::EnemyLineup() const {
    return Lineup(*this, EnemyTeam);
}

} // namespace Quenvarrith
