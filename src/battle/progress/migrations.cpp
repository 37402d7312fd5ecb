/*
 * Rewrites, in place, values that a loaded progress still holds in an older form. Each step
 * recognizes that form from the data itself: a short list, a filled leftover field, a curve number
 * or a former id. Converting removes the mark, so a second run pays nothing twice. GearPieces also
 * reads the fighters' gear tiers as they stand at the call.
 */
#include "battle/progress/migrations.h"

#include "battle/content/challenges.h"
#include "battle/content/roster.h"
#include "battle/growth/costs.h"
#include "battle/growth/player_levels.h"
#include "battle/progress/player_progress.h"
#include "battle/support/lists.h"
#include "battle/support/numeric.h"

#include <utility>

namespace Quenvarrith::Migrations {
namespace {

// Locked records count too, and ids that the roster lacks are skipped. A role without fighters
// gets tier 1.
int BestGearTier(const PlayerProgress& progress, const Roster& roster, Role role) {
    int best = 1;
    for (const FighterProgress& record : progress.Fighters)
        if (const CharacterDefinition* fighter = roster.Find(record.Id))
            if (Progression::RoleOf(fighter->Lineage) == role)
                best = std::max(best, record.GearTier);
    return best;
}

/// The first curve kept no share toward the next level.
int LevelOnFirstCurve(int xp) {
    // Total XP at which a level begins: 37 for level 2 and 91 for level 3, so 90 XP is still level
    // 2.
    const auto threshold = [](int level) { return 20 * (level - 1) + 17 * (level - 1) * level / 2; };
    int level = 1;
    while (level < Progression::MaxPlayerLevel && xp >= threshold(level + 1))
        ++level;
    return level;
}

int ToNextOnThirdCurve(int level) {
    return (level * (2 * level + 60) * 125 + 5000) / 100;
}

} // namespace

void GearPieces(PlayerProgress& progress, const Roster& roster) {
    std::vector<int> byPiece;
    // A list this short is the old form. Swapping it out leaves Pieces empty, so the resize below
    // fills it with zeros.
    if (progress.Pieces.size() <= Progression::GearPieces)
        byPiece.swap(progress.Pieces);
    // The remainder is lost: 20 parts give 3 of each of the six pieces.
    const int partsEach = std::max(0, std::exchange(progress.GearParts, 0)) / Progression::GearPieces;
    progress.Pieces.resize(Progression::GearKinds);
    for (int& count : progress.Pieces)
        count = std::max(0, count);
    if (byPiece.empty() && partsEach == 0)
        return;

    // Every role gets the old counts, in the grade that its best fighter needs.
    byPiece.resize(Progression::GearPieces);
    for (const Role role : Progression::AllRoles) {
        const GearGrade grade = Progression::GradeFor(BestGearTier(progress, roster, role));
        for (const GearPiece piece : Progression::AllGearPieces)
            Increase(progress.Pieces[GearKind{grade, role, piece}.Index()],
                     SaturatingAdd(std::max(0, byPiece[static_cast<int>(piece)]), partsEach));
    }
}

void Scrolls(PlayerProgress& progress) {
    const int old = std::max(0, std::exchange(progress.OldScrolls, 0));
    // Clamped after adding, so a stored -3 with 5 old scrolls becomes 2.
    for (int& count : progress.AbilityScrolls)
        count = std::max(0, SaturatingAdd(count, old));
}

void ExperienceCurve(PlayerProgress& progress) {
    // A number other than 0, 1 or 2 leaves PlayerXp as it is, but is still replaced by the current
    // one.
    switch (std::exchange(progress.XpTable, PlayerProgress::CurrentXpTable)) {
    case 0: progress.PlayerXp = Progression::PlayerXpFor(LevelOnFirstCurve(progress.PlayerXp)); break;
    case 1: progress.KeepLevel(Progression::PlayerXpToNextUnscaled); break;
    case 2: progress.KeepLevel(ToNextOnThirdCurve); break;
    }
}

void GearChallenge(PlayerProgress& progress) {
    constexpr std::string_view OldId = "pieces";
    const int oldBest = progress.ChallengeBest.Get(OldId);
    if (oldBest <= 0)
        return;
    for (const Role role : Progression::AllRoles) {
        int& best = progress.ChallengeBest[Challenges::GearId(role)];
        // A role's own better result stands: an old best of 4 raises 2 to 4 but leaves 6.
        best = std::max(best, oldBest);
    }
    progress.ChallengeBest.Erase(OldId);
    if (progress.ChallengeUnderway == OldId)
        progress.ChallengeUnderway.reset();
}

void SingleEventRun(PlayerProgress& progress) {
    // The old fields are emptied even when the run already has a standing, which then takes
    // precedence over them.
    const std::string run = std::exchange(progress.OldEventRun, std::nullopt).value_or("");
    const EventStanding standing{.Points = std::exchange(progress.EventPoints, 0),
                                 .Best = std::exchange(progress.EventBest, 0),
                                 .Tries = std::exchange(progress.EventTries, 0)};
    // A run that the document held as null is there all the same.
    if (!run.empty() && !progress.EventRuns.Contains(run) && !Contains(progress.NullEventRuns, run))
        progress.EventRuns[run] = standing;
}

} // namespace Quenvarrith::Migrations
