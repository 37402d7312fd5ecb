// A game server on loopback that speaks real HTTP, keeps connections open as servers do, and fails when told to.
//
// It answers within the frame loop, on the test's thread, so a test may read and change it between frames.
#pragma once

#include "support/client/server_world.h"

namespace Quenvarrith::Testing {

class TestServer : public ServerWorld {
public:
    /// Also serves the files of `site`, when one is given.
    explicit TestServer(std::string site = "");
    ~TestServer();

    /// Like "http://127.0.0.1:40123".
    std::string Address() const;
    /// The launch options that send the client here, followed by `more`.
    std::string Options(std::string_view more = "") const;
    /// Makes an account and stores its token on the device, as a returning player would have it.
    ServerAccount& SignInDevice();
    /// A client's BeforeStart that signs the device in, lets `prepare` change the account and keeps it in `account`.
    std::function<void()> SigningIn(ServerAccount*& account, std::function<void(ServerAccount&)> prepare = {});

    /// The next request to the path, after the faults already asked for, gets this answer, after `seconds`, and has no
    /// effect.
    void FailNext(const std::string& path, ServerAnswer answer, double seconds = 0);
    /// Likewise, but it gets no answer before the client gives up.
    void IgnoreNext(const std::string& path);
    /// Likewise, but its connection, which may have served other requests before, is reset once it has been read.
    void CutNext(const std::string& path);
    /// The next request to the path has its effect and its answer when it arrives, and the answer goes after `seconds`.
    void DelayNext(const std::string& path, double seconds);
    /// Drops the faults that the path's next requests would still get.
    void Heal(const std::string& path);
    /// While false, connections are refused.
    void SetReachable(bool reachable);

    /// The bodies received at one path, in order.
    std::vector<std::string> BodiesAt(std::string_view path) const;
    /// How many requests are being kept waiting on purpose.
    static int RequestsHeld();

    std::vector<ServerRequest> Received;
    /// How long each request waits for its answer, which is made when it arrives.
    double LatencySeconds = 0;

private:
    class Listener;

    struct Delayed {
        std::optional<ServerAnswer> Answer; ///< None: the one that the request would get.
        double Seconds = 0;
    };

    Delayed Handle(const ServerRequest& request);

    std::map<std::string, std::deque<Delayed>> faults;
    std::unique_ptr<Listener> listener;
};

} // namespace Quenvarrith::Testing
