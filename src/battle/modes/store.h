// The catalogue of the paid store: cosmetics, the rally and the monthly war chest. The server takes the payments.
#pragma once

#include "battle/progress/daily_reward.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith {

enum class CosmeticKind { NameColor, Title, Frame };

struct Cosmetic {
    std::string Id;
    CosmeticKind Kind = CosmeticKind::NameColor;
    std::string Name;
    std::string Value;  ///< A colour as "#RRGGBB", a title's words or a frame's id.
    int PriceCents = 0; ///< 0 when it is not sold.
};

struct ChestMilestone {
    int Cents = 0; ///< Spent in the month.
    DailyReward Reward{};
    bool Rally = false; ///< Pays a rally instead of a reward.
};

namespace Store {

inline constexpr const char* RallyId = "rally";
inline constexpr const char* RallierTitle = "title-rallier"; ///< Comes with buying a rally.
inline constexpr int RallyPriceCents = 299;
inline constexpr int RallyHours = 24;
inline constexpr int RallyMultiplier = 2; ///< Of a campaign win's training and gold.
inline constexpr int RallyDaysPerMonth = 8;

inline constexpr std::array CosmeticKinds = {CosmeticKind::NameColor, CosmeticKind::Title, CosmeticKind::Frame};

extern const std::vector<Cosmetic> Cosmetics;
extern const std::vector<ChestMilestone> Chest;

/// Null for an unknown id.
const Cosmetic* Find(std::string_view id);
/// In cents; 0 for what is not sold.
int Price(std::string_view productId);
/// "$1.99"
std::string Dollars(int cents);
std::string ChestKey(std::string_view month, int milestone);

} // namespace Store
} // namespace Quenvarrith
