/*
 * Stores a squad per mode key as comma-separated fighter ids and, on loading, looks those ids up
 * among the fighters allowed now. Only ids are kept, so a stored fighter who is no longer allowed
 * simply drops out.
 */
#include "ui/shell/services/last_squads.h"

#include "engine/core/strings.h"
#include "engine/platform/settings_store.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/test_progress.h"

#include <fmt/format.h>

namespace Quenvarrith::LastSquads {
namespace {

void ForgetTeams() {
    for (std::string_view key : SavedTeamKeys)
        SettingsStore::Delete(key);
    SettingsStore::Delete(DeviceTeamsKey());
    SettingsStore::Save();
}

// The squads are of a progress's fighters, which a new game or another account does not share.
const ClientState::StoredPiece teams(ClientState::Scope::Progress, ForgetTeams);

} // namespace

Lineup LoadTeam(std::string_view key, const Lineup& allowed) {
    // A test team, when there is one, takes the place of the stored squad whatever the key.
    FighterIds ids = TestProgress::Team();
    if (ids.empty())
        ids = Strings::Split(SettingsStore::GetString(key), ',');

    Lineup squad;
    // An id listed twice gives one member: "a,b,a" loads as a and b.
    for (const CharacterDefinition* fighter : NamedIn(allowed, ids))
        if (!Holds(squad, fighter))
            squad.push_back(fighter);
    return FirstFive(squad.empty() ? allowed : squad);
}

void SaveTeam(std::string_view key, const Lineup& squad) {
    SettingsStore::SetString(key, fmt::to_string(fmt::join(IdsOf(squad), ",")));
    SettingsStore::Save();
}

std::string_view DeviceTeamsKey() {
    return LaunchOptions::Has("testProgress") ? "saved-teams-test" : "saved-teams";
}

} // namespace Quenvarrith::LastSquads
