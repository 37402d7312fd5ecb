/*
 * Builds the page of an event whose milestones the player claims by hand: a card with the ways to
 * earn points and one claim button, next to the points track. Build ticks the game data first,
 * then takes the points, the claimed count and the number waiting from the same progress. The
 * claim goes to the GameApp by event id.
 */
#include "ui/pages/events/milestone_event_screen.h"

#include "battle/content/events.h"
#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/events/event_parts.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::MilestoneEventScreen {
namespace {

ElementRef Ways() {
    const ElementRef ways =
        Ui::El("challenge-detail milestone-ways", {Ui::Text(UiText::MilestoneHowHeading, "t-eyebrow")});
    // Each text is taken by value, so moving it into the label leaves the source list alone.
    for (std::string way : UiText::MilestoneWays())
        ways->Add(Ui::Text(std::move(way), "t-body milestone-way"));
    return ways;
}

ElementRef Card(GameApp& app, const EventRun& run, int waiting) {
    // There are three cases. With nothing waiting, the button says Reached and is disabled; with
    // rewards waiting while events are locked, it offers the claim but stays disabled; otherwise
    // it can be pressed.
    const bool canClaim = waiting > 0 && GameData::Progress().EventsOpen();
    const CharacterDefinition* featured = GameData::Roster().Find(run.Featured());
    const ButtonRef claim =
        Ui::EnabledIf(canClaim, Ui::Btn(waiting > 0 ? UiText::ClaimMilestones : UiText::Reached,
                                        waiting > 0 ? "btn btn-primary challenge-go" : "btn challenge-go",
                                        [&app, id = run.EventId()] { app.ClaimEventMilestones(id); }));
    const ElementRef card =
        Ui::El("challenge-card event-card " + Ui::LineageClass(run.Theme()),
               {Ui::Row("challenge-head", {Ui::Text(Strings::Upper(run.Name()), "challenge-name grow")}),
                EventParts::Art(
                    run, featured,
                    {Ui::Text(UiText::EventFeatured(EventParts::FeaturedName(featured)), "event-featured lin-bg")}),
                Ways(), Ui::El("challenge-foot", {Ui::El("challenge-foot-row", {claim})})});
    card->SetClass("challenge-ready", waiting > 0);
    return card;
}

std::string Note(const EventRun& run) {
    // While events are locked, the note tells what opens them instead of introducing the event.
    if (!GameData::Progress().EventsOpen())
        return UiText::EventsLocked(GameData::MainCampaign());
    return run.Intro() + " " + UiText::MilestoneIntro();
}

} // namespace

ElementRef Build(GameApp& app, const EventRun& run) {
    GameData::Tick();
    const PlayerProgress& progress = GameData::Progress();
    // Null when the progress holds no standing for this run. The claimed count is then 0, so each
    // milestone already reached would show as waiting.
    const EventStanding* standing = progress.Standing(run);
    const ElementRef track = Ui::El("grow event-track");
    // Passes the real count, unlike the tiered page, so reached rows split into claimed and
    // waiting ones.
    EventParts::Track(track, run, progress.EventPointsIn(run), standing ? standing->Claimed : 0);

    const LabelRef ends = Ui::Countdown([ends = run.Ends] { return ends - GameClock::Now(); }, UiText::EventEnds);
    return Ui::El(
        "screen",
        {Ui::El("top-bar", {Ui::Back([&app] { app.Back(); }), Ui::Text(UiText::MilestoneEventTitle, "t-h1"), ends,
                            Ui::El("grow"), Ui::Wallet()}),
         Ui::El("grow challenge-body",
                {Ui::Text(Note(run), "t-muted challenge-note"),
                 Ui::Row("challenge-cards", {Card(app, run, progress.EventMilestonesWaiting(run)), track})})});
}

} // namespace Quenvarrith::MilestoneEventScreen
