/*
 * Runs an arena on the device: the ladder ranks its holders by name, and a computer holder's fight
 * and card are worked out from the name and rank when asked for. `View` draws opponents and keeps
 * them in `offers`, `Offered` turns an index into that list into a fight, and `Finish` settles the
 * result. A smaller rank is the better one.
 */
#include "ui/shell/services/local_arena.h"

#include "battle/content/game_content.h"
#include "battle/growth/progression.h"
#include "battle/progress/player_progress.h"
#include "battle/support/numeric.h"
#include "ui/shell/services/service_texts.h"

#include <algorithm>

namespace Quenvarrith {

LocalArena::LocalArena(const GameContent& content, PlayerProgress& progress, int cleared)
    : LocalArena(content, progress, cleared, content.Arena.NewLadder()) {}

LocalArena::LocalArena(const GameContent& content, PlayerProgress& progress, int cleared, ArenaLadder kept)
    : content(content), progress(progress), ladder(std::move(kept)) {
    // The player must join before anything else happens, since `Rank` looks them up on the ladder.
    content.Arena.Join(ladder, std::string(Me), cleared);
}

ArenaFeed::State LocalArena::View(bool refresh, GameTime now, int seed) {
    const int rank = Rank();
    progress.SeeArenaRank(rank);
    // One opponent at or below the player's own rank is enough to replace the whole offer: at rank
    // 10, a holder who is now at 12 causes a new draw.
    const auto isOvertaken = [&](const std::string& holder) { return ladder.RankOf(holder) >= rank; };
    if (refresh || offers.empty() || std::any_of(offers.begin(), offers.end(), isOvertaken)) {
        offers.clear();
        for (std::optional<std::string>& holder : Arena::Offer(ladder, rank, seed))
            if (holder) // Always, as the player's own rank is on the ladder.
                offers.push_back(std::move(*holder));
    }

    ArenaFeed::State state{
        .Ok = true, .Rank = rank, .Players = static_cast<int>(ladder.Holders.size()), .Now = now.Ticks};
    for (const std::string& holder : offers)
        state.Opponents.push_back(CardOf(holder));
    // The log is read from its end. It may hold other players' fights too, so only those with the
    // player as defender are shown.
    for (auto entry = ladder.Log.rbegin(); entry != ladder.Log.rend(); ++entry)
        if (entry->Defender == Me)
            state.Log.push_back({entry->Attacker, entry->AttackerWon, entry->Rank, entry->At});
    return state;
}

std::optional<ArenaFight> LocalArena::Offered(int pick) const {
    if (pick < 0 || pick >= std::ssize(offers))
        return std::nullopt;
    return FightAgainst(offers[pick]);
}

ArenaFeed::Rankings LocalArena::Table() const {
    ArenaFeed::Rankings table{.Rank = Rank(), .Players = static_cast<int>(ladder.Holders.size())};
    // The player's row comes from their progress, as `CardOf` builds only computer squads.
    for (const std::string& holder : ladder.Holders)
        table.Rows.push_back(holder == Me ? OwnCard() : CardOf(holder));
    return table;
}

void LocalArena::Finish(const ArenaFight& fight, bool won) {
    // A swap changes who stands above the player, so the offers are emptied and the next `View`
    // draws afresh. The rank is reported after the swap, whether the fight was won or lost.
    if (won && Arena::Swap(ladder, Me, fight.Holder.value_or("")))
        offers.clear();
    progress.SeeArenaRank(Rank());
}

void LocalArena::LogAttack(std::string attacker, bool attackerWon, GameTime at) {
    Arena::Record(ladder, {std::string(Me), std::move(attacker), attackerWon, Rank(), at.Ticks});
}

ArenaFight LocalArena::FightAgainst(const std::string& holder) const {
    return content.Arena.ComputerFight(Arena::Seat(holder), ladder.RankOf(holder));
}

ArenaFeed::Card LocalArena::CardOf(const std::string& holder) const {
    const ArenaFight fight = FightAgainst(holder);
    ArenaFeed::Card card{fight.Rank, fight.Name.value_or(""), true, Arena::Power(content.Roster, fight)};
    for (const FighterProgress& member : fight.Squad)
        card.Squad.push_back({member.Id, member.Level, member.Rank, Arena::Power(content.Roster, member)});
    return card;
}

ArenaFeed::Card LocalArena::OwnCard() const {
    ArenaFeed::Card card{.Rank = Rank(), .Name = UiText::RankingsYou, .You = true};
    for (const std::string& id : progress.DefenseSquad(content.Roster)) {
        const FighterProgress& member = progress.For(id);
        card.Squad.push_back({.Id = id, .Level = member.Level, .Power = Arena::Power(content.Roster, member)});
        card.Power = SaturatingAdd(card.Power, card.Squad.back().Power);
    }
    return card;
}

} // namespace Quenvarrith
