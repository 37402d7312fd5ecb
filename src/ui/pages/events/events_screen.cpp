/*
 * Lists the running events as a strip of cards, each with its picture, status, time left and a
 * button to its page. Build ticks the game data, makes a card for each run and adds a countdown
 * that redraws the page when new tries come. Two conditions shape a card: whether events are open
 * at all, which controls the button, and whether there is something to do now, which controls the
 * dot and the highlight.
 */
#include "ui/pages/events/events_screen.h"

#include "battle/content/events.h"
#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/challenges/tier_card.h"
#include "ui/pages/events/event_parts.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::EventsScreen {
namespace {

/// Whether the card has something to do now: tries for a squad that may enter, or milestones to claim.
bool IsReady(const EventRun& run, bool canEnter) {
    const PlayerProgress& progress = GameData::Progress();
    // A milestone event is judged by its waiting rewards alone; neither tries nor the right to
    // enter matter.
    if (run.Kind() == EventKind::Milestone)
        return progress.EventMilestonesWaiting(run) > 0;
    return canEnter && progress.EventTriesLeft(run) > 0;
}

ElementRef StatusRow(const EventRun& run, bool canEnter, bool open) {
    // The locked tag replaces every other status. The text also gets the "out" class when events
    // are open but no squad may enter.
    const std::string status = open ? UiText::EventCardStatus(run, GameData::Progress(), canEnter) : UiText::LockedTag;
    // Copies the end time, so the ticking text does not depend on `run`.
    const LabelRef ends = Ui::Ticking(Ui::Text("", "challenge-reset"),
                                      [ends = run.Ends] { return UiText::EventEnds(ends - GameClock::Now()); });
    return Ui::Row(
        "challenge-art-status",
        {Ui::Text(status, canEnter && open ? "challenge-tries" : "challenge-tries challenge-tries-out"), ends});
}

ElementRef Card(GameApp& app, const EventRun& run) {
    const CharacterDefinition* featured = GameData::Roster().Find(run.Featured());
    const bool open = GameData::Progress().EventsOpen();
    const bool canEnter = GameData::CanEnter(run);
    // A locked list shows no card as ready, even if rewards are waiting or tries are left.
    const bool ready = open && IsReady(run, canEnter);

    const ElementRef head = Ui::Row(
        "challenge-head", {Ui::El("grow", {Ui::Text(Strings::Upper(run.Name()), "challenge-name"),
                                           Ui::Text(UiText::EventCardLine(run, EventParts::FeaturedName(featured)),
                                                    "campaign-subtitle")})});
    const ElementRef art =
        EventParts::Art(run, featured,
                        {Ui::Text(UiText::EventKindTag(run.Kind()), "events-kind lin-bg"),
                         ready ? Ui::Decoration("home-dot events-dot") : nullptr, StatusRow(run, canEnter, open)});
    // Depends on `open` only: a player without a fitting squad can still visit the event's page.
    // The button keeps a copy of the id because `run` is only a reference into the list that Build
    // walks.
    const ButtonRef go = Ui::EnabledIf(
        open, Ui::Btn(UiText::Go, "btn btn-primary challenge-go", [&app, id = run.EventId()] { app.ShowEvent(id); }));

    const ElementRef card = Ui::El("challenge-card events-card " + Ui::LineageClass(run.Theme()),
                                   {head, art, Ui::El("challenge-foot", {Ui::El("challenge-foot-row", {go})})});
    card->SetClass("challenge-ready", ready);
    return card;
}

} // namespace

ElementRef Build(GameApp& app) {
    // Comes before the list and the progress are read, so the cards show the state after the tick.
    GameData::Tick();
    const ScrollViewRef strip = ChallengeTiersScreen::Strip();
    for (const EventRun& run : GameData::EventsOn())
        strip->Add(Card(app, run));
    // Called once the cards are in the strip, so there is something to scroll back to.
    Ui::KeepPlace(strip, "events");

    const bool open = GameData::Progress().EventsOpen();
    // The tries on the cards were read when the page was built, so a redraw is needed to show the
    // new ones.
    const LabelRef newTries = Ui::Countdown([] { return PlayerProgress::UntilRefresh(GameClock::Now()); },
                                            UiText::NewTriesIn, [&app] { app.Redraw(); });
    return Ui::El("screen",
                  {Ui::El("top-bar", {Ui::Back([&app] { app.Back(); }), Ui::Text(UiText::EventsTitle, "t-h1"), newTries,
                                      Ui::El("grow"), Ui::Wallet()}),
                   Ui::El("grow challenge-body",
                          {Ui::Text(open ? UiText::EventsIntro() : UiText::EventsLocked(GameData::MainCampaign()),
                                    "t-muted challenge-note"),
                           strip})});
}

} // namespace Quenvarrith::EventsScreen
