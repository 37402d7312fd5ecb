/*
 * Checks that a mission's story can still be told when its enemy is unknown or when it has none.
 * Only the enemy's figure may be missing.
 */
#include "support/client/test_client.h"
#include "ui/shell/services/game_data.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

using testing::HasSubstr;

TEST(StoryScreen, AMissionWhoseFoeTheRosterLacksIsStillTold) {
    TestClient client("-noTutorial -noUpdateNotes");
    // Content of another version may name an enemy that this one does not know, or none.
    Mission& told = const_cast<Mission&>(GameData::MainCampaign().Get(1));
    for (const std::vector<std::string>& enemies : {std::vector<std::string>{"nobody"}, std::vector<std::string>{}}) {
        told.Enemies = enemies;
        client.App().ShowStory(1, false, [] {});
        const ElementRef card = client.WaitFor(".story-card");
        EXPECT_THAT(client.Text(card), HasSubstr(told.Title));
        // The enemy's orb stays, only without a figure in it.
        ASSERT_TRUE(client.Find(".orb-2"));
        EXPECT_FALSE(client.Find(".orb-2")->Find("orb-figure")) << enemies.size();
        EXPECT_TRUE(client.Find(".orb-1")->Find("orb-figure")) << "The campaign's own fighter still stands.";
    }
}

} // namespace
} // namespace Quenvarrith::Testing
