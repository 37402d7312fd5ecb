#include "support/client/server_world.h"

#include "battle/progress/actions.h"
#include "battle/progress/rules_stamp.h"
#include "battle/support/json.h"
#include "engine/core/strings.h"
#include "support/common/test_files.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/server_link.h"

#include <algorithm>

namespace Quenvarrith::Testing {
namespace {

constexpr const char* Granted = R"({"ok":true})";

std::string Refused(std::string_view error) {
    return Json::ToText(ServerLink::LoginReply{.Error = std::string(error)});
}

// Gives a pointer into the range, or null when nothing matches, so callers can change what they
// find.
template <class Range, class Test>
auto* FindIn(Range& range, Test test) {
    const auto found = std::find_if(range.begin(), range.end(), test);
    return found == range.end() ? nullptr : &*found;
}

std::string Header(const ServerRequest& request, const std::string& name) {
    return request.Headers.contains(name) ? request.Headers.at(name) : "";
}

// The first obstacle wins, in the order email, level, name, mute. A player without an email or a
// name is told "email" first, and "name" only once the email is there and the level is high
// enough. Posting is allowed when no obstacle is left.
void UpdateChatStanding(ServerAccount& account) {
    ChatStatus& chat = account.Chat;
    chat.Why = account.Email.empty()                            ? "email"
               : account.Progress.PlayerLevel() < chat.MinLevel ? "level"
               : chat.Name.empty()                              ? "name"
               : chat.MutedUntil.empty()                        ? ""
                                                                : "muted";
    chat.CanPost = chat.Why.empty();
}

} // namespace

// What a handler gets to see of a request. It only refers to the body, so it must not be kept
// after the handler returns.
struct ServerWorld::Call {
    const std::string& Body;
    ServerAccount* Account; ///< Null only where a request need not be signed.

    // A body that cannot be parsed reads like an empty one, and a missing key gives an empty text.
    std::string Text(std::string_view key) const {
        return Json::TryParse<OrderedMap<std::string>>(Body).value_or(OrderedMap<std::string>()).Get(key, "");
    }
    // Gives -1 for a missing or unreadable number, which handlers can tell from an index or a
    // message's id.
    int Number(std::string_view key) const { return Strings::ToInt(Text(key)).value_or(-1); }
};

ServerWorld::ServerWorld()
    : Content(GameContent::Load([](const std::string& name) { return ReadResource("Data/" + name + ".json"); })) {}

// Checks in a fixed order: an unknown path gives 404, differing rules 409 and a missing account
// 401. A client with other rules therefore hears of that before it is asked to sign in.
ServerAnswer ServerWorld::Answer(const ServerRequest& request) {
    struct Endpoint {
        std::string_view Path;
        std::string (ServerWorld::*Handle)(const Call&);
        bool NeedsAccount = true;
    };
    // Handlers use the account without checking it, so only one that copes with null may set the
    // flag to false. VerifyCode does, and Guest and SendCode never look at it.
    static constexpr Endpoint Endpoints[] = {
        {"/api/guest", &ServerWorld::Guest, false},
        {"/api/sync", &ServerWorld::Sync},
        {"/api/accept", &ServerWorld::Accept},
        {"/api/action", &ServerWorld::Act},
        {"/api/email/code", &ServerWorld::SendCode, false},
        {"/api/email/verify", &ServerWorld::VerifyCode, false},
        {"/api/signout", &ServerWorld::SignOut},
        {"/api/account/delete", &ServerWorld::DeleteAccount},
        {"/api/arena", &ServerWorld::OpenArena},
        {"/api/arena/fight", &ServerWorld::FightInArena},
        {"/api/arena/ranks", &ServerWorld::RankArena},
        {"/api/store", &ServerWorld::OpenStore},
        {"/api/store/buy", &ServerWorld::Buy},
        {"/api/store/claim", &ServerWorld::ClaimChest},
        {"/api/chat", &ServerWorld::ReadChat},
        {"/api/chat/send", &ServerWorld::SendChat},
        {"/api/chat/name", &ServerWorld::NameInChat},
        {"/api/chat/report", &ServerWorld::Report},
        {"/api/chat/block", &ServerWorld::Block},
        {"/api/chat/unblock", &ServerWorld::Unblock},
    };

    // FindIn calls begin and end as members, which a plain array lacks.
    const std::span<const Endpoint> endpoints = Endpoints;
    const Endpoint* endpoint = FindIn(endpoints, [&](const Endpoint& known) { return known.Path == request.Path; });
    // Accounts with an empty token are skipped, or a bare "Bearer " would sign in as someone who
    // has signed out.
    ServerAccount* account = FindIn(Accounts, [&](const ServerAccount& known) {
        return !known.Token.empty() && Header(request, "Authorization") == "Bearer " + known.Token;
    });
    if (!endpoint)
        return {404};
    if (Header(request, "X-Rules") != RulesStamp::Value)
        return {409};
    if (endpoint->NeedsAccount && !account)
        return {401};
    return {200, (this->*endpoint->Handle)({request.Body, account})};
}

// ClockAhead lets the server's clock run ahead of the device's.
GameTime ServerWorld::Now() const {
    return GameClock::DeviceUtc() + ClockAhead;
}

// Accounts and actions.

ServerAccount& ServerWorld::NewAccount() {
    const std::string number = std::to_string(Accounts.size() + 1);
    return Accounts.emplace_back(ServerAccount{
        .Id = "account-" + number, .Token = "token-" + number, .Progress = PlayerProgress::NewGame(Content->Roster)});
}

// The first guest is answered {"token":"token-1"}.
std::string ServerWorld::Guest(const Call&) {
    return R"({"token":")" + NewAccount().Token + "\"}";
}

std::string ServerWorld::Sync(const Call& call) {
    ServerAccount& account = *call.Account;
    // Ticks before the progress is written out, so the reply already holds what the passing of
    // time brings.
    account.Progress.Tick(Now());
    return Json::ToText(ServerLink::Reply{true, std::nullopt, account.Progress.ToJson(), Now().Ticks, account.Email,
                                          true, account.Accepted, account.Id, Content->Boosts});
}

std::string ServerWorld::Accept(const Call& call) {
    call.Account->Accepted = true;
    return Granted;
}

// A body that cannot be parsed becomes an empty action, which is left to the rules to judge. The
// reply carries the progress whether or not the action was accepted.
std::string ServerWorld::Act(const Call& call) {
    PlayerProgress& progress = call.Account->Progress;
    // Copied before the action is applied, since Apply may change the progress and the ladder
    // needs the fight as it stood.
    const std::optional<ArenaFight> fight = progress.ArenaFight;
    const GameAction action = Json::TryParse<GameAction>(call.Body).value_or(GameAction{});
    const ActionResult result = Actions::Apply(progress, *Content, action, Now(), nextSeed++);
    if (result.Ok && action.Kind == Actions::CompleteArena && fight)
        ArenaOf(*call.Account).Finish(*fight, result.Won);
    return Json::ToText(ServerLink::Reply{.Ok = result.Ok,
                                          .Result = result,
                                          .Progress = progress.ToJson(),
                                          .Now = Now().Ticks,
                                          .Boosts = Content->Boosts});
}

// No code is sent. The address only has to contain an @.
std::string ServerWorld::SendCode(const Call& call) {
    return call.Text("email").find('@') == std::string::npos ? Refused("invalid") : Granted;
}

// Links an email to an account or signs in to the one that has it. If the email belongs to another
// account than the caller's, the first reply only asks for confirmation, and nothing changes until
// the request comes again with "confirm" set to "true".
std::string ServerWorld::VerifyCode(const Call& call) {
    if (call.Text("code") != EmailCode)
        return Refused("wrong");
    const std::string email = call.Text("email");
    ServerAccount* owner = FindIn(Accounts, [&](const ServerAccount& account) { return account.Email == email; });
    if (owner && call.Account && owner != call.Account && call.Text("confirm") != "true")
        return Json::ToText(ServerLink::LoginReply{.Confirm = true});

    // A new email goes to the caller's account, or to a fresh one when nobody is signed in.
    if (!owner)
        owner = call.Account ? call.Account : &NewAccount();
    owner->Email = email;
    // Signing out cleared the token, so coming back needs another: account-1 gets
    // "token-again-account-1".
    if (owner->Token.empty())
        owner->Token = "token-again-" + owner->Id;
    // The token is sent only when the client has to switch accounts, and is empty when it already
    // uses the right one.
    return Json::ToText(
        ServerLink::LoginReply{.Ok = true, .Email = email, .Token = owner == call.Account ? "" : owner->Token});
}

// Progress and email stay, so VerifyCode can find the account again.
std::string ServerWorld::SignOut(const Call& call) {
    call.Account->Token.clear();
    return Granted;
}

std::string ServerWorld::DeleteAccount(const Call& call) {
    if (call.Text("confirm") != "delete")
        return Refused("confirm");
    *call.Account = {};
    return Granted;
}

// The arena, where each account has a ladder to itself.

LocalArena& ServerWorld::ArenaOf(ServerAccount& account) {
    if (!account.Arena)
        account.Arena = std::make_unique<LocalArena>(*Content, account.Progress, account.Progress.ArenaCleared);
    return *account.Arena;
}

std::string ServerWorld::OpenArena(const Call& call) {
    ArenaFeed::State state = ArenaOf(*call.Account).View(call.Text("refresh") == "true", Now(), nextSeed++);
    // Set after View, so that the reply shows the progress as it is at the end.
    state.Progress = call.Account->Progress.ToJson();
    return Json::ToText(state);
}

// The offers are viewed without a refresh, so the pick refers to those the player was shown. A
// missing pick is looked up as -1. A refusal reads "wait" while attacks are left and "none" when
// they are used up.
std::string ServerWorld::FightInArena(const Call& call) {
    PlayerProgress& progress = call.Account->Progress;
    LocalArena& arena = ArenaOf(*call.Account);
    ArenaFeed::State state = arena.View(false, Now(), nextSeed++);
    const std::optional<ArenaFight> fight = arena.Offered(call.Number("pick"));
    // The fight is only started when the pick was really on offer.
    state.Ok = fight && progress.StartArenaFight(*fight, Now());
    if (!state.Ok)
        state.Error = progress.ArenaAttacksLeft() > 0 ? "wait" : "none";
    state.Progress = progress.ToJson();
    return Json::ToText(state);
}

std::string ServerWorld::RankArena(const Call& call) {
    return Json::ToText(ArenaOf(*call.Account).Table());
}

// The store.

StoreFeed::State ServerWorld::StoreStatus(const ServerAccount& account) const {
    return {
        .Payments = Payments,
        .RallyFits = true,
        .CoresFit = true,
        .RallyUntil = Content->Boosts.empty() ? 0 : Content->Boosts.back().Ends.Ticks,
        .Month = PlayerProgress::Month(Now()),
        .ChestCents = account.ChestCents,
        .Boosts = Content->Boosts,
        .Progress = account.Progress.ToJson(),
        .Now = Now().Ticks,
    };
}

// Takes progress and time from one status, so both halves of the reply agree.
std::string ServerWorld::StoreReply(const ServerAccount& account) const {
    const StoreFeed::State status = StoreStatus(account);
    return Json::ToText(StoreFeed::Reply{.Ok = true, .Progress = status.Progress, .Now = status.Now, .Status = status});
}

// The price counts toward the chest whatever the product is. Anything that is neither the rally
// nor the cores is granted as a cosmetic.
void ServerWorld::Deliver(ServerAccount& account, const std::string& product) {
    account.ChestCents += Store::Price(product);
    if (product == Store::RallyId)
        Content->Boosts.push_back({Store::RallyId, Now(), Now().AddHours(Store::RallyHours), account.Chat.Name});
    else if (product == Cores::ProductId)
        account.Progress.EmberCores += Cores::PerPurchase;
    else
        account.Progress.GrantCosmetic(product);
}

void ServerWorld::CompleteCheckout() {
    // Emptied before it runs, so a checkout delivers once. Buy must have opened one first.
    std::exchange(openCheckout, nullptr)();
}

std::string ServerWorld::OpenStore(const Call& call) {
    return Json::ToText(StoreStatus(*call.Account));
}

// Payments decides the path: "off" refuses, "test" delivers at once, and anything else opens a
// checkout that waits for CompleteCheckout. A product priced at 0 is refused as well.
std::string ServerWorld::Buy(const Call& call) {
    const std::string product = call.Text("product");
    if (Payments == "off" || Store::Price(product) == 0)
        return Refused("closed");
    if (Payments == "test") {
        Deliver(*call.Account, product);
        return StoreReply(*call.Account);
    }
    // Keeps its own copy of the product and the account's pointer, since the call is gone by the
    // time the checkout completes. A second purchase replaces a checkout still open.
    openCheckout = [this, account = call.Account, product] { Deliver(*account, product); };
    return Json::ToText(StoreFeed::Reply{.Checkout = CheckoutAddress, .Ok = true});
}

std::string ServerWorld::ClaimChest(const Call& call) {
    const int milestone = call.Number("milestone");
    // The range is checked before the chest is indexed, so a missing milestone, read as -1, is
    // refused. ClaimChest has the last word for the month.
    const bool isReached = milestone >= 0 && milestone < std::ssize(Store::Chest) &&
                           call.Account->ChestCents >= Store::Chest[milestone].Cents;
    if (!isReached || !call.Account->Progress.ClaimChest(PlayerProgress::Month(Now()), milestone))
        return Refused("claimed");
    return StoreReply(*call.Account);
}

// The chat, where a player is known by their name.

void ServerWorld::Say(std::string name, std::string text) {
    // Ids start at 1 and follow the order of writing. The day is the server's, while the hour is
    // always the same.
    ChatMessages.push_back(
        {std::ssize(ChatMessages) + 1, std::move(name), std::move(text), Now().DayKey() + "T09:30:00Z"});
}

std::string ServerWorld::ReadChat(const Call& call) {
    ServerAccount& account = *call.Account;
    UpdateChatStanding(account);
    ChatFeed::Reply reply{.Ok = true, .Available = true, .Status = account.Chat};
    // Works on a copy of each message, because Mine depends on who is reading.
    for (ChatMessage message : ChatMessages) {
        message.Mine = message.Name == account.Chat.Name;
        const auto isWriter = [&](const ChatStatus::Blocked& blocked) { return blocked.Name == message.Name; };
        const auto isThis = [&](std::int64_t id) { return id == message.Id; };
        // Without "after" the number is -1, so every message is new. With 3, reading goes on from
        // message 4. Blocked writers and reported messages are left out for this reader alone.
        if (message.Id > call.Number("after") && !FindIn(account.Chat.BlockedPlayers, isWriter) &&
            !FindIn(account.ReportedMessages, isThis))
            reply.Messages.push_back(message);
    }
    return Json::ToText(reply);
}

std::string ServerWorld::SendChat(const Call& call) {
    // Email, level or name may have changed since the last look, so the standing is worked out
    // afresh before it is trusted.
    UpdateChatStanding(*call.Account);
    if (!call.Account->Chat.CanPost)
        return Refused(call.Account->Chat.Why);
    if (call.Text("text").empty())
        return Refused("empty");
    Say(call.Account->Chat.Name, call.Text("text"));
    return Granted;
}

std::string ServerWorld::NameInChat(const Call& call) {
    const std::string name = call.Text("name");
    // A name counts as taken once a message in the chat bears it.
    if (FindIn(ChatMessages, [&](const ChatMessage& message) { return message.Name == name; }))
        return Refused("taken");
    call.Account->Chat.Name = name;
    return Granted;
}

std::string ServerWorld::Report(const Call& call) {
    // ReadChat hides the message from the one who reported it, and others still see it.
    call.Account->ReportedMessages.push_back(call.Number("id"));
    return Granted;
}

// The player is picked by one of their messages, but blocked by name, so all their messages
// disappear. The key made here is what Unblock expects back.
std::string ServerWorld::Block(const Call& call) {
    const auto* message = FindIn(ChatMessages, [&](const ChatMessage& known) { return known.Id == call.Number("id"); });
    if (!message)
        return Refused("unknown");
    call.Account->Chat.BlockedPlayers.push_back({"key-" + message->Name, message->Name});
    return Granted;
}

// A key that is not on the list changes nothing and is granted all the same.
std::string ServerWorld::Unblock(const Call& call) {
    std::erase_if(call.Account->Chat.BlockedPlayers,
                  [&](const auto& blocked) { return blocked.Key == call.Text("key"); });
    return Granted;
}

} // namespace Quenvarrith::Testing
