// What several pages ask of the progress and the content together.
#include "ui/shell/services/game_data.h"

#include "battle/growth/progression.h"
#include "battle/modes/achievements.h"
#include "battle/support/numeric.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/test_progress.h"

#include <algorithm>

namespace Quenvarrith::GameData {
namespace {

// The team is captured by value, so the test stays valid after this function returns.
FighterTest OfTeam(Faction team) {
    return [team](const CharacterDefinition& fighter) { return fighter.Faction == team; };
}

FighterTest OfLineage(Lineage lineage) {
    return [lineage](const CharacterDefinition& fighter) { return fighter.Lineage == lineage; };
}

// An empty test lets everyone through, so callers use a default `FighterTest` to mean no
// condition. The lineup comes in by value, which leaves the caller's own as it was.
Lineup Passing(Lineup fighters, const FighterTest& test) {
    if (test)
        std::erase_if(fighters, [&](const CharacterDefinition* fighter) { return !test(*fighter); });
    return fighters;
}

// The sort is stable, so fighters of equal power keep the order in which they came.
Lineup StrongestFirst(Lineup fighters, const FighterPower& power) {
    std::stable_sort(fighters.begin(), fighters.end(), [&](auto* a, auto* b) { return power(*a) > power(*b); });
    return fighters;
}

// Adds candidates in their order. A squad that already has `size` members is left alone, not cut
// down.
void FillUp(Lineup& squad, const Lineup& candidates, std::size_t size) {
    for (const CharacterDefinition* fighter : candidates)
        if (squad.size() < size && !Holds(squad, fighter))
            squad.push_back(fighter);
}

/// Of several equally weak the last outsider goes if it is one of them, else the first.
void DropWeakestOutsider(Lineup& squad, Faction team, const FighterPower& power) {
    // `back()` needs at least one outsider. `MeetTeamRule` sees to that: it calls only when the
    // squad is full and still holds fewer of the team than there are places.
    const Lineup outsiders = Passing(squad, [team](const auto& fighter) { return fighter.Faction != team; });
    const CharacterDefinition* weakest = outsiders.back();
    for (const CharacterDefinition* outsider : outsiders)
        if (power(*outsider) < power(*weakest))
            weakest = outsider;
    std::erase(squad, weakest);
}

// Brings in the needed team's strongest fighters one by one until the chapter's count is met. If
// the candidates have too few of that team, the squad stays short of it.
void MeetTeamRule(Lineup& squad, const Chapter& chapter, const Lineup& strongestFirst, const FighterPower& power) {
    const FighterTest isNeeded = OfTeam(chapter.NeedsTeam);
    for (const CharacterDefinition* fighter : Passing(strongestFirst, isNeeded)) {
        // The cap matters when a chapter asks for more than a squad can hold: without it, a full
        // squad of the right team could reach `DropWeakestOutsider` with no outsider to drop.
        if (std::ssize(Passing(squad, isNeeded)) >= std::min<int>(chapter.NeedsCount, MaxSquadSize))
            return;
        if (Holds(squad, fighter))
            continue;
        if (squad.size() >= MaxSquadSize)
            DropWeakestOutsider(squad, chapter.NeedsTeam, power);
        squad.push_back(fighter);
    }
}

bool TakesAnySquad(const GameEvent& event, int tier) {
    return event.HasTier(tier) && event.Tier(tier).AnySquad;
}

bool IsWaiting(const Quenvarrith::EventRun& run) {
    if (run.Kind() == EventKind::Milestone)
        return Progress().EventMilestonesWaiting(run) > 0;
    return Progress().EventTriesLeft(run) > 0 && CanEnter(run);
}

} // namespace

bool CoreTarget::Affordable() const {
    return Progress().EmberCores >= Cost();
}

bool CoreTarget::Needed() const {
    Tick();
    const GameTime now = GameClock::Now();
    // `run` is kept in a local because the subject only points to it, and it must last until
    // `CoresWouldHelp` returns.
    const std::optional<Quenvarrith::EventRun> run =
        Use == CoreUse::Event && Id ? Events().RunOf(*Id, now) : std::nullopt;
    const CoreSubject subject{
        .Campaign = Use == CoreUse::Mission ? Content().CampaignFor(Campaign.value_or("")) : nullptr,
        .Mission = Mission,
        .Challenge = Use == CoreUse::Challenge ? Challenges().Find(Id.value_or("")) : nullptr,
        .Run = run ? &*run : nullptr,
    };
    return Progress().CoresWouldHelp(Use, now, subject);
}

CharacterDefinition PlayerFighter(const CharacterDefinition& fighter) {
    return Progression::Apply(fighter, Progress().For(fighter.Id));
}

int Power(const CharacterDefinition& fighter) {
    return Progression::Power(fighter, Progress().For(fighter.Id));
}

int SquadPower(const Lineup& squad) {
    int power = 0;
    for (const CharacterDefinition* fighter : squad)
        power = SaturatingAdd(power, Power(*fighter));
    return power;
}

Lineup AllFighters() {
    Lineup fighters;
    for (const CharacterDefinition& fighter : Roster().Characters)
        fighters.push_back(&fighter);
    return fighters;
}

Lineup Owned() {
    return Progress().Owned(Roster());
}

Lineup Released() {
    return Roster().ReleasedBy(GameClock::Now());
}

FighterIds TestTeam() {
    return TestProgress::Team();
}

bool HasDailyToClaim() {
    return Progress().HasDailyToClaim(GameClock::Now());
}

bool HasAchievementToClaim() {
    return Progress().HasAchievementToClaim(Content());
}

int AchievementProgress(const Achievement& chain) {
    return Achievements::Progress(chain, Progress(), Content());
}

bool EventsWaiting() {
    const std::vector<Quenvarrith::EventRun> runs = EventsOn();
    return Progress().EventsOpen() && std::any_of(runs.begin(), runs.end(), IsWaiting);
}

// Fighters are tested one at a time, so one owned fighter whom the event allows is enough. A
// single tier that takes any squad opens the event to each owned fighter, but a player who owns
// none cannot enter it.
bool CanEnter(const Quenvarrith::EventRun& run) {
    if (!run.Event)
        return true;
    const std::vector<EventTier>& tiers = run.Event->Tiers;
    const bool isOpenToAll = std::any_of(tiers.begin(), tiers.end(), [](const auto& tier) { return tier.AnySquad; });
    const auto mayEnter = [&](const CharacterDefinition& fighter) {
        return isOpenToAll || Quenvarrith::Events::Allows(*run.Event, {&fighter});
    };
    return !Passing(Owned(), mayEnter).empty();
}

// The required fighters take their places first, then the strongest others fill up. With a squad
// of five, one required fighter of power 10 and others of 50, 40, 30, 20 and 15, the squad is 10,
// 50, 40, 30 and 20, so the answer is 150.
int StrongestPower(const FighterTest& allowed, const FighterTest& must, int mustCount) {
    const Lineup candidates = StrongestFirst(Passing(Owned(), allowed), Power);
    const std::size_t required = must ? std::clamp<int>(mustCount, 0, MaxSquadSize) : 0;
    Lineup squad;
    FillUp(squad, Passing(candidates, must), required);
    // Here 0 means that no squad can meet the requirement.
    if (squad.size() < required)
        return 0;
    FillUp(squad, candidates, MaxSquadSize);
    return SquadPower(squad);
}

int StrongestPower(const GameEvent& event, int tier) {
    if (event.Kind != EventKind::Showcase)
        return StrongestPower({}, OfLineage(event.Theme), 1);
    return StrongestPower(TakesAnySquad(event, tier) ? FighterTest() : OfTeam(event.Team));
}

// Without a team the requirement is an empty test, which brings the required number down to 0
// whatever the lane count is.
int StrongestRaidPower(Faction team, bool underWay) {
    const auto isStanding = [underWay](const CharacterDefinition& fighter) {
        return !underWay || StandsInRaid(fighter);
    };
    return StrongestPower(isStanding, team == Faction::None ? FighterTest() : OfTeam(team),
                          Quenvarrith::Raids::LaneTeamCount);
}

bool StandsInRaid(const CharacterDefinition& fighter) {
    return Progress().RaidHealth(fighter.Id) > 0;
}

// The saved squad keeps its size: if four were saved and one is not allowed here, the strongest
// allowed fighter not yet in it takes the free place. The team rule comes last, and adds to a
// squad below full size rather than replacing anyone.
Lineup AutoWinSquad(const Quenvarrith::Campaign& campaign, int mission, const Lineup& owned, const Lineup& saved,
                    const FighterPower& power) {
    const auto isAllowed = [&](const CharacterDefinition& fighter) { return campaign.Allows(&fighter); };
    const Lineup candidates = StrongestFirst(Passing(owned, isAllowed), power);
    Lineup squad = Passing(saved, isAllowed);
    FillUp(squad, candidates, saved.empty() ? MaxSquadSize : FirstFive(saved).size());
    MeetTeamRule(squad, campaign.ChapterOf(mission), candidates, power);
    return squad;
}

Lineup AutoWinSquad(const GameEvent& event, int tier, const Lineup& owned, const Lineup& saved,
                    const FighterPower& power) {
    if (event.Kind == EventKind::Showcase)
        return TakesAnySquad(event, tier) ? saved
                                          : FirstFive(StrongestFirst(Passing(owned, OfTeam(event.Team)), power));

    const Lineup themed = StrongestFirst(Passing(owned, OfLineage(event.Theme)), power);
    if (themed.empty() || !Passing(saved, OfLineage(event.Theme)).empty())
        return saved;
    Lineup squad = saved;
    // In a full squad the last member makes way. The themed fighter cannot end up in it twice, as
    // the saved squad had nobody of the theme.
    if (squad.size() >= MaxSquadSize)
        squad.pop_back();
    squad.push_back(themed.front());
    return squad;
}

} // namespace Quenvarrith::GameData
