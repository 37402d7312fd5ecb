// Teams, races and lineages, the bonuses that they give a squad, and the squad picker.
#pragma once

#include "ui/kit/texts/subjects.h"

#include <string>
#include <vector>

namespace Quenvarrith::UiText {

// Teams.
/// Empty for no team.
std::string TeamName(Faction team);
std::string TeamAllies(Faction team);
std::string TeamShort(Faction team);
/// "a Hollow", "an Anvil Company"
std::string ATeam(Faction team);
/// "the Hollow and the Wayfarers"
std::string TheTeams(const std::vector<Faction>& teams);
std::string TeamRule(Faction team, int count);
std::string TeamCircleRule(Faction team);
std::string EnemyTeamNote(Faction team);

// Races, lineages and their bonuses.
std::string Identity(const CharacterDefinition& fighter);
std::string Traits(const CharacterDefinition& fighter);
std::string Trait(Race race);
std::string Kinship(Race race);
std::string Bond(Lineage lineage, int count);
std::string Bonus(const SquadBonus& bonus);
std::string BondsFor(const CharacterDefinition& fighter);
/// `NoBonuses` when there are none. Null entries of the squad are skipped.
std::string SquadBonuses(const std::vector<SquadBonus>& bonuses, const std::vector<const CharacterDefinition*>& squad);

// The squad picker and saved teams.
inline constexpr const char* SelectSquad = "SELECT SQUAD";
inline constexpr const char* TeamPower = "TEAM POWER";
inline constexpr const char* EnemyPowerLabel = "ENEMY POWER";
inline constexpr const char* Ready = "READY";
inline constexpr const char* EmptySpot = "TAP A FIGHTER TO ADD THEM";
inline constexpr const char* Barred = "BARRED";
inline constexpr const char* OutOfRaid = "OUT";
inline constexpr const char* NoBonuses = "No squad bonuses. Two fighters of the same lineage, race or team earn one.";
inline constexpr const char* ToolTeams = "TEAMS";
inline constexpr const char* ToolSave = "SAVE";
inline constexpr const char* SavedTeams = "SAVED TEAMS";
inline constexpr const char* NoSavedTeams =
    "No saved teams yet. Make one on the roster with NEW TEAM, or choose a squad before a fight and press SAVE.";
inline constexpr const char* NewTeam = "NEW TEAM";
inline constexpr const char* EditTeam = "EDIT";
inline constexpr const char* SaveTeam = "SAVE TEAM";
inline constexpr const char* BuildTeamNote = "Tap fighters to add or remove them, up to five.";
inline constexpr const char* UseTeam = "USE";
inline constexpr const char* DeleteTeam = "DELETE";
inline constexpr const char* CancelDelete = "CANCEL";
inline constexpr const char* NothingToSave = "Choose some fighters first.";
inline constexpr const char* TeamsLabel = "TEAMS";
std::string SquadPlate(int level, int gear, int rank);
std::string SomeCantFight(int count);
std::string DeleteTeamQuestion(int number);
std::string SavedTeamName(int number);
std::string SavedAs(int number);
std::string AlreadySaved(int number);
std::string SavedTeamsFull(int max);

} // namespace Quenvarrith::UiText
