/*
 * Builds practice fights as PracticeFight records made from the loaded content. A record holds the
 * enemies' ids and progress directly, but the enemies themselves come from a callback that builds
 * them when called. Catalog gathers campaign, event, challenge and raid fights, while TeamFight
 * makes one from a faction's released fighters. The callbacks keep references, so the content and
 * the roster have to outlive the records.
 */
#include "battle/modes/practice.h"

#include "battle/combat/squad_bonuses.h"
#include "battle/content/campaign.h"
#include "battle/content/challenges.h"
#include "battle/content/events.h"
#include "battle/content/raids.h"
#include "battle/content/squads.h"
#include "battle/growth/progression.h"

#include <algorithm>

namespace Quenvarrith::Practice {
namespace {

// Out-of-range levels are pulled in and not refused: 0 plays as 1, and one above the top plays as
// MaxLevel.
FighterProgress AtChosenLevel(int level) {
    return Progression::AtLevel(std::clamp(level, 1, Progression::MaxLevel));
}

PracticeFight MissionFight(const Campaign& campaign, int mission) {
    return {.Source = PracticeSource::Campaign,
            .Campaign = &campaign,
            .Mission = mission,
            .Progress = campaign.EnemyProgress(mission),
            .Ids = campaign.Get(mission).Enemies,
            .Enemies = [&campaign, mission] { return campaign.Enemies(mission); },
            .Place = campaign.Tier(mission)};
}

/// Adds every tier of an event or a challenge. `fight` already names the source.
template <class File, class Series>
void AddTiers(std::vector<PracticeFight>& catalog, PracticeFight fight, const File& file, const Series& series) {
    // `fight` serves as one working record. What is set before the loop holds for the whole
    // series, and each turn overwrites the tier's own fields before a copy is pushed.
    fight.Place = series.Place;
    for (int tier = 1; tier <= series.TierCount(); ++tier) {
        fight.Tier = tier;
        fight.Progress = Progression::AtLevel(series.Tier(tier).Level);
        fight.Ids = series.Tier(tier).Enemies;
        // `tier` is captured by value because the loop changes it. `series` is an element of the
        // content's list, so that list must not move or drop its elements while records are in
        // use.
        fight.Enemies = [&file, &series, tier] { return file.Enemies(series, tier); };
        catalog.push_back(fight);
    }
}

void AddRaid(std::vector<PracticeFight>& catalog, const Raids& raids, int raid) {
    const int bossStage = raids.Get(raid).StageCount() - 1;
    for (int lane = 0; lane < raids.Get(raid).LaneCount(); ++lane)
        for (int stage = 0; stage < bossStage; ++stage)
            catalog.push_back(RaidFight(raids, raid, lane, stage));
    // The boss stage is listed once, under lane 0, and not once per lane. Three lanes of four
    // stages give 3 * 3 + 1 = 10 fights.
    catalog.push_back(RaidFight(raids, raid, 0, bossStage));
}

// Takes the first MaxSquadSize fighters of the faction, so the order of ReleasedBy decides who is
// in. The result is shorter when too few are released, which is how Teams rules a faction out.
std::vector<std::string> SquadOfTeam(const Roster& roster, Faction team, GameTime now) {
    std::vector<std::string> ids;
    for (const CharacterDefinition* fighter : roster.ReleasedBy(now))
        if (fighter->Faction == team && ids.size() < MaxSquadSize)
            ids.push_back(fighter->Id);
    return ids;
}

} // namespace

std::vector<PracticeFight> Catalog(const std::vector<const Campaign*>& campaigns, const Events& events,
                                   const Challenges& challenges, const Raids& raids) {
    std::vector<PracticeFight> catalog;
    for (const Campaign* campaign : campaigns)
        for (int chapter = 1; chapter <= campaign->ChapterCount(); ++chapter)
            for (const int mission : campaign->Track(chapter))
                catalog.push_back(MissionFight(*campaign, mission));
    // The loop variables here and below must stay references: their addresses go into the records,
    // and a copy would be gone after its turn.
    for (const GameEvent& event : events.List)
        AddTiers(catalog, {.Source = PracticeSource::Event, .Event = &event}, events, event);
    for (const DailyChallenge& challenge : challenges.List)
        AddTiers(catalog, {.Source = PracticeSource::Challenge, .Challenge = &challenge}, challenges, challenge);
    for (int raid = 1; raid <= raids.Count(); ++raid)
        AddRaid(catalog, raids, raid);
    return catalog;
}

PracticeFight RaidFight(const Raids& raids, int raid, int lane, int stage) {
    const Raid& record = raids.Get(raid);
    return {.Source = PracticeSource::Raid,
            .Raid = raid,
            .Lane = lane,
            .Stage = stage,
            .RaidName = record.Name,
            .Boss = raids.IsBossStage(raid, stage),
            .Progress = Progression::AtLevel(record.Level),
            .Ids = record.Fight(lane, stage).Enemies,
            .Enemies = [&raids, raid, lane, stage] { return raids.Enemies(raid, lane, stage); }};
}

std::vector<Faction> Teams(const Roster& roster, GameTime now) {
    std::vector<Faction> teams;
    for (const Faction team : TeamCircle::Order)
        if (SquadOfTeam(roster, team, now).size() == MaxSquadSize)
            teams.push_back(team);
    return teams;
}

PracticeFight TeamFight(const Roster& roster, Faction team, int level, GameTime now) {
    PracticeFight fight{.Source = PracticeSource::Team,
                        .Team = team,
                        .Progress = AtChosenLevel(level),
                        .Ids = SquadOfTeam(roster, team, now)};
    // Set last because it reads the finished Ids and the clamped level. Both are copied into the
    // callback, so it does not depend on this local record, which may be copied or moved away.
    fight.Enemies = [&roster, ids = fight.Ids, level = fight.Level()] { return Squads::AtLevel(roster, ids, level); };
    return fight;
}

// Rates the roster's fighters at the enemies' progress, without calling the Enemies callback.
int Power(const PracticeFight& fight, const Roster& roster) {
    return Squads::Power(Squads::Members(roster, fight.Ids), fight.Progress);
}

std::function<FighterProgress(const std::string& id)> SquadUpgrades(const PracticeFight& fight, PracticeSquad squad,
                                                                    int level) {
    // An empty function, so the caller has to test it first: calling an empty std::function throws
    // std::bad_function_call.
    if (squad == PracticeSquad::AsNow)
        return {};
    // `level` counts only for AtLevel. The function returned gives the same progress for every id.
    const FighterProgress progress = squad == PracticeSquad::MatchEnemy ? fight.Progress : AtChosenLevel(level);
    return [progress](const std::string&) { return progress; };
}

} // namespace Quenvarrith::Practice
