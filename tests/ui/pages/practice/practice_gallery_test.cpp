/*
 * Lists the practice page's states for the gallery, each as a name, the options that start the
 * client and, where the start alone does not reach the state, the taps that do.
 */
#include "support/client/gallery.h"

namespace Quenvarrith::Testing {
namespace {

constexpr const char* Page = "-testProgress -startScreen practice";

const Gallery gallery = {
    {"practice", Page},
    {"practice-picked", Page, [](TestClient& client) { client.Tap(".practice-fight"); }},
    {"practice-at-level", Page,
     [](TestClient& client) {
         // Switched first, so the fight is picked with the level already in force.
         client.Tap("AT A LEVEL");
         client.Tap(client.FindAll(".practice-fight")[1]);
     }},
    {"practice-campaign", Page, [](TestClient& client) { client.Tap(client.FindAll(".practice-group")[1]); }},
    {"practice-raids", Page, [](TestClient& client) { client.Tap("RAIDS"); }},
    {"practice-limits-used", std::string(Page) + " -testLimitsUsed"},
};

} // namespace
} // namespace Quenvarrith::Testing
