/*
 * Answers for the arena ladder from one of two sources. Online, a request waits for the queue, is
 * posted, and its answer hands the progress to GameData before the caller gets the state. Offline,
 * a LocalArena built on first use answers within the call. Opening and fighting both end in
 * Deliver, which remembers the state for Last, while the rankings go straight to the caller.
 * Forgetting the progress drops both the remembered state and the local ladder.
 */
#include "ui/shell/services/arena_feed.h"

#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/local_arena.h"
#include "ui/shell/services/server_request.h"

namespace Quenvarrith::ArenaFeed {
namespace {

constexpr int TestRungsCleared = 6;

std::optional<State> last;
std::optional<LocalArena> local;

const ClientState::Piece ladder(ClientState::Scope::Progress, [] {
    last.reset();
    local.reset();
});

LocalArena& Local() {
    if (local)
        return *local;
    PlayerProgress& progress = GameData::Progress();
    if (!LaunchOptions::Has("testProgress"))
        return local.emplace(GameData::Content(), progress, progress.ArenaCleared);

    // The test option only raises the count: 2 cleared rungs become 6, while 9 stay 9.
    local.emplace(GameData::Content(), progress, std::max(progress.ArenaCleared, TestRungsCleared));
    local->LogAttack("Kestrel", false, GameClock::Now().AddHours(-5));
    local->LogAttack("Fighter 0412", true, GameClock::Now().AddMinutes(-40));
    return *local;
}

State LocalState(bool refresh) {
    return Local().View(refresh, GameClock::Now(), GameData::FreshSeed());
}

// Remembers the state before calling back, so a callback that reads Last already finds the new
// one.
void Deliver(State state, const StateCallback& done) {
    last = state;
    done(std::move(state));
}

/// Waits for the queue, so that the progress in the answer holds every action taken so far.
Routine Asking(std::string path, ServerLink::Body body, StateCallback done) {
    co_await ServerLink::QueueIdle();
    // Both marks are taken after the wait, so a progress that starts over while the queue drains
    // does not void a request not yet sent.
    const int asked = ClientState::Era(ClientState::Scope::Progress);
    const std::int64_t sentAfter = ServerLink::RequestsSent();
    ServerLink::Call(std::move(path), body, [done, asked, sentAfter](const std::optional<std::string>& text) {
        std::optional<State> state = ServerLink::Read<State>(text);
        // An answer about a progress that has started over since, or another account's, must not be taken.
        if (!state || asked != ClientState::Era(ClientState::Scope::Progress))
            return done(std::nullopt);
        // Each may change the ladder's offers or its fights on the server, and so is sent once and outdates older
        // answers.
        GameData::Adopt(state->Progress, state->Now, sentAfter, GameData::Answered::Change);
        Deliver(std::move(*state), done);
    });
}

} // namespace

void Open(bool refresh, StateCallback done) {
    if (ServerLink::Online())
        ServerLink::Start(Asking("/api/arena", {{"refresh", ServerLink::Flag(refresh)}}, std::move(done)));
    else
        Deliver(LocalState(refresh), done);
}

void Fight(int pick, StateCallback done) {
    if (ServerLink::Online()) {
        ServerLink::Start(Asking("/api/arena/fight", {{"pick", std::to_string(pick)}}, std::move(done)));
        return;
    }
    State state = LocalState(false);
    const std::optional<ArenaFight> fight = Local().Offered(pick);
    if (fight && !GameData::StartLocalArenaFight(*fight)) {
        state.Ok = false;
        // A refused fight with attacks left says "wait"; with 0 left it says "none".
        state.Error = GameData::Progress().ArenaAttacksLeft() > 0 ? "wait" : "none";
    }
    Deliver(std::move(state), done);
}

void Ranks(std::function<void(const std::optional<Rankings>&)> done) {
    if (ServerLink::Online())
        return ServerLink::Query("/api/arena/ranks", {},
                                 [done](const auto& text) { done(ServerLink::Read<Rankings>(text)); });
    LocalState(false);
    done(Local().Table());
}

void FinishedLocally(const std::optional<ArenaFight>& fight, bool won) {
    if (!local || !fight)
        return;
    // The ladder moves first, so that listeners to the signal find the result already counted.
    local->Finish(*fight, won);
    HeardFinish().Emit(won);
}

Signal<bool>& HeardFinish() {
    static Signal<bool> heard;
    return heard;
}

const std::optional<State>& Last() {
    return last;
}

std::vector<CharacterDefinition> Enemies(const Card& card) {
    // Entries keep the squad's positions: with three members and the second unknown, the result
    // still has three, the second a default one.
    std::vector<CharacterDefinition> enemies;
    for (const Member& member : card.Squad) {
        const CharacterDefinition* fighter = GameData::Roster().Find(member.Id);
        enemies.push_back(fighter ? *fighter : CharacterDefinition{});
    }
    return enemies;
}

} // namespace Quenvarrith::ArenaFeed
