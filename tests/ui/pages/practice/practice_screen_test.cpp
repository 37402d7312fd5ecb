/*
 * Drives the practice page through a real client and reads back the texts it draws, to check its
 * groups, its level steppers, how long a pick lasts and that a fight leaves the player's progress
 * as it was. Most tests open the page directly, while the first walks there from the hub. The
 * small helpers look elements up again on each call, so they can be used after any tap. The last
 * test leaves the taps aside and checks the keys that tell fights apart.
 */
#include "battle/modes/practice.h"
#include "engine/core/strings.h"
#include "support/client/battle_taps.h"
#include "support/engine/test_input.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/pages/practice/practice_screen.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

#include <gmock/gmock.h>

#include <set>

namespace Quenvarrith {
namespace {

using namespace Testing;

const std::string Page = "-testProgress -startScreen practice";

// Gives the texts in the order FindAll finds them. Each label's text ends in a line break, which
// is why the expected values carry "\n".
std::vector<std::string> TextsOf(const TestClient& client, std::string_view query) {
    std::vector<std::string> texts;
    for (const ElementRef& element : client.FindAll(query))
        texts.push_back(client.Text(element));
    return texts;
}

bool Picked(const TestClient& client) {
    return client.Find(".practice-fight-on") != nullptr;
}

std::string Level(const TestClient& client) {
    // Looks inside the list only, because the squad's stepper in the foot has a practice-level of
    // its own.
    return client.Text(client.Find(".practice-list")->Find("practice-level"));
}

TEST(PracticeScreen, FightsAndRetreatsFromTheHubWithoutATrace) {
    TestClient client("-testProgress -noUpdateNotes -startScreen home");
    const Vec2 middle = ScreenCenter(client.Find(".home-view"));
    // Drags from right to left, from 1.4 to 0.5 of the middle's x, to bring the practice tile into
    // view. The wait after it lets the hub come to rest before the tap.
    for (int drag = 0; drag < 3; ++drag)
        DragPointer(middle * Vec2{1.4f, 0.9f}, middle * Vec2{0.5f, 0.9f});
    RunFor(2);
    client.Tap(UiText::PracticeTile);

    // A first visit.
    EXPECT_THAT(TextsOf(client, ".chip-on"), testing::ElementsAre(std::string(UiText::PracticeAnyTeam) + "\n",
                                                                  std::string(UiText::PracticeMatchEnemy) + "\n"));
    EXPECT_EQ(Level(client), "30\n");
    EXPECT_TRUE(client.Shows(UiText::PracticePick));
    EXPECT_FALSE(Picked(client));

    // Taken after the page has opened, so the comparison covers just the fight and the retreat.
    const std::string before = GameData::Progress().ToJson();
    client.Tap(".practice-fight");
    client.Tap(".practice-ready");
    client.Tap("#tut-fight");
    Retreat(client);
    client.WaitFor(".practice-foot");
    EXPECT_TRUE(Picked(client)) << "The fight stays picked for another go.";
    EXPECT_EQ(GameData::Progress().ToJson(), before);
}

TEST(PracticeScreen, TheGroupsNameEveryCampaign) {
    TestClient client(Page);
    std::vector<std::string> expected = {std::string(UiText::PracticeAnyTeam) + "\n"};
    for (const Campaign* campaign : GameData::AllCampaigns())
        expected.push_back(Strings::Upper(UiText::CampaignName(*campaign)) + "\n");
    for (const char* name : {UiText::PracticeEvents, UiText::PracticeChallenges, UiText::PracticeRaids})
        expected.push_back(std::string(name) + "\n");
    // One chip for any team and three for the other modes make four, so more than five means at
    // least two campaigns and a list worth comparing.
    ASSERT_GT(expected.size(), 5u);
    EXPECT_EQ(TextsOf(client, ".practice-group"), expected);
    EXPECT_EQ(expected[1], "QUENVARRITH\n") << "The main campaign has no name of its own.";
}

TEST(PracticeScreen, TheEnemyLevelStaysWithinBounds) {
    TestClient client(Page);
    // A button to tap and the level that must show right after it. The steps build on one another,
    // starting from 30.
    struct Step {
        const char* Button;
        const char* Level;
    };
    // Covers both bounds from both step sizes: "+10" at 55 stops at 60 rather than 65, "-10" at 5
    // stops at 1, and a single step at either bound changes nothing.
    for (const Step& step :
         {Step{"+10", "40"}, {"+10", "50"}, {"+", "51"},   {"+", "52"},   {"+", "53"},   {"+", "54"},   {"+", "55"},
          {"+10", "60"},     {"+", "60"},   {"-10", "50"}, {"-10", "40"}, {"-10", "30"}, {"-10", "20"}, {"-10", "10"},
          {"-", "9"},        {"-", "8"},    {"-", "7"},    {"-", "6"},    {"-", "5"},    {"-10", "1"},  {"-", "1"}}) {
        client.Tap(step.Button);
        EXPECT_EQ(Level(client), std::string(step.Level) + "\n") << step.Button;
    }
    // The space after the 1 keeps levels 10 to 19 from passing.
    for (const std::string& line : TextsOf(client, ".practice-fight-line"))
        EXPECT_THAT(line, testing::StartsWith("LEVEL 1 ")) << "The line-ups are made again at the new level.";
}

TEST(PracticeScreen, APickBelongsToItsGroupAndOutlivesTheLevel) {
    TestClient client(Page);
    client.Tap(client.FindAll(".practice-fight")[1]);
    // The name identifies the pick across level changes, since the line-up itself is made again.
    const std::string name = client.Text(client.Find(".practice-fight-on")->Find("practice-fight-name"));
    client.Tap("+10");
    ASSERT_TRUE(Picked(client));
    EXPECT_EQ(client.Text(client.Find(".practice-fight-on")->Find("practice-fight-name")), name);

    // The raids have no pick yet, and going there must not drop the one made among the line-ups.
    client.Tap(UiText::PracticeRaids);
    EXPECT_FALSE(Picked(client));
    EXPECT_TRUE(client.Shows(UiText::PracticePick));
    EXPECT_FALSE(client.Find(".practice-list")->Find("practice-level")) << "Only line-ups have an enemy level.";

    client.Tap(UiText::PracticeAnyTeam);
    ASSERT_TRUE(Picked(client));
    EXPECT_EQ(client.Text(client.Find(".practice-fight-on")->Find("practice-fight-name")), name);
    EXPECT_TRUE(client.Find(".practice-ready")->IsEnabled());
}

TEST(PracticeScreen, OnlyAtALevelHasItsOwnStepper) {
    TestClient client(Page);
    // Counts anew on each call, as switching the squad's mode adds or removes a stepper.
    const auto steppers = [&] { return client.FindAll(".practice-stepper").size(); };
    EXPECT_EQ(steppers(), 1u);
    client.Tap(UiText::PracticeAtLevel);
    EXPECT_EQ(steppers(), 2u);
    const std::vector<ElementRef> steps = client.FindAll(".practice-step");
    // Two steppers of four buttons each: -10, -, + and +10. The squad's come last.
    ASSERT_THAT(steps, testing::SizeIs(8));
    client.Tap(steps.back()); // The squad's "+10": the line-ups stay at 30.
    EXPECT_EQ(Level(client), "30\n");
    client.Tap(UiText::PracticeAsNow);
    EXPECT_EQ(steppers(), 1u);
    client.Tap(UiText::PracticeAtLevel);
    // The squad's level went from 30 to 40 with the one tap and must survive the switch to the
    // other mode and back.
    EXPECT_EQ(client.Text(client.Find(".practice-foot")->Find("practice-level")), "40\n");
}

TEST(PracticeScreen, AFightsKeyLeavesOutItsLevel) {
    TestClient client(Page);
    const GameTime now = GameClock::Now();
    // The same line-up at two levels, so any difference between the keys could come from the level
    // alone.
    const PracticeFight low = Practice::TeamFight(GameData::Roster(), Faction::Champions, 5, now);
    const PracticeFight high = Practice::TeamFight(GameData::Roster(), Faction::Champions, 55, now);
    // Spelled out in full, so a change to the key's format shows up here. Parts that a team fight
    // does not use stay empty or 0.
    EXPECT_EQ(PracticeScreen::Key(low), "Team|Champions||0|||0|0|0|0");
    EXPECT_EQ(PracticeScreen::Key(high), PracticeScreen::Key(low));

    const std::vector<PracticeFight> catalog =
        Practice::Catalog(GameData::AllCampaigns(), GameData::Events(), GameData::Challenges(), GameData::Raids());
    // A set drops duplicates, so its size matches the catalog's only if no two fights share a key.
    std::set<std::string> keys;
    for (const PracticeFight& fight : catalog)
        keys.insert(PracticeScreen::Key(fight));
    EXPECT_EQ(keys.size(), catalog.size()) << "Each fight has a key of its own.";
}

} // namespace
} // namespace Quenvarrith
