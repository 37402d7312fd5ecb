// What the bot claims, what it spends that on, and which cleared battles it repeats.
#include "balance/bot.h"

#include "battle/growth/costs.h"
#include "battle/growth/progression.h"
#include "battle/modes/achievements.h"

#include <algorithm>

namespace Quenvarrith::Balance {
namespace {

/// How far above their enemies it trains the fighters that only one campaign needs.
constexpr int LevelMargin = 6;

// What a repeat win is worth, on top of its strength of 1 to 25.
constexpr int WorthOfNeededFighter = 100;
// The gaps between these bonuses exceed the range of strength, so one reason outweighs any
// strength: an upgrade at strength 1 gives 61, an unneeded fighter at 25 gives 55.
constexpr int WorthOfUpgrade = 60;
// Bonuses add up. This one with an upgrade at strength 25 gives 115, more than the 101 of a needed
// fighter at strength 1.
constexpr int WorthOfAnyFighter = 30;

} // namespace

// Asks for everything and lets the rules refuse what is not due, so it can be called at any
// moment.
void Bot::Collect() {
    Do({.Kind = Actions::ClaimLogin, .Id = content.Roster.PlayerTeam.front()});
    Do({.Kind = Actions::ClaimAll});
    // A chain may have several steps ready, so each is claimed until the rules refuse.
    for (const Achievement& chain : Achievements::All)
        while (Do({.Kind = Actions::ClaimAchievement, .Id = chain.Id}).Ok) {
        }
    // Comes before the unlocks, so that whatever it brings already counts for them.
    Do({.Kind = Actions::SummonAll});
    for (const CharacterDefinition& fighter : content.Roster.Characters) {
        const GameAction unlock{.Kind = Actions::Unlock, .Id = fighter.Id};
        // Tries to unlock first and buys only when that is refused, then tries again. It stops
        // when the fighter is owned or a purchase is refused.
        while (!progress.Owns(fighter.Id) && !Do(unlock).Ok &&
               Do({.Kind = Actions::BuyHollowScales, .Id = fighter.Id}).Ok) {
        }
    }
}

// A fighter may be listed more than once with different limits. Upgrade checks each entry by
// itself, so the highest limit is the one that counts.
std::vector<std::pair<const CharacterDefinition*, int>> Bot::Trainees() {
    const Fighters strongest = Strongest();
    std::vector<std::pair<const CharacterDefinition*, int>> trainees;
    for (const CharacterDefinition* fighter : SquadRule{}.Pick(strongest))
        trainees.emplace_back(fighter, Progression::MaxLevel);
    // With enemies of level 20 in the next battle, its squad is trained up to level 26.
    for (Battle battle : Frontiers())
        for (const CharacterDefinition* fighter : SquadRule::Of(*battle.In, battle.Mission).Pick(strongest))
            trainees.emplace_back(fighter, battle.In->EnemyProgress(battle.Mission).Level + LevelMargin);
    return trainees;
}

/// Goes level by level, so that no fighter takes all the training.
void Bot::Upgrade() {
    // The list is taken once, so training does not change who is trained. With limits of 60 and 26
    // and a player level of 30, both fighters rise in step to 26 and only the first goes on. A
    // fighter already at level 12 is passed over until the loop reaches 12.
    auto trainees = Trainees();
    for (int level = 1; level <= progress.PlayerLevel(); ++level)
        for (const auto& [fighter, limit] : trainees)
            if (level <= limit && progress.For(fighter->Id).Level <= level)
                Improve(*fighter, level);
}

// Sends each kind of upgrade in turn and ignores refusals, so a fighter gets whatever can be paid
// for now.
void Bot::Improve(const CharacterDefinition& fighter, int level) {
    const auto upgrade = [&](UpgradeKind kind, int index = 0) {
        Do({.Kind = Actions::Upgrade, .Id = fighter.Id, .Number = static_cast<int>(kind), .Index = index});
    };
    if (!progress.HasUpgrade(fighter))
        return;
    // Training comes first because upgrades can require a level.
    Do({.Kind = Actions::TrainTo, .Id = fighter.Id, .Number = level});
    upgrade(UpgradeKind::Rank);
    // Pieces go on before the gear upgrade, since the kind of piece that fits depends on the
    // current gear tier.
    for (int piece = 0; piece < Progression::GearPieces; ++piece)
        Do({.Kind = Actions::Equip, .Id = fighter.Id, .Number = piece});
    upgrade(UpgradeKind::Gear);
    for (int ability = 0; ability < std::ssize(fighter.Abilities); ++ability)
        upgrade(UpgradeKind::Ability, ability);
}

// True means that one repeat was accepted, and Visit calls again until it is false.
bool Bot::Farm() {
    if (progress.Energy < PlayerProgress::EnergyPerBattle)
        return false;
    const Fighters strongest = Strongest();
    Fighters trainees;
    for (const auto& trainee : Trainees())
        trainees.push_back(trainee.first);
    // Collects the teams that cannot yet fill a squad for their next battle. WorthOf gives the
    // higher bonus to battles that feature a missing fighter of such a team.
    std::vector<Faction> shortTeams;
    for (Battle battle : Frontiers()) {
        const SquadRule rule = SquadRule::Of(*battle.In, battle.Mission);
        if (std::ssize(rule.Pick(strongest)) < MaxSquadSize)
            shortTeams.push_back(rule.Team);
    }

    // In stays null when no battle is worth more than 0, and the return below tests it before
    // using it.
    Battle best;
    int bestWorth = 0;
    // Only a higher worth replaces the best, so the earliest battle wins a tie.
    for (const Campaign* campaign : AllCampaigns(content))
        for (int mission = 1; mission <= campaign->AllCount(); ++mission)
            if (const int worth = WorthOf({campaign, mission}, trainees, shortTeams); worth > bestWorth) {
                best = {campaign, mission};
                bestWorth = worth;
            }
    return best.In && Do({.Kind = Actions::AutoMission,
                          .Number = best.Mission,
                          .Index = PlayerProgress::AutoWinTimes,
                          .Squad = IdsOf(SquadRule::Of(*best.In, best.Mission).Pick(strongest)),
                          .Campaign = best.In->Id})
                          .Ok;
}

// Zero marks a battle that cannot be repeated now, either not yet cleared or out of wins for
// today.
int Bot::WorthOf(Battle battle, const Fighters& trainees, const std::vector<Faction>& shortTeams) {
    if (!progress.IsCleared(*battle.In, battle.Mission) || progress.WinsLeftToday(*battle.In, battle.Mission) == 0)
        return 0;
    int worth = battle.In->Strength(battle.Mission);
    // A battle of strength 12 featuring a missing fighter of a short team is worth 112, or 172 if
    // it also pays for an upgrade.
    if (const CharacterDefinition* featured = battle.In->Featured(battle.Mission);
        featured && !progress.Owns(featured->Id))
        worth += std::count(shortTeams.begin(), shortTeams.end(), featured->Faction) > 0 ? WorthOfNeededFighter
                                                                                         : WorthOfAnyFighter;
    // Added once, however many trainees the battle would help.
    if (std::any_of(trainees.begin(), trainees.end(),
                    [&](const CharacterDefinition* fighter) { return Lacks(*fighter, battle); }))
        worth += WorthOfUpgrade;
    return worth;
}

/// Whether the battle pays the pieces or scrolls that are all that keeps the fighter from an upgrade.
bool Bot::Lacks(const CharacterDefinition& fighter, Battle battle) {
    const FighterProgress& record = progress.For(fighter.Id);
    for (const GearKind& kind : battle.In->PiecesPaid(battle.Mission)) {
        const UpgradeOffer offer = progress.PieceOffer(fighter, kind.Piece);
        // The piece must be blocked by cost alone, be within the fighter's level, and be the kind
        // that the current gear tier takes. Otherwise winning more of them would not bring the
        // upgrade closer.
        if (offer.Block == UpgradeBlock::CannotAfford && offer.RequiredLevel <= record.Level &&
            Progression::KindFor(fighter, record.GearTier, kind.Piece) == kind)
            return true;
    }
    // The scroll needed depends on the level of each ability, so abilities of one fighter may call
    // for different battles.
    for (int ability = 0; ability < std::ssize(fighter.Abilities); ++ability)
        if (progress.Offer(fighter, UpgradeKind::Ability, ability).Block == UpgradeBlock::CannotAfford &&
            Progression::ScrollFor(record.AbilityLevel(ability)) == battle.In->ScrollPaid(battle.Mission))
            return true;
    return false;
}

} // namespace Quenvarrith::Balance
