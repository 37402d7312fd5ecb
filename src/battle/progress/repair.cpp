// Repairs a document that has just been read, exactly as the server repairs its own copy.
#include "battle/progress/player_progress.h"

#include "battle/content/game_content.h"
#include "battle/content/raids.h"
#include "battle/content/roster.h"
#include "battle/growth/player_levels.h"
#include "battle/growth/progression.h"
#include "battle/modes/blitz.h"
#include "battle/progress/migrations.h"
#include "battle/support/lists.h"
#include "battle/support/position_table.h"

#include <cmath>
#include <functional>

namespace Quenvarrith {
namespace {

using Ids = PlayerProgress::Ids;

// A flat ceiling for claims in one login month, used for shorter months too.
constexpr int MostDaysInMonth = 31;
// Measured back from DailyDay, with the day exactly this far back still kept.
constexpr int ActivityDaysKept = 8;
constexpr float FullAwakening = 100;

// Raises each count that is below zero to zero and leaves the others as they are. It takes int
// fields only, since std::max needs both sides to have one type.
template <class... Counts>
void AtLeastZero(Counts&... counts) {
    ((counts = std::max(0, counts)), ...);
}

// Number is deduced from the value alone, because the bounds sit behind type_identity_t. That lets
// a float gauge be held between an int 0 and a float limit. A NaN would pass through unchanged, so
// callers with floats must deal with it first.
template <class Number>
void Clamp(Number& value, std::type_identity_t<Number> min, std::type_identity_t<Number> max) {
    value = std::clamp(value, min, max);
}

// An entry at zero goes as well as a negative one, so every count left is at least 1.
void KeepPositive(OrderedMap<int>& counts) {
    counts.EraseIf([](const std::string&, int count) { return count < 1; });
}

/// Keeps the first of each text. A stored list may be of any length, so in a long one the texts seen are found by hash.
void KeepDistinct(Ids& texts) {
    constexpr std::size_t ScannedSize = 16;
    // For up to 16 texts, comparing each with those already kept is enough. Order is preserved on
    // both paths.
    if (texts.size() <= ScannedSize) {
        Ids kept;
        for (std::string& text : texts)
            if (!Contains(kept, text))
                kept.push_back(std::move(text));
        texts = std::move(kept);
        return;
    }
    PositionTable seen;
    seen.Reset(texts.size());
    std::vector<char> first(texts.size());
    // This pass only marks first appearances and moves nothing. The table holds positions and
    // compares through texts[other], so a text moved away now could no longer be matched by a
    // later copy.
    for (std::size_t at = 0; at < texts.size(); ++at) {
        const std::string& text = texts[at];
        std::size_t& slot =
            seen.Slot(std::hash<std::string>{}(text), [&](std::size_t other) { return texts[other] == text; });
        first[at] = slot == PositionTable::None;
        if (first[at])
            slot = at;
    }
    std::size_t kept = 0;
    // Closes the gaps in place. With marks 1, 0, 1 the text at 0 stays, and the text at 2 moves to
    // 1, leaving kept at 2. The test against `at` avoids moving a text onto itself, and kept grows
    // only for marked texts.
    for (std::size_t at = 0; at < texts.size(); ++at)
        if (first[at] && kept++ != at)
            texts[kept - 1] = std::move(texts[at]);
    texts.resize(kept);
}

void KeepLabels(Ids& labels) {
    std::erase(labels, "");
    KeepDistinct(labels);
}

template <class Value>
void KeepKnown(OrderedMap<Value>& byFighter, const Roster& roster) {
    byFighter.EraseIf([&](const std::string& id, const Value&) { return !roster.Find(id); });
}

// Unknown ids and repeats go before the cut, so they take no places. With a limit of five and X
// unknown, A, A, X, B, C, D, E becomes A, B, C, D, E. The result can be empty, which the caller
// must allow for.
void MakeSquad(Ids& ids, const Roster& roster) {
    std::erase_if(ids, [&](const std::string& id) { return !roster.Find(id); });
    KeepDistinct(ids);
    if (ids.size() > MaxSquadSize)
        ids.resize(MaxSquadSize);
}

// Judges a squad without changing it, for squads that are dropped whole when they do not fit,
// where MakeSquad would trim them.
bool IsKnownSquad(const Ids& ids, const Roster& roster) {
    return IsSquadSize(ids.size()) && AllOf(ids, [&](const std::string& id) { return roster.Find(id); });
}

void RepairWallet(PlayerProgress& progress, const Roster& roster) {
    AtLeastZero(progress.Training, progress.Gold, progress.SummonStones, progress.EmberCores, progress.ArenaMedals,
                progress.RaidMarks, progress.BlitzPoints);
    Clamp(progress.Energy, 0, PlayerProgress::EnergyCeiling);
    Migrations::GearPieces(progress, roster);
    Migrations::Scrolls(progress);
}

// Health is held between 0 and 1, the energies at zero or more, and the awakening gauge between 0
// and FullAwakening, for fighters the roster knows.
void RepairRaids(PlayerProgress& progress, const Roster& roster) {
    AtLeastZero(progress.RaidsCleared);
    Clamp(progress.RaidEnergy, 0, Raids::MaxEnergy);

    RaidRun& run = progress.Run;
    // A negative raid or stage discards the whole run, fighters' state included. The steps below
    // then find nothing to do.
    if (run.Raid < 0 || run.Stage < 0)
        run = {};
    KeepKnown(run.Health, roster);
    KeepKnown(run.Energy, roster);
    KeepKnown(run.Awakening, roster);
    // NaN is tested first because std::clamp would hand it back unchanged. Such a fighter ends at
    // 0 health, while one with a NaN gauge loses the gauge entry altogether.
    for (auto& [id, health] : run.Health)
        health = std::isnan(health) ? 0 : std::clamp(health, 0.0f, 1.0f);
    for (auto& [id, energies] : run.Energy)
        for (int& energy : energies)
            AtLeastZero(energy);
    // Must come before the clamp below, which cannot remove a NaN.
    run.Awakening.EraseIf([](const std::string&, float gauge) { return std::isnan(gauge); });
    for (auto& [id, gauge] : run.Awakening)
        Clamp(gauge, 0, FullAwakening);
}

void RepairCampaigns(PlayerProgress& progress) {
    // Only the lower bound is set here. The upper one depends on the campaign's content and is set
    // by HoldCountsInContent.
    AtLeastZero(progress.MissionsCleared);
    KeepLabels(progress.SidesCleared);
    KeepPositive(progress.MissionWins);
    progress.Campaigns.Erase("");
    for (auto& [id, campaign] : progress.Campaigns) {
        AtLeastZero(campaign.MissionsCleared);
        KeepLabels(campaign.SidesCleared);
    }
}

/// The player's level is never below that of their best fighter.
void RepairExperience(PlayerProgress& progress) {
    int topLevel = 1;
    // The clamp works as a running maximum capped at MaxLevel: levels 4, 9, 7 give 4, 9, 9. The
    // records are not repaired yet, so the cap keeps an oversized stored level from granting
    // experience beyond MaxLevel, and a negative level leaves topLevel alone.
    for (const FighterProgress& record : progress.Fighters)
        if (record.Unlocked)
            topLevel = std::clamp(record.Level, topLevel, Progression::MaxLevel);
    Migrations::ExperienceCurve(progress);
    // Comes after the curve conversion, so the floor is applied to the converted experience.
    // Experience already above the floor is kept.
    progress.PlayerXp = std::max(progress.PlayerXp, Progression::PlayerXpFor(topLevel));
}

void RepairCounters(PlayerProgress& progress) {
    KeepPositive(progress.Totals);
    KeepPositive(progress.AchievementsClaimed);
    KeepDistinct(progress.DailyClaimed);
    AtLeastZero(progress.LoginClaims);
    Clamp(progress.LoginMonthClaims, 0, MostDaysInMonth);

    // If DailyDay holds no readable day there is nothing to measure from, and Activity stays as it
    // is. With DailyDay on the 20th, the 12th is kept and the 11th goes. Entries without counters
    // or with an unreadable key go too.
    if (const std::optional<GameTime> today = GameTime::ParseDay(progress.DailyDay.value_or("")))
        progress.Activity.EraseIf([&](const std::string& key, const std::optional<OrderedMap<int>>& counters) {
            const std::optional<GameTime> day = GameTime::ParseDay(key);
            return !day || !counters || *day < today->AddDays(-ActivityDaysKept);
        });
}

void RepairCosmetics(PlayerProgress& progress) {
    std::erase_if(progress.Cosmetics, [](const std::string& id) { return !Store::Find(id); });
    KeepDistinct(progress.Cosmetics);
    KeepDistinct(progress.ChestClaims);
    // Each kind is judged alone, so taking off one item leaves the others worn. This follows the
    // filtering of the owned list.
    for (const CosmeticKind kind : Store::CosmeticKinds)
        if (!progress.Wears(progress.Worn(kind), kind))
            progress.Worn(kind).reset();
}

void RepairTutorial(PlayerProgress& progress) {
    KeepDistinct(progress.TutorialSeen);
    // Any one sign of play is enough. A player still at step 0 who has one is taken to the end,
    // intros included, instead of being led through the beginning.
    const bool hasPlayed = progress.MissionsCleared > 0 || progress.PlayerXp > 0 || progress.LoginClaims > 0;
    if (progress.TutorialStep == 0 && hasPlayed)
        progress.FinishTutorial(true);
    Clamp(progress.TutorialStep, 0, PlayerProgress::TutorialDone);
}

// ChallengeTries is filtered after the gear conversion, so whatever counts that leaves there are
// held to the same rule. A challenge underway needs a tier of at least 1.
void RepairChallenges(PlayerProgress& progress) {
    KeepPositive(progress.ChallengeBest);
    Migrations::GearChallenge(progress);
    KeepPositive(progress.ChallengeTries);
    if (progress.ChallengeTierUnderway < 1)
        progress.ChallengeUnderway.reset();
}

void RepairEvents(PlayerProgress& progress) {
    const auto isRunId = [](const std::string& id) { return Contains(id, '@'); };
    // Runs before the filter and the clamps, so they also cover any run that the conversion puts
    // into EventRuns.
    Migrations::SingleEventRun(progress);
    progress.NullEventRuns.clear();
    progress.EventRuns.EraseIf([&](const std::string& id, const EventStanding&) { return !isRunId(id); });
    for (auto& [id, standing] : progress.EventRuns)
        AtLeastZero(standing.Points, standing.Best, standing.Tries, standing.Claimed);
    // The event and its tier stand or fall together. "summer@3" at tier 2 stays, while "summer" at
    // tier 2 or "summer@3" at tier 0 clears both.
    if (progress.EventTierUnderway < 1 || !isRunId(progress.EventUnderway.value_or(""))) {
        progress.EventUnderway.reset();
        progress.EventTierUnderway = 0;
    }
}

void RepairBlitz(PlayerProgress& progress, const Roster& roster) {
    AtLeastZero(progress.BlitzStreak, progress.BlitzWeekPoints);
    // The best streak is never below the current one: streak 7 with best 4 gives best 7. The
    // streak is already at least zero here, so the best is too.
    progress.BlitzBest = std::max(progress.BlitzBest, progress.BlitzStreak);
    Clamp(progress.BlitzMilestonesClaimed, 0, static_cast<int>(Blitz::Milestones.size()));
    KeepKnown(progress.BlitzRestUntil, roster);

    // Offers with a squad that does not fit go one by one. If more than OfferSize still remain,
    // the whole set is cleared and not cut short.
    std::erase_if(progress.BlitzOffers, [&](const BlitzRival& offer) { return !IsKnownSquad(offer.Squad, roster); });
    if (progress.BlitzOffers.size() > Blitz::OfferSize)
        progress.BlitzOffers.clear();

    const std::optional<BlitzRival>& rival = progress.Rival;
    // The checks run left to right, so the rival is read only once it is known to be present.
    const bool rivalFits =
        rival && IsKnownSquad(rival->Squad, roster) && rival->Level >= 1 && rival->Level <= Progression::MaxLevel;
    // A fight needs both sides, so if either fails, both are reset and no rival is left without a
    // squad to meet it.
    if (!rivalFits || !progress.BlitzSquad || !IsSquadSize(progress.BlitzSquad->size())) {
        progress.Rival.reset();
        progress.BlitzSquad.reset();
    }
}

// MakeSquad can leave a team empty, so empty teams are removed after it. The limit is applied
// last, so they do not push out real teams, and the earliest teams are the ones kept.
void RepairSavedTeams(PlayerProgress& progress, const Roster& roster) {
    for (Ids& team : progress.SavedTeams)
        MakeSquad(team, roster);
    std::erase(progress.SavedTeams, Ids{});
    if (progress.SavedTeams.size() > PlayerProgress::MaxSavedTeams)
        progress.SavedTeams.resize(PlayerProgress::MaxSavedTeams);
}

void RepairArena(PlayerProgress& progress, const Roster& roster) {
    AtLeastZero(progress.ArenaCleared, progress.ArenaAttacks, progress.ArenaRank, progress.ArenaBestRank);
    MakeSquad(progress.ArenaDefense, roster);
    const auto known = [&](const FighterProgress& record) { return roster.Find(record.Id); };
    // The defense is trimmed to fit, but a fight underway is dropped whole if its squad has a
    // wrong size or an unknown fighter.
    if (const auto& fight = progress.ArenaFight;
        fight && !(IsSquadSize(fight->Squad.size()) && AllOf(fight->Squad, known)))
        progress.ArenaFight.reset();
}

// What else must hold depends on the item: a known fighter for scales, a kind index below
// GearKinds for pieces, a scroll within Novice to Grandmaster. Any other item fails.
bool IsValidStock(const ShopOffer& offer, const Roster& roster) {
    if (offer.Id.empty() || offer.Amount <= 0 || offer.Cost <= 0)
        return false;
    switch (offer.Item) {
    case ShopItem::Scales: return offer.FighterId && roster.Find(*offer.FighterId);
    case ShopItem::Pieces: return offer.Piece >= 0 && offer.Piece < Progression::GearKinds;
    case ShopItem::Scrolls: return offer.Scroll >= ScrollKind::Novice && offer.Scroll <= ScrollKind::Grandmaster;
    default: return false;
    }
}

void RepairShop(PlayerProgress& progress, const Roster& roster) {
    std::vector<ShopOffer>& stock = progress.ShopStock;
    const bool valid = AllOf(stock, [&](const ShopOffer& offer) { return IsValidStock(offer, roster); });
    const bool hasScrolls = AnyOf(stock, [](const ShopOffer& offer) { return offer.Item == ShopItem::Scrolls; });
    // One bad offer, too many offers, or a stock without scrolls clears everything, so a stock is
    // never left partly filled.
    if (stock.size() > Shop::StockSize || !valid || !hasScrolls)
        stock.clear();
    AtLeastZero(progress.ShopRefreshes);
    KeepPositive(progress.ShopBought);
}

void RepairRecord(FighterProgress& record, const CharacterDefinition& fighter) {
    constexpr int AllSlots = (1 << Progression::GearPieces) - 1;
    Clamp(record.Level, 1, Progression::MaxLevel);
    Clamp(record.GearTier, 1, Progression::MaxGearTier);
    Clamp(record.Rank, 1, Progression::MaxRank);
    AtLeastZero(record.Scales);
    // Reads the tier just clamped. AllSlots has one bit for each piece, so four pieces would give
    // 15, and stray higher bits are dropped. At the top tier the mask is 0, so no piece counts as
    // worn.
    record.GearSlots &= record.GearTier < Progression::MaxGearTier ? AllSlots : 0;

    std::vector<int>& levels = record.AbilityLevels;
    // Cuts levels beyond the fighter's abilities but does not lengthen a short list, which Upgrade
    // fills when needed. It also makes the index into Abilities below valid.
    levels.resize(std::min(levels.size(), fighter.Abilities.size()));
    for (std::size_t i = 0; i < levels.size(); ++i)
        Clamp(levels[i], 1, Progression::CanUpgrade(fighter.Abilities[i]) ? Progression::MaxAbilityLevel : 1);
}

// Rebuilds the list with the first record of each known fighter, so later duplicates and unknown
// ids are lost.
void RepairFighters(PlayerProgress& progress, const Roster& roster) {
    FighterRecords kept;
    for (FighterProgress& record : progress.Fighters) {
        const CharacterDefinition* fighter = roster.Find(record.Id);
        if (fighter && !kept.Find(record.Id)) {
            RepairRecord(record, *fighter);
            kept.push_back(record);
        }
    }
    progress.Fighters = kept;
    // Comes after the new list is in place, since that assignment would overwrite the flags. The
    // starting team is thus unlocked whatever the document said.
    for (const std::string& id : roster.PlayerTeam)
        progress.For(id).Unlocked = true;
}

/// A count past the content's end would name a battle or raid that does not exist, and pages look them up.
void HoldCountsInContent(PlayerProgress& progress, const GameContent& content) {
    Clamp(progress.MissionsCleared, 0, content.Campaign.Count());
    // A campaign that the content does not know keeps its count, as there is no end to hold it to.
    for (auto& [id, campaign] : progress.Campaigns)
        if (const Campaign* known = content.CampaignFor(id))
            Clamp(campaign.MissionsCleared, 0, known->Count());
    Clamp(progress.RaidsCleared, 0, content.Raids.Count());
}

} // namespace

// Repair needs only the roster and sets no upper limit on cleared missions and raids. This adds
// those limits from the content.
void PlayerProgress::Sanitize(const GameContent& content) {
    Repair(content.Roster);
    HoldCountsInContent(*this, content); // After the tutorial's check, which reads only whether missions were cleared.
}

// Each step changes its part in place. The experience step can lift PlayerXp from a fighter's
// level, so a player stored with a trained fighter but no experience can still count as having
// played when the tutorial step looks.
void PlayerProgress::Repair(const Roster& roster) {
    RepairWallet(*this, roster);
    RepairRaids(*this, roster);
    RepairCampaigns(*this);
    RepairExperience(*this);
    RepairCounters(*this);
    RepairCosmetics(*this);
    RepairTutorial(*this); // Reads the repaired experience.
    RepairChallenges(*this);
    RepairEvents(*this);
    RepairBlitz(*this, roster);
    RepairSavedTeams(*this, roster);
    RepairArena(*this, roster);
    RepairShop(*this, roster);
    RepairFighters(*this, roster); // Last: the gear and experience conversions read the records as they were stored.
}

} // namespace Quenvarrith
