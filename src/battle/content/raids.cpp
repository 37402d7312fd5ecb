/*
 * Checks raids as they load and answers questions about their fights. Parse refuses a malformed
 * raid up front, so the lookups can index lanes and stages without testing their shape again.
 * Enemies, their power and the team limits start from a raid number, which Get resolves, and from
 * a lane and stage, which Fight and IsBossStage interpret. Queries that look up fighters use the
 * roster pointer that Parse sets, so they need an object that came from Parse.
 */
#include "battle/content/raids.h"

#include "battle/content/data_file.h"
#include "battle/content/squads.h"
#include "battle/support/numeric.h"

#include <algorithm>

namespace Quenvarrith {
namespace {

using DataFile::Require;

void CheckFights(const std::vector<RaidStage>& fights, const Raid& raid, const Roster& roster) {
    for (const RaidStage& fight : fights) {
        Require(!fight.Name.empty(), "A fight in raid '{}' has no Name.", raid.Name);
        DataFile::CheckOpponents(roster, fight.Enemies, "Raid fight", fight.Name);
    }
}

void CheckRaid(const Raid& raid, const Roster& roster) {
    Require(!raid.Name.empty(), "A raid has no Name.");
    Require(raid.Level >= 1 && raid.Level <= Progression::MaxLevel, "Raid '{}' has a Level outside 1 to {}.", raid.Name,
            Progression::MaxLevel);
    // Must come before the lane and boss checks: it guarantees that Stages.size() - 1 cannot wrap
    // and that Stages.back() exists.
    Require(raid.StageCount() >= 2, "Raid '{}' needs at least one fight before its boss.", raid.Name);
    CheckFights(raid.Stages, raid, roster);
    for (const auto& lane : raid.Lanes) {
        // The boss fight is shared, so a raid of 4 stages needs exactly 3 fights in each extra
        // lane. Testing lane first keeps an absent one from being dereferenced.
        Require(lane && lane->size() == raid.Stages.size() - 1,
                "Each lane of raid '{}' needs {} fights, as many as come before its boss.", raid.Name,
                raid.StageCount() - 1);
        CheckFights(*lane, raid, roster);
    }
    // Fewer teams than lanes is allowed; LaneTeam gives None for the rest.
    Require(std::ssize(raid.LaneTeams) <= raid.LaneCount(), "Raid '{}' names a team for {} lanes; it has {}.",
            raid.Name, raid.LaneTeams.size(), raid.LaneCount());
    Require(!raid.BossName.empty(), "Raid '{}' has no BossName.", raid.Name);
    const std::vector<std::string>& lastFight = raid.Stages.back().Enemies;
    Require(std::count(lastFight.begin(), lastFight.end(), raid.Boss) > 0,
            "Raid '{}' names the boss '{}', who is not in its last fight.", raid.Name, raid.Boss);
}

} // namespace

// With 4 stages and one extra lane, (1, 2) reads the third fight of Lanes[0], while (1, 3) falls
// back to Stages[3], the boss. A negative stage becomes a huge index, so at() throws for it too.
const RaidStage& Raid::Fight(int lane, int stage) const {
    const bool onOtherLane = lane > 0 && lane < LaneCount() && stage < StageCount() - 1;
    return (onOtherLane ? *Lanes[lane - 1] : Stages).at(stage);
}

Faction Raid::LaneTeam(int lane) const {
    return lane >= 0 && lane < std::ssize(LaneTeams) ? LaneTeams[lane] : Faction::None;
}

Raids Raids::Parse(std::string_view json, const Roster& roster) {
    Raids file = DataFile::Read<Raids>(json, "Raid data");
    file.roster = &roster;
    Require(!file.List.empty(), "There are no raids.");
    for (const Raid& raid : file.List)
        CheckRaid(raid, roster);
    return file;
}

// Works on its own list of fighters, so the changes for the raid never reach the roster. The boss
// is matched by Id in the last stage only, and an Id listed there twice gives two bosses.
std::vector<CharacterDefinition> Raids::Enemies(int raid, int lane, int stage) const {
    const Raid& record = Get(raid);
    std::vector<CharacterDefinition> enemies =
        Squads::AtLevel(*roster, record.Fight(lane, stage).Enemies, record.Level);
    for (CharacterDefinition& enemy : enemies) {
        if (IsBossStage(raid, stage) && enemy.Id == record.Boss) {
            enemy.Stats.Health = SaturatingMultiply(enemy.Stats.Health, BossHealth);
            enemy.Name = record.BossName;
            enemy.Giant = true;
        } else if (enemy.Race != Race::Hollow) {
            // The boss takes BossName as it stands and so gets no prefix; a fighter whose race is
            // already Hollow keeps their name.
            enemy.Name = "Hollow " + enemy.Name;
        }
    }
    return enemies;
}

int Raids::EnemyPower(int raid, int lane, int stage) const {
    return Squads::PowerAtLevel(*roster, Get(raid).Fight(lane, stage).Enemies, Get(raid).Level);
}

// Raid 1 pays 6 for a fight and 12 for the boss. A first clear adds 45, which is not doubled, so
// the boss's first clear pays 57.
int Raids::MarksFor(int raid, bool boss, bool firstClear) {
    return (2 * raid + 4) * (boss ? 2 : 1) + (firstClear ? 15 * raid + 30 : 0);
}

int Raids::MarksFor(int raid, int lane, int stage, bool firstClear) const {
    const int marks = MarksFor(raid, IsBossStage(raid, stage), firstClear);
    // The lane bonus covers the first-clear part as well: a first clear in raid 2 before the boss
    // is 8 + 60 = 68, and 102 on a lane with a team.
    return TeamFor(raid, lane, stage) == Faction::None ? marks : RoundToInt(static_cast<float>(marks) * LaneTeamMarks);
}

// The last stage belongs to all lanes, so no team limit or lane bonus applies there, whichever
// lane led to it.
Faction Raids::TeamFor(int raid, int lane, int stage) const {
    return IsBossStage(raid, stage) ? Faction::None : Get(raid).LaneTeam(lane);
}

bool Raids::Allows(int raid, int lane, int stage, const std::vector<std::string>& squad) const {
    const Faction team = TeamFor(raid, lane, stage);
    return team == Faction::None || Squads::CountOfTeam(*roster, squad, team) >= LaneTeamCount;
}

} // namespace Quenvarrith
