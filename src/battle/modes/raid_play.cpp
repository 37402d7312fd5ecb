// The player's side of raids: the run, what fighters carry through it, raid energy and marks.
#include "battle/combat/battle_engine.h"
#include "battle/content/raids.h"
#include "battle/modes/dailies.h"
#include "battle/progress/player_progress.h"
#include "battle/support/errors.h"
#include "battle/support/numeric.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Quenvarrith {
namespace {

bool SpendRaidEnergy(PlayerProgress& progress, int cost, GameTime now) {
    if (progress.RaidEnergy < cost)
        return false;
    // This test must come before the subtraction, which would hide that the energy was full. When
    // it was not full the counted time stays, so time that has already passed is not thrown away.
    if (progress.RaidEnergy >= Raids::MaxEnergy)
        progress.RaidEnergyCounted = now;
    progress.RaidEnergy -= cost;
    return true;
}

// Throws on the first rule broken and changes nothing. Health is read from the run, so it is what
// each fighter brought into the battle.
void CheckFitForStage(const PlayerProgress& progress, const Raids& raids, const std::vector<std::string>& squad) {
    for (const std::string& id : squad)
        if (progress.RaidHealth(id) <= 0)
            throw InvalidOperation("'" + id + "' is out of this raid.");
    const RaidRun& run = progress.Run;
    if (!raids.Allows(run.Raid, progress.RaidLane(), run.Stage, squad))
        throw InvalidOperation(fmt::format("This raid fight needs {} of {} in the squad.", Raids::LaneTeamCount,
                                           NameOf(raids.TeamFor(run.Raid, progress.RaidLane(), run.Stage))));
}

void Carry(RaidRun& run, const std::string& id, const CarriedState& after, std::size_t index) {
    // NaN needs its own test because std::clamp would hand it back unchanged; it counts as fallen.
    // Otherwise 1.4 becomes 1 and -0.2 becomes 0.
    const float health = std::isnan(after.Health[index]) ? 0 : std::clamp(after.Health[index], 0.0f, 1.0f);
    run.Health[id] = health;
    // A fallen fighter keeps its entry of 0, since RaidHealth reads a missing entry as full
    // health. Its energy and awakening are dropped.
    if (health == 0) {
        run.Energy.Erase(id);
        run.Awakening.Erase(id);
        return;
    }
    // An empty list stands for none. A replay gives every fighter its abilities' energies, so an empty one can only
    // be the run's own, which stays as it is.
    if (index < after.Energy.size() && !after.Energy[index].empty())
        run.Energy[id] = after.Energy[index];
    // The list may be shorter than the squad. A missing or NaN value leaves what the run already
    // holds.
    if (index < after.Awakening.size() && !std::isnan(after.Awakening[index]))
        run.Awakening[id] = std::clamp(after.Awakening[index], 0.0f, Combatant::AwakeningFull);
}

/// Gives the marks.
int WinStage(PlayerProgress& progress, const Raids& raids) {
    RaidRun& run = progress.Run;
    // Fixes an unchosen lane, -1, as lane 0, the one the stage was fought in.
    run.Lane = progress.RaidLane();
    progress.CountDaily(Dailies::RaidWins, 1);
    const bool boss = raids.IsBossStage(run.Raid, run.Stage);
    // Worked out before RaidsCleared is raised below. Beating the boss of raid 3 with 2 raids
    // cleared is a first clear; with 3 cleared it is not.
    const bool firstClear = boss && progress.RaidsCleared < run.Raid;
    const int marks = raids.MarksFor(run.Raid, run.Lane, run.Stage, firstClear);
    Increase(progress.RaidMarks, marks);
    if (firstClear)
        progress.RaidsCleared = run.Raid;
    // `run` refers to the player's own run, so a boss win ends it and drops all that was carried.
    // The marks and RaidsCleared are settled above because they need its old values.
    if (boss)
        run = {};
    else
        ++run.Stage;
    return marks;
}

} // namespace

// Raid 3 needs at least 2 raids cleared. Raid 0, which stands for no run, fails here, and the
// methods below rely on that.
bool PlayerProgress::CanRaid(const Raids& raids, int raid) const {
    return raid >= 1 && raid <= raids.Count() && RaidsOpen() && RaidsCleared >= raid - 1;
}

bool PlayerProgress::HasRaidStage(const Raids& raids) const {
    // CanRaid goes first so that raids.Get is only asked for a raid number in range.
    return CanRaid(raids, Run.Raid) && Run.Stage >= 0 && Run.Stage < raids.Get(Run.Raid).StageCount();
}

void PlayerProgress::StartRaid(const Raids& raids, int raid) {
    if (!CanRaid(raids, raid))
        throw InvalidOperation(fmt::format("Raid {} is not unlocked.", raid));
    // Replaces any run under way, along with the health, energy and awakening it carried.
    Run = {.Raid = raid, .Lane = -1};
}

bool PlayerProgress::LeaveRaid() {
    if (Run.Raid == 0)
        return false;
    Run = {};
    return true;
}

bool PlayerProgress::ChooseRaidLane(const Raids& raids, int lane) {
    // The lane stays open while Stage is 0, so it can still change after a lost first fight. A win
    // moves the stage on and settles it.
    if (!CanRaid(raids, Run.Raid) || Run.Stage != 0 || lane < 0 || lane >= raids.Get(Run.Raid).LaneCount())
        return false;
    Run.Lane = lane;
    return true;
}

int PlayerProgress::RaidLane() const {
    return std::max(0, Run.Lane);
}

// A fighter with no entry is at full health, 1, so a new run can start with empty maps.
float PlayerProgress::RaidHealth(std::string_view id) const {
    return Run.Health.Get(id, 1);
}

std::vector<int> PlayerProgress::RaidEnergyOf(std::string_view id) const {
    return Run.Energy.Get(id);
}

float PlayerProgress::RaidAwakening(std::string_view id) const {
    return Run.Awakening.Get(id);
}

// The three lists run parallel to `squad`; Carry reads them back by the same index.
CarriedState PlayerProgress::RaidCarried(const Ids& squad) const {
    CarriedState carried;
    for (const std::string& id : squad) {
        carried.Health.push_back(RaidHealth(id));
        carried.Energy.push_back(RaidEnergyOf(id));
        carried.Awakening.push_back(RaidAwakening(id));
    }
    return carried;
}

bool PlayerProgress::StartRaidFight(const Raids& raids, GameTime now) {
    // The energy is spent in the last test, so nothing is paid when there is no stage to fight.
    if (!HasRaidStage(raids) || !SpendRaidEnergy(*this, Raids::EnergyPerFight, now))
        return false;
    Run.Fighting = true;
    return true;
}

int PlayerProgress::CompleteRaidStage(const Raids& raids, bool won, const Ids& squad, const CarriedState& after) {
    if (!HasRaidStage(raids))
        throw InvalidOperation("There is no raid fight to complete.");
    CheckSquad(squad);
    // Carry indexes Health without a bounds check, so the sizes must match.
    if (after.Health.size() != squad.size())
        throw InvalidOperation("Every fighter in the squad needs a health.");
    // Has to run before Carry: a fighter who fell in this very battle would otherwise be refused
    // as out of the raid.
    CheckFitForStage(*this, raids, squad);

    Run.Fighting = false;
    // Losses are carried over too, and the stage then stays the next to fight. This comes before
    // WinStage, which may empty the run.
    for (std::size_t i = 0; i < squad.size(); ++i)
        Carry(Run, squad[i], after, i);
    return won ? WinStage(*this, raids) : 0;
}

int PlayerProgress::RaidAutoWinCost(const Raids& raids, int raid) {
    return raids.Get(raid).StageCount() * Raids::EnergyPerFight;
}

int PlayerProgress::AutoWinRaid(const Raids& raids, int raid, GameTime now) {
    Tick(now);
    // Only raids already cleared qualify, so no first clear is counted below. The energy is again
    // spent last, and -1 tells a refusal from a win worth 0 marks.
    if (!CanRaid(raids, raid) || RaidsCleared < raid || !SpendRaidEnergy(*this, RaidAutoWinCost(raids, raid), now))
        return -1;
    int marks = 0;
    for (int stage = 0; stage < raids.Get(raid).StageCount(); ++stage) {
        marks += raids.MarksFor(raid, 0, stage, false);
        CountDaily(Dailies::RaidWins, 1);
    }
    Increase(RaidMarks, marks);
    return marks;
}

} // namespace Quenvarrith
