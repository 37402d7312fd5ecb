// The tutorial's steps: what the guide says and points at for each step of the progress, and when it moves on.
#include "ui/kit/tutorial/tutorial.h"

#include "engine/toolkit/element.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/tutorial/guide.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"

#include <cstdint>
#include <optional>
#include <set>

namespace Quenvarrith::Tutorial {

const FighterIds OpeningSquad = {"kaze", "lumae", "dorrun", "skirra", "vex-9"};
const FighterIds OpeningFoes = {"ashen", "marrow", "vessel", "thrum", "sable"};

namespace {

// Start hands this interval to the root's timer. The guide hears of no change on the screen; it
// looks again at each pass, so every step below must bear being run over and over.
constexpr int LookMs = 150;
/// Elements over which the guide stands aside.
constexpr const char* Windows[] = {"battle-paused", "stat-up", "summon-open", "update-notes"};

/// Kept in memory only: a launch starts these afresh, and so does another progress.
struct Steps {
    // Look does nothing until Begin sets this.
    bool begun = false;
    bool openingStarted = false;
    // Steps whose opening lines were already said; filled just before Say, so that later passes go
    // straight to pointing.
    std::set<int> introduced;
    // The UpgradeScore at the first pass of UpgradeGuide; empty while no upgrade is being guided.
    std::optional<std::int64_t> upgradeBaseline;
    // Stones held when the summon step began; -1 means not yet measured.
    int stonesBaseline = -1;
    // Taps on a target or on the use button in the opening battle; from 2 on, only the auto button
    // is left to show.
    int targetsTaken = 0;
    bool awakenShown = false;
    bool specialShown = false;
    bool autoShown = false;
    // The element to point at, without words, once an introduction or the closing lines have been
    // said.
    std::optional<std::string> introTile;
    bool guidingUpgrade = false;
};

Steps steps;

// A fresh progress starts the guide from the beginning; only `begun` belongs to the launch.
const ClientState::Piece ofTheProgress(ClientState::Scope::Progress, [] {
    steps = Steps{.begun = steps.begun};
    ForgetGuide();
});
const ClientState::Piece ofTheLaunch(ClientState::Scope::Everything, [] { steps = Steps{}; });

PlayerProgress& Progress() {
    return GameData::Progress();
}

/// No step of ours lies past the closing lines, so such a step, which the rules will not move back, counts as done.
bool IsFinished(int step) {
    // With Wrap at 6, step 6 still runs, while 7 and 100 are both finished.
    return step > Wrap;
}

/// Points at the first of the anchors that is shown, or hides.
struct Anchor {
    std::string Name;
    std::optional<std::string> Words;
    Action OnTapped = {};
};

// The order is the priority: callers list the anchor nearest to the goal first and the way back to
// it last. As this runs at each pass, the pointer follows the player from page to page.
void PointAtFirst(const std::vector<Anchor>& anchors) {
    for (const Anchor& anchor : anchors)
        if (const ElementRef element = Find(anchor.Name))
            return Point(element, anchor.Words, anchor.OnTapped);
    Hide();
}

// True means that this pass is dealt with, by pointing or by hiding; false lets OpeningBattle go
// on to its lessons.
bool OpeningHint() {
    const ElementRef autoButton = Find("tut-auto");
    if (autoButton && autoButton->HasClass("battle-auto-on")) {
        Hide();
        return true;
    }
    // Comes before the lessons, whatever their count, until the player taps it once.
    if (const ElementRef awaken = Find("tut-awaken"); awaken && !steps.awakenShown) {
        Point(awaken, UiText::TutorialAwaken, [] { steps.awakenShown = true; });
        return true;
    }
    return false;
}

void OpeningBattle() {
    if (OpeningHint())
        return;
    const ElementRef firstAbility = Find("tut-ability-0");
    // A usual course: ability, target (count 1), special once it is enabled, then target or use
    // (count 2). Target and use are looked for first, since they answer an ability already chosen.
    if (steps.targetsTaken < 2) {
        const ElementRef special = Find("tut-ability-1");
        if (const ElementRef target = Find("tut-target"))
            Point(target, UiText::TutorialTarget, [] { ++steps.targetsTaken; });
        else if (const ElementRef use = Find("tut-use"))
            Point(use, UiText::TutorialUse, [] { ++steps.targetsTaken; });
        else if (steps.targetsTaken == 1 && !steps.specialShown && special && special->IsEnabled())
            Point(special, UiText::TutorialSpecial, [] { steps.specialShown = true; });
        else if (firstAbility)
            Point(firstAbility, UiText::TutorialAbility);
        else
            Hide();
        return;
    }
    const ElementRef autoButton = Find("tut-auto");
    // Waits for the first ability as well as the auto button, and points only until the tap.
    if (steps.autoShown || !firstAbility || !autoButton)
        return Hide();
    Point(autoButton, UiText::TutorialAuto, [] { steps.autoShown = true; });
}

void OpeningStep() {
    if (App().InBattle())
        return OpeningBattle();
    // `openingStarted` covers the time between the last line and the battle, in which another pass
    // would otherwise say the opening again.
    if (steps.openingStarted || !Calm(true))
        return Hide();
    Say({UiText::TutorialOpening.begin(), UiText::TutorialOpening.end()}, [] {
        steps.openingStarted = true;
        Hide();
        // The progress moves on only in this callback, so a launch that ends before it runs begins
        // again with the opening.
        App().StartOpeningBattle([] {
            Advance(Daily);
            App().ShowHome();
        });
    });
}

const std::vector<Anchor> HomeFirst = {{"tut-home", UiText::TutorialHome}};

// Appends the fallback behind the anchors, so that it is tried last: the daily step looks for the
// claim button, then the daily button, then home.
std::vector<Anchor> Then(std::vector<Anchor> anchors, const std::vector<Anchor>& fallback = HomeFirst) {
    anchors.insert(anchors.end(), fallback.begin(), fallback.end());
    return anchors;
}

void DailyStep() {
    // Tested first, so a reward claimed already, or by any other way, passes the step over without
    // a word.
    if (!Progress().CanClaimLogin(GameClock::Now()))
        return Advance(Summon);
    if (App().InBattle())
        return Hide();
    if (!steps.introduced.contains(Daily) && Calm(false)) {
        steps.introduced.insert(Daily);
        return Say({UiText::TutorialDailyIntro.begin(), UiText::TutorialDailyIntro.end()});
    }
    PointAtFirst(Then({{"tut-login-claim", UiText::TutorialLoginClaim}, {"tut-daily", UiText::TutorialDaily}}));
}

void SummonStep() {
    // Measured once per step. With 9 stones the step is passed over; with 30 the baseline is 30,
    // and a later count of 20 shows that stones were spent and ends the step.
    if (steps.stonesBaseline < 0) {
        if (Progress().SummonStones < StonesForSummon)
            return Advance(Wrap);
        steps.stonesBaseline = Progress().SummonStones;
    }
    if (Progress().SummonStones < steps.stonesBaseline)
        return Advance(Wrap);
    if (App().InBattle())
        return Hide();
    if (!steps.introduced.contains(Summon) && Calm(false)) {
        steps.introduced.insert(Summon);
        return Say({UiText::TutorialSummonIntro.begin(), UiText::TutorialSummonIntro.end()});
    }
    PointAtFirst(Then({{"tut-summon-go", UiText::TutorialSummonGo}, {"tut-summon", UiText::TutorialSummonSide}}));
}

void WrapStep() {
    if (Calm(true)) {
        return Say({UiText::TutorialWrap.begin(), UiText::TutorialWrap.end()}, [] {
            // Done lies past Wrap, so the next passes reach Introductions, which takes up the tile
            // set here.
            Advance(Done);
            steps.introTile = "tut-campaign";
        });
    }
    // The last steps may leave the player on another page; the closing lines wait at home.
    if (App().InBattle())
        return Hide();
    PointAtFirst(HomeFirst);
}

// Locked fighters are skipped, and a rank of 1 does not count as an upgrade.
bool NeverUpgraded() {
    for (const CharacterDefinition& fighter : GameData::Roster().Characters) {
        const FighterProgress& grown = Progress().For(fighter.Id);
        if (grown.Unlocked && (grown.Level > 1 || grown.GearTier > 1 || grown.PiecesEquipped() > 0 || grown.Rank >= 2))
            return false;
    }
    return true;
}

// The first in the order of Owned, or null when nothing can be upgraded.
const CharacterDefinition* UpgradeCandidate() {
    for (const CharacterDefinition* fighter : GameData::Owned())
        if (Progress().HasUpgrade(*fighter))
            return fighter;
    return nullptr;
}

/// Summed wide, since a server's copy may hold any count.
std::int64_t UpgradeScore() {
    std::int64_t score = 0;
    for (const CharacterDefinition& fighter : GameData::Roster().Characters) {
        const FighterProgress& grown = Progress().For(fighter.Id);
        if (!grown.Unlocked)
            continue;
        // Widened before the sum, so all of it is reckoned in 64 bits. Tier 2, rank 1, level 5 and
        // 3 pieces give 30 + 8 = 38, before abilities. A tier gained outweighs the loss of up to
        // nine pieces.
        score += (std::int64_t{grown.GearTier} + grown.Rank) * 10 + grown.Level + grown.PiecesEquipped();
        for (int index = 0; index < static_cast<int>(fighter.Abilities.size()); ++index)
            score += grown.AbilityLevel(index);
    }
    return score;
}

// A mode that is not due stays unseen and is asked about again at later passes; an unknown name is
// never due.
bool IsDue(std::string_view mode) {
    PlayerProgress& progress = Progress();
    if (mode == "upgrade")
        return NeverUpgraded() && UpgradeCandidate();
    if (mode == "arena")
        return true;
    if (mode == "challenges")
        return progress.ChallengesOpen();
    if (mode == "raids")
        return progress.RaidsOpen();
    if (mode == "blitz")
        return progress.BlitzOpen();
    if (mode == "events")
        return progress.EventsOpen();
    if (mode == "chat")
        return ChatFeed::On() && ChatFeed::Available();
    return false;
}

void Introductions() {
    if (!Calm(true)) {
        // Leaving home, or opening an overlay there, gives up the pointer to the tile for good.
        steps.introTile.reset();
        return Hide();
    }
    if (steps.introTile) {
        const ElementRef tile = Find(*steps.introTile);
        if (tile && OnScreen(tile))
            return Point(tile, std::nullopt, [] { steps.introTile.reset(); });
        steps.introTile.reset();
    }
    const std::vector<std::string>& seen = Progress().TutorialSeen;
    // At most one introduction a pass: the first in the list's order that is both unseen and due.
    for (const char* mode : PlayerProgress::TutorialIntros) {
        if (std::find(seen.begin(), seen.end(), mode) != seen.end() || !IsDue(mode))
            continue;
        // Seen before it is said, so that it is never given twice, even when skipped.
        GameData::SeeIntro(mode);
        // The copy as a string lets the name be compared by its text and joined, so "arena" leads
        // to "tut-arena".
        return Say(UiText::TutorialIntro(mode), [mode = std::string(mode)] {
            if (mode == "upgrade")
                steps.guidingUpgrade = true;
            else
                steps.introTile = "tut-" + mode;
        });
    }
    Hide();
}

void UpgradeGuide() {
    const std::int64_t score = UpgradeScore();
    // On the first pass the score equals its own baseline, so only a later rise can end the guide.
    if (!steps.upgradeBaseline)
        steps.upgradeBaseline = score;
    const CharacterDefinition* candidate = UpgradeCandidate();
    if (!candidate || score > *steps.upgradeBaseline || App().InBattle()) {
        steps.guidingUpgrade = false;
        steps.upgradeBaseline.reset();
        return Hide();
    }
    // Read from the bottom, this is the player's way: home, roster, the candidate's card, a piece,
    // then the upgrade or equip button.
    PointAtFirst({
        {"tut-equip", UiText::TutorialEquip},
        {"tut-upgrade", UiText::TutorialUpgrade},
        {"tut-piece", UiText::TutorialPiece},
        {"tut-card-" + candidate->Id, UiText::TutorialCard(candidate->Name)},
        {"tut-roster", UiText::TutorialRoster},
        {"tut-home", UiText::TutorialHome},
    });
}

bool WindowOpen() {
    return std::any_of(std::begin(Windows), std::end(Windows), [](const char* name) { return Find(name) != nullptr; });
}

void Look() {
    if (!steps.begun || !Attached() || LaunchOptions::Has("noTutorial"))
        return;
    // Stands before the return below, so it is repeated even while the guide talks.
    RaiseLayer();
    // Nothing further runs while lines are on the screen, so no step can replace or hide them.
    if (Talking())
        return;
    if (WindowOpen())
        return Hide();
    const int step = Progress().TutorialStep;
    if (IsFinished(step))
        return steps.guidingUpgrade ? UpgradeGuide() : Introductions();
    switch (step) {
    case Opening: return OpeningStep();
    case Daily: return DailyStep();
    case Summon: return SummonStep();
    case Wrap: return WrapStep();
    default:
        // Older progress stopped at steps 1 to 3, which no longer exist.
        return Advance(Daily);
    }
}

} // namespace

void Start(GameApp& app, ElementRef root) {
    steps = Steps{};
    // The application must be kept before the timer's first pass, since the steps reach it through
    // App().
    KeepApp(app, root);
    root->Every(LookMs, Look);
}

void Begin() {
    steps.begun = true;
}

bool Running() {
    return !IsFinished(GameData::Progress().TutorialStep);
}

void Advance(int step) {
    GameData::AdvanceTutorial(step);
    // Both baselines belong to the step being left; the next one measures its own. `introduced`
    // stays, so lines already said are not repeated.
    steps.upgradeBaseline.reset();
    steps.stonesBaseline = -1;
    Hide();
}

bool FollowingUp() {
    return steps.introTile.has_value() || steps.guidingUpgrade;
}

// The introduction was marked as seen before it was said, so dropping the follow-up does not bring
// it back.
void NotNow() {
    steps.introTile.reset();
    steps.guidingUpgrade = false;
}

} // namespace Quenvarrith::Tutorial
