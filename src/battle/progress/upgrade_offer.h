// The price of a fighter's next step on one upgrade track, and why it cannot be bought.
#pragma once

namespace Quenvarrith {

enum class UpgradeKind { Level, Gear, Rank, Ability };

enum class UpgradeBlock {
    None,
    Maxed,
    NeedsLevel,
    CannotAfford,
    NothingToImprove,
    Locked,
    NeedsPieces,
    Equipped,
    NeedsGold,
    NeedsPlayerLevel,
};

struct UpgradeOffer {
    UpgradeBlock Block = UpgradeBlock::None;
    int Cost = 0; ///< Training, pieces, scales or scrolls, by track.
    int Gold = 0;
    int RequiredLevel = 0; ///< Of the fighter; of the player for NeedsPlayerLevel.

    /// An offer that is blocked before it has a price.
    static constexpr UpgradeOffer Blocked(UpgradeBlock block) { return {block}; }

    constexpr bool Available() const { return Block == UpgradeBlock::None; }
    bool operator==(const UpgradeOffer&) const = default;
};

struct TrainingCost {
    int Training = 0;
    int Gold = 0;

    bool operator==(const TrainingCost&) const = default;
};

} // namespace Quenvarrith
