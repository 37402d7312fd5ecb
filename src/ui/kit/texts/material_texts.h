// Scales, scrolls and gear: their names, their uses and where to find them.
#pragma once

#include "ui/kit/texts/subjects.h"

#include <string>
#include <string_view>

namespace Quenvarrith::UiText {

// Scales.
std::string ScalesTitle(std::string_view name);
// Pass 0 as `needed` once there is no higher rank to pay for.
std::string ScalesStatus(int scales, int needed);
std::string UnlockProgress(const CharacterDefinition& fighter, int scales);
// For a locked fighter this holds the text of UnlockProgress too, so showing both would say it
// twice.
std::string ScalesUse(const CharacterDefinition& fighter, const FighterProgress& progress);
// The argument is the player's balance; the price and the size of the pack come from the rules.
std::string MedalSource(int medals);
std::string MarkSource(int marks);
/// `battle` is a battle's display label, here and below.
std::string ScalesBattleSource(const Campaign& campaign, std::string_view battle, std::string_view name);
std::string MoreBattles(int count);
std::string ShopScalesSource(std::string_view name, bool inStock);
std::string SummonSource();

// Scrolls.
std::string ScrollName(ScrollKind kind);
std::string ScrollsTitle(ScrollKind kind);
std::string ScrollsUse(ScrollKind kind, int owned);
std::string ScrollsCampaignSource(ScrollKind kind);
// `open` says whether the player has unlocked the challenge, not whether it runs today.
std::string ScrollsLibrarySource(ScrollKind kind, bool open);
std::string ScrollsShopSource(bool inStock);

// Gear.
std::string Name(const GearKind& kind);
std::string GearSetName(const GearKind& kind);
// `firstTier` and `lastTier` are both included and written as given.
std::string GearUsersNote(const GearKind& kind, Lineage lineage, int firstTier, int lastTier, bool wholeSet);
std::string GearNeeding(int fighters);
std::string PieceOwned(int owned, int cost);
std::string PieceUse(const GearKind& kind, int tier);
std::string GearBattleSource(std::string_view battle, int amount);
// `daysAway` counts from 0 for today, and 1 is tomorrow. It should not be negative, as larger and
// smaller values alike read "in N days".
std::string GearChallengeSource(const DailyChallenge& challenge, GearGrade grade, int daysAway);
std::string BlitzShopSource(Role role, bool today);
std::string ShopGearSource(bool inStock);
std::string LoginSource(const GearKind& kind);

} // namespace Quenvarrith::UiText
