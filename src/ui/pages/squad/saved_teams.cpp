/*
 * Reads, adds and replaces the player's numbered teams in the progress, and turns each attempt to
 * save into the notice shown for it. Loading starts by emptying a list held in the device's
 * settings into the progress, and reads the kept teams after that, so the result includes what was
 * just moved. Adding and replacing share one call to GameData, whose returned number decides
 * between the save's sound with its notice and a refusal.
 */
#include "ui/pages/squad/saved_teams.h"

#include "battle/progress/actions.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/settings_store.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/last_squads.h"
#include "ui/shell/services/sound.h"

#include <algorithm>

#include <fmt/format.h>

namespace Quenvarrith::SavedTeams {
namespace {

// Goes where an index would, to add a team rather than put it over a kept one.
constexpr int NewTeam = -1;

/// The old teams that would join the progress: those the rules allow that are not kept already, while there is room.
std::vector<GameAction> Moves(const std::vector<std::string>& teams) {
    PlayerProgress& progress = GameData::Progress();
    // A copy, which grows with each accepted team, so that room and duplicates are judged as if
    // the earlier moves were done. With one place left and two new teams, the first fills it and
    // the loop ends.
    std::vector<FighterIds> kept = progress.SavedTeams;
    std::vector<GameAction> moves;
    for (auto team = teams.begin(); team != teams.end() && std::ssize(kept) < Max; ++team) {
        FighterIds squad = Strings::Split(*team, ',');
        const auto same = [&squad](const FighterIds& keptTeam) { return PlayerProgress::SameTeam(squad, keptTeam); };
        if (!progress.SquadAllowed(squad) || std::any_of(kept.begin(), kept.end(), same))
            continue;
        // Has to come before the squad is moved into its action, or an emptied list would be kept
        // for the comparisons that follow.
        kept.push_back(squad);
        moves.push_back({.Kind = Actions::SaveTeam, .Number = NewTeam, .Squad = std::move(squad)});
    }
    return moves;
}

/// One save for the lot, and online one post for each place that was left, however long the old list is.
void MoveDeviceTeams() {
    const std::string stored = SettingsStore::GetString(LastSquads::DeviceTeamsKey());
    if (stored.empty())
        return;
    // The list goes before the moves are tried, so this happens once: teams that are not moved now
    // are not tried again by a later Load.
    SettingsStore::Delete(LastSquads::DeviceTeamsKey());
    SettingsStore::Save();
    const std::vector<std::string> teams = Strings::Split(stored, ';');
    const int moved = GameData::DoAll(Moves(teams));
    if (moved < std::ssize(teams))
        Log::Info(fmt::format("Moved {} of the {} teams kept on this device; the others were saved already, refused or "
                              "beyond the {} kept.",
                              moved, teams.size(), Max));
}

std::string Saved(int number) {
    Sound::Play("saved");
    return UiText::SavedAs(number);
}

/// Practice lends fighters that the player has yet to unlock.
std::string Refused(const Lineup& squad) {
    // A squad without members passes this test too and gets the general message.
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
    // Zero means that nothing was saved. With any other number, the flag tells a new team from one
    // that was kept already under that number.
    if (const int number = GameData::SaveTeam(NewTeam, IdsOf(squad), &added))
        return added ? Saved(number) : UiText::AlreadySaved(number);
    return std::ssize(GameData::Progress().SavedTeams) >= Max ? UiText::SavedTeamsFull(Max) : Refused(squad);
}

std::string Replace(int index, const Lineup& squad) {
    const int number = GameData::SaveTeam(index, IdsOf(squad));
    return number > 0 ? Saved(number) : Refused(squad);
}

} // namespace Quenvarrith::SavedTeams
