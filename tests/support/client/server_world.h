// What the test server knows, and its answer to each of the twenty endpoints. Tests may change any of it.
#pragma once

#include "battle/content/game_content.h"
#include "battle/progress/player_progress.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/local_arena.h"
#include "ui/shell/services/store_feed.h"

#include <deque>
#include <map>

namespace Quenvarrith::Testing {

struct ServerRequest {
    std::string Path;
    std::string Body;
    std::map<std::string, std::string> Headers;
};

struct ServerAnswer {
    int Status = 200;
    std::string Body = "{}";
    bool Cut = false; ///< None at all: the connection is reset once the request has been read.
};

struct ServerAccount {
    std::string Id;
    std::string Token; ///< Empty once signed out.
    std::string Email;
    bool Accepted = true;
    PlayerProgress Progress;
    std::unique_ptr<LocalArena> Arena;
    ChatStatus Chat;
    std::vector<std::int64_t> ReportedMessages;
    int ChestCents = 0;
};

class ServerWorld {
public:
    /// The code that every e-mail would carry.
    static constexpr std::string_view EmailCode = "123456";

    ServerWorld();

    ServerAnswer Answer(const ServerRequest& request);

    ServerAccount& NewAccount();
    /// What the payment provider would report once the player has paid on its page.
    void CompleteCheckout();
    void Say(std::string name, std::string text);

    GameTime Now() const;

    std::unique_ptr<GameContent> Content;
    std::deque<ServerAccount> Accounts;
    std::vector<ChatMessage> ChatMessages;
    /// In "test" mode a sale is complete at once; in "live" mode it goes through `CheckoutAddress`.
    std::string Payments = "live";
    std::string CheckoutAddress = "https://pay.example.com/checkout/1";
    /// How far the server's clock is ahead of the device's UTC.
    TimeSpan ClockAhead;

private:
    struct Call;

    std::string Guest(const Call& call);
    std::string Sync(const Call& call);
    std::string Accept(const Call& call);
    std::string Act(const Call& call);
    std::string SendCode(const Call& call);
    std::string VerifyCode(const Call& call);
    std::string SignOut(const Call& call);
    std::string DeleteAccount(const Call& call);

    std::string OpenArena(const Call& call);
    std::string FightInArena(const Call& call);
    std::string RankArena(const Call& call);
    LocalArena& ArenaOf(ServerAccount& account);

    std::string OpenStore(const Call& call);
    std::string Buy(const Call& call);
    std::string ClaimChest(const Call& call);
    StoreFeed::State StoreStatus(const ServerAccount& account) const;
    std::string StoreReply(const ServerAccount& account) const;
    void Deliver(ServerAccount& account, const std::string& product);

    std::string ReadChat(const Call& call);
    std::string SendChat(const Call& call);
    std::string NameInChat(const Call& call);
    std::string Report(const Call& call);
    std::string Block(const Call& call);
    std::string Unblock(const Call& call);

    int nextSeed = 1;
    std::function<void()> openCheckout;
};

} // namespace Quenvarrith::Testing
