/*
 * Lists the campaign pages that the gallery shows, from a new player to a finished campaign, with
 * their start options. The longest story depends on the content, so a function looks it up when
 * the client is running.
 */
#include "support/client/gallery.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::Testing {
namespace {

// Shows a story each time it finds a longer one, so the longest is the last to be opened. Of two
// equal ones the first stays.
void ShowLongestStory(TestClient& client) {
    std::size_t longest = 0;
    for (const Campaign* campaign : GameData::AllCampaigns())
        for (int mission = 1; mission <= campaign->Count(); ++mission)
            if (const std::size_t length = campaign->Get(mission).Before.size(); length > longest) {
                longest = length;
                // Must come before the story is shown, since a mission number counts within the
                // chosen campaign.
                GameData::Choose(campaign->Id);
                client.App().ShowStory(mission, false, [] {});
            }
}

const Gallery gallery = {
    {"campaigns", "-testProgress -startScreen campaigns"},
    {"campaigns-new-player", "-startScreen campaigns"},
    {"campaigns-end", "-testProgress -cleared 25 -startScreen campaigns -testStripEnd"},
    {"campaign", "-testProgress -startScreen campaign"},
    {"campaign-new-player", "-startScreen campaign"},
    {"campaign-cleared", "-testProgress -startScreen campaign -mission 4"},
    {"campaign-locked", "-testProgress -startScreen campaign -mission 10"},
    {"campaign-no-energy", "-testProgress -energy 1 -startScreen campaign"},
    {"campaign-limits-used", "-testProgress -testLimitsUsed -startScreen campaign -mission 2"},
    {"campaign-one-team", "-testProgress -cleared 25 -startScreen campaign -campaign hollow-only"},
    {"campaign-story", "-startScreen story"},
    {"campaign-story-ending", "-testProgress -startScreen ending"},
    {"campaign-story-longest", "-testProgress", ShowLongestStory},
};

} // namespace
} // namespace Quenvarrith::Testing
