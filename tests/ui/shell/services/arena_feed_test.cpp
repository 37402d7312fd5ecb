/*
 * Drives the arena through its callback-style calls, first against a ladder on the device and then
 * against a fake server. Small wrappers turn each call into a returned value, so a test reads as a
 * sequence of steps. The state is shared: opening the arena stores what later fights and lookups
 * use, and a progress reset or a forgotten account clears it.
 */
#include "ui/shell/services/arena_feed.h"

#include "battle/progress/player_progress.h"
#include "support/battle/test_content.h"
#include "support/client/online_test.h"
#include "ui/shell/services/local_arena.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;
using MaybeState = std::optional<ArenaFeed::State>;

using OnlineArenaFeed = OnlineTest;

MaybeState Open(bool refresh) {
    return OutcomeOf<MaybeState>([&](auto done) { ArenaFeed::Open(refresh, done); });
}

MaybeState Fight(int pick) {
    return OutcomeOf<MaybeState>([&](auto done) { ArenaFeed::Fight(pick, done); });
}

std::vector<int> OfferedRanks(const MaybeState& state) {
    std::vector<int> ranks;
    for (const ArenaFeed::Card& card : state.value().Opponents)
        ranks.push_back(card.Rank);
    return ranks;
}

TEST(ArenaFeed, OfflineAWinClimbsALadderThatAResetForgets) {
    const TestDevice device;
    const std::vector<int> offered = OfferedRanks(Open(false));
    ASSERT_EQ(offered.size(), 3u);
    // Opening again without a refresh must offer the same three opponents, as the picks below are
    // places in that list.
    EXPECT_EQ(OfferedRanks(Open(false)), offered);

    ASSERT_TRUE(Fight(1)->Ok);
    ArenaFeed::FinishedLocally(GameData::Progress().ArenaFight, true);
    EXPECT_EQ(Open(false)->Rank, offered[1]);
    // A smaller number is a better rank. The win put the player on the rank of the beaten
    // opponent, so the new offers all lie above it.
    EXPECT_THAT(OfferedRanks(ArenaFeed::Last()), testing::Each(testing::Lt(offered[1])));
    const auto table = OutcomeOf<std::optional<ArenaFeed::Rankings>>(ArenaFeed::Ranks);
    // Rows start at rank 1, hence the step from rank to index.
    EXPECT_EQ(table->Rows.at(offered[1] - 1).Name, "You");

    EXPECT_EQ(Fight(0)->Error, "wait");
    // The wait from the last fight still applies, yet "none" is now the answer: the daily limit
    // outranks the wait.
    GameData::Progress().ArenaAttacks = Arena::AttacksPerDay;
    EXPECT_EQ(Fight(0)->Error, "none");

    GameData::ResetProgress();
    EXPECT_FALSE(ArenaFeed::Last());
    EXPECT_EQ(Open(false)->Rank, 101);
}

/// A newer server may name a fighter that this roster lacks; the squad keeps its place, so that each fighter stays
/// beside its own level and power on the card.
TEST(ArenaFeed, ACardsEnemiesKeepAnEmptyPlaceForAFighterThatTheRosterLacks) {
    const TestDevice device;
    // A copy, so the extra member does not reach the stored state.
    ArenaFeed::Card card = Open(false)->Opponents.front();
    ASSERT_GE(card.Squad.size(), 2u);
    card.Squad.insert(card.Squad.begin() + 1, {.Id = "from-a-newer-roster", .Level = 60});
    std::vector<std::string> expected;
    for (const ArenaFeed::Member& member : card.Squad)
        expected.push_back(member.Id == "from-a-newer-roster" ? "" : member.Id);

    std::vector<std::string> ids;
    for (const CharacterDefinition& enemy : ArenaFeed::Enemies(card))
        ids.push_back(enemy.Id);
    EXPECT_EQ(ids, expected);
}

TEST(ArenaFeed, OfflineLogHoldsOnlyTheAttacksOnThePlayer) {
    const GameContent& content = TestContent();
    ArenaLadder ladder = content.Arena.NewLadder();
    content.Arena.Join(ladder, "rival", 0);
    // Both fights recorded here belong to other holders. They must be in the ladder before it is
    // moved into the arena below.
    Arena::Record(ladder, {"rival", "Kestrel", true, 5, 100});
    Arena::Record(ladder, {ladder.Holders.front(), "Fighter 0412", false, 1, 200});
    PlayerProgress progress = PlayerProgress::NewGame(content.Roster);
    LocalArena arena(content, progress, 0, std::move(ladder));
    arena.LogAttack("Wren", true, GameTime{300});

    const ArenaFeed::State state = arena.View(false, GameTime{400}, 1);
    ASSERT_EQ(state.Log.size(), 1u);
    EXPECT_EQ(state.Log[0].Attacker, "Wren");
    EXPECT_EQ(state.Log[0].At, 300);
}

TEST_F(OnlineArenaFeed, AsksAfterTheQueueAndTakesTheServersProgress) {
    SignIn();
    // The queued action fails once, yet the arena request must still be the last to arrive.
    server.FailNext("/api/action", {500});
    GameData::ClaimEnergyGift();
    ASSERT_TRUE(Open(true));
    EXPECT_EQ(server.Received.back().Path + server.Received.back().Body, R"(/api/arena{"refresh":"true"})");

    ASSERT_TRUE(Fight(2)->Ok);
    EXPECT_TRUE(GameData::Progress().ArenaFight);
    EXPECT_TRUE(OutcomeOf<std::optional<ArenaFeed::Rankings>>(ArenaFeed::Ranks));
    EXPECT_THAT(server.BodiesAt("/api/arena/fight"), ElementsAre(R"({"pick":"2"})"));
    EXPECT_THAT(server.BodiesAt("/api/arena/ranks"), ElementsAre("{}"));

    // The rank has the wrong type, so this answer yields nothing, but the state from the earlier
    // answer stays.
    server.FailNext("/api/arena", {200, R"({"rank":{}})"});
    EXPECT_FALSE(Open(false));
    EXPECT_TRUE(ArenaFeed::Last());
    ServerLink::Forget();
    EXPECT_FALSE(ArenaFeed::Last());
}

} // namespace
} // namespace Quenvarrith
