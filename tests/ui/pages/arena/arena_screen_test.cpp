/*
 * Drives the arena page through a real client, offline and against an in-process test server, and
 * checks both what the page shows and what the progress holds. Fights go through shared helpers
 * that tap a card, play the battle and come back, so a test reads ranks and counters before the
 * fight and compares them after. Online tests prepare the account before the client starts, and
 * wait until the server link is idle before they read the server's copy. The rankings tests have
 * the server give a made-up table to the next request.
 */
#include "battle/modes/dailies.h"
#include "battle/support/json.h"
#include "engine/toolkit/label.h"
#include "support/client/battle_taps.h"
#include "support/client/sample_collection.h"
#include "support/client/test_server.h"
#include "support/engine/test_input.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Runs on the server's account before the client starts, so the first page already sees a player
// past the tutorial whose squad is strong enough to win the fights below.
void PrepareAccount(ServerAccount& account) {
    account.Progress.TutorialStep = PlayerProgress::TutorialDone;
    account.Progress.MissionsCleared = 10;
    Strengthen(account.Progress);
}

// True for an empty list too, which is why the hub flow first checks that it found some fights.
bool AllEnabled(const std::vector<ElementRef>& buttons) {
    return std::all_of(buttons.begin(), buttons.end(), [](const ElementRef& button) { return button->IsEnabled(); });
}

// Also true for an empty list, so it tells disabled buttons from enabled ones, not whether there
// are buttons.
bool NoneEnabled(const std::vector<ElementRef>& buttons) {
    return std::none_of(buttons.begin(), buttons.end(), [](const ElementRef& button) { return button->IsEnabled(); });
}

/// Beats the first opponent offered and comes back to the page. Gives the rank that was attacked.
int BeatFirstOpponent(TestClient& client) {
    // Read before the tap, since the win changes the cards. The conversion stops at the line break
    // that the client's text puts after the number.
    const int rank = std::stoi(client.Text(client.WaitFor(".arena-card-number")));
    client.Tap(".arena-fight");
    client.Tap("#tut-fight");
    WaitForBattle(client);
    EXPECT_TRUE(PlayToResult(client)) << client.Text();
    client.Tap("CONTINUE");
    client.WaitFor(".arena-screen");
    return rank;
}

// Stops after "of " so that it fits a ladder of any size, while the closing words keep rank 10
// from matching a page that shows rank 101.
std::string RankLine(int rank) {
    return "Your rank: " + std::to_string(rank) + " of ";
}

/// From the hub: a retreat that spends an attack and moves nobody, an ember core that skips the wait, and a climb.
void RetreatThenClimbFromTheHub(TestClient& client) {
    client.WaitFor(".home");
    // Each drag goes from right to left to bring later tiles into view. With the middle at x 200
    // it runs from 280 to 100, slightly above the middle in height. Four drags at most, and none
    // once the tile can be reached.
    const Vec2 middle = ScreenCenter(client.Find(".home-view"));
    for (int drag = 0; drag < 4 && !IsReachable(client.WaitFor("#tut-arena")); ++drag)
        DragPointer(middle * Vec2{1.4f, 0.9f}, middle * Vec2{0.5f, 0.9f});
    RunFor(1);
    client.Tap("#tut-arena");
    // Both conditions are needed: before the cards arrive the list is empty, and an empty list
    // counts as all enabled.
    ASSERT_TRUE(RunUntil([&] {
        const std::vector<ElementRef> fights = client.FindAll(".arena-fight");
        return !fights.empty() && AllEnabled(fights);
    })) << client.Text();
    // The reference follows the live progress, while the numbers copied below keep the state from
    // before the retreat.
    const PlayerProgress& progress = GameData::Progress();
    const int rank = progress.ArenaRank, attacks = progress.ArenaAttacks, cores = progress.EmberCores;
    const int wins = progress.DailyProgress(Dailies::ArenaWins);
    EXPECT_TRUE(client.Shows(RankLine(rank)));

    client.Tap(".arena-fight");
    client.Tap("#tut-fight");
    WaitForBattle(client);
    Retreat(client);
    client.WaitFor(".arena-screen");
    EXPECT_FALSE(progress.ArenaFight.has_value()) << "The fight is over, as a loss.";
    // The attack is spent although the fight was not won, but the rank and the daily count of wins
    // stay as they were.
    EXPECT_EQ(progress.ArenaAttacks, attacks + 1);
    EXPECT_EQ(progress.ArenaRank, rank);
    EXPECT_EQ(progress.DailyProgress(Dailies::ArenaWins), wins);
    EXPECT_TRUE(client.Shows(RankLine(rank)));
    EXPECT_THAT(client.Text(client.Find(".arena-attacks")), HasSubstr("NEXT ATTACK IN"));
    EXPECT_TRUE(NoneEnabled(client.FindAll(".arena-fight")));

    // The first tap asks, the second one spends. Only the second may change the number of cores.
    client.Tap(".arena-core");
    client.Tap(".core-spend");
    EXPECT_EQ(progress.EmberCores, cores - Cores::Cost(CoreUse::ArenaWait));
    ASSERT_TRUE(RunUntil([&] { return AllEnabled(client.FindAll(".arena-fight")); }, 5));
    // The retreat is the one attack made since the count was copied, hence the extra one taken
    // off. The line break comes from the client's text, not from the caption.
    EXPECT_EQ(client.Text(client.Find(".arena-attacks")),
              std::to_string(Arena::AttacksPerDay - attacks - 1) + " ATTACKS LEFT TODAY\n");

    const int attacked = BeatFirstOpponent(client);
    // A lower number is a better rank, and the winner takes exactly the place of the opponent
    // beaten.
    EXPECT_LT(attacked, rank);
    EXPECT_EQ(progress.ArenaRank, attacked);
    // Two attacks since the start, the retreat and this win, but only the win counts towards the
    // daily task.
    EXPECT_EQ(progress.ArenaAttacks, attacks + 2);
    EXPECT_EQ(progress.DailyProgress(Dailies::ArenaWins), wins + 1);
    EXPECT_TRUE(RunUntil([&] { return client.Shows(RankLine(attacked)); }));
}

TEST(ArenaFromTheHub, OfflineARetreatCostsAnAttackAndAWinClimbs) {
    TestClient client("-noTutorial -noUpdateNotes -startScreen home");
    // The client is already running here, so these changes go straight into its progress, and the
    // hub must be redrawn to show them.
    PlayerProgress& progress = GameData::Progress();
    progress.MissionsCleared = 10;
    progress.EmberCores = 5;
    Strengthen(progress);
    client.App().Redraw();
    RetreatThenClimbFromTheHub(client);
}

TEST(ArenaFromTheHub, OnlineTheServerCountsTheRetreatAndTheClimb) {
    TestServer server;
    // Null until the sign-in fills it in, which happens before the client starts. It may be read
    // only after the client has been built.
    ServerAccount* account = nullptr;
    TestClient client(server.Options("-noUpdateNotes -startScreen home"),
                      {.BeforeStart = server.SigningIn(account, [](ServerAccount& signedIn) {
                          PrepareAccount(signedIn);
                          signedIn.Progress.EmberCores = 5;
                      })});
    RetreatThenClimbFromTheHub(client);
    // The client shows its result before the server has necessarily taken it in. Without this wait
    // the comparison could read an account that is still behind.
    ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }));
    EXPECT_EQ(account->Progress.ArenaRank, GameData::Progress().ArenaRank);
    EXPECT_EQ(account->Progress.ArenaAttacks, GameData::Progress().ArenaAttacks);
    // Measured from the five cores given above, so a core spent twice on the server would show up
    // here.
    EXPECT_EQ(account->Progress.EmberCores, 5 - Cores::Cost(CoreUse::ArenaWait));
}

TEST(ArenaScreen, ClimbsByAWinAndWaitsForTheNextAttack) {
    TestClient client("-noTutorial -startScreen arena");
    Strengthen(GameData::Progress());
    // A new player starts at the bottom, on the last of 101 places.
    EXPECT_TRUE(client.Shows("Your rank: 101 of 101"));

    const int attacked = BeatFirstOpponent(client);
    EXPECT_EQ(GameData::Progress().ArenaRank, attacked);
    EXPECT_TRUE(client.Shows("Your rank: " + std::to_string(attacked) + " of 101"));
    EXPECT_THAT(client.Text(client.Find(".arena-attacks")), HasSubstr("NEXT ATTACK IN 1"));
    EXPECT_TRUE(client.Find(".arena-core"));
    EXPECT_TRUE(NoneEnabled(client.FindAll(".arena-fight")));

    // Moves the device clock by exactly the wait that is left, so that the game clock reaches the
    // ready time. Only the difference is used, because the two clocks need not agree: with ten
    // minutes left, the device goes ten minutes ahead.
    TestDevice::SetClock(GameClock::DeviceUtc() + (GameData::Progress().ArenaReadyAt - GameClock::Now()));
    // Gives the page some frames to notice the new time and bring its buttons back.
    RunFor(1.5);
    EXPECT_EQ(client.Text(client.Find(".arena-attacks")), "4 ATTACKS LEFT TODAY\n");
    EXPECT_FALSE(client.Find(".arena-core"));
    EXPECT_THAT(client.FindAll(".arena-fight"), SizeIs(3));
    EXPECT_TRUE(AllEnabled(client.FindAll(".arena-fight")));
}

TEST(ArenaScreen, ClimbsAndSetsTheDefenseOnTheServer) {
    TestServer server;
    ServerAccount* account = nullptr;
    TestClient client(server.Options("-startScreen arena"), {.BeforeStart = server.SigningIn(account, PrepareAccount)});
    const int attacked = BeatFirstOpponent(client);
    client.WaitFor("Your rank: " + std::to_string(attacked) + " of 101");
    ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }));
    EXPECT_EQ(account->Progress.ArenaRank, attacked);

    client.Tap("SET DEFENSE");
    client.Tap(client.FindAll(".squad-spot")[0]);
    // The button that starts a fight elsewhere saves the defense here and leads back to the arena
    // page.
    client.Tap("#tut-fight");
    client.WaitFor(".arena-set-defense");
    // Searches inside an element take the bare class name, while searches through the client take
    // a selector with its dot, or a caption.
    EXPECT_THAT(client.Find(".arena-defense")->FindAll("arena-face"), SizeIs(4));
    ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }));
    EXPECT_THAT(account->Progress.ArenaDefense, SizeIs(4));
    // Equal size is not enough: both sides must hold the same fighters in the same order.
    EXPECT_EQ(account->Progress.ArenaDefense, GameData::Progress().ArenaDefense);
}

TEST(ArenaScreen, OffersNoFightUntilTheLadderAnswers) {
    TestServer server;
    // Slow answers keep the page in its waiting state long enough to look at it.
    server.LatencySeconds = 1;
    TestClient client(server.Options("-startScreen arena"),
                      {.BeforeStart = [&] { PrepareAccount(server.SignInDevice()); }});
    client.WaitFor(".arena-screen");
    EXPECT_TRUE(client.Shows("Finding opponents..."));
    EXPECT_FALSE(client.Find(".arena-fight"));
    // Setting a defense does not depend on the ladder, so it is offered even while the opponents
    // are missing.
    EXPECT_TRUE(client.Find(".arena-set-defense"));
    EXPECT_FALSE(client.Find("REFRESH")->IsEnabled());
    client.WaitFor(".arena-fight");
    EXPECT_TRUE(client.Find("REFRESH")->IsEnabled());

    // A second visit shows the last answer at once, but lets nobody fight until the fresh one comes.
    client.App().ShowArena();
    EXPECT_THAT(client.FindAll(".arena-fight"), SizeIs(3));
    EXPECT_TRUE(NoneEnabled(client.FindAll(".arena-fight")));
    // Five seconds leave room for the delay of one second that every answer has here.
    ASSERT_TRUE(RunUntil([&] { return AllEnabled(client.FindAll(".arena-fight")); }, 5));
}

TEST(ArenaScreen, SaysWhyNobodyIsOffered) {
    TestServer server;
    ServerAccount* account = nullptr;
    TestClient client(server.Options("-startScreen arena"), {.BeforeStart = server.SigningIn(account, PrepareAccount)});
    // The first real answer must be in before an answer is made up below, or the opening request
    // would use it up.
    client.WaitFor(".arena-fight");
    // An empty list has two meanings. At rank 1 there is nobody above; at rank 7 there should be
    // somebody, so the page blames the connection.
    const std::pair<int, std::string> cases[] = {
        {1, "You hold rank 1. Nobody is above you to attack: defend your place!"},
        {7, "The arena needs a connection to the server. Try again in a moment."},
    };
    for (const auto& [rank, text] : cases) {
        // Names no opponents. The progress is the account's own, so that the answer changes
        // nothing else for the client.
        const ArenaFeed::State alone{.Ok = true,
                                     .Rank = rank,
                                     .Players = 101,
                                     .Progress = account->Progress.ToJson(),
                                     .Now = server.Now().Ticks};
        // Despite its name the call can also plant a good answer: status 200 with a body of our
        // choice.
        server.FailNext("/api/arena", {200, Json::ToText(alone)});
        client.Tap("REFRESH");
        client.WaitFor(text);
        EXPECT_EQ(client.Text(client.Find(".arena-empty")), text + "\n");
        EXPECT_FALSE(client.Find(".arena-fight"));
    }
}

TEST(ArenaScreen, BuyingAttacksOpensTheFightsAgain) {
    TestClient client("-testProgress -testLimitsUsed -startScreen arena");
    // Starts with the day's attacks used up, so the text gives the time of new ones and not a
    // short wait.
    EXPECT_THAT(client.Text(client.Find(".arena-attacks")), HasSubstr("NO ATTACKS LEFT. MORE AT "));
    EXPECT_TRUE(NoneEnabled(client.FindAll(".arena-fight")));
    // The same button that skips a wait buys a new set of attacks when none are left.
    client.Tap(".arena-core");
    client.Tap(".core-spend");
    RunFor(1.5);
    EXPECT_EQ(client.Text(client.Find(".arena-attacks")), "5 ATTACKS LEFT TODAY\n");
    EXPECT_FALSE(client.Find(".arena-core"));
    EXPECT_TRUE(AllEnabled(client.FindAll(".arena-fight")));
}

TEST(ArenaScreen, ShowsANoticeForAWhile) {
    TestClient client("-testProgress -startScreen arena");
    // An empty notice must not leave an empty toast on the page.
    client.App().ShowArena("");
    RunFor(0.5);
    EXPECT_FALSE(client.Find(".squad-toast"));

    client.App().ShowArena("Wait for the timer before your next attack.");
    // The notice is still there after 3.2 seconds and gone by 3.7, so its end must fall between
    // the two.
    RunFor(3.2);
    EXPECT_TRUE(client.Shows("Wait for the timer before your next attack."));
    RunFor(0.5);
    EXPECT_FALSE(client.Find(".squad-toast"));
}

TEST(ArenaScreen, TheRulesOpenFromTheTopBarAndCloseOnATapBesideThem) {
    TestClient client("-testProgress -startScreen arena");
    EXPECT_FALSE(client.Shows("EVENING PAYOUT"));
    client.Tap(".challenge-info");
    EXPECT_TRUE(client.Shows("EVENING PAYOUT"));
    client.Tap(client.Find(".arena-info-panel")->Find("btn-close"));
    EXPECT_FALSE(client.Shows("EVENING PAYOUT"));

    client.Tap(".challenge-info");
    // A point outside the panel. The tap has to close the rules and leave nothing lying over the
    // fights, which the last check proves.
    client.TapAt({20, 700});
    EXPECT_FALSE(client.Shows("EVENING PAYOUT"));
    EXPECT_TRUE(IsReachable(client.Find(".arena-fight")));
}

// Rows differ only in rank, name and kind of holder. The power is the same for all, as no test
// looks at it.
ArenaFeed::Card Row(int rank, bool computer, bool you = false) {
    return {.Rank = rank, .Name = "Holder " + std::to_string(rank), .Computer = computer, .Power = 1000, .You = you};
}

/// The rank of each row and "..." for each gap, in the order shown.
std::string RankingsShown(const TestClient& client) {
    std::string shown;
    for (const ElementRef& item : client.Find(".arena-ranks-list")->Find("scroll-content")->Children()) {
        // Children that are neither a gap nor carry a number are passed over. Cutting the last
        // character drops the line break, so "57" and its break become "57" and a space.
        if (item->HasClass("arena-ranks-gap"))
            shown += "... ";
        else if (const ElementRef number = item->Find("arena-rank-number"))
            shown += client.Text(number).substr(0, client.Text(number).size() - 1) + " ";
    }
    return shown;
}

// Gives each test a server and a client on the arena page, with the rankings still closed.
class ArenaRankingsTest : public testing::Test {
protected:
    /// Opens the rankings on a table that the server makes up.
    void Open(const ArenaFeed::Rankings& table) {
        // Must come before the tap, which sends the request that this table answers.
        server.FailNext("/api/arena/ranks", {200, Json::ToText(table)});
        client.Tap("RANKINGS");
        client.WaitFor(".arena-rank-row");
        RunFor(0.2);
    }

    /// How far the row of this rank lies below the top of the list.
    float DepthOf(int rank) const {
        // Ranks are compared as the page writes them, through the same number format. A rank
        // without a row gives -1.
        for (const ElementRef& row : client.FindAll(".arena-rank-row"))
            if (client.Text(row->Find("arena-rank-number")) == UiText::Number(rank) + "\n")
                return row->WorldBounds().Y - client.Find(".arena-ranks-list")->WorldBounds().Y;
        return -1;
    }

    // Declared before the client, whose initializer already asks the server for its options and
    // signs in on it.
    TestServer server;
    TestClient client{server.Options("-startScreen arena"),
                      {.BeforeStart = [this] { PrepareAccount(server.SignInDevice()); }}};
};

TEST_F(ArenaRankingsTest, MarksGapsForEveryoneAndLeavesOutComputersForPlayers) {
    client.WaitFor(".arena-fight");
    Open({.Rank = 58,
          .Players = 200,
          .Rows = {Row(1, false), Row(2, true), Row(3, false), Row(57, true), Row(58, false, true), Row(200, false)}});
    // A gap stands wherever the next rank is not the following number: after 3 comes 57, and after
    // 58 comes 200.
    EXPECT_EQ(RankingsShown(client), "1 2 3 ... 57 58 ... 200 ");
    EXPECT_TRUE(client.Find(".arena-rank-you"));
    // Four rows are held by players, but the own one is marked differently, which leaves 1, 3 and
    // 200.
    EXPECT_THAT(client.FindAll(".arena-rank-player"), SizeIs(3));

    client.Tap("PLAYERS");
    // The filter takes out ranks 2 and 57, and the gap marks with them.
    EXPECT_EQ(RankingsShown(client), "1 3 58 200 ");
    EXPECT_TRUE(client.Find("PLAYERS")->HasClass("arena-ranks-filter-on"));
    EXPECT_FALSE(client.Shows("No other players are on the ladder yet."));

    client.Tap(".btn-close");
    // Everybody else here is a computer, so only the own row is left and the note appears.
    Open({.Rank = 5, .Players = 101, .Rows = {Row(4, true), Row(5, false, true), Row(6, true)}});
    client.Tap("PLAYERS");
    EXPECT_EQ(RankingsShown(client), "5 ");
    EXPECT_TRUE(client.Shows("No other players are on the ladder yet."));
}

TEST_F(ArenaRankingsTest, ScrollsToTwoRowsAboveThePlayer) {
    ArenaFeed::Rankings table{.Rank = 40, .Players = 60};
    for (int rank = 1; rank <= 60; ++rank)
        table.Rows.push_back(Row(rank, true, rank == 40));
    Open(table);
    // Rank 38 is two rows above the player's 40 and lies about 6 units below the top of the list.
    // Rank 1 has scrolled out above it, so its depth is negative.
    EXPECT_NEAR(DepthOf(38), 6, 1);
    EXPECT_LT(DepthOf(1), 0);
}

TEST_F(ArenaRankingsTest, SaysSoWhenTheServerDoesNotAnswer) {
    server.FailNext("/api/arena/ranks", {503});
    client.Tap("RANKINGS");
    EXPECT_TRUE(client.WaitFor("The arena needs a connection to the server. Try again in a moment."));
    client.Tap(".btn-close");
    // The caption that is found must belong to the page itself, which shows that the panel is
    // gone.
    EXPECT_FALSE(client.Find("RANKINGS")->Closest("overlay"));
}

TEST(ArenaScreenNames, AreShownAsTheyAreWritten) {
    // Would turn red and lose its tags if a label read it as markup.
    const std::string name = "<color=#ff0000>Rex</color>";
    TestServer server;
    TestClient client(server.Options("-startScreen arena"), {.BeforeStart = [&] {
                          ServerAccount& account = server.SignInDevice();
                          PrepareAccount(account);
                          // Made before the client starts, so that the lost defense is already in
                          // the log when the page first asks.
                          account.Arena = std::make_unique<LocalArena>(*server.Content, account.Progress, 0);
                          account.Arena->LogAttack(name, true, server.Now());
                      }});
    const LabelRef line = client.WaitFor(".arena-log-lost")->As<Label>();
    EXPECT_FALSE(line->IsRichText());
    EXPECT_THAT(line->Text(), HasSubstr(name + " beat your defense."));

    // The name reaches the rankings by another way than the log, so that label is checked on its
    // own.
    server.FailNext("/api/arena/ranks", {200, Json::ToText(ArenaFeed::Rankings{.Rows = {{.Rank = 1, .Name = name}}})});
    client.Tap("RANKINGS");
    const LabelRef row = client.WaitFor(".arena-rank-name")->As<Label>();
    EXPECT_FALSE(row->IsRichText());
    EXPECT_EQ(row->Text(), name);
}

} // namespace
} // namespace Quenvarrith
