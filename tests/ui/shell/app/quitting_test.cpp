#include "support/client/test_client.h"
#include "support/client/test_server.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/wait.h>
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

/// So far in this test, which a child inherits.
int Failures() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
        failures += result.GetTestPartResult(part).failed();
    return failures;
}

struct Waiting {
    const char* Name;
    /// Runs on a client that is online and signed in, and leaves a request waiting.
    void (*Start)(TestServer& server, TestClient& client, const Heard& heard);
};

/// Past the tutorial, with gold for a new stock.
void Stock(ServerAccount& account) {
    account.Progress.Gold = 50'000;
    account.Progress.TutorialStep = PlayerProgress::TutorialDone;
}

void TapNewStock(TestClient& client) {
    client.WaitFor(".shop-refresh");
    client.Tap(client.Find(".shop-refresh")->Find("btn"));
}

const Waiting Kinds[] = {
    {"a new stock never answered",
     [](TestServer& server, TestClient& client, const Heard&) {
         server.IgnoreNext("/api/action");
         TapNewStock(client);
     }},
    {"a new stock tried again after server faults",
     [](TestServer& server, TestClient& client, const Heard&) {
         for (int fault = 0; fault < 10; ++fault)
             server.FailNext("/api/action", {500});
         TapNewStock(client);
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
     }},
    {"a sign-out behind a waiting action",
     [](TestServer& server, TestClient& client, const Heard& heard) {
         server.IgnoreNext("/api/action");
         TapNewStock(client);
         ServerLink::SignOut([&heard](bool) { heard.Note("signed out"); });
     }},
    {"a call never answered",
     [](TestServer& server, TestClient&, const Heard& heard) {
         server.IgnoreNext("/api/accept");
         ServerLink::Accept([&heard](bool) { heard.Note("accepted"); });
     }},
    {"a connection never answered",
     [](TestServer& server, TestClient&, const Heard& heard) {
         server.IgnoreNext("/api/sync");
         ServerLink::Connect([&heard](const auto&, const auto&) { heard.Note("connected"); });
     }},
};

TEST(Quitting, EndsCleanlyWhateverRequestWaitsAndCallsNothingBack) {
    const TemporaryFolder folder;
    for (const Waiting& kind : Kinds) {
        SCOPED_TRACE(kind.Name);
        const std::filesystem::path heardPath = folder.Path() / kind.Name;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int before = Failures();
            try {
                // Nothing here is destroyed before the statics, as in the program, but the application.
                const Heard& heard = *new Heard(heardPath);
                auto& server = *new TestServer;
                auto& client = *new TestClient(server.Options("-noTutorial -startScreen shop"),
                                               {.BeforeStart = [&server] { Stock(server.SignInDevice()); }});
                kind.Start(server, client, heard);
                RunFor(1);
                heard.Note("quit");
                client.Quit();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            std::fflush(stdout);
            std::exit(Failures() > before ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)
            << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                    : "status " + std::to_string(WEXITSTATUS(status)));
        const std::string heard = std::filesystem::exists(heardPath) ? ReadFile(heardPath) : "";
        EXPECT_THAT(heard, testing::EndsWith("quit\n")) << "Nothing is called back after the quit.";
    }
}

} // namespace
} // namespace Quenvarrith::Testing
