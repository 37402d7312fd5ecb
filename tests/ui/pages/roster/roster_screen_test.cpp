/*
 * Tests the roster page and registers its gallery scenes. The helper functions at the top bring a
 * client into states that launch options do not give, and serve both the scenes and some of the
 * tests. The tests share a fixture that starts a client on the roster with sample progress; they
 * change that progress directly, redraw, then read names, cards and scroll position from the page.
 * Later tests go through the team builder and compare the teams it saves.
 */
#include "ui/pages/roster/roster_screen.h"

#include "battle/growth/progression.h"
#include "engine/toolkit/scroll_view.h"
#include "support/client/gallery.h"
#include "support/client/sample_collection.h"
#include "ui/shell/services/game_data.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Testing::TestClient;
using Testing::TextsOf;

// Unlocks everyone first so that Owned covers them all, then gives each fighter a level one below
// the one before, starting at the maximum.
void GrowEveryone(TestClient& client) {
    Testing::UnlockEveryFighter();
    int level = Progression::MaxLevel;
    for (const CharacterDefinition* fighter : GameData::Owned()) {
        FighterProgress& record = GameData::Progress().For(fighter->Id);
        // AtLevel replaces the whole record, so the id and the unlocked flag have to be set again
        // afterwards. The level drops right after use, which means the gear line below already
        // works with the next fighter's level; the remainder keeps its value between 0 and 63 and
        // varies it from card to card.
        record = Progression::AtLevel(level--);
        record.Id = fighter->Id;
        record.Unlocked = true;
        record.GearSlots = (level + 4) % 64;
    }
    client.App().Redraw();
}

// The saved teams are filled before the team list is opened, so the list is built with them
// already there.
void ShowFullList(TestClient& client) {
    Testing::FillSavedTeams();
    client.Tap(".roster-teams");
}

void EditFirstTeam(TestClient& client) {
    ShowFullList(client);
    client.Tap("EDIT");
}

const Testing::Gallery gallery = {
    {"roster-new-player", "-startScreen roster"},
    {"roster", "-testProgress -startScreen roster"},
    {"roster-grown", "-testProgress -startScreen roster", GrowEveryone},
    {"roster-team-filter", "-testProgress -startScreen roster -rosterTeam AnvilCompany"},
    {"roster-teams-none", "-testProgress -startScreen roster -rosterTeams"},
    {"roster-teams-full", "-testProgress -startScreen roster", ShowFullList},
    {"roster-builder", "-testProgress -startScreen roster", EditFirstTeam},
};

class RosterTest : public testing::Test {
protected:
    std::vector<std::string> Names() const { return TextsOf(client, ".roster-name"); }
    ElementRef Card(const std::string& id) const { return client.Find("#tut-card-" + id); }
    ScrollViewRef Scroll() const { return client.Find(".roster-grid")->Closest("scroll-vertical")->As<ScrollView>(); }

    // Turns a missing neighbour into the word "nobody", so a failed lookup shows up as a readable
    // mismatch. The id passed in must be in the roster, as the found fighter is dereferenced at
    // once.
    static std::string Next(std::string_view id, int step) {
        const CharacterDefinition* next = RosterScreen::Next(*GameData::Roster().Find(id), step);
        return next ? next->Id : "nobody";
    }

    TestClient client{"-testProgress -startScreen roster"};
    // Declared after the client because members are initialised in order: the reference is taken
    // once the client has been started with its sample progress.
    PlayerProgress& progress = GameData::Progress();
};

// Zyra is still locked in the sample progress, yet as a favourite she comes before even a fighter
// of maximum level and rank.
TEST_F(RosterTest, ListsFavouritesThenTheStrongestThenTheLockedByName) {
    progress.For("zyra").Favorite = true;
    progress.For("vex-9").Level = Progression::MaxLevel;
    progress.For("vex-9").Rank = Progression::MaxRank;
    client.App().Redraw();
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), GameData::Released().size());
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 3), ElementsAre("ZYRA", "VEX-9", "KAZE"));
    // Zyra and the five unlocked fighters fill places 0 to 5, so the locked ones begin at index 6.
    // From there on only the name decides the order.
    EXPECT_EQ(names[6], "ASHEN");
    EXPECT_TRUE(std::is_sorted(names.begin() + 6, names.end()));
}

TEST_F(RosterTest, CardsShowWhatEachFighterHasAndCanDo) {
    progress.For("lumae").Rank = Progression::MaxRank;
    client.App().Redraw();
    EXPECT_THAT(client.Text(Card("lumae")), HasSubstr("MAX RANK"));
    EXPECT_THAT(client.Text(Card("kaze")), HasSubstr("LVL 12"));
    EXPECT_EQ(Card("kaze")->FindAll("home-star-on").size(), 2u);
    EXPECT_EQ(Card("kaze")->Find("roster-slots-left")->FindAll("roster-slot-on").size(), 2u);
    EXPECT_FALSE(Card("kaze")->Find("roster-slots-right")->Find("roster-slot-on"));

    // Gorran can be unlocked right now and carries the dot; Zyra still lacks some of what she
    // needs, so her card shows a count and no dot.
    EXPECT_THAT(client.Text(Card("gorran")), HasSubstr("UNLOCK"));
    EXPECT_TRUE(Card("gorran")->Find("roster-dot"));
    EXPECT_THAT(client.Text(Card("zyra")), HasSubstr("FIND\nZYRA\n6 / "));
    EXPECT_FALSE(Card("zyra")->Find("roster-dot"));
}

TEST_F(RosterTest, KeepsOneFilterAndStepsThroughWhatItShowed) {
    client.Tap("STORM");
    EXPECT_EQ(Names().front(), "SKIRRA");
    // Picking a second filter replaces the first: the list after coming back holds the champions,
    // and only that chip is on.
    client.Tap("CHAMPIONS");
    client.Tap("#tut-card-nyx");
    EXPECT_EQ(Next("nyx", 1), "oru");
    // Stepping wraps round at both ends of the filtered list, from its last champion to the first
    // and back.
    EXPECT_EQ(Next("zyra", 1), "bulwark-3");
    EXPECT_EQ(Next("bulwark-3", -1), "zyra");
    // Ashen is not among the champions shown, so the step for him does not come from the filtered
    // list; he still gets a neighbour.
    EXPECT_EQ(Next("ashen", 1), "brask");

    client.Tap(".btn-back");
    EXPECT_THAT(Names(), ElementsAre("BULWARK-3", "GORRAN", "NYX", "ORU", "ZYRA"));
    EXPECT_THAT(TextsOf(client, ".chip-on"), ElementsAre("CHAMPIONS"));
}

TEST_F(RosterTest, ComesBackFromAFighterToTheSamePlaceOnce) {
    Testing::ScrollIntoView(Card("zyra"));
    const float offset = Scroll()->Offset();
    // Without a real offset the comparison after coming back would prove nothing, since a list
    // that always started at the top would pass it.
    ASSERT_GT(offset, 0);
    client.Tap("#tut-card-zyra");
    client.Tap(".btn-back");
    EXPECT_NEAR(Scroll()->Offset(), offset, 1);

    // The kept place is used up by the return. A later redraw starts the list at the top again.
    client.App().Redraw();
    client.Settle();
    EXPECT_EQ(Scroll()->Offset(), 0);
}

TEST_F(RosterTest, BuildsATeamOfAtMostFiveAndEditsIt) {
    progress.For("ashen").Unlocked = true;
    client.Tap(".roster-teams");
    client.Tap("NEW TEAM");
    EXPECT_FALSE(client.Find("SAVE TEAM")->IsEnabled());
    EXPECT_FALSE(Card("gorran")->IsEnabled());
    // Six fighters are tapped but a team holds five, so the last, vex-9, is not taken. Tapping the
    // second slot then removes kaze, and ashen moves up from third to second, which is the number
    // his card must show.
    for (const std::string id : {"lumae", "kaze", "ashen", "dorrun", "skirra", "vex-9"})
        client.Tap(Card(id));
    client.Tap(client.FindAll(".roster-builder-slot")[1]);
    EXPECT_EQ(client.Text(Card("ashen")->Find("roster-pick-mark")), "2\n");
    client.Tap("SAVE TEAM");
    EXPECT_TRUE(client.Shows("Saved as team 1"));
    EXPECT_THAT(progress.SavedTeams, ElementsAre(FighterIds{"lumae", "ashen", "dorrun", "skirra"}));
    EXPECT_FALSE(client.Find(".roster-tile-picked"));

    // Locks a fighter who is already in the saved team. Editing removes lumae by a tap, and ashen
    // drops out without one because he is no longer unlocked, leaving two of the four.
    progress.For("ashen").Unlocked = false;
    client.Tap(".roster-teams");
    client.Tap("EDIT");
    client.Tap(Card("lumae"));
    client.Tap("SAVE TEAM");
    EXPECT_THAT(progress.SavedTeams, ElementsAre(FighterIds{"dorrun", "skirra"}));
}

TEST_F(RosterTest, OffersANewTeamOnlyWhileThereIsRoom) {
    ShowFullList(client);
    EXPECT_FALSE(client.Find("NEW TEAM")->IsEnabled());
    client.Tap("DELETE");
    // The first tap only asks; this one confirms. One team fewer is enough to make room for a new
    // one.
    client.Tap(".btn-danger");
    EXPECT_TRUE(client.Find("NEW TEAM")->IsEnabled());
}

TEST_F(RosterTest, DoesNotAnnounceAnEditThatWasRefused) {
    EditFirstTeam(client);
    // The teams vanish while the editor is open, so the save has nothing to change. The page must
    // then show the refusal and not play the sound of a successful save.
    progress.SavedTeams.clear();
    client.Tap("SAVE TEAM");
    EXPECT_THAT(TextsOf(client, ".squad-toast"), ElementsAre("This squad could not be saved."));
    EXPECT_THAT(client.Sounds, Not(Contains("saved")));
}

} // namespace
} // namespace Quenvarrith
