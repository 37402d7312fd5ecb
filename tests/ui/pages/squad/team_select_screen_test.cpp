/*
 * Covers the squad picker with a gallery of its states and with tests of picking, entry rules,
 * power figures and saved teams. The fixture's Show stores a squad, builds the screen for a
 * Challenge and catches the squad that READY hands over, so a test can compare what is shown,
 * stored and started. Most tests run on local progress; the last two use a test server to check
 * what reaches the account and how often.
 */
#include "ui/pages/squad/team_select_screen.h"

#include "battle/growth/progression.h"
#include "engine/platform/settings_store.h"
#include "support/client/gallery.h"
#include "support/client/sample_collection.h"
#include "support/client/test_server.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/pages/squad/challenge.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/last_squads.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Testing::TestClient;
using Testing::TextsOf;

// Unlocks and stores first, because the picker takes its fighters and opening squad when it is
// shown.
void ShowCrowdedPicker(TestClient& client) {
    Testing::UnlockEveryFighter();
    SettingsStore::SetString(LastSquads::Campaign, "bulwark-3,gorran,nyx,oru,zyra");
    client.App().ShowTeamSelect(1);
}

void ShowLongestRule(TestClient& client) {
    // The enemies are the sixth to tenth fighters, so the roster must hold at least ten.
    const std::vector<CharacterDefinition>& roster = GameData::Roster().Characters;
    client.App().Show(TeamSelectScreen::Build({
        .Label = "The Hollow Convoy: Engine Room",
        .EnemyPower = 128'400,
        .NeedsTeam = Faction::AnvilCompany,
        .NeedsCount = 3,
        .Place = "rung-07",
        .TeamKey = LastSquads::Raid,
        .Enemies = {roster.begin() + 5, roster.begin() + 10},
    }));
}

// Gives every fighter the same 83 minutes of rest, so nobody can be picked.
void ShowEveryoneResting(TestClient& client) {
    client.App().Show(TeamSelectScreen::Build({
        .Label = "Blitz",
        .EnemyPower = 2400,
        .Rest = [](const CharacterDefinition&) { return TimeSpan::FromMinutes(83); },
        .Place = "rung-03",
        .TeamKey = LastSquads::Blitz,
    }));
}

const Testing::Gallery gallery = {
    {"squad-new-player", "-startScreen team"},
    {"squad-mission", "-testProgress -startScreen team"},
    {"squad-crowded", "-testProgress -startScreen team", ShowCrowdedPicker},
    {"squad-rule", "-testProgress -startScreen team", ShowLongestRule},
    {"squad-raid", "-testProgress -startScreen raidTeam"},
    {"squad-resting", "-testProgress -startScreen team", ShowEveryoneResting},
    {"squad-arena", "-testProgress -startScreen arenaTeam"},
    {"squad-defense", "-testProgress -startScreen defense"},
    {"squad-toast", "-testProgress -startScreen team", [](TestClient& client) { client.Tap("SAVE"); }, {}, 1},
    {"squad-teams-none", "-testProgress -startScreen team", [](TestClient& client) { client.Tap("TEAMS"); }},
    {"squad-teams", "-testProgress -testSavedTeams -startScreen raidTeam"},
    {"squad-teams-delete", "-testProgress -testSavedTeams -startScreen team",
     [](TestClient& client) { client.Tap("DELETE"); }},
};

class SquadPickerTest : public testing::Test {
protected:
    /// Shows a picker that opens on the stored squad.
    void Show(std::string stored, Challenge fight = {}) {
        SettingsStore::SetString(LastSquads::Event, std::move(stored));
        fight.TeamKey = LastSquads::Event;
        fight.Start = [this](const Lineup& squad) { started = IdsOf(squad); };
        client.App().Show(TeamSelectScreen::Build(std::move(fight)));
        client.Settle();
    }

    // A name can also appear on a squad plate, so only a label inside a pick tile counts. Gives
    // null when there is none, and most callers use the result unchecked.
    ElementRef Tile(std::string_view name) const {
        for (const ElementRef& label : client.FindAll(name))
            if (const ElementRef tile = label->Closest("squad-pick"))
                return tile;
        return nullptr;
    }

    std::vector<std::string> Squad() const { return TextsOf(client, ".squad-plate-name"); }
    bool CanStart() const { return client.Find("#tut-fight")->IsEnabled(); }
    // A reference to the live list, so tests can change the saved teams through it.
    static auto& Saved() { return GameData::Progress().SavedTeams; }

    TestClient client{"-testProgress -startScreen team"};
    FighterIds started;
};

TEST_F(SquadPickerTest, StartsWithTheFightersInTheOrderOfPickingAndOnlyThenRemembersThem) {
    GameData::Progress().For("nyx").Unlocked = true;
    Show("lumae,dorrun,kaze,skirra,vex-9");
    EXPECT_EQ(TextsOf(client, ".squad-pick-name").front(), "KAZE");
    // The squad is full with five, so even an unlocked fighter can't be added.
    EXPECT_FALSE(Tile("NYX")->IsEnabled());

    // Tapping the second spot drops DORRUN and tapping a picked tile drops SKIRRA. NYX then joins
    // at the end: 5 - 2 + 1 leaves four fighters and one empty spot.
    client.Tap(client.FindAll(".squad-spot")[1]);
    client.Tap(Tile("SKIRRA"));
    client.Tap(Tile("NYX"));
    EXPECT_THAT(Squad(), ElementsAre("LUMAE", "KAZE", "VEX-9", "NYX"));
    EXPECT_EQ(client.Text(Tile("NYX")->Find("squad-pick-mark")), "4\n");
    EXPECT_EQ(client.FindAll(".squad-spot-empty").size(), 1u);
    // Picking alone must not touch the stored squad; READY writes it.
    EXPECT_EQ(SettingsStore::GetString(LastSquads::Event), "lumae,dorrun,kaze,skirra,vex-9");

    client.Tap("READY");
    EXPECT_THAT(started, ElementsAre("lumae", "kaze", "vex-9", "nyx"));
    EXPECT_EQ(SettingsStore::GetString(LastSquads::Event), "lumae,kaze,vex-9,nyx");
    EXPECT_EQ(TextsOf(client, ".squad-power-value").front(),
              UiText::Number(GameData::SquadPower(NamedIn(GameData::Owned(), started))));
}

TEST_F(SquadPickerTest, HoldsBackASquadThatBreaksTheRule) {
    Show("kaze");
    // KAZE was already picked, so the tap leaves an empty squad, which can't start.
    client.Tap(Tile("KAZE"));
    EXPECT_FALSE(CanStart());
    EXPECT_TRUE(client.Shows("Stats 0, abilities +0%"));

    Show("kaze", {.Label = "Trial", .Needs = Lineage::Tide});
    EXPECT_TRUE(client.Shows("Trial   /   SQUAD NEEDS A TIDE FIGHTER"));
    EXPECT_FALSE(CanStart());
    client.Tap(Tile("LUMAE"));
    EXPECT_TRUE(CanStart());

    GameData::Progress().For("nyx").Unlocked = true;
    // Nyx is outside this faction, as the OnlyTeam case in the next test shows, so kaze and lumae
    // make two and DORRUN brings the third.
    Show("kaze,lumae,nyx", {.NeedsTeam = Faction::Quenvarrith, .NeedsCount = 3});
    EXPECT_FALSE(CanStart());
    client.Tap(Tile("DORRUN"));
    EXPECT_TRUE(CanStart());
}

TEST_F(SquadPickerTest, LeavesOutThoseWhoMayNotEnterAndSaysWhy) {
    GameData::Progress().For("nyx").Unlocked = true;
    // Nyx is out at 0, kaze is hurt but can fight, and the others are at full health.
    const auto health = [](const CharacterDefinition& fighter) {
        return fighter.Id == "nyx" ? 0 : fighter.Id == "kaze" ? 0.25f : 1;
    };
    const auto rest = [](const CharacterDefinition& fighter) {
        // 307 minutes are 5 hours and 7 minutes, shown as 5:07.
        return TimeSpan::FromMinutes(fighter.Id == "nyx" ? 307 : 0);
    };
    const std::pair<Challenge, std::string> cases[] = {
        {{.Barred = Lineage::Void}, "BARRED"},
        {{.OnlyTeam = Faction::Quenvarrith}, "BARRED"},
        {{.Rest = rest}, "RESTING 5:07"},
        {{.Health = health}, "OUT"},
    };
    for (const auto& [fight, tag] : cases) {
        // Nyx is stored first, so she must be left out of the opening squad as well as blocked on
        // her tile.
        Show("nyx,kaze", fight);
        EXPECT_THAT(Squad(), ElementsAre("KAZE")) << tag;
        EXPECT_THAT(client.Text(Tile("NYX")), HasSubstr(tag));
        EXPECT_FALSE(Tile("NYX")->IsEnabled()) << tag;
    }
    // The health case ran last and is still on screen. Kaze alone is hurt: nyx is marked OUT, and
    // full health shows no figure.
    EXPECT_THAT(TextsOf(client, ".raid-hurt"), ElementsAre("HEALTH 25%"));
}

TEST_F(SquadPickerTest, SplitsTheEnemysPowerOnlyWhenItKnowsHowTheyAreGrown) {
    const CharacterDefinition& enemy = *GameData::Roster().Find("nyx");
    const int stats = Progression::StatPower(enemy);
    // The power is twice the enemy's stats, so the abilities must account for the other half,
    // which reads as +100%.
    Show("", {.EnemyPower = 2 * stats, .Enemies = {enemy}});
    EXPECT_EQ(TextsOf(client, ".squad-power-split").back(), UiText::PowerSplit(stats, 100));
    Show("", {.EnemyPower = 2 * stats, .Enemies = {enemy}, .EnemiesNotUpgraded = true});
    // One split is left where the first screen had another for the enemy.
    EXPECT_EQ(client.FindAll(".squad-power-split").size(), 1u);
    Show("", {.NoEnemy = true});
    EXPECT_FALSE(client.Shows("ENEMY POWER"));
}

TEST_F(SquadPickerTest, CallsATeamSavedOnlyWhenItWasAndTheListFullOnlyWhenItIs) {
    // Lends every fighter at level 40, which lets the locked nyx be picked but must not let her be
    // saved.
    const auto lent = [](const std::string&) { return Progression::AtLevel(40); };
    Show("nyx", {.AnyFighter = true, .Upgrades = lent});
    EXPECT_THAT(client.Text(Tile("NYX")), HasSubstr("40\n"));
    client.Tap("SAVE");
    EXPECT_TRUE(client.Shows("Only fighters you have unlocked"));
    EXPECT_THAT(Saved(), IsEmpty());

    Testing::FillSavedTeams();
    Show("lumae,kaze");
    client.Tap("SAVE");
    // The list is full here, yet a team that is already in it is reported as saved, not as lacking
    // room.
    EXPECT_TRUE(client.Shows("already saved as team 3"));
    // Makes the squad a new one, so the full list is now what stops it.
    client.Tap(Tile("VEX-9"));
    client.Tap("SAVE");
    EXPECT_TRUE(client.Shows("All 8 saved teams are in use"));
    EXPECT_THAT(client.Sounds, Not(Contains("saved")));

    // Frees one of the eight places, so the same squad is saved as team 8.
    Saved().pop_back();
    client.Tap("SAVE");
    EXPECT_TRUE(client.Shows("Saved as team 8"));
    EXPECT_THAT(Saved().back(), ElementsAre("lumae", "kaze", "vex-9"));
    EXPECT_THAT(client.Sounds, Contains("saved"));
    Testing::RunFor(3);
    EXPECT_FALSE(client.Find(".squad-toast"));
}

TEST_F(SquadPickerTest, UsesThoseOfASavedTeamWhoCanFight) {
    // Kaze and dorrun have no health, so nobody in the first team can fight and two in the second
    // can.
    Saved() = {{"kaze"}, {"vex-9", "kaze", "dorrun", "lumae"}};
    Show("", {.Health = [](const CharacterDefinition& fighter) {
             return fighter.Id == "kaze" || fighter.Id == "dorrun" ? 0.0f : 1;
         }});
    client.Tap("TEAMS");
    EXPECT_FALSE(client.FindAll("USE")[0]->IsEnabled());
    // Kaze counts in both teams and dorrun in one, which makes three.
    EXPECT_EQ(client.FindAll(".squad-saved-out").size(), 3u);

    client.Tap(client.FindAll("USE")[1]);
    EXPECT_THAT(Squad(), ElementsAre("VEX-9", "LUMAE"));
    EXPECT_TRUE(client.Shows("2 fighters in that team can't fight here"));
    EXPECT_FALSE(client.Shows("SAVED TEAMS"));
}

TEST_F(SquadPickerTest, TakesOverTheTeamsThatAnOlderVersionKeptOnTheDevice) {
    // Semicolons part the teams and commas the fighters. The empty team is dropped, nyx goes
    // because she is locked, and the comma after dorrun adds nobody.
    SettingsStore::SetString("saved-teams-test", "kaze,lumae;;nyx;dorrun,");
    client.Tap("TEAMS");
    EXPECT_THAT(Saved(), ElementsAre(FighterIds{"kaze", "lumae"}, FighterIds{"dorrun"}));
    // The old entry is emptied, so the teams are not taken over a second time.
    EXPECT_EQ(SettingsStore::GetString("saved-teams-test"), "");
}

TEST(SquadPickerOnlineTest, SavesAndDeletesTeamsOnTheAccount) {
    Testing::TestServer server;
    // Set when the client starts, and points into the server's account, so the checks see what the
    // server holds.
    PlayerProgress* account = nullptr;
    const auto signIn = [&] {
        account = &server.SignInDevice().Progress;
        account->TutorialStep = PlayerProgress::TutorialDone;
        account->SavedTeams = {{"kaze"}, {"lumae"}};
    };
    TestClient client(server.Options("-startScreen team"), {.BeforeStart = signIn});
    client.Tap("SAVE");
    client.Tap("TEAMS");
    // The first deletion is cancelled and must leave team 1 alone. The second goes through and
    // removes lumae's team.
    client.Tap("DELETE");
    client.Tap("CANCEL");
    client.Tap(client.FindAll("DELETE")[1]);
    EXPECT_TRUE(client.Shows("Delete team 2?"));
    client.Tap(".btn-danger");

    // The page changes before the server has answered, so the account is read once nothing is left
    // to send.
    ASSERT_TRUE(Testing::RunUntil([] { return !ServerLink::Busy(); }));
    // Kaze's team stays and the saved squad of five moves up from third to second, so the names
    // are numbered anew.
    EXPECT_THAT(account->SavedTeams, ElementsAre(FighterIds{"kaze"}, testing::SizeIs(5)));
    EXPECT_THAT(TextsOf(client, ".squad-saved-name"), ElementsAre("TEAM 1", "TEAM 2"));
}

TEST(SquadPickerOnlineTest, AsksForOneArenaFightHoweverOftenReadyIsPressed) {
    Testing::TestServer server;
    const auto signIn = [&] {
        PlayerProgress& progress = server.SignInDevice().Progress;
        progress.TutorialStep = PlayerProgress::TutorialDone;
        progress.MissionsCleared = 10;
    };
    TestClient client(server.Options("-startScreen arenaTeam"), {.BeforeStart = signIn});
    client.WaitFor("READY");
    // Without an answer the first request stays open, so the second tap falls while it is pending.
    server.IgnoreNext("/api/arena/fight");
    client.Tap("READY");
    client.Tap("READY");
    client.Settle();
    EXPECT_EQ(server.BodiesAt("/api/arena/fight").size(), 1u);
}

} // namespace
} // namespace Quenvarrith
