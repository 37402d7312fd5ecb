/*
 * Posts requests to servers on loopback and checks how each outcome is reported: an answer, an
 * error status, bad data, a failed connection or a request that was never sent. Fetch runs the
 * posting routine by stepping the frame loop until it ends, as a game would, while a Serving
 * answers on its own thread. A test declares its server before the Serving, which refers to it and
 * must stop first.
 */
#include "engine/platform/http.h"

#include "engine/core/frame_loop.h"
#include "support/engine/cut_connection.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace Quenvarrith {
namespace {

using Http::Result;

enum class Connections { ClosedAfterEachAnswer, KeptOpen };

/// Serves on loopback for as long as it lives. A connection kept open holds up the stopping until its client closes it.
class Serving {
public:
    Serving(httplib::Server& server, const std::string& scheme,
            Connections connections = Connections::ClosedAfterEachAnswer)
        : Address(scheme + "://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))), server(server),
          thread([&server, connections] {
              if (connections == Connections::ClosedAfterEachAnswer)
                  server.set_keep_alive_max_count(1);
              server.listen_after_bind();
          }) {
        // Waits until the server is listening, so that a test which ends at once does not try to
        // stop a server that has yet to start.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Serving() {
        // Stopping makes listen_after_bind return, which lets the join finish. Destroying the
        // thread without joining it would end the program.
        server.stop();
        thread.join();
    }

    const std::string Address;

private:
    httplib::Server& server;
    std::thread thread;
};

// Each step takes about a millisecond of real time but tells the routine that secondsPerFrame have
// passed. At 0.5, a timeout of 10 seconds would be over after 20 steps. The routine writes to the
// local response, which therefore has to live until the loop ends.
Http::Response Fetch(Http::Request request, double secondsPerFrame = 0.001) {
    Http::Response response;
    RoutineRunner runner;
    const RoutineHandle posting = runner.Start(Http::Post(std::move(request), response));
    while (posting.IsRunning()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        FrameLoop::Step(secondsPerFrame);
    }
    return response;
}

TEST(Http, TellsTheKindsOfAnswerApart) {
    httplib::Server server;
    server.Post("/echo", [](const auto& in, auto& out) { out.body = in.get_header_value("X-Rules") + in.body; });
    // Redirects are not followed: the caller gets the 307 itself, although the target exists on
    // the same server.
    server.Post("/moved", [](const auto&, auto& out) { out.set_redirect("/echo", 307); });
    server.Post("/garbled", [](const auto&, auto& out) {
        out.set_header("Content-Encoding", "gzip");
        out.body = "not gzip at all";
    });
    const Serving serving(server, "http");

    const Http::Response echoed = Fetch({serving.Address + "/echo", "{\"é\":1}", {{"X-Rules", "abc"}}});
    EXPECT_TRUE(echoed.Succeeded());
    EXPECT_EQ(echoed.Body, "abc{\"é\":1}");

    const Http::Response moved = Fetch({serving.Address + "/moved"});
    EXPECT_EQ(moved.Result, Result::StatusError);
    EXPECT_EQ(moved.Status, 307);

    EXPECT_EQ(Fetch({serving.Address + "/garbled"}).Result, Result::DataError);
    EXPECT_EQ(Fetch({"http://127.0.0.1:1/"}).Result, Result::ConnectionError);
    // A line break could smuggle in a header of its own, and tabs, bytes beyond ASCII and control
    // characters are turned away as well. Nothing is sent in these cases, which NotSent tells
    // apart from a failed connection.
    for (const char* value : {"a\r\nHost: b", "tab\there", "caf\xC3\xA9", "\x7F"})
        EXPECT_EQ(Fetch({serving.Address + "/echo", "", {{"X-Rules", value}}}).Result, Result::NotSent) << value;
    EXPECT_EQ(Fetch({"file:///etc/hostname"}).Result, Result::NotSent);
    EXPECT_TRUE(Http::IsHeaderValue("Bearer A-z_0.9~+/= "));
}

TEST(Http, FramesGoOnWhileASilentServerTimesOut) {
    httplib::Server server;
    std::promise<void> release;
    // The future is shared because the handler is stored as a copyable function and may run more
    // than once.
    server.Post("/", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    const Serving serving(server, "http");

    const Http::Response response = Fetch({serving.Address}, 0.5);
    // The handler must be let go before the Serving is destroyed, whose join would otherwise wait
    // for it for ever.
    release.set_value();
    EXPECT_EQ(response.Result, Result::ConnectionError);
    EXPECT_EQ(response.Error, "Request timed out");
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST(Http, OnlyARepeatableRequestGoesOutAgainWhenItsKeptConnectionDiesAfterReadingIt) {
    struct Case {
        bool Repeatable = false;
        int Arrivals = 0;
        Result Outcome;
    };
    // A request that may not be repeated arrives once and fails. A repeatable one arrives twice,
    // and the second answer counts.
    for (const Case c : {Case{false, 1, Result::ConnectionError}, Case{true, 2, Result::Success}}) {
        httplib::Server server;
        std::atomic<int> arrivals = 0;
        server.Post("/first", [](const auto&, auto&) {});
        server.Post("/cut", [&](const httplib::Request& in, httplib::Response& out) {
            // Only the first arrival loses its connection, after the server has read the request,
            // so the client cannot know whether it was acted upon.
            if (arrivals++ == 0)
                return Testing::CutConnection(in);
            // Closes the connection after this answer, so that stopping the server need not wait
            // for the client.
            out.set_header("Connection", "close");
            out.body = "again";
        });
        const Serving serving(server, "http", Connections::KeptOpen);

        // Opens the connection that is then kept and reused. Without it the cut would hit a fresh
        // connection, which is another case.
        ASSERT_TRUE(Fetch({serving.Address + "/first"}).Succeeded());
        const Http::Response cut = Fetch({.Url = serving.Address + "/cut", .Body = "{}", .Repeatable = c.Repeatable});
        EXPECT_EQ(cut.Result, c.Outcome) << cut.Error;
        EXPECT_EQ(arrivals, c.Arrivals) << "Repeatable: " << c.Repeatable;
    }
}

TEST(Http, RefusesAnUntrustedCertificate) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // This pointer belongs to the certificate and is not freed separately.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same, so the certificate vouches for itself and leads to no
    // authority that the client knows.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago for an hour, so that its dates cannot be the reason for the refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    std::atomic<bool> reached = false;
    server.Post("/", [&](const auto&, auto&) { reached = true; });
    const Serving serving(server, "https");

    const Http::Response response = Fetch({serving.Address, "secret"});
    EXPECT_EQ(response.Result, Result::ConnectionError);
    EXPECT_THAT(response.Error, testing::HasSubstr("certificate"));
    // The handshake fails before the request goes out, so the body never leaves the client.
    EXPECT_FALSE(reached);
}

} // namespace
} // namespace Quenvarrith
