// The daily challenges file: tiered battles that open on chosen weekdays and pay one material each.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/progress/daily_reward.h"
#include "battle/support/numeric.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith {

struct Roster;

enum class ChallengeMaterial { Training, Scrolls, Pieces, Gold, Stones, Scales };

constexpr std::array<std::string_view, 6> EnumNames(ChallengeMaterial) {
    return {"Training", "Scrolls", "Pieces", "Gold", "Stones", "Scales"};
}

struct ChallengeTier {
    int Level = 1;
    std::vector<std::string> Enemies;

    template <class F>
    void Fields(F& f) {
        f("Level", Level);
        f("Enemies", Enemies);
    }
};

struct DailyChallenge {
    std::string Id;
    std::string Name;
    std::string Intro;
    ChallengeMaterial Pays = ChallengeMaterial::Training;
    std::optional<Quenvarrith::Role> Role; ///< Present exactly when it pays pieces.
    std::vector<std::string> Days;         ///< Of Challenges::Weekdays; empty for every day.
    int Place = 1;                         ///< The battle scenery.
    std::vector<ChallengeTier> Tiers;

    int TierCount() const { return static_cast<int>(Tiers.size()); }
    bool HasTier(int tier) const { return tier >= 1 && tier <= TierCount(); }
    /// Tiers count from 1; any other number throws std::out_of_range.
    const ChallengeTier& Tier(int tier) const { return Tiers.at(static_cast<std::size_t>(tier) - 1); }
    /// The tier after the best won, or the last; a best outside the tiers names one inside them.
    int TierAfter(int best) const { return NextWithin(best, TierCount()); }

    template <class F>
    void Fields(F& f) {
        f("Id", Id);
        f("Name", Name);
        f("Intro", Intro);
        f("Pays", Pays);
        f("Role", Role);
        f("Days", Days);
        f("Place", Place);
        f("Tiers", Tiers);
    }
};

/// Days are written "yyyy-MM-dd".
class Challenges {
public:
    static constexpr int UnlockAfterMissions = 3;
    static constexpr int TriesPerDay = 3;
    static constexpr int GoldWinsPerTry = 7; ///< In halves of the shop's gold unit.
    static constexpr int CampaignTiers = 25;
    static constexpr std::array<std::string_view, 7> Weekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

    std::vector<DailyChallenge> List;

    /// The roster must outlive the result. Throws FormatError.
    static Challenges Parse(std::string_view json, const Roster& roster);

    const DailyChallenge* Find(std::string_view id) const;
    const DailyChallenge* GearFor(Role role) const;
    static std::string GearId(Role role);

    /// A day that does not parse counts as a Saturday.
    static std::string_view Weekday(std::string_view day, int daysAfter = 0);
    static bool IsOpen(const DailyChallenge* challenge, std::string_view day);
    std::vector<const DailyChallenge*> OpenOn(std::string_view day) const;
    static int DaysUntilOpen(const DailyChallenge& challenge, std::string_view day);
    static std::vector<std::string_view> OpenWeekdays(const DailyChallenge& challenge);

    std::vector<CharacterDefinition> Enemies(const DailyChallenge& challenge, int tier) const;
    int EnemyPower(const DailyChallenge& challenge, int tier) const;

    static int CampaignTierAt(int level);
    static ScrollKind ScrollForTier(const DailyChallenge& challenge, int tier);
    static GearGrade GradeForTier(int tier);
    static DailyReward RewardFor(const DailyChallenge& challenge, int tier);

    template <class F>
    void Fields(F& f) {
        f("Challenges", List);
    }

private:
    const Roster* roster = nullptr;
};

} // namespace Quenvarrith
