// A fixture for tests of the services that begin with a server and a device that is pointed at it.
#pragma once

#include "support/client/outcome.h"
#include "support/client/test_device.h"
#include "support/client/test_server.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

namespace Quenvarrith::Testing {

class OnlineTest : public testing::Test {
protected:
    static auto Connect() { return OutcomeOf<std::optional<ServerLink::Reply>, std::string>(ServerLink::Connect); }

    /// Connects as a returning player, whose account `prepare` may change first.
    ServerAccount& SignIn(const std::function<void(ServerAccount&)>& prepare = [](ServerAccount&) {}) {
        ServerAccount& account = server.SignInDevice();
        prepare(account);
        GameData::Adopt(std::get<0>(Connect()).value());
        return account;
    }

    static void FinishSending() {
        ASSERT_TRUE(RunUntil([] { return !ServerLink::Busy(); }, 3600));
    }

    TestServer server;
    TestDevice device{server.Options()};
};

} // namespace Quenvarrith::Testing
