// The squad rule that every mode shares, and the teams that a player saves.
#include "battle/progress/player_progress.h"

#include "battle/content/character_definition.h"
#include "battle/support/errors.h"
#include "battle/support/lists.h"

namespace Quenvarrith {
namespace {

/// Why the squad may not fight, if it may not.
std::optional<std::string> SquadFault(PlayerProgress& progress, const PlayerProgress::Ids& squad) {
    if (!IsSquadSize(squad.size()))
        return "A squad has one to five fighters.";
    // The search covers only the ids before this one and returns `id` itself when there is no
    // earlier copy. In A, B, A the third finds the first, so the squad is refused.
    for (auto id = squad.begin(); id != squad.end(); ++id)
        if (!progress.Owns(*id) || std::find(squad.begin(), id, *id) != id)
            return "'" + *id + "' cannot be in this squad.";
    return std::nullopt;
}

} // namespace

void PlayerProgress::CheckSquad(const Ids& squad) {
    if (const std::optional<std::string> fault = SquadFault(*this, squad))
        throw InvalidOperation(*fault);
}

bool PlayerProgress::SquadAllowed(const Ids& squad) {
    return !SquadFault(*this, squad);
}

// Returns the team's place counted from 1, or 0 if nothing was saved. A negative index asks for a
// new team, and `added` is set only when one is appended.
int PlayerProgress::SaveTeam(int index, const Ids& squad, bool* added) {
    if (added)
        *added = false;
    const int count = static_cast<int>(SavedTeams.size());
    if (!SquadAllowed(squad) || index >= count)
        return 0;
    if (index >= 0) {
        SavedTeams[index] = squad;
        return index + 1;
    }
    // Runs before the limit check, so a team already saved is still found when the list is full.
    for (int i = 0; i < count; ++i)
        if (SameTeam(squad, SavedTeams[i]))
            return i + 1;
    if (count >= MaxSavedTeams)
        return 0;
    SavedTeams.push_back(squad);
    if (added)
        *added = true;
    return count + 1;
}

// Order does not matter: A, B equals B, A.
bool PlayerProgress::SameTeam(const Ids& one, const Ids& other) {
    return std::is_permutation(one.begin(), one.end(), other.begin(), other.end());
}

bool PlayerProgress::DeleteTeam(int index) {
    if (index < 0 || index >= std::ssize(SavedTeams))
        return false;
    // Later teams move down one place, so indexes held for them change.
    SavedTeams.erase(SavedTeams.begin() + index);
    return true;
}

} // namespace Quenvarrith
