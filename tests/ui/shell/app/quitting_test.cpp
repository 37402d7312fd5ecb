#include "support/client/test_client.h"
#include "support/client/test_server.h"
#include "support/common/test_process.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace Quenvarrith::Testing {
namespace {

/// Writes to a file that outlives the process, even from the destructors of its statics.
class Heard {
public:
    explicit Heard(const std::filesystem::path& path)
        : file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600)) {}

    void Note(std::string_view what) const {
        const std::string line = std::string(what) + "\n";
        [[maybe_unused]] const ssize_t written = write(file, line.data(), line.size());
    }

private:
    int file;
};

struct Waiting {
    const char* Name;
    /// Runs on a client that is online and signed in, and leaves a request waiting.
    void (*Start)(TestServer& server, TestClient& client, const Heard& heard);
    /// Whether the request still waits for its answer.
    bool (*StillWaits)(const TestServer& server);
};

/// The last request to come is kept waiting at the server, and is the only one.
bool HeldAt(const TestServer& server, std::string_view path) {
    return TestServer::RequestsHeld() == 1 && !server.Received.empty() && server.Received.back().Path == path;
}

/// Past the tutorial, with gold for a new stock.
void Stock(ServerAccount& account) {
    account.Progress.Gold = 50'000;
    account.Progress.TutorialStep = PlayerProgress::TutorialDone;
}

constexpr std::size_t ServerFaults = 10;

void TapNewStock(TestClient& client) {
    client.WaitFor(".shop-refresh");
    client.Tap(client.Find(".shop-refresh")->Find("btn"));
}

const Waiting Kinds[] = {
    {"a new stock never answered",
     [](TestServer& server, TestClient& client, const Heard&) {
         server.IgnoreNext("/api/action");
         TapNewStock(client);
     },
     [](const TestServer& server) { return HeldAt(server, "/api/action"); }},
    {"a new stock tried again after server faults",
     [](TestServer& server, TestClient& client, const Heard&) {
         for (std::size_t fault = 0; fault < ServerFaults; ++fault)
             server.FailNext("/api/action", {500});
         TapNewStock(client);
     },
     // Each try has had a fault for its answer, and the queue waits to try again.
     [](const TestServer& server) {
         const std::size_t tries = server.BodiesAt("/api/action").size();
         return ServerLink::Busy() && tries >= 1 && tries <= ServerFaults;
     }},
    {"an action whose wait is heard",
     [](TestServer& server, TestClient&, const Heard& heard) {
         server.IgnoreNext("/api/action");
         GameData::RefreshShop(GameData::Awaiting(
             [&heard](bool waiting) {
                 if (!waiting)
                     heard.Note("wait ended");
             },
             [&heard](bool) { heard.Note("decided"); }));
     },
     [](const TestServer& server) { return HeldAt(server, "/api/action"); }},
    {"a sign-out behind a waiting action",
     [](TestServer& server, TestClient& client, const Heard& heard) {
         server.IgnoreNext("/api/action");
         TapNewStock(client);
         ServerLink::SignOut([&heard](bool) { heard.Note("signed out"); });
     },
     [](const TestServer& server) { return HeldAt(server, "/api/action") && server.BodiesAt("/api/signout").empty(); }},
    {"a call never answered",
     [](TestServer& server, TestClient&, const Heard& heard) {
         server.IgnoreNext("/api/accept");
         ServerLink::Accept([&heard](bool) { heard.Note("accepted"); });
     },
     [](const TestServer& server) { return HeldAt(server, "/api/accept"); }},
    {"a connection never answered",
     [](TestServer& server, TestClient&, const Heard& heard) {
         server.IgnoreNext("/api/sync");
         ServerLink::Connect([&heard](const auto&, const auto&) { heard.Note("connected"); });
     },
     [](const TestServer& server) { return HeldAt(server, "/api/sync"); }},
};

constexpr const char* KindVariable = "QUITTING_KIND";
constexpr const char* HeardVariable = "QUITTING_HEARD";

/// One life of the program, which the test runs alone. Nothing but the application is destroyed before the statics,
/// as in the program.
void QuitWhile(const Waiting& kind) {
    static const Heard* heard = new Heard(std::getenv(HeardVariable));
    static TestServer* server = new TestServer;
    static TestClient* client = new TestClient(server->Options("-noTutorial -startScreen shop"),
                                               {.BeforeStart = [] { Stock(server->SignInDevice()); }});
    kind.Start(*server, *client, *heard);
    RunFor(1);
    EXPECT_TRUE(kind.StillWaits(*server)) << "The request was answered before the quit.";
    heard->Note("quit");
    client->Quit();
}

TEST(Quitting, EndsCleanlyWhateverRequestWaitsAndCallsNothingBack) {
    if (const char* kind = std::getenv(KindVariable))
        return QuitWhile(Kinds[std::stoi(kind)]);
    const TemporaryFolder folder;
    for (std::size_t number = 0; number < std::size(Kinds); ++number) {
        SCOPED_TRACE(Kinds[number].Name);
        const std::filesystem::path heard = folder.Path() / std::to_string(number);
        const AloneRun run = RunAlone("Quitting.EndsCleanlyWhateverRequestWaitsAndCallsNothingBack",
                                      {{KindVariable, std::to_string(number)}, {HeardVariable, heard.string()}});
        EXPECT_TRUE(run.Passed()) << run.Ending();
        EXPECT_EQ(std::filesystem::exists(heard) ? ReadFile(heard) : "", "quit\n")
            << "Nothing is called back after the quit.";
    }
}

} // namespace
} // namespace Quenvarrith::Testing
