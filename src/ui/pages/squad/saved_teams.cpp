#include "ui/pages/squad/saved_teams.h"

#include "engine/core/strings.h"
#include "engine/platform/settings_store.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/last_squads.h"
#include "ui/shell/services/sound.h"

#include <algorithm>

namespace Quenvarrith::SavedTeams {
namespace {

constexpr int NewTeam = -1;

void MoveDeviceTeams() {
    const std::string stored = SettingsStore::GetString(LastSquads::DeviceTeamsKey());
    if (stored.empty())
        return;
    SettingsStore::Delete(LastSquads::DeviceTeamsKey());
    SettingsStore::Save();
    for (const std::string& team : Strings::Split(stored, ';'))
        GameData::SaveTeam(NewTeam, Strings::Split(team, ','));
}

std::string Saved(int number) {
    Sound::Play("saved");
    return UiText::SavedAs(number);
}

/// Practice lends fighters that the player has yet to unlock.
std::string Refused(const Lineup& squad) {
    const auto isOwned = [](auto* fighter) { return GameData::Progress().Owns(fighter->Id); };
    return std::all_of(squad.begin(), squad.end(), isOwned) ? "This squad could not be saved."
                                                            : "Only fighters you have unlocked can be saved in a team.";
}

} // namespace

std::vector<FighterIds> Load() {
    MoveDeviceTeams();
    return GameData::Progress().SavedTeams;
}

std::string Add(const Lineup& squad) {
    bool added = false;
    if (const int number = GameData::SaveTeam(NewTeam, IdsOf(squad), &added))
        return added ? Saved(number) : UiText::AlreadySaved(number);
    return std::ssize(GameData::Progress().SavedTeams) >= Max ? UiText::SavedTeamsFull(Max) : Refused(squad);
}

std::string Replace(int index, const Lineup& squad) {
    const int number = GameData::SaveTeam(index, IdsOf(squad));
    return number > 0 ? Saved(number) : Refused(squad);
}

} // namespace Quenvarrith::SavedTeams
