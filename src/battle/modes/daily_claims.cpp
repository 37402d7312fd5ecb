// Claiming the daily objectives, the energy gift and the login calendar.
#include "battle/progress/player_progress.h"

#include "battle/content/character_definition.h"
#include "battle/content/events.h"
#include "battle/modes/dailies.h"
#include "battle/support/lists.h"
#include "battle/support/numeric.h"

namespace Quenvarrith {
namespace {

// ClaimEnergyGift grants this and ClaimAll reports it, so the two amounts agree.
const DailyReward EnergyGift = {.Energy = Dailies::EnergyGift};

int GoldInHalfWins(int halfWins, int reach) {
    // Multiplying before halving keeps odd counts exact. If GoldFor gives 100, 5 half wins make
    // 500 / 2 = 250, where halving the 5 first would make 200.
    return Shop::Tidy(SaturatingMultiply(Shop::GoldFor(reach), halfWins) / 2);
}

// Energy and Xp are added by hand from the copy taken before, so they come out right whatever Sum
// does with them. The first claim gives the sum a value, which is how ClaimAll knows that
// something was claimed.
void AddClaim(std::optional<DailyReward>& sum, const DailyReward& claim) {
    const DailyReward before = sum.value_or(DailyReward{});
    sum = Events::Sum(before, claim);
    sum->Energy = before.Energy + claim.Energy;
    sum->Xp = before.Xp + claim.Xp;
}

} // namespace

// Objectives of a mode that is still closed are hidden. Raids, blitz and challenges are the only
// ones tied to a mode here.
bool PlayerProgress::DailyShown(std::string_view id) const {
    if (id == Dailies::RaidWins)
        return RaidsOpen();
    if (id == Dailies::BlitzWins)
        return BlitzOpen();
    return id != Dailies::ChallengeWins || ChallengesOpen();
}

int PlayerProgress::DailyTarget(const DailyObjective& objective) const {
    // The target follows what the player can see. Of the 18 other objectives, 15 count while
    // raids, blitz and challenges are all closed.
    if (objective.Id == Dailies::AllClaimed)
        return CountIf(Dailies::Objectives,
                       [&](const DailyObjective& other) { return other.Id != objective.Id && DailyShown(other.Id); });
    return objective.TargetHalfWins > 0 ? GoldInHalfWins(objective.TargetHalfWins, ShopReach()) : objective.Target;
}

int PlayerProgress::DailyProgress(std::string_view id) const {
    const DailyObjective* objective = Dailies::Find(id);
    if (!objective)
        return 0;
    // Claims leaves out itself and AllClaimed, while AllClaimed leaves out only itself. With
    // "campaign" and "claims" claimed, the first stands at 1 and the second at 2.
    int count = 0;
    if (id == Dailies::Claims)
        count = CountIf(DailyClaimed,
                        [&](const std::string& claim) { return claim != id && claim != Dailies::AllClaimed; });
    else if (id == Dailies::AllClaimed)
        count = CountIf(DailyClaimed, [&](const std::string& claim) { return claim != id && DailyShown(claim); });
    else
        count = DailyCounts.Get(objective->Tally());
    // Capped at the target, so CanClaimDaily's comparison holds exactly when the target is met.
    return std::clamp(count, 0, DailyTarget(*objective));
}

DailyReward PlayerProgress::DailyPays(const DailyObjective& objective) const {
    DailyReward reward = objective.Reward;
    if (objective.GoldHalfWins > 0)
        Increase(reward.Gold, GoldInHalfWins(objective.GoldHalfWins, ShopReach()));
    return reward;
}

bool PlayerProgress::CanClaimDaily(std::string_view id) const {
    const DailyObjective* objective = Dailies::Find(id);
    return objective && !Contains(DailyClaimed, id) && DailyProgress(id) >= DailyTarget(*objective);
}

bool PlayerProgress::ClaimDaily(std::string_view id, GameTime now) {
    Tick(now);
    if (!CanClaimDaily(id))
        return false;
    DailyClaimed.emplace_back(id);
    // Find cannot return null here, since CanClaimDaily has just found the same id.
    Grant(DailyPays(*Dailies::Find(id)), now);
    return true;
}

bool PlayerProgress::CanClaimEnergyGift(GameTime now) const {
    return EnergyGiftPeriod != Period(now);
}

bool PlayerProgress::ClaimEnergyGift(GameTime now) {
    Tick(now);
    if (!CanClaimEnergyGift(now))
        return false;
    Grant(EnergyGift);
    RestartEnergyClockIfFull(now);
    EnergyGiftPeriod = Period(now);
    // Feeds the objective that asks for 2 gifts, which therefore takes claims in two periods.
    CountDaily(Dailies::EnergyGifts, 1);
    return true;
}

bool PlayerProgress::CanClaimLogin(GameTime now) const {
    return LoginDay != Day(now);
}

int PlayerProgress::LoginClaimsIn(GameTime now) const {
    // Claims from another month count as none, so the calendar starts over without a reset.
    return LoginMonth == Month(now) ? LoginMonthClaims : 0;
}

// The calendar moves by claims and not by date: a third claim made on the 20th pays day 3. The
// final reward therefore needs a claim on every day of the month.
int PlayerProgress::LoginCalendarDay(GameTime now) const {
    return SaturatingAdd(LoginClaimsIn(now), 1);
}

DailyReward PlayerProgress::NextLoginReward(GameTime now) const {
    return Dailies::LoginReward(LoginCalendarDay(now), DaysInMonth(now));
}

bool PlayerProgress::LoginNeedsFighter(GameTime now) const {
    return CanClaimLogin(now) && NextLoginReward(now).FighterScales > 0;
}

bool PlayerProgress::ClaimLogin(GameTime now, const CharacterDefinition* fighter) {
    Tick(now);
    if (!CanClaimLogin(now))
        return false;
    DailyReward reward = NextLoginReward(now);
    // A missing or unowned fighter is refused before anything changes, so the day can still be
    // claimed.
    if (reward.FighterScales > 0) {
        if (!fighter || !Owns(fighter->Id))
            return false;
        reward.FighterId = fighter->Id;
    }
    Grant(reward, now);
    // Must run before LoginMonth is set. After 25 claims last month, this gives 1 for the first
    // claim of the new month; with the month set first it would give 26.
    LoginMonthClaims = LoginCalendarDay(now);
    LoginMonth = Month(now);
    LoginDay = Day(now);
    Increase(LoginClaims, 1);
    return true;
}

bool PlayerProgress::HasDailyToClaim(GameTime now) {
    Tick(now);
    return CanClaimLogin(now) || CanClaimEnergyGift(now) ||
           AnyOf(Dailies::Objectives, [this](const DailyObjective& objective) { return CanClaimDaily(objective.Id); });
}

std::optional<DailyReward> PlayerProgress::ClaimAll(GameTime now) {
    std::optional<DailyReward> sum;
    // Read before the claim, which moves the calendar on to the next day's reward.
    const DailyReward login = NextLoginReward(now);
    if (ClaimLogin(now)) // Refused on the day that the player has to pick a fighter.
        AddClaim(sum, login);
    // Comes before the objectives, so that this gift already counts toward theirs.
    if (ClaimEnergyGift(now))
        AddClaim(sum, EnergyGift);
    for (const DailyObjective& objective : Dailies::Objectives)
        if (CanClaimDaily(objective.Id) && ClaimDaily(objective.Id, now))
            AddClaim(sum, DailyPays(objective));
    if (sum)
        sum = WithGear(*sum);
    return sum;
}

} // namespace Quenvarrith
