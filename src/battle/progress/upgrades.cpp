// Unlocking and growing fighters: what each step costs, why it is blocked, and buying it.
#include "battle/progress/player_progress.h"

#include "battle/content/arena.h"
#include "battle/content/raids.h"
#include "battle/content/roster.h"
#include "battle/growth/costs.h"
#include "battle/growth/progression.h"
#include "battle/modes/dailies.h"
#include "battle/support/errors.h"
#include "battle/support/lists.h"

namespace Quenvarrith {
namespace {

using enum UpgradeBlock;
using Progression::AllGearPieces;

/// Blocks a priced offer by the first thing that is short. `held` is what pays its Cost.
UpgradeOffer Checked(UpgradeOffer offer, const FighterProgress& record, int held, int gold) {
    // The order decides which reason is shown: level, then what pays the cost, then gold. A
    // fighter at level 4 who needs 5 and is short of everything gets NeedsLevel. The price stays
    // in the offer even when it is blocked.
    if (record.Level < offer.RequiredLevel)
        offer.Block = NeedsLevel;
    else if (held < offer.Cost)
        offer.Block = CannotAfford;
    else if (gold < offer.Gold)
        offer.Block = NeedsGold;
    return offer;
}

UpgradeOffer LevelOffer(const PlayerProgress& progress, const FighterProgress& record) {
    if (record.Level >= Progression::MaxLevel)
        return UpgradeOffer::Blocked(Maxed);
    // A fighter cannot outgrow the player. With both at level 7 the offer carries RequiredLevel 8,
    // meant for the player, and no price.
    if (record.Level >= progress.PlayerLevel())
        return {.Block = NeedsPlayerLevel, .RequiredLevel = record.Level + 1};
    return Checked({.Cost = Progression::LevelCost(record.Level), .Gold = Progression::LevelGold(record.Level)}, record,
                   progress.Training, progress.Gold);
}

/// The next gear tier, as if every piece were worn.
UpgradeOffer TierOffer(const PlayerProgress& progress, const FighterProgress& record) {
    if (record.GearTier >= Progression::MaxGearTier)
        return UpgradeOffer::Blocked(Maxed);
    // The cost stays 0 and so does `held`, so missing pieces never show up here. GearOffer and
    // GearUpOffer each add their own rule about them.
    return Checked({.Gold = Progression::GearGold(record.GearTier),
                    .RequiredLevel = Progression::LevelForGearTier(record.GearTier + 1)},
                   record, 0, progress.Gold);
}

UpgradeOffer GearOffer(const PlayerProgress& progress, const FighterProgress& record) {
    const UpgradeOffer offer = TierOffer(progress, record);
    // Missing pieces hide the tier's price and any other reason except Maxed. That one must win,
    // because no slots are filled at the top tier and the fighter would otherwise seem to need
    // pieces.
    const bool piecesMissing = offer.Block != Maxed && record.PiecesEquipped() < Progression::GearPieces;
    return piecesMissing ? UpgradeOffer::Blocked(NeedsPieces) : offer;
}

UpgradeOffer RankOffer(const PlayerProgress& progress, const FighterProgress& record) {
    if (record.Rank >= Progression::MaxRank)
        return UpgradeOffer::Blocked(Maxed);
    return Checked({.Cost = Progression::RankCost(record.Rank), .Gold = Progression::RankGold(record.Rank)}, record,
                   record.Scales, progress.Gold);
}

// The kind of scroll follows the ability's present level, so this must be read before the level is
// raised.
std::size_t ScrollIndex(const FighterProgress& record, int ability) {
    return static_cast<std::size_t>(Progression::ScrollFor(record.AbilityLevel(ability)));
}

UpgradeOffer AbilityOffer(const PlayerProgress& progress, const FighterProgress& record,
                          const CharacterDefinition& fighter, int ability) {
    // The bounds are tested first, so Abilities is never indexed with a bad number.
    if (ability < 0 || ability >= std::ssize(fighter.Abilities) || !Progression::CanUpgrade(fighter.Abilities[ability]))
        return UpgradeOffer::Blocked(NothingToImprove);
    const int level = record.AbilityLevel(ability);
    if (level >= Progression::MaxAbilityLevel)
        return UpgradeOffer::Blocked(Maxed);
    return Checked({.Cost = Progression::AbilityCost(level),
                    .Gold = Progression::AbilityGold(level),
                    .RequiredLevel = Progression::LevelForAbilityLevel(level + 1)},
                   record, progress.AbilityScrolls[ScrollIndex(record, ability)], progress.Gold);
}

// Gives a reference into Pieces, so Equip can subtract through it. The kind follows the fighter's
// current tier, and callers rule out the top tier beforehand.
int& PiecesFor(PlayerProgress& progress, const CharacterDefinition& fighter, GearPiece piece) {
    return progress.Pieces[Progression::KindFor(fighter, progress.For(fighter.Id).GearTier, piece).Index()];
}

} // namespace

// Follows the roster's order. The pointers lead into roster.Characters, so they hold only while
// that list lives and is not changed.
std::vector<const CharacterDefinition*> PlayerProgress::Owned(const Roster& roster) {
    std::vector<const CharacterDefinition*> owned;
    for (const CharacterDefinition& fighter : roster.Characters)
        if (Owns(fighter.Id))
            owned.push_back(&fighter);
    return owned;
}

bool PlayerProgress::CanUnlock(const CharacterDefinition& fighter) {
    const FighterProgress& record = For(fighter.Id);
    return !record.Unlocked && record.Scales >= Progression::UnlockCost(fighter);
}

// Scales beyond the cost stay on the record: 80 with a cost of 50 leaves 30. An unlocked fighter
// is refused, so the price is paid once.
bool PlayerProgress::Unlock(const CharacterDefinition& fighter) {
    if (!CanUnlock(fighter))
        return false;
    FighterProgress& record = For(fighter.Id);
    record.Scales -= Progression::UnlockCost(fighter);
    record.Unlocked = true;
    return true;
}

// Prices a step without buying it. Any kind besides the first three is treated as an ability, the
// one case that reads abilityIndex.
UpgradeOffer PlayerProgress::Offer(const CharacterDefinition& fighter, UpgradeKind kind, int abilityIndex) {
    const FighterProgress& record = For(fighter.Id);
    if (!record.Unlocked)
        return UpgradeOffer::Blocked(Locked);
    switch (kind) {
    case UpgradeKind::Level: return LevelOffer(*this, record);
    case UpgradeKind::Gear: return GearOffer(*this, record);
    case UpgradeKind::Rank: return RankOffer(*this, record);
    default: return AbilityOffer(*this, record, fighter, abilityIndex);
    }
}

UpgradeOffer PlayerProgress::PieceOffer(const CharacterDefinition& fighter, GearPiece piece) {
    const FighterProgress& record = For(fighter.Id);
    if (!record.Unlocked)
        return UpgradeOffer::Blocked(Locked);
    if (record.GearTier >= Progression::MaxGearTier)
        return UpgradeOffer::Blocked(Maxed);
    if (record.HasPiece(piece))
        return UpgradeOffer::Blocked(Equipped);

    UpgradeOffer offer{.Cost = Progression::PieceCost(record.GearTier),
                       .RequiredLevel = Progression::LevelForPiece(record.GearTier, piece)};
    // Missing pieces are reported before a low level, the reverse of the order in Checked.
    if (PiecesFor(*this, fighter, piece) < offer.Cost)
        offer.Block = CannotAfford;
    else if (record.Level < offer.RequiredLevel)
        offer.Block = NeedsLevel;
    return offer;
}

UpgradeOffer PlayerProgress::GearUpOffer(const CharacterDefinition& fighter) {
    const FighterProgress& record = For(fighter.Id);
    if (!record.Unlocked)
        return UpgradeOffer::Blocked(Locked);
    // A worn piece must be accepted first, since PieceOffer answers Equipped for it, which does
    // not count as available.
    const auto withinReach = [&](GearPiece piece) {
        return record.HasPiece(piece) || PieceOffer(fighter, piece).Available();
    };
    UpgradeOffer offer = TierOffer(*this, record);
    // Maxed and NeedsLevel stand, because pieces would not help there. NeedsGold gives way to
    // NeedsPieces.
    if (offer.Block != Maxed && offer.Block != NeedsLevel && !AllOf(AllGearPieces, withinReach))
        offer.Block = NeedsPieces;
    return offer;
}

bool PlayerProgress::HasUpgrade(const CharacterDefinition& fighter) {
    // For a fighter not yet owned, the only step that counts is unlocking.
    if (!Owns(fighter.Id))
        return CanUnlock(fighter);
    for (const UpgradeKind kind : {UpgradeKind::Level, UpgradeKind::Gear, UpgradeKind::Rank})
        if (Offer(fighter, kind).Available())
            return true;
    for (int ability = 0; ability < std::ssize(fighter.Abilities); ++ability)
        if (Offer(fighter, UpgradeKind::Ability, ability).Available())
            return true;
    // Pieces are asked about separately, because the gear track stays blocked until all are worn,
    // even if one could be put on now.
    return AnyOf(AllGearPieces, [&](GearPiece piece) { return PieceOffer(fighter, piece).Available(); });
}

// Works from a fresh offer, so a blocked step changes nothing, and each success counts once toward
// the daily for upgrades.
bool PlayerProgress::Upgrade(const CharacterDefinition& fighter, UpgradeKind kind, int abilityIndex) {
    const UpgradeOffer offer = Offer(fighter, kind, abilityIndex);
    if (!offer.Available())
        return false;
    CountDaily(Dailies::Upgrades, 1);
    SpendGold(offer.Gold);

    FighterProgress& record = For(fighter.Id);
    switch (kind) {
    case UpgradeKind::Level:
        Training -= offer.Cost;
        ++record.Level;
        break;
    case UpgradeKind::Gear:
        // The worn pieces are used up, and the new tier starts with empty slots.
        record.GearSlots = 0;
        ++record.GearTier;
        break;
    case UpgradeKind::Rank:
        record.Scales -= offer.Cost;
        ++record.Rank;
        break;
    default:
        // Paid before the level rises, since afterwards ScrollIndex could point to another kind of
        // scroll.
        AbilityScrolls[ScrollIndex(record, abilityIndex)] -= offer.Cost;
        // The stored list may be shorter than the ability's index, and the gap is filled with
        // level 1. Raising ability 2 with a list of 3 gives 3, 1, 1 and then 3, 1, 2.
        if (std::ssize(record.AbilityLevels) <= abilityIndex)
            record.AbilityLevels.resize(abilityIndex + 1, 1);
        ++record.AbilityLevels[abilityIndex];
    }
    return true;
}

bool PlayerProgress::Equip(const CharacterDefinition& fighter, GearPiece piece) {
    const UpgradeOffer offer = PieceOffer(fighter, piece);
    if (!offer.Available())
        return false;
    CountDaily(Dailies::Upgrades, 1);
    PiecesFor(*this, fighter, piece) -= offer.Cost;
    // One bit for each piece: the piece with value 2 adds 4, so slots at 1 become 5.
    For(fighter.Id).GearSlots |= 1 << static_cast<int>(piece);
    return true;
}

bool PlayerProgress::GearUp(const CharacterDefinition& fighter) {
    if (!GearUpOffer(fighter).Available())
        return false;
    // The results are ignored, because pieces already worn are refused and left as they are. The
    // tier step below then checks that all are on.
    for (const GearPiece piece : AllGearPieces)
        Equip(fighter, piece);
    return Upgrade(fighter, UpgradeKind::Gear);
}

int PlayerProgress::TrainLimit(const CharacterDefinition& fighter) {
    const FighterProgress& record = For(fighter.Id);
    int level = record.Level;
    if (!record.Unlocked)
        return level;
    const int highest = std::min(PlayerLevel(), Progression::MaxLevel);
    // Tries the purchases on a copy of the funds. From level 3, with costs 10, 20 and 30, ample
    // gold and 35 training, 25 and then 5 remain; the third level falls short, so the limit is 5.
    for (TrainingCost left{Training, Gold}; level < highest; ++level) {
        left.Training -= Progression::LevelCost(level);
        left.Gold -= Progression::LevelGold(level);
        if (left.Training < 0 || left.Gold < 0)
            break;
    }
    return level;
}

// A sum of prices only: it heeds neither the player's level nor what is held, and is zero when the
// target is not above the current level.
TrainingCost PlayerProgress::TrainCost(const CharacterDefinition& fighter, int target) {
    TrainingCost cost;
    for (int level = For(fighter.Id).Level; level < std::min(target, Progression::MaxLevel); ++level) {
        cost.Training += Progression::LevelCost(level);
        cost.Gold += Progression::LevelGold(level);
    }
    return cost;
}

bool PlayerProgress::TrainTo(const CharacterDefinition& fighter, int target) {
    const FighterProgress& record = For(fighter.Id);
    // The whole climb is checked before the first level is bought, so a target out of reach spends
    // nothing. A locked fighter's limit is its own level, so it fails here.
    if (record.Level >= target || TrainLimit(fighter) < target)
        return false;
    // `record` is a reference, so it sees Upgrade raise the level, and that ends the loop. Each
    // level counts separately toward the daily.
    while (record.Level < target)
        if (!Upgrade(fighter, UpgradeKind::Level))
            throw InvalidOperation("A level the limit allowed could not be bought.");
    return true;
}

bool PlayerProgress::BuyScales(const CharacterDefinition& fighter) {
    if (!Owns(fighter.Id) || ArenaMedals < Arena::ScalePackCost)
        return false;
    ArenaMedals -= Arena::ScalePackCost;
    GiveScales(fighter.Id, Arena::ScalePackSize);
    return true;
}

// Open to fighters of one race only but, unlike BuyScales, does not ask that the fighter be owned.
bool PlayerProgress::BuyHollowScales(const CharacterDefinition& fighter) {
    if (fighter.Race != Race::Hollow || RaidMarks < Raids::ScalePackCost)
        return false;
    RaidMarks -= Raids::ScalePackCost;
    GiveScales(fighter.Id, Raids::ScalePackSize);
    return true;
}

// Returns whether there was a fighter to mark, not whether the mark changed. A null pointer
// changes nothing.
bool PlayerProgress::SetFavorite(const CharacterDefinition* fighter, bool favorite) {
    if (fighter)
        For(fighter->Id).Favorite = favorite;
    return fighter != nullptr;
}

} // namespace Quenvarrith
