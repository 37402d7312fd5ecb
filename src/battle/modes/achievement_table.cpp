// The chains of achievements, the same for the client and the server.
#include "battle/modes/achievements.h"

#include "battle/growth/costs.h"

#include <algorithm>

namespace Quenvarrith::Achievements {
namespace {

using enum AchievementMeasure;
using enum ScrollKind;
using Progression::Scrolls;

// The experience for a step depends only on its place in the chain, counted from 0, and not on how
// hard the step is: 100, 180, 260, 340, 420, 500. Adding a step at the front of a chain therefore
// raises the experience of all the steps behind it.
int StepXp(int index) {
    // The sixth step reaches 500 exactly, so the cap first changes a value at a seventh step,
    // which would otherwise give 580.
    return std::min(500, 100 + 80 * index);
}

/// Adds experience to each step, unless the chain measures experience itself.
Achievement Chain(std::string id, AchievementMeasure measure, std::string key, std::string where,
                  std::vector<AchievementStep> steps) {
    // Experience paid for reaching a player level would itself push the player towards the next
    // one, so that chain keeps the `Xp` its rows give it. For other measures the loop overwrites
    // `Xp`, so a value written in the table would be lost. The steps were taken by value and can
    // be changed here before they move into the result.
    if (measure != PlayerLevel)
        for (int i = 0; i < std::ssize(steps); ++i)
            steps[i].Reward.Xp = StepXp(i);
    // The values are matched to the fields of `Achievement` by position. The key and the place are
    // both strings, so swapping them would still compile and only go wrong at run time.
    return {std::move(id), measure, std::move(key), std::move(where), std::move(steps)};
}

} // namespace

// Each row holds a step's number, which rises along its chain, and its reward. Experience is
// missing from the rows because `Chain` adds it: the third step of "rank" also pays 260.
// Designated fields must follow their order of declaration, so `SummonStones`, `Scrolls` and
// `Training` stand before `Gold`, and `Gold` before `Energy` and `FighterId`. The first
// "story-main" step pays `ChampionUnlockCost`, 75 scales, and so follows that price when it
// changes. The list is built by function calls at program start, so the initializer of a global in
// another source file must not read it.
const std::vector<Achievement> All = {
    Chain("player-level", PlayerLevel, "", ToCampaign,
          {{10, {.Gold = 3000, .Energy = 24}},
           {20, {.Gold = 8000, .Energy = 24}},
           {30, {.Gold = 15000, .Energy = 24}},
           {40, {.Gold = 25000, .Energy = 24}},
           {50, {.Gold = 40000, .Energy = 24}},
           {60, {.Gold = 60000, .Energy = 24}}}),
    Chain("story-main", StoryMissions, "", ToCampaign,
          {{5, {.Gold = 2000, .FighterId = "gorran", .FighterScales = Progression::ChampionUnlockCost}},
           {10, {.Gold = 5000, .FighterId = "zyra", .FighterScales = 10}},
           {15, {.Gold = 10000, .FighterId = "bulwark-3", .FighterScales = 10}},
           {20, {.Gold = 15000, .FighterId = "oru", .FighterScales = 10}},
           {25, {.Gold = 25000, .FighterId = "nyx", .FighterScales = 15}}}),
    Chain("story-champions", StoryMissions, "champions", ToCampaign,
          {{5, {.SummonStones = 5, .FighterId = "gorran", .FighterScales = 10}},
           {10, {.SummonStones = 10, .FighterId = "zyra", .FighterScales = 10}},
           {15, {.SummonStones = 10, .FighterId = "nyx", .FighterScales = 15}},
           {20, {.SummonStones = 15, .FighterId = "oru", .FighterScales = 20}}}),
    Chain("story-hollow", StoryMissions, "hollow", ToCampaign,
          {{5, {.SummonStones = 5, .FighterId = "ashen", .FighterScales = 10}},
           {10, {.SummonStones = 10, .FighterId = "thrum", .FighterScales = 10}},
           {15, {.SummonStones = 10, .FighterId = "vessel", .FighterScales = 15}},
           {20, {.SummonStones = 15, .FighterId = "sable", .FighterScales = 20}}}),
    Chain("campaign-wins", Total, Dailies::CampaignWins, ToCampaign,
          {{10, {.Gold = 1000, .Energy = 12}},
           {50, {.Gold = 5000, .Energy = 12}},
           {150, {.Gold = 15000, .Energy = 24}},
           {400, {.Gold = 40000, .Energy = 24}},
           {1000, {.Gold = 100000, .Energy = 24}}}),
    Chain("fighters", FightersOwned, "", ToRoster,
          {{6, {.SummonStones = 5, .Gold = 2000}},
           {8, {.SummonStones = 10, .Gold = 5000}},
           {10, {.SummonStones = 10, .Gold = 10000}},
           {12, {.SummonStones = 15, .Gold = 15000}},
           {15, {.SummonStones = 25, .Gold = 30000}}}),
    Chain("team-champions", TeamOwned, "Champions", ToRoster,
          {{2, {.SummonStones = 5, .FighterId = "bulwark-3", .FighterScales = 10}},
           {3, {.SummonStones = 5, .FighterId = "oru", .FighterScales = 10}},
           {5, {.SummonStones = 10, .FighterId = "gorran", .FighterScales = 25}}}),
    Chain("team-hollow", TeamOwned, "Hollow", ToRoster,
          {{1, {.SummonStones = 5, .FighterId = "marrow", .FighterScales = 10}},
           {3, {.SummonStones = 5, .FighterId = "thrum", .FighterScales = 10}},
           {5, {.SummonStones = 10, .FighterId = "sable", .FighterScales = 25}}}),
    Chain("level", TopLevel, "", ToRoster,
          {{10, {.Training = 2000, .Gold = 2000}},
           {20, {.Training = 5000, .Gold = 5000}},
           {30, {.Training = 10000, .Gold = 10000}},
           {40, {.Training = 15000, .Gold = 15000}},
           {50, {.Training = 25000, .Gold = 25000}},
           {60, {.Training = 40000, .Gold = 40000}}}),
    Chain("rank", TopRank, "", ToRoster,
          {{2, {.SummonStones = 5}},
           {3, {.SummonStones = 10}},
           {4, {.SummonStones = 10}},
           {5, {.SummonStones = 15}},
           {6, {.SummonStones = 20}},
           {7, {.SummonStones = 30}}}),
    Chain("gear", TopGearTier, "", ToRoster,
          {{2, {.Gold = 2000}},
           {4, {.Scrolls = Scrolls(Novice, 30), .Gold = 8000}},
           {6, {.Scrolls = Scrolls(Adept, 60), .Gold = 20000}},
           {8, {.Scrolls = Scrolls(Master, 90), .Gold = 40000}},
           {10, {.Scrolls = Scrolls(Grandmaster, 150), .Gold = 80000}}}),
    Chain("upgrades", Total, Dailies::Upgrades, ToRoster,
          {{25, {.Scrolls = Scrolls(Novice, 20), .Gold = 2000}},
           {100, {.Scrolls = Scrolls(Adept, 60), .Gold = 8000}},
           {300, {.Scrolls = Scrolls(Master, 150), .Gold = 25000}},
           {1000, {.Scrolls = Scrolls(Grandmaster, 400), .Gold = 80000}}}),
    Chain("arena-rank", ArenaClimb, "", ToArena,
          {{51, {.SummonStones = 5, .Gold = 5000}},
           {76, {.SummonStones = 10, .Gold = 15000}},
           {91, {.SummonStones = 20, .Gold = 40000}},
           {100, {.SummonStones = 30, .Gold = 60000}}}),
    Chain("arena-wins", Total, Dailies::ArenaWins, ToArena,
          {{10, {.Gold = 3000, .Energy = 12}},
           {50, {.Gold = 15000, .Energy = 24}},
           {200, {.Gold = 50000, .Energy = 24}}}),
    Chain("raids", RaidsFinished, "", ToRaids,
          {{1, {.SummonStones = 10, .FighterId = "ashen", .FighterScales = 10}},
           {2, {.SummonStones = 15, .FighterId = "vessel", .FighterScales = 15}},
           {3, {.SummonStones = 25, .FighterId = "sable", .FighterScales = 20}}}),
    Chain("raid-wins", Total, Dailies::RaidWins, ToRaids,
          {{10, {.Gold = 3000, .Energy = 12}},
           {50, {.Gold = 15000, .Energy = 24}},
           {200, {.Gold = 50000, .Energy = 24}}}),
    Chain("challenge-wins", Total, ChallengeWins, ToChallenges,
          {{10, {.Scrolls = Scrolls(Novice, 20), .Gold = 3000}},
           {50, {.Scrolls = Scrolls(Adept, 60), .Gold = 15000}},
           {200, {.Scrolls = Scrolls(Master, 150), .Gold = 50000}}}),
    Chain("blitz-wins", Total, BlitzWins, ToBlitz,
          {{10, {.SummonStones = 5, .Gold = 3000}},
           {50, {.SummonStones = 10, .Gold = 15000}},
           {200, {.SummonStones = 25, .Gold = 50000}}}),
    Chain("summons", Total, Summons, ToSummon,
          {{5, {.SummonStones = 5}}, {25, {.SummonStones = 15}}, {100, {.SummonStones = 40}}}),
    Chain("energy", Total, Dailies::EnergySpent, ToCampaign,
          {{100, {.Energy = 24}}, {500, {.Gold = 10000, .Energy = 24}}, {2000, {.Gold = 40000, .Energy = 24}}}),
};

} // namespace Quenvarrith::Achievements
