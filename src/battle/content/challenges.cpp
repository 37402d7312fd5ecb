/*
 * Turns the challenge data into a checked list and answers what is open on a day, whom a tier is
 * fought against and what it pays. Parse runs the checks before it hands the list out, and later
 * methods lean on them: there are tiers, their enemies are in the roster and day names match
 * Weekdays. Questions about a date are reduced to a weekday name by Weekday and then settled by
 * OpensOn. Returned challenge pointers lead into List, so they hold only while that list lives
 * unchanged.
 */
#include "battle/content/challenges.h"

#include "battle/content/data_file.h"
#include "battle/content/squads.h"
#include "battle/growth/costs.h"
#include "battle/modes/shop.h"

#include <algorithm>

namespace Quenvarrith {
namespace {

using DataFile::Require;

// Taken from the size of Weekdays, so that DaysUntilOpen tries each weekday exactly once.
constexpr int DaysPerWeek = Challenges::Weekdays.size();
constexpr int FirstRareTier = 3;
constexpr int FirstEpicTier = 5;

bool OpensOn(const DailyChallenge& challenge, std::string_view weekday) {
    return challenge.Days.empty() || std::count(challenge.Days.begin(), challenge.Days.end(), weekday) > 0;
}

void CheckChallenge(const Challenges& file, const DailyChallenge& challenge, const Roster& roster) {
    // Find returns the first entry with an Id, so the second of two entries sharing one gets the
    // other's address and fails. The whole list must already be read.
    Require(!challenge.Id.empty() && file.Find(challenge.Id) == &challenge,
            "A daily challenge has a missing or repeated Id.");
    Require(!challenge.Name.empty(), "Daily challenge '{}' has no Name.", challenge.Id);
    Require(!challenge.Tiers.empty(), "Daily challenge '{}' has no tiers.", challenge.Name);
    // The fallback role only fills the message; the rule below compares the Id only when there is
    // a Role.
    const std::string gearId = Challenges::GearId(challenge.Role.value_or(Role::Brawler));
    const bool paysGear = challenge.Pays == ChallengeMaterial::Pieces;
    Require(challenge.Role ? paysGear && challenge.Id == gearId : !paysGear,
            "Daily challenge '{}' must pay gear exactly when it has a Role, with the Id {}.", challenge.Name, gearId);
    DataFile::CheckTiers(roster, challenge.Tiers, "Daily challenge", challenge.Name);
}

void CheckDays(const DailyChallenge& challenge) {
    for (const std::string& day : challenge.Days)
        Require(std::count(Challenges::Weekdays.begin(), Challenges::Weekdays.end(), day) > 0,
                "Daily challenge '{}' is open on '{}', which is not Mon to Sun.", challenge.Name, day);
}

// Must run after CheckChallenge, which ties the Id of a gear challenge to its Role and rejects
// repeated Ids. A file without gear challenges passes too.
void CheckGearRoles(const std::vector<DailyChallenge>& challenges) {
    std::vector<Role> roles;
    for (const DailyChallenge& challenge : challenges)
        if (challenge.Role)
            roles.push_back(*challenge.Role);
    // No role repeats, since no id does.
    Require(roles.empty() || (roles.size() == Progression::Roles && std::is_sorted(roles.begin(), roles.end())),
            "There must be one gear challenge per role, listed in role order.");
}

} // namespace

Challenges Challenges::Parse(std::string_view json, const Roster& roster) {
    Challenges file = DataFile::Read<Challenges>(json, "Challenge data");
    file.roster = &roster;
    Require(!file.List.empty(), "There are no daily challenges.");
    for (const DailyChallenge& challenge : file.List)
        CheckChallenge(file, challenge, roster);
    for (const DailyChallenge& challenge : file.List)
        CheckDays(challenge);
    CheckGearRoles(file.List);
    return file;
}

const DailyChallenge* Challenges::Find(std::string_view id) const {
    for (const DailyChallenge& challenge : List)
        if (challenge.Id == id)
            return &challenge;
    return nullptr;
}

const DailyChallenge* Challenges::GearFor(Role role) const {
    for (const DailyChallenge& challenge : List)
        if (challenge.Role == role)
            return &challenge;
    return nullptr;
}

// Role::Tank gives "gear-tank". The shift to lower case relies on role names starting with an
// ASCII capital.
std::string Challenges::GearId(Role role) {
    std::string name(NameOf(role));
    name.front() += 'a' - 'A';
    return "gear-" + name;
}

std::string_view Challenges::Weekday(std::string_view day, int daysAfter) {
    // 2000-01-01 was a Saturday. The offset is still added, so an unreadable day with daysAfter 1
    // gives "Sun".
    const GameTime date = GameTime::ParseDay(day).value_or(GameTime::From(2000, 1, 1));
    return Weekdays[date.AddDays(daysAfter).DaysSinceMonday()];
}

bool Challenges::IsOpen(const DailyChallenge* challenge, std::string_view day) {
    return challenge && OpensOn(*challenge, Weekday(day));
}

std::vector<const DailyChallenge*> Challenges::OpenOn(std::string_view day) const {
    std::vector<const DailyChallenge*> open;
    for (const DailyChallenge& challenge : List)
        if (IsOpen(&challenge, day))
            open.push_back(&challenge);
    return open;
}

// Counts today as 0. From a Saturday, a challenge open on Mon and Thu gives 2. The final return is
// reached only if Days names no real weekday, which CheckDays rejects.
int Challenges::DaysUntilOpen(const DailyChallenge& challenge, std::string_view day) {
    for (int days = 0; days < DaysPerWeek; ++days)
        if (OpensOn(challenge, Weekday(day, days)))
            return days;
    return 0;
}

// Walks Weekdays rather than Days, so the result runs from Mon to Sun without repeats, however the
// file lists them.
std::vector<std::string_view> Challenges::OpenWeekdays(const DailyChallenge& challenge) {
    std::vector<std::string_view> open;
    for (const std::string_view weekday : Weekdays)
        if (OpensOn(challenge, weekday))
            open.push_back(weekday);
    return open;
}

std::vector<CharacterDefinition> Challenges::Enemies(const DailyChallenge& challenge, int tier) const {
    // Needs the roster pointer that Parse sets; a default-constructed Challenges holds null.
    return Squads::AtLevel(*roster, challenge.Tier(tier).Enemies, challenge.Tier(tier).Level);
}

int Challenges::EnemyPower(const DailyChallenge& challenge, int tier) const {
    return Squads::PowerAtLevel(*roster, challenge.Tier(tier).Enemies, challenge.Tier(tier).Level);
}

int Challenges::CampaignTierAt(int level) {
    // Maps level 1 to tier 1 and MaxLevel to tier 25, rounding down between. Multiplying comes
    // first because dividing first would give tier 1 for every level below MaxLevel.
    return (CampaignTiers - 1) * (std::clamp(level, 1, Progression::MaxLevel) - 1) / (Progression::MaxLevel - 1) + 1;
}

ScrollKind Challenges::ScrollForTier(const DailyChallenge& challenge, int tier) {
    return Progression::ScrollAtLevel(challenge.Tier(tier).Level);
}

// Tiers 1 and 2 give Common, 3 and 4 Rare, 5 and up Epic. The higher bound is tested first, or
// tier 5 would stop at Rare.
GearGrade Challenges::GradeForTier(int tier) {
    return tier >= FirstEpicTier ? GearGrade::Epic : tier >= FirstRareTier ? GearGrade::Rare : GearGrade::Common;
}

DailyReward Challenges::RewardFor(const DailyChallenge& challenge, int tier) {
    // Looked up before the switch, so a tier outside the challenge throws whatever the material
    // is.
    const int level = challenge.Tier(tier).Level;
    DailyReward reward;
    switch (challenge.Pays) {
    case ChallengeMaterial::Training: reward.Training = 250 * tier; break;
    case ChallengeMaterial::Scrolls:
        reward.Scrolls = Progression::Scrolls(ScrollForTier(challenge, tier), 6 * tier + 12);
        break;
    case ChallengeMaterial::Pieces:
        reward.PiecesEach = 2 * tier + 2;
        reward.GearRole = challenge.Role;
        reward.GearGrade = GradeForTier(tier);
        break;
    case ChallengeMaterial::Gold:
        // Evaluated left to right, which keeps the half: times 7, then halved, is three and a half
        // units, where 7 / 2 alone would be 3.
        reward.Gold = Shop::Tidy(Shop::GoldFor(CampaignTierAt(level)) * GoldWinsPerTry / 2);
        break;
    // Rises on odd tiers: tiers 1 and 2 pay 2 stones, tier 3 pays 3.
    case ChallengeMaterial::Stones: reward.SummonStones = (tier + 1) / 2 + 1; break;
    // Rises on every fourth tier: tiers 1 to 3 pay 1, tier 4 pays 2.
    case ChallengeMaterial::Scales: reward.ScalesEach = tier / 4 + 1; break;
    }
    return reward;
}

} // namespace Quenvarrith
