/*
 * Drives the app through a test client and checks which page, card or toast the player ends up
 * with after a start, a failed sync, the back key, a refused save or an auto win. Most tests start
 * a client from a string of options, act on `client.App()` or on the game data, let frames pass
 * with `Settle` or `RunFor`, and then look for elements, texts or log lines. Device, screen,
 * server link and game data are reached through static calls, so a change made there needs no
 * handle to the client. The gallery lists named start-ups with their setup.
 */
#include "ui/shell/app/game_app.h"

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/toolkit/panel.h"
#include "engine/toolkit/scroll_view.h"
#include "support/client/frames.h"
#include "support/client/gallery.h"
#include "support/client/sample_collection.h"
#include "support/client/test_server.h"
#include "support/engine/resource_folders.h"
#include "support/engine/test_input.h"
#include "support/engine/test_window.h"
#include "ui/kit/battle_result.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

/// Puts a file where the settings' folder goes, which nobody can write into, not even root; or takes it away.
void RefuseWrites(const TestDevice& device, bool refuse) {
    // `remove_all` takes away a plain file as well as a folder with its contents, so either call
    // starts from nothing. After `refuse` is false the folder is simply gone, and the next save
    // has to make it anew.
    const std::filesystem::path folder = device.Settings.File().parent_path();
    std::filesystem::remove_all(folder);
    if (refuse)
        std::ofstream(folder) << "not a folder";
}

// The roster must hold "kaze", since the result of `Find` is used unchecked. The returned flag
// says nothing about saving: the test of the unsaved progress expects true while writes are
// refused.
bool Favor(bool on) {
    return GameData::SetFavorite(*GameData::Roster().Find("kaze"), on);
}

// Has to run before the client starts, since `firstSync` is meant for the sync that the start
// itself makes. Only that one request fails; a second try is answered normally.
void ReturnTo(TestServer& server, ServerAnswer firstSync) {
    server.SignInDevice();
    server.FailNext("/api/sync", std::move(firstSync));
}

// An entry's third value acts on the client and its fourth prepares the server, so a nullptr fills
// the third place where only the server matters.
const Gallery gallery = {
    {"start-splash", "-holdSplash -splashLine 2"},
    {"start-connecting", "-startScreen home", nullptr,
     [](TestServer& server) {
         // The sync is left without an answer, so the start stays on its connecting page.
         server.SignInDevice();
         server.IgnoreNext("/api/sync");
     }},
    {"start-unreachable", "", nullptr, [](TestServer& server) { ReturnTo(server, {503}); }},
    {"start-outdated", "", nullptr, [](TestServer& server) { ReturnTo(server, {409}); }},
    {"auto-win", "-testProgress -noUpdateNotes -startScreen home",
     [](TestClient& client) { client.App().AutoWinMission(5, 3); }},
    {.Name = "not-saved",
     .Options = "-noTutorial -noUpdateNotes -startScreen home",
     .Then =
         [](TestClient& client) {
             // Writes are refused first, so that the save caused by the new favorite is the one
             // that fails.
             RefuseWrites(client, true);
             Favor(true);
         },
     .SettleSeconds = 1},
};

TEST(GameApp, TheSplashGivesWayToHomeAndThenTheLoopRests) {
    TestClient client("-testProgress -noUpdateNotes");
    EXPECT_TRUE(client.Find(".splash"));
    EXPECT_FALSE(client.Find(".home"));
    client.Settle();
    EXPECT_TRUE(client.App().CurrentScreen()->HasClass("home"));
    RunFor(1);
    EXPECT_FALSE(client.Find(".splash"));

    client.App().ShowAchievements();
    RunFor(5);
    // The client skips drawing, so the page's last change is drawn as a window would draw it.
    OpenTestWindow();
    // Rest is judged after this draw and one more frame: nothing may ask for another draw, and the
    // next wake may not be due at 0.
    FrameLoop::Draw();
    RunFrame();
    EXPECT_FALSE(FrameLoop::DrawRequested());
    EXPECT_GT(FrameLoop::NextWake(), 0);
}

TEST(GameApp, AServerOutOfReachCanBeTriedAgain) {
    TestServer server;
    TestClient client(server.Options("-noTutorial"), {.BeforeStart = [&] {
                          ReturnTo(server, {503});
                          server.Accounts[0].Progress.Gold = 4242;
                      }});
    EXPECT_TRUE(client.Shows("CAN'T REACH THE SERVER"));
    EXPECT_THAT(client.Log, HasSubstr("[Quenvarrith] Could not reach the server: HTTP status 503"));

    // Without this delay the second sync could be answered before the connecting page is looked
    // for. The gold of 4242 then proves that the progress came from the server's account.
    server.LatencySeconds = 1;
    client.Tap("TRY AGAIN");
    EXPECT_TRUE(client.Shows("CONNECTING..."));
    client.WaitFor(".home");
    EXPECT_EQ(GameData::Progress().Gold, 4242);
}

TEST(GameApp, TheOutdatedPageReplacesEveryLaterPageAndBattle) {
    TestServer server;
    TestClient client(server.Options("-noTutorial -startScreen roster"),
                      {.BeforeStart = [&] { server.SignInDevice(); }});
    // The start's own sync succeeds and the 409 comes with a later action, so the outdated page
    // has to take over from a page that is already open.
    server.FailNext("/api/action", {409});
    GameData::ClaimEnergyGift();
    client.WaitFor("A NEW VERSION IS OUT");

    client.App().ShowHome();
    client.App().StartBattle(1, GameData::Owned());
    client.Settle();
    EXPECT_FALSE(client.App().InBattle());
    EXPECT_TRUE(client.Find("A NEW VERSION IS OUT"));
}

TEST(GameApp, AMissingThemeIsNamed) {
    const TestDevice device;
    Log::SetSink([](auto, auto) {});
    // With no resource folders there is no theme to load, so the constructor itself must throw,
    // and its message must name the file.
    const ResourceFolders none({});
    EXPECT_THAT([] { GameApp(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("UI/Theme.css")));
}

// The pixels stay the same and only platform and density vary: 2340 by 1080 is about 5.9 inches
// from corner to corner at 440 dots an inch, but about 12.9 at 200. A density of 0 gives no inches
// at all, and that iOS device still counts as a phone.
TEST(GameApp, APhoneIsKnownByItsOptionOrItsInches) {
    struct Case {
        Platform Runs;
        float Dpi;
        bool IsPhone;
    };
    for (const Case& test : {Case{Platform::Android, 440, true},
                             {Platform::IOS, 0, true},
                             {Platform::Android, 200, false},
                             {Platform::Linux, 440, false},
                             {Platform::Web, 440, false}}) {
        Device::Identify({.Platform = test.Runs});
        Screen::Report({.Width = 2340, .Height = 1080, .Dpi = test.Dpi});
        EXPECT_EQ(GameApp::IsPhone(), test.IsPhone) << static_cast<int>(test.Runs) << " at " << test.Dpi;
    }
}

TEST(GameApp, PagesKeepToTheSafeAreaAndNeverLoseWidth) {
    TestClient client("-testProgress -startScreen roster", {.Phone = true});
    const Panel& panel = *client.Root()->GetPanel();
    EXPECT_EQ(Window::FrameRateCap(), 30);
    EXPECT_EQ(panel.Size(), Vec2(975, 450));
    const ElementRef screen = client.App().CurrentScreen();
    EXPECT_NEAR(screen->Layout().Width, 975, 1) << "The backdrop reaches under the notch.";
    // The screen element spans the whole 975, while its content starts 58.5 in from the left and
    // ends at 432 of 450, which leaves 18 free at the bottom.
    const Rect page = screen->ContentRect();
    EXPECT_NEAR(page.X, 58.5f, 1);
    EXPECT_NEAR(page.Bottom(), 432, 1);

    Screen::Report({.Width = 1024, .Height = 768});
    client.Settle();
    EXPECT_NEAR(screen->ContentRect().Width, 850, 2);
}

TEST(GameApp, TheBackKeyOfAndroidGoesBackOrPausesABattle) {
    TestClient client("-testProgress -noUpdateNotes -startScreen roster");
    client.App().ShowDaily();
    PressKey(Key::Escape);
    EXPECT_TRUE(client.Shows("DAILY")) << "Elsewhere Escape is no back key.";

    // `Identify` replaces the whole description, so the arguments are handed over again to keep
    // the client's options.
    Device::Identify({.Platform = Platform::Android, .Arguments = Device::Current().Arguments});
    PressKey(Key::Escape);
    EXPECT_TRUE(client.Find("#tut-card-kaze"));
    PressKey(Key::Escape);
    EXPECT_TRUE(client.Find(".home"));

    client.App().StartBattle(1, GameData::Owned());
    // The pause that Escape opens is closed again, so that the later check can only find one
    // opened by the device's own pause signal.
    PressKey(Key::Escape);
    client.Tap("KEEP FIGHTING");
    Device::Paused().Emit(true);
    EXPECT_TRUE(client.Find("#battle-paused"));
}

TEST(GameApp, TheWayBackGoesWithTheAccountAndStaysThroughAReset) {
    const struct {
        const char* Name;
        void (*Change)();
        bool Kept;
    } changes[] = {{"a reset", GameData::ResetProgress, true}, {"signing out", ServerLink::Forget, false}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.Name);
        TestClient client("-testProgress -noTutorial -noUpdateNotes -startScreen home");
        client.App().ShowRoster();
        client.App().ShowDaily();
        // The change comes while the daily page is open with the roster behind it. `Back` then
        // shows the roster if the history was kept, and home if it was dropped.
        change.Change();
        client.App().Back();
        client.Settle();
        EXPECT_EQ(client.Find("#tut-card-kaze") != nullptr, change.Kept) << "The roster of before.";
        EXPECT_EQ(client.Find(".home") != nullptr, !change.Kept);
    }
}

TEST(GameApp, AProgressThatCannotBeSavedIsToldOnceUntilASaveSucceeds) {
    TestClient client("-noTutorial -noUpdateNotes -startScreen roster");
    RefuseWrites(client, true);
    ASSERT_TRUE(Favor(true));
    // The page is built anew right after the failure, and the new one must carry the toast exactly
    // once.
    client.App().Redraw();
    EXPECT_THAT(TextsOf(client, ".squad-toast"), ElementsAre(UiText::ProgressNotSaved)) << "The new page keeps it.";
    EXPECT_THAT(client.Log, HasSubstr("could not be saved"));
    RunFor(4);
    EXPECT_FALSE(client.Shows(UiText::ProgressNotSaved));

    ASSERT_TRUE(Favor(false));
    RunFor(0.1);
    EXPECT_FALSE(client.Shows(UiText::ProgressNotSaved)) << "Told once is enough.";

    RefuseWrites(client, false);
    ASSERT_TRUE(Favor(true));
    // Both steps are needed: the settings are read from the file again, and the progress in memory
    // is dropped, so that the check below sees what was stored.
    SettingsStore::Reload();
    ClientState::Forget(ClientState::Scope::Account); // the next use reads the stored progress

    EXPECT_TRUE(GameData::Progress().For("kaze").Favorite) << "The next change kept it.";

    RefuseWrites(client, true);
    ASSERT_TRUE(Favor(false));
    RunFor(0.1);
    EXPECT_TRUE(client.Shows(UiText::ProgressNotSaved)) << "After a save that succeeded, a failure is told again.";
}

TEST(GameApp, AnAutoWinCountsItsWins) {
    TestClient client("-testProgress -noUpdateNotes -startScreen home");
    const int xp = GameData::Progress().PlayerXp;
    // Three wins bring 60 in all, 20 apiece. The card shows the gain, while the progress is
    // compared with the value read beforehand.
    client.App().AutoWinMission(2, 3);
    client.Settle();
    EXPECT_THAT(client.Text(client.Find(".result")), HasSubstr("+60\nPLAYER XP"));
    EXPECT_EQ(GameData::Progress().PlayerXp, xp + 60);
    client.Tap("CONTINUE");

    // The first card must be gone by now, or the search below would find it.
    client.App().AutoWinMission(20, 1);
    EXPECT_FALSE(client.Find(".result")) << "A refused auto win shows no card.";
}

TEST(GameApp, TheScrollTestAidSetsEveryScrollViewStripsIncluded) {
    // The strip first scrolls to the sixth card by itself.
    TestClient client("-testProgress -noUpdateNotes -startScreen challenges -challengeCard 6 -testScrollBy 30");
    RunFor(1.5);
    int strips = 0;
    const auto isScrollView = [](const Element& element) { return element.TypeName() == "ScrollView"; };
    for (const ElementRef& element : client.Root()->FindAll(isScrollView)) {
        const ScrollViewRef view = element->As<ScrollView>();
        const bool isStrip = view->HasClass("scroll-horizontal");
        strips += isStrip ? 1 : 0;
        // A strip must end at 0 although it scrolled by itself before. Other views stop at 30 or
        // at their own end, so one that can move only 12 ends at 12.
        EXPECT_EQ(view->Offset(), isStrip ? 0 : std::min(30.0f, view->MaxOffset()))
            << testing::PrintToString(view->Classes());
    }
    // Keeps the test from passing on a page that has no strip at all.
    EXPECT_GT(strips, 0);
}

TEST(GameApp, AnAutoWinTitleIsLongOnlyPastTwelveCharacters) {
    TestClient client("-testProgress -noUpdateNotes -startScreen home");
    // The first title has exactly 12 characters but 13 bytes, as × takes two in UTF-8, so a count
    // of bytes would wrongly call it long. The second has 13 characters.
    for (const auto& [title, isLong] : {std::pair("AUTO WIN ×10", false), {"AUTO WIN ×100", true}}) {
        client.App().ShowAutoWin(BattleResult(), title);
        client.Settle();
        EXPECT_EQ(client.Find(".result-title-long") != nullptr, isLong) << title;
        client.Tap("CONTINUE");
        client.Settle();
    }
}

} // namespace
} // namespace Quenvarrith
