/*
 * Builds the page of one tiered event: a strip of tier cards beside the points track, under a row
 * with the entry rule. The constructor reads the progress once and lays everything out, while the
 * cards get functions that work out prizes, opponents and power when called. Shut decides whether
 * a tier can be fought and gives the reason shown. Fights and instant wins go to the GameApp, and
 * a redraw builds the numbers anew after a reset or when new tries arrive.
 */
#include "ui/pages/events/event_screen.h"

#include "battle/content/events.h"
#include "engine/core/strings.h"
#include "ui/kit/battle_result.h"
#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/challenges/challenge_info.h"
#include "ui/pages/challenges/tier_card.h"
#include "ui/pages/events/event_parts.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

#include <algorithm>
#include <limits>

namespace Quenvarrith::EventScreen {
namespace {

/// Milestones pay as the points cross them: every row reached counts as claimed.
constexpr int AllClaimed = std::numeric_limits<int>::max();

class EventPage {
public:
    EventPage(ElementRef root, GameApp& app, const EventRun& run, int focusTier)
        : app(app), run(run), item(*run.Event), showcase(item.Kind == EventKind::Showcase) {
        // Must come before the progress is read, so that the tries, the cleared tiers and the
        // points below all reflect the tick.
        GameData::Tick();
        const PlayerProgress& progress = GameData::Progress();
        const int tries = progress.EventTriesLeft(run);
        const ScrollViewRef strip = ChallengeTiersScreen::Strip();
        // Tiers count from 1, as Tier, Shut and the GameApp calls expect.
        for (int tier = 1; tier <= item.TierCount(); ++tier)
            strip->Add(ChallengeTiersScreen::Card(TierOf(tier, tries > 0)));
        // Comes after the loop because the strip needs its cards before one of them can be
        // focused.
        ChallengeTiersScreen::Focus(strip, FocusOn(focusTier));

        const ElementRef track = Ui::El("event-track");
        EventParts::Track(track, run, progress.EventPointsIn(run), AllClaimed);

        const LabelRef left = Ui::Text(UiText::EventTries(tries), "challenge-tries tier-tries");
        left->SetClass("challenge-tries-out", tries <= 0);
        root->Add({
            Ui::El("top-bar", {Ui::Back([&app] { app.Back(); }), Ui::Text(Strings::Upper(item.Name), "t-h1"), left,
                               Ui::Countdown([ends = run.Ends] { return ends - GameClock::Now(); }, UiText::EventEnds),
                               Ui::Wallet()}),
            Ui::El("grow challenge-body " + Ui::LineageClass(item.Theme),
                   {RuleRow(), EntryNote(), Ui::Row("grow event-tiers-row", {strip, track})}),
        });
    }

private:
    ChallengeTiersScreen::TierCard TierOf(int tier, bool triesLeft) {
        // The functions below capture `tier` and `this` but not this local reference; Opponents
        // looks the tier up again.
        const EventTier& stage = item.Tier(tier);
        return {
            .Tier = tier,
            .Level = stage.Level,
            .Won = GameData::Progress().EventCleared(run) >= tier,
            .TriesLeft = triesLeft,
            .Shut = Shut(tier),
            .Prizes = [tier] { return PointsPrize(tier); },
            .Opponents = [this, tier](const std::vector<ElementRef>& prizes) { return Opponents(tier, prizes); },
            .Power =
                [this, tier] {
                    return Ui::PowerVs(GameData::Events().EnemyPower(item, tier), GameData::StrongestPower(item, tier));
                },
            .AutoWin = [this, tier] { app.AutoWinEvent(tier); },
            .Fight = [this, tier] { app.ShowEventTeamSelect(tier); },
            .Reset =
                [this] {
                    // Captures the GameApp and not `this`, so the redraw does not depend on this
                    // page.
                    return CoreOffer::Button(
                        {.Use = CoreUse::Event, .Id = item.Id}, [&app = app] { app.Redraw(); },
                        "challenge-go core-button-big core-button-full");
                },
            .Rule = showcase && !stage.AnySquad && UiText::ShowcaseOpen(&item)
                        ? std::optional(UiText::TierTeamOnly(item.Team))
                        : std::nullopt,
        };
    }

    /// Why the tier cannot be fought, or nothing when it can.
    std::optional<std::string> Shut(int tier) const {
        // The first reason that applies wins, from the broadest to the narrowest: events locked,
        // an earlier tier not won, no fighter who may enter. Having no tries left is not a reason
        // here; the card gets that separately as TriesLeft.
        const PlayerProgress& progress = GameData::Progress();
        if (!progress.EventsOpen())
            return UiText::LockedTag;
        if (!progress.CanReachEventTier(run, tier))
            return UiText::WinTierFirst(tier - 1);
        if (!MayEnter(tier))
            return showcase ? UiText::ShowcaseNeedsShort(item.Team) : UiText::EventNeedsShort(item.Theme);
        return std::nullopt;
    }

    /// Some fighter of the player's may enter the tier on their own.
    bool MayEnter(int tier) const {
        // AnySquad counts only for a showcase; in other events the flag is ignored and the
        // fighters are tested.
        if (showcase && item.Tier(tier).AnySquad)
            return true;
        const Lineup owned = GameData::Owned();
        // Each owned fighter is tried as a squad of one. With no fighters owned, any_of gives
        // false and the tier is shut.
        return std::any_of(owned.begin(), owned.end(),
                           [&](const CharacterDefinition* fighter) { return Events::Allows(item, {fighter}, tier); });
    }

    static std::vector<ElementRef> PointsPrize(int tier) {
        return BattleResult().Add("event", Events::PointsFor(tier), UiText::PrizeEventPoints).Prizes;
    }

    /// The enemies, and beside the points what the next milestone pays.
    ElementRef Opponents(int tier, std::vector<ElementRef> prizes) const {
        // Taken by value because the milestone's prizes are appended to the list. Once no
        // milestone is left, `next` is null and the points stand alone.
        const EventMilestone* next = Events::NextMilestone(GameData::Progress().EventPointsIn(run));
        if (next) {
            BattleResult milestone = BattleResult::Bundle(GameData::Progress().WithGear(next->Reward), "");
            // An id the roster does not know skips the scales, but the rest of the milestone's
            // reward is still listed.
            if (const CharacterDefinition* featured = GameData::Roster().Find(item.Featured))
                milestone.Add(Ui::ScalesFace(*featured, "reward-face"), next->Scales,
                              UiText::PrizeScales(featured->Name));
            prizes.insert(prizes.end(), milestone.Prizes.begin(), milestone.Prizes.end());
        }
        const EventTier& stage = item.Tier(tier);
        return ChallengeScreen::Info(item.Intro, stage.Enemies, stage.Level, prizes, UiText::EventInfoPrizes(next));
    }

    // Keeps the tier that was asked for if it can be reached; otherwise falls back to the one
    // TierAfter gives for the tiers cleared.
    int FocusOn(int focusTier) const {
        const PlayerProgress& progress = GameData::Progress();
        if (progress.CanReachEventTier(run, focusTier))
            return focusTier;
        return item.TierAfter(progress.EventCleared(run));
    }

    ElementRef RuleRow() const {
        const CharacterDefinition* featured = GameData::Roster().Find(item.Featured);
        const std::string rule = !showcase                     ? UiText::EventRule(item.Theme)
                                 : UiText::ShowcaseOpen(&item) ? std::string(UiText::ShowcaseAnySquad)
                                                               : UiText::ShowcaseRule(item.Team);
        // If the roster has no such fighter, the raw id is shown in place of a name.
        const std::string star = showcase ? UiText::ShowcaseFeatured(item.Team)
                                          : UiText::EventFeatured(featured ? featured->Name : item.Featured);
        // The cards were built with the tries of that moment, so the countdown is given a redraw
        // for when new ones come.
        return Ui::Row("event-rule-row",
                       {Ui::Text(rule, "event-rule lin-text"), Ui::Text(star, "event-featured lin-bg"), Ui::El("grow"),
                        Ui::Countdown([] { return PlayerProgress::UntilRefresh(GameClock::Now()); }, UiText::NewTriesIn,
                                      [&app = app] { app.Redraw(); })});
    }

    /// Null while some squad may enter.
    ElementRef EntryNote() const {
        // Asks about the run as a whole, unlike MayEnter, which asks about one tier. The null
        // simply leaves the note out of the page.
        if (GameData::CanEnter(run))
            return nullptr;
        return Ui::Text(showcase ? UiText::ShowcaseNeeds(item.Team) : UiText::EventNeedsShort(item.Theme),
                        "t-muted event-needs");
    }

    GameApp& app;
    // A copy, because the cards' functions read it after the caller's reference may be gone.
    // `item` is still a reference, so the event itself must outlive the page.
    const EventRun run;
    const GameEvent& item;
    // Must stay declared after `item`: members are initialized in the order of declaration, and
    // this one reads item.Kind.
    const bool showcase;
};

} // namespace

ElementRef Build(GameApp& app, const EventRun& run, int focusTier) {
    const ElementRef root = Ui::El("screen");
    // The cards' functions capture the page's `this`, so the root that holds the cards owns the
    // page too.
    root->Own<EventPage>(root, app, run, focusTier);
    return root;
}

} // namespace Quenvarrith::EventScreen
