// Who stands in a campaign's battles, who may enter them, and what they pay.
#include "battle/content/campaign.h"

#include "battle/content/squads.h"
#include "battle/growth/costs.h"
#include "battle/growth/progression.h"
#include "battle/modes/shop.h"
#include "battle/support/numeric.h"

namespace Quenvarrith {
namespace {

constexpr int TrainingPerLoss = 30;
constexpr int TrainingPerWin = 120;
constexpr int GoldPerWin = 75;
constexpr int ExtraScrolls = 4;
constexpr int StrengthPerScale = 20;
constexpr int StrengthPerFeaturedScale = 25;

} // namespace

// A side battle borrows the number of its story: in a chapter that starts at 6, Level 3 gives 6 +
// 3 - 1 = 8.
int Campaign::Tier(int mission) const {
    const Mission& battle = Get(mission);
    return battle.IsSide ? FirstOf(battle.Chapter) + battle.Level - 1 : mission;
}

int Campaign::Strength(int mission) const {
    if (TierOf < 1)
        return Tier(mission);
    // Spreads TierFrom to TierTo evenly over the stories. From 20 to 60 over 41 missions, the
    // eleventh has 20 + 40 * 10 / 40 = 30. The max covers a campaign of one mission.
    return Saturate(TierFrom + (std::int64_t{TierTo} - TierFrom) * (Tier(mission) - 1) / std::max(1, Count() - 1));
}

// Strength 1 gives level 1 and a strength equal to StrengthScale gives MaxLevel, with a straight
// line rounded down between them.
int Campaign::EnemyLevel(int mission) const {
    const std::int64_t climbed = std::int64_t{Strength(mission)} - 1;
    return Saturate((Progression::MaxLevel - 1) * climbed / std::max(1, StrengthScale() - 1) + 1);
}

FighterProgress Campaign::EnemyProgress(int mission) const {
    return Progression::AtLevel(EnemyLevel(mission));
}

std::vector<CharacterDefinition> Campaign::Enemies(int mission) const {
    return Enemies(mission, Get(mission).Enemies);
}

// Takes level and prefix from the mission but the fighters from `ids`, so other fighters can stand
// in its battle. Hollow enemies keep their plain names.
std::vector<CharacterDefinition> Campaign::Enemies(int mission, const std::vector<std::string>& ids) const {
    const std::string& prefix = Get(mission).EnemyPrefix;
    std::vector<CharacterDefinition> enemies = Squads::AtLevel(*roster, ids, EnemyLevel(mission));
    for (CharacterDefinition& enemy : enemies)
        if (!prefix.empty() && enemy.Race != Race::Hollow)
            enemy.Name = prefix + " " + enemy.Name;
    return enemies;
}

int Campaign::EnemyPower(int mission) const {
    return Squads::PowerAtLevel(*roster, Get(mission).Enemies, EnemyLevel(mission));
}

const CharacterDefinition* Campaign::Featured(int mission) const {
    const std::optional<std::string>& id = Get(mission).Featured;
    return id ? roster->Find(*id) : nullptr;
}

GearGrade Campaign::GradePaid(int mission) const {
    return Progression::GradeFor(EnemyProgress(mission).GearTier);
}

ScrollKind Campaign::ScrollPaid(int mission) const {
    return Progression::ScrollAtLevel(EnemyLevel(mission));
}

std::array<GearKind, 2> Campaign::PiecesPaid(int mission) const {
    // The battles of one grade take turns through the roles and through the three pairs of pieces.
    constexpr int Pairs = Progression::GearPieces / 2;
    const GearGrade grade = GradePaid(mission);
    int turn = 0;
    // Counts the lower-numbered battles that pay the same grade, so the rotation starts afresh
    // with each grade. Changing the numbering or the enemy levels changes what battles pay.
    for (int earlier = 1; earlier < mission; ++earlier)
        turn += GradePaid(earlier) == grade;
    // Turn 4 takes pieces 1 and 4: 4 % 3, and the same plus 3. The offset keeps the two pieces
    // different.
    const auto role = static_cast<Role>(turn % Progression::Roles);
    return {GearKind{grade, role, static_cast<GearPiece>(turn % Pairs)},
            GearKind{grade, role, static_cast<GearPiece>(turn % Pairs + Pairs)}};
}

int Campaign::GoldFor(int tier) {
    return Shop::Tidy(SaturatingMultiply(GoldPerWin, std::max(1, tier)));
}

// At strength 50 a loss pays 1500 training and nothing else. A win pays 6000 training, 54 scrolls,
// 3 scales and 77 of each of two pieces, besides gold and, for a story, 3 scales of the featured
// fighter.
Rewards Campaign::RewardsFor(int mission, bool won) const {
    const int strength = Strength(mission);
    Rewards rewards;
    rewards.Training = SaturatingMultiply(won ? TrainingPerWin : TrainingPerLoss, strength);
    if (!won)
        return rewards;

    rewards.Gold = GoldFor(strength);
    rewards.Scrolls[static_cast<std::size_t>(ScrollPaid(mission))] = SaturatingAdd(strength, ExtraScrolls);
    rewards.Scales = strength / StrengthPerScale + 1;
    rewards.FeaturedId = Get(mission).Featured;
    rewards.FeaturedScales = IsSide(mission) ? 0 : strength / StrengthPerFeaturedScale + 1;
    // One and a half times the strength plus two and a half, rounded down: 4 at strength 1 and 5
    // at strength 2. The sum is made in 64 bits before it is cut to int.
    for (const GearKind kind : PiecesPaid(mission))
        rewards.Pieces[kind.Index()] = Saturate((3 * std::int64_t{strength} + 5) / 2);
    return rewards;
}

bool Campaign::Allows(const CharacterDefinition* fighter) const {
    // Without an OnlyTeam even a null fighter is allowed; with one, an id that the roster lacks is
    // refused.
    return OnlyTeam == Faction::None || (fighter && fighter->Faction == OnlyTeam);
}

bool Campaign::SquadMeets(int mission, const std::vector<std::string>& squad) const {
    const Chapter& chapter = ChapterOf(mission);
    const auto allowed = [this](const std::string& id) { return Allows(roster->Find(id)); };
    // An empty squad passes the first test, so only NeedsCount can turn it away.
    return std::all_of(squad.begin(), squad.end(), allowed) &&
           Squads::CountOfTeam(*roster, squad, chapter.NeedsTeam) >= chapter.NeedsCount;
}

} // namespace Quenvarrith
