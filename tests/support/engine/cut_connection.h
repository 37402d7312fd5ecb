// Ends connections to a server on loopback without an answer, as a server that falls over does. The client learns
// nothing more than that its connection was reset.
#pragma once

namespace httplib {
struct Request;
}

namespace Quenvarrith::Testing {

/// For a handler: the connection that its request came on.
void CutConnection(const httplib::Request& request);
/// Every connection that the server on this port holds. Stopping the HTTP library's server waits for its kept
/// connections to go quiet for seconds, unless they are cut first.
void CutConnections(int serverPort);

} // namespace Quenvarrith::Testing
