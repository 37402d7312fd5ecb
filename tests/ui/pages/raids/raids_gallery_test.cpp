/*
 * Registers the raid list and raid map scenes with the gallery. Each entry pairs a scene name with
 * launch options and may add a step that taps the client into the state wanted, such as an auto
 * win's result or a shut lane. Scenes reachable by options alone need no step.
 */
#include "support/client/gallery.h"

namespace Quenvarrith::Testing {
namespace {

// Ends in a space, as does Map below, so that further options can be appended directly.
constexpr const char* Raids = "-testProgress -startScreen raids ";
constexpr const char* Map = "-testProgress -startScreen raidMap ";

const Gallery gallery = {
    {"raids", Raids},
    {"raids-new-player", "-startScreen raids"},
    {"raids-info", std::string(Raids) + "-raidInfo"},
    {"raids-cleared", std::string(Raids) + "-raidsCleared 2"},
    {"raids-limits-used", std::string(Raids) + "-raidsCleared 1 -testLimitsUsed"},
    {"raids-auto-win", std::string(Raids) + "-raidsCleared 1 -raidEnergy 45",
     [](TestClient& client) {
         client.Tap(".challenge-auto-win");
         client.WaitFor(".result");
     }},
    {"raids-leaving", Raids, [](TestClient& client) { client.Tap(".raid-restart"); }},
    {"raidmap", Map},
    {"raidmap-not-started", std::string(Map) + "-raidsCleared 1 -raid 2"},
    {"raidmap-first-fights", std::string(Map) + "-raidStage 0"},
    {"raidmap-boss", std::string(Map) + "-raidStage 3"},
    {"raidmap-limits-used", std::string(Map) + "-testLimitsUsed"},
    {"raidmap-shut-lane", Map, [](TestClient& client) { client.Tap(client.FindAll(".raidmap-shut")[0]); }},
};

} // namespace
} // namespace Quenvarrith::Testing
