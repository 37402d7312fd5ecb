// A player who starts a new game, never pays, and changes the progress through actions alone.
#pragma once

#include "balance/squad_rule.h"
#include "battle/combat/battle_engine.h"
#include "battle/progress/actions.h"
#include "battle/support/seeded_random.h"

namespace Quenvarrith::Balance {

/// Visits three times a day and lets the computer choose its moves. It leaves the arena, blitz, events, the shop and
/// its ember cores untouched, so a keen player is faster.
class Bot {
public:
    struct Milestone {
        std::string Name;
        int Day = 0;
    };

    Bot(const GameContent& content, int seed);

    void PlayDay();
    /// Whether every campaign, raid and challenge is cleared and every fighter owned.
    bool Finished();

    int Days() const { return day; }
    const PlayerProgress& Progress() const { return progress; }
    /// In the order reached.
    const std::vector<Milestone>& Milestones() const { return milestones; }
    /// How often each campaign battle was lost before it was won.
    const OrderedMap<int>& Losses() const { return losses; }

private:
    struct Battle {
        const Campaign* In = nullptr;
        int Mission = 0;
    };

    // bot.cpp
    void Visit();
    ActionResult Do(const GameAction& action);
    bool Fight(GameAction completion, const Fighters& squad, std::vector<CharacterDefinition> enemies,
               const CarriedState& carried = {});
    Fighters Strongest();
    /// The next battle of each campaign that is open and unfinished.
    std::vector<Battle> Frontiers();
    void PushCampaigns();
    bool Attempt(Battle battle);
    void PlayChallenge(const DailyChallenge& challenge);
    void PlayRaids();
    bool FightRaidStage();
    std::vector<std::pair<std::string, bool>> Goals();
    void NoteMilestones();

    // bot_economy.cpp
    void Collect();
    void Upgrade();
    void Improve(const CharacterDefinition& fighter, int level);
    /// The fighters in use, each with the level worth training them to.
    std::vector<std::pair<const CharacterDefinition*, int>> Trainees();
    bool Farm();
    int WorthOf(Battle battle, const Fighters& trainees, const std::vector<Faction>& shortTeams);
    bool Lacks(const CharacterDefinition& fighter, Battle battle);

    const GameContent& content;
    PlayerProgress progress;
    SeededRandom random;
    GameTime now;
    int day = 0;
    std::vector<Milestone> milestones;
    OrderedMap<int> losses;
};

} // namespace Quenvarrith::Balance
