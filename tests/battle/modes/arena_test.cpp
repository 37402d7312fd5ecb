/*
 * Tests the arena from both sides: the ladder, a list of holders in order of rank, and the
 * progress of a player who fights on it. Computer holders carry ids such as cpu:5, whose number,
 * the seat, settles their name, squad and level wherever they stand. Join, Swap, Record and Leave
 * change the ladder, while Offer and the lookups read it. On the player's side a fight runs from
 * StartArenaFight to CompleteArena, and medals are paid by rank each evening.
 */
#include "battle/content/arena.h"

#include "support/battle/mode_test.h"

#include <fmt/format.h>

namespace Quenvarrith {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ArenaTest : public Testing::ModeTest {
protected:
    // Must stay above the ladder: members are initialised in the order of their declaration, and
    // the ladder is made from the arena.
    const Arena& arena = content.Arena;
    ArenaLadder ladder = arena.NewLadder();
};

TEST_F(ArenaTest, SeatsDecideLevelsNamesAndSquads) {
    EXPECT_EQ(arena.ComputerLevel(1), 60);
    EXPECT_EQ(arena.ComputerLevel(50), 32);
    EXPECT_EQ(arena.ComputerLevel(500), 3);
    EXPECT_EQ(arena.ComputerName(3), "Quiet Fists");

    // Seat 5 is asked for at rank 9: the id, name and squad follow the seat, and the rank is
    // passed through.
    const ArenaFight fight = arena.ComputerFight(5, 9);
    EXPECT_EQ(fight.Holder, "cpu:5");
    EXPECT_EQ(fight.Name, "Iron Wolves");
    EXPECT_EQ(fight.Rank, 9);
    EXPECT_EQ(fight.Squad.at(1).Id, "marrow");
    EXPECT_EQ(fight.Squad.at(1).Level, 58);

    EXPECT_EQ(Arena::Seat("cpu:7"), 7);
    // Near misses for a computer's id: no digits, something after the digits, a sign, and a number
    // too large for int.
    for (const char* holder : {"", "cpu:", "cpu:7x", "cpu:-7", "cpu:9999999999", "player7"})
        EXPECT_FALSE(Arena::IsComputer(holder)) << holder;
    // Ten ranks share a ground, and the best ranks have the highest: rank 10 is on ground 10, rank
    // 11 on 9. Ranks outside 1 to 100 get the nearest ground.
    for (const auto& [rank, ground] : {std::pair{0, 10}, {10, 10}, {11, 9}, {100, 1}, {500, 1}})
        EXPECT_EQ(arena.Ground(rank), ground) << rank;
}

TEST_F(ArenaTest, PlayersJoinByTheRungsTheyHadCleared) {
    EXPECT_EQ(arena.Join(ladder, "new", 0), 101);
    EXPECT_EQ(arena.Join(ladder, "middling", 5), 54); // Seat 54 is the first of level 30.
    EXPECT_EQ(arena.Join(ladder, "veteran", 15), 1);
    // Joining again keeps the place held. The player 'new' came in at 101, and two others have
    // since joined above, which makes it 103; the better record of 15 rungs changes nothing.
    EXPECT_EQ(arena.Join(ladder, "new", 15), 103);
    EXPECT_EQ(ladder.Holders.size(), 103u);
}

// Up to three different holders come from the ten ranks above, sorted by rank. For rank 100 those
// are 90 to 99: index 9 takes 99, index 7 of the nine left takes 97, and index 7 of the eight left
// takes 98, since 97 is gone.
TEST_F(ArenaTest, OffersHoldersJustAbove) {
    EXPECT_THAT(Arena::Offer(ladder, 1, 7), IsEmpty());
    EXPECT_THAT(Arena::Offer(ladder, 2, 7), ElementsAre("cpu:1"));
    EXPECT_THAT(Arena::Offer(ladder, 4, 7), ElementsAre("cpu:1", "cpu:2", "cpu:3"));
    // This seed draws 0.966, 0.851 and 0.891: indexes 9 of ten ranks, 7 of nine and 7 of eight.
    EXPECT_THAT(Arena::Offer(ladder, 100, 819304719), ElementsAre("cpu:97", "cpu:98", "cpu:99"));
    // And this one 0.726, 0.817 and 0.768: indexes 7, 7 and 6.
    EXPECT_THAT(Arena::Offer(ladder, 100, INT32_MAX), ElementsAre("cpu:96", "cpu:97", "cpu:98"));
    // Rank 3 of a ladder of two has nobody, and its empty place comes first.
    const ArenaLadder two{.Holders = {"cpu:2", "cpu:1"}};
    // The two names stay in order of rank, not of seat: cpu:2 holds rank 1 here.
    EXPECT_THAT(Arena::Offer(two, 4, 7), ElementsAre(std::nullopt, "cpu:2", "cpu:1"));
}

// The attacker comes first. A swap is refused when the attacker already stands higher or when
// either name is not on the ladder.
TEST_F(ArenaTest, OnlyAnAttackUpwardSwapsPlaces) {
    EXPECT_FALSE(Arena::Swap(ladder, "cpu:2", "cpu:5"));
    EXPECT_FALSE(Arena::Swap(ladder, "stranger", "cpu:5"));
    EXPECT_FALSE(Arena::Swap(ladder, "cpu:5", "stranger"));
    EXPECT_TRUE(Arena::Swap(ladder, "cpu:5", "cpu:2"));
    EXPECT_EQ(ladder.HolderAt(2), "cpu:5");
    EXPECT_EQ(ladder.RankOf("cpu:2"), 5);
}

TEST_F(ArenaTest, TheLogKeepsTwentyEntriesForEachDefenderUntilTheyLeave) {
    arena.Join(ladder, "ann", 10);
    ladder.Offers["ann"] = {"cpu:1"};
    Arena::Record(ladder, {.Defender = "bob"});
    // Ann's first five entries are dropped to keep twenty. Bob's single entry is older than all of
    // hers and stays, because the limit counts for each defender apart.
    for (int at = 1; at <= 25; ++at)
        Arena::Record(ladder, {.Defender = "ann", .At = at});
    ASSERT_EQ(ladder.Log.size(), 21u);
    EXPECT_EQ(ladder.Log[1].At, 6);

    // Ann joined at the top, so the front holder is her. The name passed is itself an element of
    // the list that Leave shortens, and the offers and log entries under that name must still be
    // found and removed.
    Arena::Leave(ladder, ladder.Holders.front());
    EXPECT_EQ(ladder.Holders, arena.NewLadder().Holders);
    EXPECT_TRUE(ladder.Offers.empty());
    EXPECT_EQ(ladder.Log.size(), 1u);
}

TEST_F(ArenaTest, PaysByRankEachEvening) {
    for (const auto& [rank, medals] : {std::pair{0, 0}, {1, 300}, {5, 200}, {6, 170}, {100, 60}, {101, 45}})
        EXPECT_EQ(Arena::PayoutFor(rank), medals) << rank;
    // A payout falls due at 19:00 sharp. At that very minute NextPayout already names the
    // following evening, so the two calls do not both point at the same one.
    const GameTime evening = GameTime::From(2026, 10, 19, 19);
    EXPECT_EQ(Arena::NextPayout(evening.AddMinutes(-1)), evening);
    EXPECT_EQ(Arena::NextPayout(evening), evening.AddDays(1));
    EXPECT_EQ(Arena::PayoutDue(evening.AddMinutes(-1)), std::nullopt);
    EXPECT_EQ(Arena::PayoutDue(evening), "2026-10-19");

    // Rank 0 means no place and is ignored, so the current rank stays 30. The best rank is the
    // smallest one seen, 12.
    for (const int rank : {40, 12, 30, 0})
        progress.SeeArenaRank(rank);
    EXPECT_EQ(progress.ArenaRank, 30);
    EXPECT_EQ(progress.ArenaBestRank, 12);
    progress.PayArena(30, 115);
    progress.PayArena(12, 140);
    EXPECT_EQ(progress.ArenaMedals, 255);
    EXPECT_EQ(progress.ArenaPaidMedals, 140);
}

// A refused second start must leave the running fight alone, as CompleteArena still needs it. The
// cooldown holds at 14 minutes and is over at 15, so the refusal after the loop comes from the
// limit of five. The daily count is 2 because it counts wins, not attacks.
TEST_F(ArenaTest, AllowsFiveAttacksADayWithACooldown) {
    const ArenaFight fight = arena.ComputerFight(100, 100);
    EXPECT_FALSE(progress.StartArenaFight({}, now));
    for (int attack = 0; attack < 5; ++attack) {
        EXPECT_TRUE(progress.StartArenaFight(fight, now));
        EXPECT_FALSE(progress.StartArenaFight(fight, now.AddMinutes(14)));
        progress.CompleteArena(attack < 2, {"kaze"});
        now = now.AddMinutes(15);
    }
    EXPECT_FALSE(progress.StartArenaFight(fight, now));
    EXPECT_EQ(progress.DailyCounts.Get("arena"), 2);
    EXPECT_EQ(ErrorOf([&] { progress.CompleteArena(true, {"kaze"}); }), "There is no arena fight to complete.");
}

TEST_F(ArenaTest, DefendsWithTheChosenSquadOrElseTheStrongest) {
    // An empty squad, a fighter named twice, one not yet unlocked and an unknown one are refused.
    for (const PlayerProgress::Ids& refused : {PlayerProgress::Ids{}, {"kaze", "kaze"}, {"ashen"}, {"nobody"}})
        EXPECT_FALSE(progress.SetDefense(roster, refused));
    progress.For("ashen").Unlocked = true;
    progress.For("kaze").Level = 30;
    EXPECT_TRUE(progress.SetDefense(roster, {"ashen", "kaze"}));
    const ArenaFight fight = Arena::PlayerFight("ann", "Ann", 3, progress, roster);
    EXPECT_THAT(fight.Squad, ElementsAre(progress.For("ashen"), progress.For("kaze")));

    // Written straight into the field, past the checks of SetDefense. A stored squad that cannot
    // be used gives way to the five strongest.
    progress.ArenaDefense = {"sable"};
    EXPECT_THAT(progress.DefenseSquad(roster), ElementsAre("kaze", "ashen", "vex", "skirra", "lumae"));
}

TEST_F(ArenaTest, DefendsWithTheStrongestInTheRostersOrderAmongEquals) {
    // Past sixteen a sort that is not stable may reorder equals.
    Roster copies;
    for (int copy = 0; copy < 24; ++copy) {
        CharacterDefinition& fighter = copies.Characters.emplace_back(kaze);
        fighter.Id = fmt::format("copy-{:02}", copy);
        progress.For(fighter.Id).Unlocked = true;
    }
    // One level puts copy-20 first, and the other four places show whether equals keep the
    // roster's order.
    progress.For("copy-20").Level = 2;
    EXPECT_THAT(progress.DefenseSquad(copies), ElementsAre("copy-20", "copy-00", "copy-01", "copy-02", "copy-03"));
}

} // namespace
} // namespace Quenvarrith
