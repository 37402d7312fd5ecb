#include "ui/shell/services/game_data.h"

#include "battle/progress/actions.h"
#include "battle/support/errors.h"
#include "battle/support/seeded_random.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/repeated_members.h"
#include "engine/core/resources.h"
#include "engine/platform/settings_store.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/server_link.h"
#include "ui/shell/services/test_progress.h"

#include <limits>

namespace Quenvarrith::GameData {
namespace {

const Quenvarrith::Campaign* selected = nullptr;
/// Set when the stored progress should be read again at its next use.
bool progressIsStale = false;
/// The player has been told that the progress is not kept, and a save has not succeeded since.
bool toldNotSaved = false;
/// `ServerLink::RequestsSent` as the last change whose progress was taken went out.
std::int64_t changeSentAfter = 0;

std::string DataPath(const std::string& name) {
    return "Data/" + name + ".json";
}

std::unique_ptr<GameContent> LoadContent() {
    try {
        return GameContent::Load([](const std::string& name) {
            std::optional<std::string> text = Resources::Read(DataPath(name));
            if (!text)
                throw FormatError(DataPath(name) + ": The file is missing.");
            return std::move(*text);
        });
    } catch (const ContentError& error) {
        if (error.File.empty())
            throw;
        throw FormatError(DataPath(error.File) + ": " + error.what());
    }
}

/// Loaded on first use, and kept for the process. The server's boosts join it.
std::unique_ptr<GameContent> content;

GameContent& HeldContent() {
    if (!content)
        content = LoadContent();
    return *content;
}

std::string ProgressKey() {
    return LaunchOptions::Has("testSave") ? "progress-test" : "progress";
}

/// The first free one of "progress-unreadable", "progress-unreadable-2" and so on, so that nothing kept is written over
/// and the highest number is the newest.
std::string FreeAsideKey() {
    const std::string first = ProgressKey() + "-unreadable";
    std::string key = first;
    for (int copy = 2; SettingsStore::Has(key); ++copy)
        key = first + "-" + std::to_string(copy);
    return key;
}

/// The next action would write over the save, so what is left of it is kept for whoever can mend it.
void SetUnreadableSaveAside(const std::string& text) {
    const std::string key = FreeAsideKey();
    Log::Warning("The stored progress could not be read; it is kept under \"" + key + "\".");
    SettingsStore::SetString(key, text);
    SettingsStore::Save();
}

/// None when the text is not a progress that the game wrote.
std::optional<PlayerProgress> ReadStored(const std::string& text) {
    // The game never writes a member twice, and the parser would quietly keep the last of the two.
    if (const std::optional<std::string> name = RepeatedMembers::First(text)) {
        Log::Warning("The stored progress gives the member \"" + *name + "\" twice.");
        return std::nullopt;
    }
    return PlayerProgress::TryParse(text, Content());
}

PlayerProgress LoadProgress() {
    if (LaunchOptions::Has("testProgress"))
        return TestProgress::Make(Content());
    // Online the server's copy arrives on connecting.
    if (ServerLink::Online() || !SettingsStore::Has(ProgressKey()))
        return PlayerProgress::NewGame(Roster());
    // A value of another type is no save either, and is kept as its JSON.
    const std::optional<std::string> text = SettingsStore::FindString(ProgressKey());
    if (!text)
        SetUnreadableSaveAside(SettingsStore::FindJson(ProgressKey()).value_or(""));
    else if (std::optional<PlayerProgress> stored = ReadStored(*text))
        return std::move(*stored);
    else
        SetUnreadableSaveAside(*text);
    return PlayerProgress::NewGame(Roster());
}

void SaveProgress() {
    if (LaunchOptions::Has("testProgress"))
        return;
    SettingsStore::SetString(ProgressKey(), Progress().ToJson());
    // The store keeps it in memory, so the next change tries to write it again.
    if (SettingsStore::Save())
        toldNotSaved = false;
    else if (!std::exchange(toldNotSaved, true))
        ProgressNotSaved().Emit();
}

void AdoptAnswer(const std::optional<ServerLink::Reply>& reply) {
    if (reply)
        Adopt(*reply);
}

// The next use reads the progress as a start does: online another account's copy arrives on connecting, and until
// then the device holds none of the last one's.
const ClientState::Piece heldProgress(ClientState::Scope::Account, [] { progressIsStale = true; });
const ClientState::Piece ofTheProcess(ClientState::Scope::Everything, [] {
    selected = nullptr;
    content.reset();
    toldNotSaved = false;
    changeSentAfter = 0;
});

} // namespace

const GameContent& Content() {
    return HeldContent();
}

void SetBoosts(std::vector<ServerBoost> boosts) {
    HeldContent().Boosts = std::move(boosts);
}

const Quenvarrith::Roster& Roster() {
    return Content().Roster;
}

const Quenvarrith::Arena& Arena() {
    return Content().Arena;
}

const Quenvarrith::Raids& Raids() {
    return Content().Raids;
}

const Quenvarrith::Challenges& Challenges() {
    return Content().Challenges;
}

const Quenvarrith::Events& Events() {
    return Content().Events;
}

const Quenvarrith::Campaign& MainCampaign() {
    return Content().Campaign;
}

const std::vector<Quenvarrith::Campaign>& OtherCampaigns() {
    return Content().OtherCampaigns;
}

std::vector<const Quenvarrith::Campaign*> AllCampaigns() {
    std::vector campaigns = {&MainCampaign()};
    for (const Quenvarrith::Campaign& other : OtherCampaigns())
        if (other.Released(GameClock::Now()))
            campaigns.push_back(&other);
    return campaigns;
}

void Choose(std::string_view campaignId) {
    selected = Content().CampaignFor(campaignId);
}

const Quenvarrith::Campaign& Campaign() {
    return selected ? *selected : MainCampaign();
}

Quenvarrith::EventRun CurrentEvent() {
    return Events().Current(GameClock::Now());
}

std::vector<Quenvarrith::EventRun> EventsOn() {
    return Events().On(GameClock::Now());
}

Quenvarrith::EventRun EventRun(std::string_view eventId) {
    return Events().RunOf(eventId, GameClock::Now()).value_or(CurrentEvent());
}

PlayerProgress& Progress() {
    static PlayerProgress progress = LoadProgress();
    if (std::exchange(progressIsStale, false))
        progress.CopyFrom(LoadProgress());
    return progress;
}

void Tick() {
    Progress().Tick(GameClock::Now());
}

ActionResult Do(const GameAction& action) {
    ActionResult result = Actions::Apply(Progress(), Content(), action, GameClock::Now(), FreshSeed());
    if (result.Ok && ServerLink::Online())
        ServerLink::Send(action, AdoptAnswer);
    else if (result.Ok)
        SaveProgress();
    return result;
}

int DoAll(const std::vector<GameAction>& actions) {
    int succeeded = 0;
    for (const GameAction& action : actions) {
        if (!Actions::Apply(Progress(), Content(), action, GameClock::Now(), FreshSeed()).Ok)
            continue;
        ++succeeded;
        if (ServerLink::Online())
            ServerLink::Send(action, AdoptAnswer);
    }
    if (succeeded > 0 && !ServerLink::Online())
        SaveProgress();
    return succeeded;
}

void Lucky(const GameAction& action, std::function<void(const ActionResult&)> done) {
    if (!ServerLink::Online())
        return done(Do(action));
    ServerLink::Send(action, [done](const std::optional<ServerLink::Reply>& reply) {
        AdoptAnswer(reply);
        ActionResult result;
        if (reply && reply->Ok) {
            result = reply->Result.value_or(result);
            result.Ok = true;
        }
        done(result);
    });
}

int FreshSeed() {
    return SeededRandom(Random::Below(std::numeric_limits<int>::max())).Next();
}

void Adopt(const ServerLink::Reply& reply) {
    if (reply.Boosts && !reply.Progress.empty())
        SetBoosts(*reply.Boosts);
    Adopt(reply.Progress, reply.Now, reply.SentAfter, reply.AnswersChange ? Answered::Change : Answered::Read);
}

void Adopt(const std::string& progressText, std::int64_t serverTicks, std::int64_t sentAfter, Answered answered) {
    if (progressText.empty())
        return;
    GameClock::Sync(serverTicks);
    // What we hold already includes the queued actions; the server's copy does not yet. A slow answer to a request sent
    // before the last change taken may lack that change.
    if (ServerLink::Busy() || sentAfter < changeSentAfter)
        return;
    if (answered == Answered::Change)
        changeSentAfter = sentAfter;
    if (const std::optional<PlayerProgress> fresh = PlayerProgress::TryParse(progressText, Content()))
        Progress().CopyFrom(*fresh);
    else
        Log::Warning("The server sent a progress that could not be read.");
}

void ResetProgress() {
    Do({.Kind = Actions::Reset});
    ClientState::Forget(ClientState::Scope::Progress);
}

Signal<>& ProgressNotSaved() {
    static Signal<> signal;
    return signal;
}

bool StartLocalArenaFight(const ArenaFight& fight) {
    if (ServerLink::Online() || !Progress().StartArenaFight(fight, GameClock::Now()))
        return false;
    SaveProgress();
    return true;
}

} // namespace Quenvarrith::GameData
