/*
 * Collects the named views of the events list and the single event page in one gallery. Each entry
 * starts a client with its own options and, where options alone do not reach the wanted state,
 * runs a function on it. Some functions only tap through the page. Others change the progress held
 * by GameData, which the whole client shares, and must redraw before the page can show it.
 */
#include "support/client/gallery.h"
#include "ui/pages/events/event_taps.h"

namespace Quenvarrith::Testing {
namespace {

// Both prefixes end in a space, so an entry can append its next option directly.
const std::string Progress = "-testProgress ";
const std::string Used = Progress + "-testLimitsUsed ";

// Takes the second match without a check, so the page must show at least two.
void ShowEnemies(TestClient& client) {
    client.Tap(client.FindAll(".challenge-info")[1]);
}

void LoseTheThemeFighters(TestClient& client) {
    const Lineage theme = RunOf(EventKind::Featured).Theme();
    for (const CharacterDefinition* fighter : GameData::Owned())
        if (fighter->Lineage == theme)
            GameData::Progress().For(fighter->Id).Unlocked = false;
    client.App().Redraw();
}

void ReachEveryMilestone(TestClient& client) {
    // Replaces the whole standing: fields not named here, such as Claimed, fall back to their
    // defaults, so nothing counts as claimed.
    GameData::Progress().Join(RunOf(EventKind::Featured)) = {.Points = 1200, .Best = 8};
    client.App().Redraw();
    client.Settle();
    // Looked up only after the redraw has settled, so that the tap meets an element of the new
    // page.
    client.Tap(client.FindAll(".challenge-info").back());
}

void AutoWin(TestClient& client) {
    client.Tap(".tier-auto-win");
    client.WaitFor(".result");
}

void ClaimMilestones(TestClient& client) {
    client.Tap(client.Find(".event-card")->Find("challenge-go"));
    client.WaitFor(".result");
}

const Gallery gallery = {
    {"events", Progress + "-startScreen events"},
    {"events-limits-used", Used + "-startScreen events"},
    {"events-locked", "-noTutorial -startScreen events"},
    {"event", Progress + "-startScreen event -event 1"},
    {"event-enemies", Progress + "-startScreen event -event 1", ShowEnemies},
    {"event-every-milestone", Progress + "-startScreen event -event 1", ReachEveryMilestone},
    {"event-limits-used", Used + "-startScreen event -event 1"},
    {"event-locked", "-noTutorial -startScreen event -event 1"},
    {"event-needs-a-fighter", Progress + "-startScreen event -event 1", LoseTheThemeFighters},
    {"event-showcase", Progress + "-startScreen event -event 3"},
    {"event-showcase-limits-used", Used + "-startScreen event -event 3"},
    {"event-showcase-enemies", Progress + "-startScreen event -event 3", ShowEnemies},
    {"event-auto-win", Progress + "-startScreen event -event 1", AutoWin},
    {"event-milestone", Progress + "-startScreen event -event 4"},
    {"event-milestones-claimed", Progress + "-startScreen event -event 4", ClaimMilestones},
    {"event-milestone-limits-used", Used + "-startScreen event -event 4"},
    {"event-milestone-locked", "-noTutorial -startScreen event -event 4"},
};

} // namespace
} // namespace Quenvarrith::Testing
