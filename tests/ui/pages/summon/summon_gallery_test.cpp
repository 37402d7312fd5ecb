/*
 * Lays out the summon page's gallery as a table of named views. A row gives the start arguments
 * and, where it needs them, the taps that bring the page to its state and a prepared server. Rows
 * without a server have their progress written straight into GameData before the tap; those with
 * one take it from the signed-in account.
 */
#include "battle/support/json.h"
#include "support/client/gallery.h"
#include "support/client/test_server.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <limits>

namespace Quenvarrith::Testing {
namespace {

constexpr const char* Page = "-testProgress -startScreen summon";

void SummonOnce(TestClient& client) {
    client.Tap("#tut-summon-go");
}

void SummonAtTopRank(TestClient& client) {
    // Whichever owned fighter the summon draws, the prize then shows one at the top rank.
    for (const CharacterDefinition* fighter : GameData::Owned())
        GameData::Progress().For(fighter->Id).Rank = Progression::MaxRank;
    SummonOnce(client);
}

void SummonAllOwningEveryone(TestClient& client) {
    for (const CharacterDefinition* fighter : GameData::AllFighters()) {
        FighterProgress& record = GameData::Progress().For(fighter->Id);
        record.Unlocked = true;
        // Mixed ranks put fighters at the top rank and at the first side by side in one window.
        record.Rank = fighter->Lineage == Lineage::Stone ? Progression::MaxRank : 1;
    }
    // At ten stones a summon, 1500 stones make 150 summons.
    GameData::Progress().SummonStones = 1500;
    client.Tap(".summon-all");
}

void NeverAnswer(TestServer& server) {
    server.SignInDevice().Progress.SummonStones = 20;
    // One failure would be used up by the first attempt, so twenty are queued to cover the retries
    // too.
    for (int attempt = 0; attempt < 20; ++attempt)
        server.FailNext("/api/action", {503});
}

/// A server that answers a summon with the most that it could take away.
void AtTheExtremes(TestServer& server) {
    server.SignInDevice().Progress.SummonStones = 20;
    ServerLink::Reply reply{.Ok = true, .Result = ActionResult{.Ok = true}};
    // The lowest int has no positive counterpart, so it catches a view that negates the count to
    // print it.
    reply.Result->Summon = SummonResult{"kaze", std::numeric_limits<int>::min()};
    server.FailNext("/api/action", {200, Json::ToText(reply)});
}

const Gallery gallery = {
    {"summon", Page},
    {"summon-new-player", "-startScreen summon"},
    {"summon-gathering", Page, SummonOnce, {}, 1},
    {"summon-prize", Page, SummonOnce},
    {"summon-prize-top-rank", Page, SummonAtTopRank},
    {"summon-unanswered", "-startScreen summon", SummonOnce, NeverAnswer, 16},
    {"summon-all-unanswered", "-startScreen summon", [](TestClient& client) { client.Tap(".summon-all"); }, NeverAnswer,
     16},
    {"summon-extremes", "-startScreen summon", SummonOnce, AtTheExtremes},
    {"summon-all", Page, [](TestClient& client) { client.Tap(".summon-all"); }},
    {"summon-all-many", Page, SummonAllOwningEveryone},
};

} // namespace
} // namespace Quenvarrith::Testing
