// Ember cores, the currency that skips a wait or gives back a day's tries.
#pragma once

namespace Quenvarrith {

class Campaign;
struct DailyChallenge;
struct EventRun;

enum class CoreUse { Energy, Mission, Challenge, Event, ArenaAttacks, ArenaWait, BlitzRest, RaidEnergy };

/// Whose tries the uses Mission, Challenge and Event give back. The other uses need none of it.
struct CoreSubject {
    const Quenvarrith::Campaign* Campaign = nullptr;
    int Mission = 0;
    const DailyChallenge* Challenge = nullptr;
    const EventRun* Run = nullptr;
};

namespace Cores {

inline constexpr int ShopRefresh = 10;

// The store's gift of cores to every player.
inline constexpr const char* ProductId = "cores";
inline constexpr int PriceCents = 299;
inline constexpr int PerPurchase = 10;
inline constexpr int PurchasesPerMonth = 8;

int Cost(CoreUse use);

} // namespace Cores
} // namespace Quenvarrith
