#include "support/engine/cut_connection.h"

#include <httplib.h>

#include <filesystem>

namespace Quenvarrith::Testing {
namespace {

using PortQuery = int (*)(int, sockaddr*, socklen_t*);
constexpr int AnyPort = -1;

int PortOf(int socket, PortQuery query) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (query(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET)
        return -1;
    return ntohs(address.sin_port);
}

void Cut(int socket) {
    // The library closes the socket later, and without lingering that sends a reset.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    shutdown(socket, SHUT_RDWR);
}

/// The HTTP library keeps its sockets to itself, so the server's ends are found by their ports. A client's end, in the
/// same process, has them the other way round, and the listening socket has no peer.
int CutServerEnds(int serverPort, int clientPort) {
    int cut = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int socket = std::stoi(entry.path().filename());
        const int peer = PortOf(socket, getpeername);
        if (PortOf(socket, getsockname) == serverPort && peer >= 0 && (clientPort == AnyPort || peer == clientPort)) {
            Cut(socket);
            ++cut;
        }
    }
    return cut;
}

} // namespace

void CutConnection(const httplib::Request& request) {
    if (CutServerEnds(request.local_port, request.remote_port) == 0)
        throw std::logic_error("The connection of a request is not open.");
}

void CutConnections(int serverPort) {
    CutServerEnds(serverPort, AnyPort);
}

} // namespace Quenvarrith::Testing
