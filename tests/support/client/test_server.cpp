/*
 * Serves ServerWorld over HTTP while keeping its state on the test's thread. A library thread
 * parks each API request and blocks on a future; in the Input phase of a frame, the listener
 * passes new requests to Handle, which takes the path's next fault or the world's own answer, and
 * releases those that are due. The parked list and the open flag are shared between threads under
 * one mutex. Frames must keep running for requests to be answered, except when the listener stops,
 * which answers the parked ones at once.
 */
#include "support/client/test_server.h"

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/platform/settings_store.h"
#include "support/engine/cut_connection.h"
#include "ui/shell/services/server_link.h"

#include <httplib.h>

#include <future>
#include <list>

namespace Quenvarrith::Testing {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr double PastTheClientsPatience = 15.01;
constexpr int Unavailable = 503;
constexpr int GatewayTimeout = 504;
/// Each request held keeps a thread until it is answered, even after the client has given up on it; a request left
/// waiting for a thread would stall the frames, which wait for every answer that is not held on purpose.
constexpr int HandlerThreads = 64;

// Counts what is still parked after the latest pass. It belongs to the process, not to one server,
// which is why RequestsHeld can be static.
int requestsHeld = 0;

/// Keeps a port ours while nothing listens on it, so that tests running side by side cannot take it.
class ReservedPort {
public:
    ReservedPort() {
        const int yes = 1;
        // Lets the HTTP server bind the same port while this socket still holds it, provided that
        // it sets the option as well.
        setsockopt(holder, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The address asks for port 0, so the system picks a free one, and getsockname reads back
        // which. This socket never listens, so connections are refused whenever the HTTP server is
        // down.
        if (bind(holder, generic, size) != 0 || getsockname(holder, generic, &size) != 0)
            throw std::runtime_error("No port is free.");
        Number = ntohs(address.sin_port);
    }
    ReservedPort(const ReservedPort&) = delete;
    ~ReservedPort() { close(holder); }

    int Number = 0;

private:
    int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

/// The library compresses JSON at brotli's slowest setting, which takes many seconds over the long lists that some
/// tests send; it leaves alone a type that it does not know, as this one spelt out in full.
std::string ContentType(const std::string& body) {
    // A body of exactly 1,048,576 bytes still goes out under the plain type; one byte more gets
    // the longer one.
    constexpr std::size_t CompressedUpTo = 1 << 20;
    return body.size() <= CompressedUpTo ? "application/json" : "application/json; charset=utf-8";
}

} // namespace

/// Takes requests on the HTTP library's threads, and parks each until the frame loop has answered it.
class TestServer::Listener {
public:
    Listener(TestServer& owner, std::string site) : owner(owner), site(std::move(site)) { Start(); }
    ~Listener() { Stop(); }

    int Port() const { return port.Number; }

    void Start() {
        if (http)
            return;
        open = true;
        http = std::make_unique<httplib::Server>();
        http->new_task_queue = [] { return new httplib::ThreadPool(HandlerThreads); };
        http->set_tcp_nodelay(true);
        http->Post("/api/.*", [this](const httplib::Request& in, httplib::Response& out) {
            // Blocks this library thread until Serve or Stop fulfils the promise. The request is
            // copied into a ServerRequest, so the frame loop does not touch the library's objects.
            const ServerAnswer answer = Park({in.path, in.body, {in.headers.begin(), in.headers.end()}}).get();
            if (answer.Cut)
                return CutConnection(in);
            out.status = answer.Status;
            out.set_content(answer.Body, ContentType(answer.Body));
        });
        if (!site.empty())
            http->set_mount_point("/", site);
        if (!http->bind_to_port(Loopback, port.Number))
            throw std::runtime_error("The test server cannot listen.");
        thread = std::thread([this] { http->listen_after_bind(); });
        // Stopping has an effect only on a server that is running. Without this wait, a Stop right
        // after Start could leave the thread listening and then hang in join.
        while (!http->is_running())
            std::this_thread::yield();
    }

    void Stop() {
        if (!http)
            return;
        {
            // The lock covers only this block. Library threads may need it in Park, and they must
            // be able to finish while the server stops below. Clearing the flag under the same
            // lock makes a later request get 503 at once instead of waiting for a frame.
            const std::lock_guard lock(mutex);
            open = false;
            // Each parked request must get its answer before the server stops, since a library
            // thread blocked on its future would keep the shutdown from ending.
            for (Parked& request : std::exchange(parked, {}))
                request.Promise.set_value({Unavailable});
        }
        requestsHeld = 0;
        CutConnections(port.Number);
        http->stop();
        thread.join();
        http.reset();
    }

private:
    struct Parked {
        ServerRequest Request;
        std::promise<ServerAnswer> Promise;
        std::optional<ServerAnswer> Answer;
        double Due = 0;
    };

    std::future<ServerAnswer> Park(ServerRequest request) {
        std::promise<ServerAnswer> promise;
        std::future<ServerAnswer> answer = promise.get_future();
        const std::lock_guard lock(mutex);
        if (open)
            parked.push_back({std::move(request), std::move(promise)});
        else
            promise.set_value({Unavailable});
        return answer;
    }

    // Calls Handle with the mutex held, so nothing under it may stop the listener, which would
    // lock the mutex again.
    void Serve() {
        const std::lock_guard lock(mutex);
        parked.remove_if([this](Parked& request) {
            // The answer is made once, on the first pass that sees the request, and only its
            // sending is delayed. With a delay of 0.5 seconds, a request first seen at 10.0 is due
            // at 10.5: a pass at 10.4 keeps it, and the next one from 10.5 on sends it. Without a
            // delay it goes out in the same pass.
            if (!request.Answer) {
                const Delayed delayed = owner.Handle(request.Request);
                request.Answer = *delayed.Answer;
                request.Due = Time::Real() + delayed.Seconds;
            }
            if (Time::Real() < request.Due)
                return false;
            request.Promise.set_value(*request.Answer);
            return true;
        });
        requestsHeld = static_cast<int>(parked.size());
    }

    TestServer& owner;
    std::string site;
    ReservedPort port;
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    std::mutex mutex;
    bool open = false;
    std::list<Parked> parked;
    // Declared last, so it connects after the members that Serve uses exist and disconnects before
    // they go.
    Subscription serving = FrameLoop::On(FrameLoop::Phase::Input, [this] { Serve(); });
};

// The listener is the last member, so the faults and the received requests exist before it starts
// and outlive it.
TestServer::TestServer(std::string site) : listener(std::make_unique<Listener>(*this, std::move(site))) {}

TestServer::~TestServer() = default;

std::string TestServer::Address() const {
    return std::string("http://") + Loopback + ":" + std::to_string(listener->Port());
}

std::string TestServer::Options(std::string_view more) const {
    return ("-server " + Address() + " ").append(more);
}

// Writes to the current settings store, so it belongs in BeforeStart, when the test device has its
// own store and the application has not yet started.
ServerAccount& TestServer::SignInDevice() {
    ServerAccount& account = NewAccount();
    SettingsStore::SetString(ServerLink::TokenKey, account.Token);
    return account;
}

std::function<void()> TestServer::SigningIn(ServerAccount*& account, std::function<void(ServerAccount&)> prepare) {
    // The closure keeps references to this server and to the caller's pointer, so both must still
    // exist when it runs. The pointer is set before `prepare` is called.
    return [this, &account, prepare = std::move(prepare)] {
        account = &SignInDevice();
        if (prepare)
            prepare(*account);
    };
}

void TestServer::FailNext(const std::string& path, ServerAnswer answer, double seconds) {
    faults[path].push_back({std::move(answer), seconds});
}

void TestServer::IgnoreNext(const std::string& path) {
    // The answer given here leaves the world untouched, because Handle then never calls Answer.
    // The request stays parked and counts as held until its time is up or the listener stops.
    faults[path].push_back({ServerAnswer{GatewayTimeout}, PastTheClientsPatience});
}

void TestServer::DelayNext(const std::string& path, double seconds) {
    faults[path].push_back({std::nullopt, seconds});
}

void TestServer::CutNext(const std::string& path) {
    faults[path].push_back({ServerAnswer{.Cut = true}});
}

void TestServer::Heal(const std::string& path) {
    // Requests already parked have taken their fault, so they keep its answer and delay.
    faults.erase(path);
}

void TestServer::SetReachable(bool reachable) {
    // Asking for the present state again does nothing. The port stays reserved in between, so
    // Address remains valid after the server comes back.
    if (reachable)
        listener->Start();
    else
        listener->Stop();
}

std::vector<std::string> TestServer::BodiesAt(std::string_view path) const {
    std::vector<std::string> bodies;
    for (const ServerRequest& request : Received)
        if (request.Path == path)
            bodies.push_back(request.Body);
    return bodies;
}

int TestServer::RequestsHeld() {
    return requestsHeld;
}

TestServer::Delayed TestServer::Handle(const ServerRequest& request) {
    // Recorded before any fault applies, so BodiesAt also lists requests that were failed, ignored
    // or cut.
    Received.push_back(request);
    std::deque<Delayed>& waiting = faults[request.Path];
    if (waiting.empty())
        return {Answer(request), LatencySeconds};
    Delayed fault = std::move(waiting.front());
    waiting.pop_front();
    // Only a fault without an answer, as DelayNext queues it, lets the request act on the world;
    // it does so now, not when the delay ends.
    if (!fault.Answer)
        fault.Answer = Answer(request);
    return fault;
}

} // namespace Quenvarrith::Testing
