// The battle view's own rules, on small squads of plain fighters: who takes a turn, how a battle ends, and where its
// popups rise.
#include "battle/content/arena.h"
#include "battle/growth/progression.h"
#include "engine/core/time.h"
#include "engine/toolkit/panel.h"
#include "support/battle/bout.h"
#include "support/client/test_client.h"
#include "support/engine/captured_log.h"
#include "ui/kit/texts/battle_texts.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"
#include "view/battle/battle_view.h"
#include "view/battle/fight.h"

#include <gmock/gmock.h>

#include <map>

namespace Quenvarrith::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

// The timed tests append their own " -battleTime" argument to this, so it has to end in a complete
// argument.
const std::string Home = "-testProgress -noTutorial -noUpdateNotes -startScreen home";

/// Challenges whoever challenges it, so that the first blow between two of them sets off reactions without end.
CharacterDefinition Challenger() {
    // The blow leaves its target Challenged, and the reaction answers that status by putting it on
    // all enemies. With one on each side, A's blow challenges B, B's reaction challenges A, A's
    // reaction challenges B again, and nothing in the definition breaks the circle.
    return Fighter({E::Damage(1), E::Apply(Status::Challenged, 1)},
                   {When(EffectWhen::Challenged, E::Apply(Status::Challenged, 1, To::AllEnemies))});
}

// Counts rather than flags, so that a callback which runs twice fails a test just as one that
// never runs.
struct Calls {
    int Finished = 0;
    int Broken = 0;
    int Exits = 0;
};

// The callbacks hold the counts by reference, so the Calls must outlive any view built from this
// setup. OnBroken is left unset here; a test that wants it adds it before opening the view.
BattleSetup Squads(std::vector<CharacterDefinition> squad, std::vector<CharacterDefinition> foes, Calls& calls) {
    return {.PlayerTeam = std::move(squad),
            .EnemyTeam = std::move(foes),
            .Place = "arena",
            .OnFinished =
                [&calls](bool) {
                    ++calls.Finished;
                    return BattleResult();
                },
            .OnExit = [&calls] { ++calls.Exits; }};
}

// Runs the endless challenge twice, with and without OnBroken. Either way the card must show a
// defeat, OnFinished must stay uncalled and CONTINUE must still lead out, so a setup that leaves
// OnBroken out is a valid one.
TEST(BattleView, ABattleThatTheRulesCannotTakeOnEndsAsALossWithItsCard) {
    TestClient client(Home);
    for (const bool completes : {true, false}) {
        SCOPED_TRACE(completes ? "with a completion" : "without one");
        Calls calls;
        BattleSetup setup = Squads({Challenger()}, {Challenger()}, calls);
        if (completes)
            setup.OnBroken = [&calls] {
                ++calls.Broken;
                return BattleResult("Counted as a loss.");
            };
        // Made before the view, so that whatever the battle logs from its opening on is caught.
        const CapturedLog log;
        BattleView view(Ui::Root(), setup);
        // With AUTO on, the player's side strikes by itself, so the endless reactions begin
        // whichever side moves first.
        client.Tap("#tut-auto");
        const ElementRef title = client.Find(".battle-hud")->Find("result-title");
        ASSERT_TRUE(RunUntil([&] { return title->IsShown(); }, 10)) << "The battle never reached its card.";
        // The extra second lets a late second report, or controls that come back, show themselves
        // before the checks.
        RunFor(1);

        EXPECT_TRUE(title->HasClass("result-loss"));
        EXPECT_EQ(client.Text(title), std::string(UiText::Defeat) + "\n");
        // This text comes only from the result that OnBroken returns, so it appears in the first
        // case and must be missing in the second.
        EXPECT_EQ(client.Shows("Counted as a loss."), completes);
        EXPECT_EQ(calls.Finished, 0);
        EXPECT_EQ(calls.Broken, completes ? 1 : 0);
        EXPECT_THAT(log.Text(), HasSubstr("without end"));
        // The endless reactions must be handled as an outcome of the battle, not escape as the
        // failure of the routine that plays it.
        EXPECT_THAT(log.Text(), Not(HasSubstr("A routine failed")));
        EXPECT_FALSE(client.Find(".battle-bottom")) << "No controls are offered for a battle that is over.";
        client.Tap("CONTINUE");
        EXPECT_EQ(calls.Exits, 1);
    }
}

CharacterDefinition WithSpeed(int speed) {
    CharacterDefinition fighter = Fighter();
    fighter.Stats.Speed = speed;
    return fighter;
}

// What decides is whether AUTO is on when the computer would act, not how it stood when the turn
// began. Switching it off during the wait hands the turn to the player, and switching it on while
// the abilities are offered takes the turn away.
TEST(BattleView, AutoTakesTheTurnThatItFindsOnAndGivesBackTheWaitThatItIsSwitchedOffIn) {
    TestClient client(Home);
    enum class Toggle { Never, DuringTheWait, DuringTheChoice };
    const struct {
        const char* Name;
        bool AutoBefore;
        Toggle Switch;
        bool PlayerChooses;
    } cases[] = {
        {"left on", true, Toggle::Never, false},
        {"switched off while the computer thinks", true, Toggle::DuringTheWait, true},
        {"switched on while the player chooses", false, Toggle::DuringTheChoice, false},
        {"left off", false, Toggle::Never, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Calls calls;
        // The enemy is quicker, so that AUTO can be set before the player's first turn.
        BattleView view(Ui::Root(), Squads({WithSpeed(100)}, {WithSpeed(300)}, calls));
        const BattleEngine& engine = view.Current().Engine();
        const Combatant& ours = engine.Side(0)[0];
        ASSERT_NE(engine.Current(), &ours);
        if (c.AutoBefore)
            client.Tap("#tut-auto");
        // Stops on the first frame on which the turn is ours, while the computer's wait is still
        // running. Any frames run between here and the tap would eat into that wait.
        ASSERT_TRUE(RunUntil([&] { return engine.Current() == &ours; }, 10));
        if (c.Switch == Toggle::DuringTheWait) {
            ASSERT_FALSE(client.Find("#tut-ability-0")) << "The computer has not yet taken the turn.";
            client.Tap("#tut-auto");
        }
        if (c.Switch == Toggle::DuringTheChoice) {
            // The ability buttons appear once the player is being asked, which places the tap
            // after the wait and inside the choice.
            client.WaitFor("#tut-ability-0");
            client.Tap("#tut-auto");
        }
        RunFor(1);
        // The enemy has already had its turn by now, so an empty list means that its turns are not
        // entered here, and any entry tells that AUTO has acted for our side.
        EXPECT_EQ(engine.Choices().empty(), c.PlayerChooses);
        EXPECT_EQ(client.Find("#tut-ability-0") != nullptr, c.PlayerChooses);
        // A player who is still choosing keeps the engine on our fighter; a turn that AUTO has
        // taken moves it on.
        EXPECT_EQ(engine.Current() == &ours, c.PlayerChooses);
    }
}

// Takes MaxSquadSize neighbours from the roster, starting at first, and checks no bounds: the
// roster must hold at least first + MaxSquadSize fighters.
std::vector<CharacterDefinition> FromTheRoster(int first) {
    const Lineup all = GameData::AllFighters();
    std::vector<CharacterDefinition> squad;
    for (int i = first; i < first + MaxSquadSize; ++i)
        squad.push_back(Progression::Apply(*all[i], Arena::ProgressAtLevel(40)));
    return squad;
}

TEST(BattleView, TimeUpFinishesOnceAndLeavesEveryFighterWhereAndAsItStands) {
    // Two seconds end this battle while one fighter is away at its blow and another reels from it.
    TestClient client(Home + " -battleTime 2");
    Calls calls;
    BattleView view(Ui::Root(), Squads(FromTheRoster(0), FromTheRoster(5), calls));
    client.Tap("#tut-auto");
    const ElementRef title = client.Find(".battle-hud")->Find("result-title");
    ASSERT_TRUE(RunUntil([&] { return title->IsShown(); }, 10));
    EXPECT_EQ(client.Text(title), std::string(UiText::TimeUp) + "\n");

    // Those away at their blow keep its pose; those who reel from one may fall back to guard by themselves.
    const auto poseOf = [](const UnitView& unit) { return std::string(unit.Animated->Moves().Current()); };
    // Filled in the order of the field's units but read back by Fighter.Index, so the check below
    // relies on the two orders being the same.
    std::vector<Vec3> places;
    std::map<const UnitView*, std::string> away;
    for (const UnitView& unit : view.Current().Field().Units) {
        ASSERT_TRUE(unit.Animated) << unit.Fighter.Name();
        places.push_back(unit.Pivot.Position());
        // More than one world unit from home counts as being away, which leaves out small shifts
        // on the spot.
        if (glm::distance(unit.Pivot.Position(), unit.Home) > 1)
            away[&unit] = poseOf(unit);
    }
    // With nobody away, the loop over the poses would pass without checking anything. A change to
    // the fighters or to the length of their blows can bring this about, and then the battle's
    // time needs choosing again.
    ASSERT_FALSE(away.empty()) << "The time ran out between blows.";

    // Two more seconds of frames would show playback that still moves someone, or an end that is
    // reported again.
    RunFor(2);
    EXPECT_EQ(calls.Finished, 1);
    for (const UnitView& unit : view.Current().Field().Units)
        EXPECT_EQ(unit.Pivot.Position(), places[unit.Fighter.Index]) << unit.Fighter.Name();
    for (const auto& [unit, pose] : away) {
        EXPECT_NE(pose, Move::Idle);
        EXPECT_EQ(poseOf(*unit), pose) << unit->Fighter.Name();
    }
}

// The order under test is winner, then 00:00, then card. The asserts between the steps pin that
// order down, so that a blow struck too late or shown too briefly fails as such and not as a wrong
// result.
TEST(BattleView, ABattleDecidedBeforeTheTimeRunsOutIsWonThoughItsLastBlowIsStillShowing) {
    TestClient client(Home + " -battleTime 1");
    Calls calls;
    bool won = false;
    BattleSetup setup = Squads({WithSpeed(300)}, {WithSpeed(100)}, calls);
    setup.EnemyTeam[0].Stats.Health = 1;
    // This replaces the callback from Squads, so it has to keep the count itself.
    setup.OnFinished = [&](bool result) {
        won = result;
        ++calls.Finished;
        return BattleResult();
    };
    const double opened = Time::Now();
    BattleView view(Ui::Root(), setup);
    const BattleEngine& engine = view.Current().Engine();
    const ElementRef title = client.Find(".battle-hud")->Find("result-title");
    const ElementRef clock = client.Find(".battle-clock");
    const auto ranOut = [&] { return client.Text(clock) == "00:00\n"; };

    // The one blow, which wins, is struck just before the time runs out and still shows when it does.
    client.WaitFor("#tut-ability-0");
    // Waiting past 0.6 of the battle's one second leaves under 0.4 for the blow, which must be
    // dealt within that time and still be showing after it.
    ASSERT_TRUE(RunUntil([&] { return Time::Now() - opened > 0.6; }, 2));
    ASSERT_FALSE(ranOut());
    client.Tap("#tut-ability-0");
    client.Tap("#tut-target");
    // The engine settles the blow ahead of its playback, so the winner is known while the fighters
    // are still moving.
    ASSERT_TRUE(RunUntil([&] { return engine.Winner().has_value(); }, 1));
    ASSERT_FALSE(ranOut()) << "The blow was struck too late.";
    // Ends at whichever comes first, the empty clock or the card; the next line accepts only the
    // clock.
    ASSERT_TRUE(RunUntil([&] { return ranOut() || title->IsShown(); }, 1));
    ASSERT_TRUE(ranOut()) << "The blow had finished before the time ran out.";

    ASSERT_TRUE(RunUntil([&] { return title->IsShown(); }, 10));
    EXPECT_EQ(client.Text(title), std::string(UiText::Victory) + "\n");
    EXPECT_TRUE(won);
    EXPECT_EQ(calls.Finished, 1);
}

TEST(BattleView, AFightersFreshPopupsStackUpwardFromOverItsPlateWhenThePlateIsInTheWay) {
    TestClient client(Home);
    const struct {
        const char* Name;
        std::vector<CharacterDefinition> Squad;
        bool PlateInTheWay;
    } cases[] = {
        {"a model, whose plate stands over its head", FromTheRoster(0), false},
        {"a capsule, whose plate is where the first would start", {Fighter(), Fighter()}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The stage, hud, field and popups are put together without a BattleView, so no turn is
        // played that could move a fighter or add popups of its own.
        BattleStage stage;
        BattleHud hud(nullptr, [] {});
        // Over the whole screen, as in a battle.
        Panel& panel = *client.Root()->GetPanel();
        client.Root()->Add(hud.Root)->Style().Set("position", "absolute").Place({0, 0, panel.Size().x, panel.Size().y});
        const BattleEngine engine(c.Squad, FromTheRoster(5), 1);
        BattleField field(stage, hud, engine, "arena");
        Popups popups(field, hud.PopupLayer);
        const Combatant& target = engine.Side(0)[0];
        const UnitView& unit = field.Of(target);
        const auto centreAt = [&](float height) {
            return *stage.Pinned(hud.PopupLayer, unit.Home + Axis::Up * height);
        };
        // The field is updated between two layouts: it works with a panel that has its size, and
        // the plates' new places are laid out before a popup is measured against them.
        panel.Layout();
        field.Update();
        panel.Layout();

        // Three at once, and one for another fighter, which does not count.
        popups.Add(target, "1");
        popups.Add(engine.Side(0)[1], "OTHER");
        popups.Add(target, "2!", "popup-crit");
        popups.Add(target, "STUNNED", "popup-info");
        panel.Layout();
        std::vector<ElementRef> labels;
        for (const ElementRef& label :
             hud.PopupLayer->FindAll([](const Element& any) { return any.HasClass("popup"); }))
            if (client.Text(label) != "OTHER\n")
                labels.push_back(label);
        ASSERT_EQ(labels.size(), 3u);
        const auto centreOf = [&](const ElementRef& label) { return label->BoundsIn(*hud.PopupLayer).Center(); };
        const Rect plate = unit.Plate.Root()->BoundsIn(*hud.PopupLayer);

        // Where the stack begins, in world units above the fighter's home.
        const Vec2 first = centreOf(labels[0]);
        // With a clear way the three centres stand at heights 1.6, 2.15 and 2.7.
        float base = 1.6f;
        if (c.PlateInTheWay) {
            const Rect room = labels[0]->BoundsIn(*hud.PopupLayer);
            EXPECT_FALSE(room.Overlaps(plate));
            EXPECT_NEAR(room.Bottom(), plate.Y, 3) << "It starts just over the plate.";
            // Finds the height of the first popup by halving the range from 1.6 to 6. Screen y
            // grows downward, so a larger y means that the tried height is too low. For a popup at
            // 2.5, the try at 3.8 lowers the top of the range, and the next try is 2.7.
            for (float low = 1.6f, high = 6; high - low > 0.0001f; base = (low + high) / 2)
                (centreAt(base).y > first.y ? low : high) = base;
            EXPECT_GT(base, 1.6f);
        }
        for (std::size_t n = 0; n < labels.size(); ++n) {
            const Vec2 expected = centreAt(base + 0.55f * static_cast<float>(n));
            EXPECT_NEAR(centreOf(labels[n]).x, expected.x, 0.5f) << n;
            EXPECT_NEAR(centreOf(labels[n]).y, expected.y, 0.5f) << n;
        }

        // Popups older than half a second no longer count.
        for (double aged = 0; aged < 0.6; aged += FrameSeconds) {
            RunFrame();
            popups.Update();
        }
        // The stack has to start over at its first place; were the three old ones still counted,
        // this would stand 1.65 units higher.
        popups.Add(target, "3");
        panel.Layout();
        const ElementRef last = hud.PopupLayer->Child(hud.PopupLayer->ChildCount() - 1);
        EXPECT_NEAR(centreOf(last).y, first.y, 0.5f);
        // The root hangs in the client's tree, which outlives this case, so it is taken out before
        // the next hud is added.
        hud.Root->Remove();
    }
}

} // namespace
} // namespace Quenvarrith::Testing
