/*
 * Registers the arena's states for the gallery: the ladder, its rankings, the team and battle
 * screens, both from sample progress and against a test server. The server functions build on
 * ArenaReady, which makes the account and gives it some progress, and then queue answers for the
 * arena requests. FailNext serves for failures and prepared replies alike: with 200 and a body the
 * client is handed exactly that state to draw.
 */
#include "battle/support/json.h"
#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

#include <limits>

namespace Quenvarrith::Testing {
namespace {

// Ends in a space so that options can be added behind it.
const std::string Page = "-testProgress -startScreen arena ";

void WaitForNextAttack(TestClient&) {
    // Set from the game's own clock, so the wait is nine minutes whenever the picture is taken.
    GameData::Progress().ArenaReadyAt = GameClock::Now().AddMinutes(9);
}

void ArenaReady(TestServer& server) {
    PlayerProgress& progress = server.SignInDevice().Progress;
    progress.TutorialStep = PlayerProgress::TutorialDone;
    progress.MissionsCleared = 10;
    progress.ArenaCleared = 4;
}

void NoArenaAnswer(TestServer& server) {
    ArenaReady(server);
    // Ten refusals in a row, so that a client which asks again is refused again while the picture
    // is taken.
    for (int attempt = 0; attempt < 10; ++attempt)
        server.FailNext("/api/arena", {503});
}

void NoRankingsAnswer(TestServer& server) {
    ArenaReady(server);
    // The arena itself still answers; it is the rankings that fail.
    server.FailNext("/api/arena/ranks", {503});
}

// Power falls by 40 with each rank, so rank 8 has 21160 and rank 10 has 21080. The last fighter of
// the squad has an id made up to be unknown, to show how the page draws one.
ArenaFeed::Card Rival(int rank, std::string name, bool computer) {
    return {.Rank = rank,
            .Name = std::move(name),
            .Computer = computer,
            .Power = 21480 - 40 * rank,
            .Squad = {{"kaze", 41, 5, 4410},
                      {"lumae", 40, 4, 4120},
                      {"dorrun", 40, 4, 4390},
                      {"zyra", 39, 3, 4005},
                      {"a-fighter-from-a-newer-version", 40, 3, 4200}}};
}

/// Other players on the ladder, whose names may be long.
void AmongPlayers(TestServer& server) {
    ArenaReady(server);
    ServerAccount& account = server.Accounts.back();
    ArenaFeed::State state{.Ok = true, .Rank = 12, .Players = 1840, .Now = server.Now().Ticks};
    state.Opponents = {Rival(8, "Stormcaller Vexa of the Ninth Moon and the Long Night", false),
                       Rival(10, "Rusty Anvils", true), Rival(11, "Kestrel", false)};
    // The times are taken from the clock that also goes out as Now, so the ages, 3 minutes and 26
    // hours, are the same on each run.
    state.Log = {{"Stormcaller Vexa of the Ninth Moon and the Long Night", true, 12, server.Now().AddMinutes(-3).Ticks},
                 {"Kestrel", false, 11, server.Now().AddHours(-26).Ticks}};
    state.Progress = account.Progress.ToJson();
    server.FailNext("/api/arena", {200, Json::ToText(state)});

    ArenaFeed::Rankings table{.Rank = 12, .Players = 1840};
    // A rank that divides by 3 is a player with a long name, the others are computers: rank 3
    // leaves 0, which is false, rank 4 leaves 1, which is true.
    for (int rank = 1; rank <= 14; ++rank)
        table.Rows.push_back(Rival(rank, rank % 3 ? "Ashen Herons" : "Stormcaller Vexa of the Ninth Moon", rank % 3));
    // Index 11 is rank 12, the rank given to the account, so its own row takes the place of a
    // rival.
    table.Rows[11] = {.Rank = 12, .Name = "You", .Power = 9800, .You = true};
    table.Rows.push_back(Rival(1840, "Last of Them All", false));
    server.FailNext("/api/arena/ranks", {200, Json::ToText(table)});
}

/// The largest numbers and longest names that a server could send.
void AtTheExtremes(TestServer& server) {
    ArenaReady(server);
    constexpr int most = std::numeric_limits<int>::max();
    // Rival works out the power from the rank, and 40 times the largest int would overflow. The
    // card is therefore built for rank 1 and given its real rank afterwards.
    const auto at = [](int rank, std::string name, bool computer) {
        ArenaFeed::Card card = Rival(1, std::move(name), computer);
        card.Rank = rank;
        return card;
    };
    const std::string name(5000, 'W');
    ArenaFeed::State state{.Ok = true, .Rank = most, .Players = most, .Now = server.Now().Ticks};
    state.Opponents = {at(most, name, false), at(most - 1, "Kestrel", true)};
    state.Log = {{"Kestrel", true, most, server.Now().AddMinutes(-3).Ticks}};
    state.Progress = server.Accounts.back().Progress.ToJson();
    server.FailNext("/api/arena", {200, Json::ToText(state)});
    ArenaFeed::Rankings table{.Rank = most, .Players = most};
    table.Rows = {at(most - 1, name, false), {.Rank = most, .Name = "You", .Power = most, .You = true}};
    server.FailNext("/api/arena/ranks", {200, Json::ToText(table)});
}

const Gallery gallery = {
    {"arena", Page},
    {"arena-new-player", "-noTutorial -startScreen arena"},
    {"arena-champion", Page + "-arenaCleared 10"},
    {"arena-wait", Page, WaitForNextAttack},
    {"arena-limits-used", Page + "-testLimitsUsed"},
    {"arena-info", Page + "-arenaInfo"},
    {"arena-info-limits-used", Page + "-testLimitsUsed -arenaInfo"},
    {"arena-ranks", Page + "-arenaRanks"},
    {"arena-ranks-limits-used", Page + "-testLimitsUsed -arenaRanks"},
    {"arena-ranks-players", Page + "-arenaRanks", [](TestClient& client) { client.Tap("PLAYERS"); }},
    {"arena-toast", Page, [](TestClient& client) { client.App().ShowArena(UiText::ArenaError("moved")); }, {}, 1},
    {"arena-online", "-startScreen arena", {}, ArenaReady},
    {"arena-online-ranks", "-startScreen arena -arenaRanks", {}, ArenaReady},
    {"arena-online-players", "-startScreen arena", {}, AmongPlayers},
    {"arena-online-players-ranks", "-startScreen arena -arenaRanks", {}, AmongPlayers},
    {"arena-online-extremes", "-startScreen arena", {}, AtTheExtremes},
    {"arena-online-ranks-extremes", "-startScreen arena -arenaRanks", {}, AtTheExtremes},
    {"arena-online-team-extremes", "-startScreen arenaTeam", {}, AtTheExtremes},
    {"arena-online-battle-extremes", "-startScreen arenaBattle", {}, AtTheExtremes},
    {"arena-online-unanswered", "-startScreen arena", {}, NoArenaAnswer},
    {"arena-online-ranks-unanswered", "-startScreen arena -arenaRanks", {}, NoRankingsAnswer},
};

} // namespace
} // namespace Quenvarrith::Testing
