/*
 * Builds the raids page: a bar with the raid energy and marks, a note, and a strip with one card
 * per raid. A card reads the player's progress when it is drawn and draws itself again from
 * nothing when one of its two flags flips, which opens the info view or asks before a run is left.
 * What a card shows hangs on three questions: is the raid open, is its run under way, and would a
 * win be the first. Starting, continuing and winning automatically are handed to the app, while
 * leaving a run changes the game data first and then asks the app for the raids page.
 */
#include "ui/pages/raids/raid_screen.h"

#include "battle/content/raids.h"
#include "battle/support/lists.h"
#include "engine/core/strings.h"
#include "ui/kit/battle_places.h"
#include "ui/kit/battle_result.h"
#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/challenges/challenge_info.h"
#include "ui/pages/challenges/tier_card.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"
#include "view/fighters/character_visual_catalog.h"

namespace Quenvarrith::RaidScreen {
namespace {

// The result is treated as possibly null by both callers: the card then gets no lineage class and
// its art no figure.
const CharacterDefinition* BossOf(const Raid& raid) {
    return GameData::Roster().Find(raid.Boss);
}

/// One raid's card. Its two flags last until the page is built again.
class RaidCard {
public:
    RaidCard(ElementRef card, GameApp& app, int number)
        : card(card), app(app), number(number), info(LaunchOptions::Has("raidInfo")) {
        // Safe to draw here because the member initialisers below, `raid` among them, have run
        // before this body starts.
        Refresh();
    }

private:
    const PlayerProgress& Progress() const { return GameData::Progress(); }
    // Asks the rules for permission; unlike Running() it says nothing about a run under way.
    bool Open() const { return Progress().CanRaid(raids, number); }
    /// A run whose stage is out of range is not offered to continue.
    bool Running() const { return Progress().HasRaidStage(raids) && Progress().Run.Raid == number; }
    // Raids count as cleared in order of number. With RaidsCleared at 2, raids 1 and 2 give false
    // and raid 3 onwards gives true.
    bool FirstClear() const { return Progress().RaidsCleared < number; }
    // Index of the last stage, which the page treats as the boss's. Stages count from 0, so a raid
    // of 5 stages gives 4.
    int Last() const { return raid.StageCount() - 1; }

    // Draws the whole card from the current progress and flags. The children are cleared first, or
    // a second call would add them twice; the card's own classes survive Clear(), so they are set
    // on or off explicitly.
    void Refresh() {
        card->Clear();
        card->SetClass("challenge-closed", !Open());
        card->SetClass("challenge-ready", Running() || (Open() && FirstClear()));
        card->Add(Head());
        if (info)
            card->Add(InfoView());
        else
            card->Add({ArtView(), Detail()});
        // Stands between the body and the foot, where FillFoot() swaps the usual buttons for
        // cancel and leave under the same condition.
        if (Running() && leaving)
            card->Add(Ui::Text(UiText::RaidLeaveWarning, "t-body raid-leave-warning"));
        const ElementRef row = Ui::El("challenge-foot-row");
        FillFoot(row);
        card->Add(Ui::El("challenge-foot", {row}));
    }

    // Takes the flag by reference so that `info` and `leaving` share one path, and redraws after
    // the change because Refresh() reads both.
    void Flip(bool& flag, bool on) {
        flag = on;
        Refresh();
    }

    ElementRef Head() {
        // One button both opens and closes the info. Its action reads `info` when pressed and
        // passes the opposite, while caption and classes are fixed when the card is drawn.
        const ButtonRef toggle = Ui::Btn(info ? "x" : "i", info ? "challenge-info challenge-info-on" : "challenge-info",
                                         [this] { Flip(info, !info); });
        return Ui::Row("challenge-head",
                       {Ui::El("grow", {Ui::Text(Strings::Upper(raid.Name), "challenge-name"),
                                        Ui::Text(UiText::RaidCardSubtitle(number, raid.Level), "campaign-subtitle")}),
                        toggle});
    }

    ElementRef InfoView() const {
        // The marks shown follow FirstClear(), as does the rewards text below, so the two describe
        // the same win.
        const BattleResult prize =
            BattleResult().Add("marks", Raids::MarksFor(number, true, FirstClear()), UiText::PrizeMarks);
        return ChallengeScreen::Info(raid.Intro, raid.Fight(0, Last()).Enemies, raid.Level, prize.Prizes,
                                     UiText::RaidRewards(number, !FirstClear()));
    }

    ElementRef ArtView() const {
        const CharacterDefinition* boss = BossOf(raid);
        ElementRef figure;
        // The catalog is asked only when the boss was found. Without a boss or a picture `figure`
        // stays null, and the rest of the art is still built.
        if (TexturePtr picture = boss ? CharacterVisualCatalog::FigureOf(boss->Id) : nullptr) {
            figure = Ui::Decoration("event-figure");
            figure->Style().Picture(std::move(picture));
        }
        return Ui::Picture("Art/Arenas/" + RaidPlace(number, Last()), "challenge-art event-art",
                           {Ui::El("map-fill challenge-shade"), figure,
                            Ui::Text(UiText::RaidBoss(raid.BossName), "event-featured lin-bg raid-boss"),
                            Ui::Row("challenge-art-status", {State(), Ui::Text(StatusNote(), "challenge-reset")})});
    }

    LabelRef State() const {
        // A run under way wins over the other cases. With RaidsCleared at 2 and no run, raid 2
        // gets "raid-cleared", raid 3 gets the plain class if it is open, and a closed raid 4 gets
        // "challenge-tries-out".
        const bool open = Open(), running = Running(), firstClear = FirstClear();
        const char* classes = running || (firstClear && open) ? "challenge-tries"
                              : firstClear                    ? "challenge-tries challenge-tries-out"
                                                              : "challenge-tries raid-cleared";
        return Ui::Text(UiText::RaidState(running, !firstClear, open), classes);
    }

    // The order matters: a closed raid explains its lock first, then a run or a first clear leaves
    // the note empty, so the auto-win cost appears just for an open raid that is already cleared.
    std::string StatusNote() const {
        if (!Open())
            return UiText::RaidLockedNote(Progress().RaidsOpen(), number);
        if (Running() || FirstClear())
            return "";
        return UiText::RaidAutoWinCost(PlayerProgress::RaidAutoWinCost(raids, number));
    }

    ElementRef Track() const {
        const ElementRef track = Ui::Row("raid-track");
        // This stage belongs to whichever raid the run is in, so the loop uses it only together
        // with Running().
        const int reached = Progress().Run.Stage;
        // With Last() at 4 and a run at stage 2, steps 0 and 1 are done, 2 is next, and 3 and 4
        // stay plain. Their captions are 1 to 4 and then the boss's text.
        for (int stage = 0; stage <= Last(); ++stage) {
            std::string classes = stage == Last() ? "raid-step raid-step-boss" : "raid-step";
            if (Running() && stage < reached)
                classes += " raid-step-done";
            else if (Running() && stage == reached)
                classes += " raid-step-next";
            track->Add(Ui::Text(stage == Last() ? UiText::BossNode : std::to_string(stage + 1), classes));
        }
        return track;
    }

    ElementRef Detail() const {
        const ElementRef detail = Ui::El("challenge-detail", {Track()});
        // During a run the player sees progress and who can still fight; otherwise the strength
        // and rewards that help to decide on a start.
        if (Running()) {
            const Lineup owned = GameData::Owned();
            // Counts the owned fighters still standing, which the line below sets against the
            // number owned.
            const int standing =
                CountIf(owned, [](const CharacterDefinition* fighter) { return GameData::StandsInRaid(*fighter); });
            detail->Add(
                {Ui::Text(UiText::RaidProgress(raid, Progress().RaidLane(), Progress().Run.Stage), "t-muted raid-line"),
                 Ui::Text(UiText::RaidFit(standing, static_cast<int>(owned.size())), "mission-featured raid-line")});
            return detail;
        }
        detail->Add({Ui::Text(UiText::RaidStrength(raid, raid.Level), "t-muted raid-line"),
                     Ui::PowerVs(raids.EnemyPower(number, Last()), GameData::StrongestPower(), UiText::BossPower),
                     Ui::Text(UiText::RaidRewards(number, !FirstClear()), "mission-featured raid-line")});
        return detail;
    }

    /// Leaving the page destroys the card only when the frame ends, so every action may use it.
    void FillFoot(ElementRef row) {
        // Shared by the restart and start buttons, so both begin a raid through the same call.
        const auto start = [this] { app.StartRaid(number); };
        // The second step of leaving: the first press on leave only sets the flag, and cancel
        // clears it. Nothing is lost until the button here is pressed.
        if (Running() && leaving)
            return row->Add({Ui::Btn(UiText::RaidCancel, "btn challenge-auto-win", [this] { Flip(leaving, false); }),
                             Ui::Btn(UiText::RaidLeave, "btn btn-danger challenge-go", [this] {
                                 // The run is left before the page is asked for, so that what is
                                 // built next reads progress without it.
                                 GameData::LeaveRaid();
                                 app.ShowRaids();
                             })});
        if (Running())
            return row->Add(
                {Ui::Btn(UiText::RaidLeave, "btn challenge-auto-win raid-restart", [this] { Flip(leaving, true); }),
                 Ui::Btn(UiText::RaidRestart, "btn challenge-auto-win raid-restart", start),
                 Ui::Btn(UiText::Continue, "btn btn-primary challenge-go challenge-go-pair",
                         [this] { app.ShowRaidMap(number); })});

        const bool open = Open(), firstClear = FirstClear();
        // Reached only without a run here, as both branches above return. An open raid cleared
        // before offers the auto win beside the start button.
        if (open && !firstClear) {
            // Energy equal to the cost is enough: 10 against a cost of 10 enables the button.
            const bool affordable = Progress().RaidEnergy >= PlayerProgress::RaidAutoWinCost(raids, number);
            row->Add(Ui::EnabledIf(
                affordable, Ui::Btn(UiText::AutoWin, "btn challenge-auto-win", [this] { app.AutoWinRaid(number); })));
        }
        // A closed raid keeps this button, disabled and with the locked caption, so the foot is
        // never empty.
        row->Add(Ui::EnabledIf(open, Ui::Btn(open ? UiText::RaidStartNode : UiText::LockedTag,
                                             open && firstClear ? "btn btn-primary challenge-go" : "btn challenge-go",
                                             start)));
    }

    ElementRef card;
    GameApp& app;
    const int number;
    const Raids& raids = GameData::Raids();
    // Members are initialised in the order they are declared, so `number` and `raids` must stay
    // above this line, which uses both.
    const Raid& raid = raids.Get(number);
    bool info;
    bool leaving = false;
};

ElementRef Card(GameApp& app, int number) {
    const CharacterDefinition* boss = BossOf(GameData::Raids().Get(number));
    const ElementRef card =
        Ui::El("challenge-card raid-card " + (boss ? Ui::LineageClass(boss->Lineage) : std::string()));
    // The buttons call back into the RaidCard after this function has returned, so it is handed to
    // the element instead of being a local.
    card->Own<RaidCard>(card, app, number);
    return card;
}

} // namespace

ElementRef Build(GameApp& app) {
    // Brings the game data up to date before the cards and the wallet read from it.
    GameData::Tick();
    const ScrollViewRef strip = ChallengeTiersScreen::Strip();
    // Raid numbers start at 1, so the loop includes Count() itself.
    for (int number = 1; number <= GameData::Raids().Count(); ++number)
        strip->Add(Card(app, number));
    Ui::KeepPlace(strip, "raids");

    const bool open = GameData::Progress().RaidsOpen();
    return Ui::El(
        "screen",
        {Ui::El("top-bar",
                {Ui::Back([&app] { app.Back(); }), Ui::Text(UiText::RaidsTitle, "t-h1"), Ui::RaidEnergyCountdown(),
                 CoreOffer::Button(
                     {.Use = CoreUse::RaidEnergy}, [&app] { app.Redraw(); }, "core-button-bar"),
                 Ui::El("wallet", {Ui::RaidEnergy(), Ui::WalletItem("marks", GameData::Progress().RaidMarks)})}),
         Ui::El("grow challenge-body",
                {Ui::Text(open ? UiText::RaidIntro() : UiText::RaidsLocked(), "t-muted challenge-note"), strip})});
}

} // namespace Quenvarrith::RaidScreen
