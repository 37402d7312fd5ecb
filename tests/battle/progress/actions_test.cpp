/*
 * Runs player actions through the one entry point that applies them, and checks both the accepted
 * and the refused form. A table gives for each kind of action how to prepare a veteran's progress,
 * how to spoil it and what a success shows; one test walks the table and also compares it with the
 * list of known kinds. The other tests cover battles whose result is disputed, missions and raids
 * that must keep their state, boosts that end, and the written form of an action.
 */
#include "support/battle/progress_fixture.h"

#include "battle/support/json.h"

namespace Quenvarrith {
namespace {

using namespace Testing;
using ActionsTest = ProgressFixture;
using testing::UnorderedElementsAreArray;

/// An action that a veteran's progress takes once it is prepared, and how it is spoilt so that it is refused.
struct Case {
    GameAction Action;
    // These are plain function pointers, so the lambdas in the table cannot capture anything. That
    // is why their bodies call TestContent() instead of using the fixture's members.
    void (*Prepare)(PlayerProgress&);
    // May change the progress or the action, whichever breaks the need. Where a price is involved
    // it often leaves the player one short: a summon costs 10 stones and is refused with 9.
    void (*Spoil)(PlayerProgress&, GameAction&);
    // Takes the progress as not const because lookups such as For may add a record.
    bool (*Shows)(PlayerProgress&, const ActionResult&);
};

// The three steps of a case, over the progress p, the action a and the result r.
#define GIVEN(...) []([[maybe_unused]] PlayerProgress& p) { __VA_ARGS__; }
// The macros take any number of arguments because braces do not protect commas from the
// preprocessor. A body such as {.Raid = 1, .Fighting = true} arrives in pieces, and __VA_ARGS__
// puts it together again.
#define UNLESS(...) []([[maybe_unused]] PlayerProgress& p, [[maybe_unused]] GameAction& a) { __VA_ARGS__; }
// Unlike the other two, this one returns its argument, so it has to be a single expression.
#define THEN(...)                                                                                                      \
    []([[maybe_unused]] PlayerProgress& p, [[maybe_unused]] const ActionResult& r) -> bool { return __VA_ARGS__; }

// Has to stay above the table, which copies it: objects at namespace scope in one file are
// initialised in the order they are defined.
const PlayerProgress::Ids Trio = {"kaze", "dorrun", "lumae"};

// Carries out an earlier action that a case depends on, such as startMission before
// completeMission. It expects success, so a broken preparation is reported under its own kind and
// not just as a failure of the case.
void Step(PlayerProgress& progress, const GameAction& action) {
    EXPECT_TRUE(Actions::Apply(progress, TestContent(), action, MondayReset, 7).Ok) << action.Kind.value();
}

// clang-format off
const std::vector<Case> Cases = {
    {{"upgrade", "kaze", 2}, GIVEN(p.For("kaze").Scales = 13), UNLESS(a.Number = 4),
     THEN(p.For("kaze").Rank == 2 && p.For("kaze").Scales == 0 && p.Gold == 99'090)},
    {{"trainTo", "kaze", 3}, GIVEN(p.For("kaze").Level = 1), UNLESS(p.Gold = 8),
     THEN(p.For("kaze").Level == 3 && p.Training == 99'930 && p.Gold == 99'991)},
    {{"equip", "kaze", 5}, GIVEN(), UNLESS(a.Number = 6), THEN(p.For("kaze").GearSlots == 32 && p.Pieces[5] == 96)},
    {{"gearUp", "kaze"}, GIVEN(), UNLESS(p.Pieces[3] = 3),
     THEN(p.For("kaze").GearTier == 2 && p.Gold == 99'737 && p.DailyCounts.Get("upgrade") == 7)},
    {{"unlock", "oru"}, GIVEN(p.For("oru").Scales = 76; p.For("brask").Scales = 76), UNLESS(a.Id = "brask"),
     THEN(p.Owns("oru") && p.For("oru").Scales == 1)},
    {{"buyScales", "kaze"}, GIVEN(), UNLESS(a.Id = "oru"), THEN(p.ArenaMedals == 25 && p.For("kaze").Scales == 5)},
    {{"buyHollowScales", "ashen"}, GIVEN(p.For("ashen")), UNLESS(a.Id = "kaze"),
     THEN(p.RaidMarks == 50 && p.For("ashen").Scales == 5)},
    {{"favorite", "kaze", 1}, GIVEN(), UNLESS(a.Id = "nobody"), THEN(p.For("kaze").Favorite)},

    {{.Kind = "startMission", .Number = 1, .Campaign = "champions"}, GIVEN(), UNLESS(p.Energy = 1),
     THEN(p.Energy == 58 && p.MissionUnderway == 1 && p.CampaignUnderway == "champions")},
    {{.Kind = "completeMission", .Number = 1, .Squad = Trio}, GIVEN(Step(p, {"startMission", {}, 1})),
     UNLESS(a.Campaign = "champions"), THEN(r.Rewards->Training == 120 && !p.MissionUnderway && !p.CampaignUnderway)},
    {{.Kind = "autoMission", .Number = 1, .Index = 9, .Squad = Trio}, GIVEN(), UNLESS(a.Number = 14),
     THEN(r.Rewards->Training == 600 && r.Rewards->SummonStones == 5 && p.Energy == 50)},

    {{.Kind = "completeArena", .Squad = Trio}, GIVEN(p.ArenaFight = {.Squad = {{.Id = "oru"}}}),
     UNLESS(p.ArenaFight.reset()), THEN(r.Won && !p.ArenaFight && p.Totals.Get("arena") == 1)},
    {{.Kind = "setDefense", .Squad = Trio}, GIVEN(), UNLESS(a.Squad.reset()), THEN(p.ArenaDefense == Trio)},

    {{"startRaid", {}, 1}, GIVEN(), UNLESS(a.Number = 2), THEN(p.Run.Raid == 1 && p.Run.Lane == -1)},
    {{"raidLane", {}, 1}, GIVEN(p.Run.Raid = 1), UNLESS(a.Number = 2), THEN(p.Run.Lane == 1)},
    {{"startRaidFight"}, GIVEN(p.Run.Raid = 1), UNLESS(p.Run.Raid = 9), THEN(p.RaidEnergy == 40 && p.Run.Fighting)},
    {{.Kind = "completeRaid", .Squad = Trio}, GIVEN(p.Run = {.Raid = 1, .Health = {{"kaze", 0.5f}}, .Fighting = true}),
     UNLESS(p.Run.Stage = 3), THEN(r.Amount == 6 && p.Run.Stage == 1 && p.RaidHealth("kaze") < 0.6f)},
    {{"leaveRaid"}, GIVEN(p.Run.Raid = 1), UNLESS(p.Run = {}), THEN(p.Run.Raid == 0)},
    {{"autoRaid", {}, 1}, GIVEN(p.RaidsCleared = 1), UNLESS(p.RaidEnergy = 29),
     THEN(r.Amount == 24 && p.RaidEnergy == 20)},

    {{"findBlitz"}, GIVEN(), UNLESS(p.MissionsCleared = 3), THEN(p.BlitzOffers.size() == 3)},
    {{.Kind = "startBlitz", .Number = 2, .Squad = Trio}, GIVEN(Step(p, {"findBlitz"})), UNLESS(a.Number = 3),
     THEN(p.BlitzSquadIds() == Trio && p.Rival)},
    {{.Kind = "completeBlitz", .Squad = {{"nobody"}}},
     GIVEN(p.Rival = {{"oru"}, 1}; const auto& team = TestContent().Roster.PlayerTeam;
           p.BlitzSquad.emplace(team.begin(), team.end())), UNLESS(p.BlitzSquad.reset()),
     THEN(r.Amount == 10 && p.BlitzStreak == 1)},
    {{"claimBlitzMilestones"}, GIVEN(p.BlitzWeekPoints = 130), UNLESS(p.BlitzWeekPoints = 49),
     THEN(r.Daily->Gold == 2000 && r.Daily->SummonStones == 5)},
    {{"buyBlitz", "stones"}, GIVEN(), UNLESS(p.BlitzPoints = 59), THEN(p.BlitzPoints == 40 && p.SummonStones == 105)},

    {{"startChallenge", "training", 1}, GIVEN(), UNLESS(a.Number = 2), THEN(p.ChallengeUnderway == "training")},
    {{.Kind = "completeChallenge", .Squad = Trio}, GIVEN(Step(p, {"startChallenge", "training", 1})),
     UNLESS(a.Squad->push_back("kaze")), THEN(r.Daily->Training == 250)},
    {{.Kind = "autoChallenge", .Id = "training", .Number = 2, .Squad = Trio}, GIVEN(p.ChallengeBest["training"] = 2),
     UNLESS(a.Number = 3), THEN(r.Daily->Training == 500)},

    {{"startEvent", {}, 1}, GIVEN(), UNLESS(a.Id = "stone"), THEN(p.EventUnderway == "ember@2026-10-18")},
    {{.Kind = "completeEvent", .Squad = Trio}, GIVEN(Step(p, {"startEvent", {}, 1})),
     UNLESS(a.Squad = {{"lumae"}}), THEN(r.Event->Points == 10)},
    {{.Kind = "autoEvent", .Number = 2, .Squad = Trio}, GIVEN(p.EventRuns["ember@2026-10-18"].Best = 2),
     UNLESS(a.Number = 3), THEN(r.Event->Points == 20)},
    {{"claimMilestones", "drill"}, GIVEN(p.CountDaily("energy", 100)), UNLESS(a.Id.reset()),
     THEN(r.Event->Reward.Training == 500)},

    {{"summon"}, GIVEN(), UNLESS(p.SummonStones = 9), THEN(p.SummonStones == 90 && r.Summon->Scales > 0)},
    {{"summonAll"}, GIVEN(p.SummonStones = 1234), UNLESS(p.SummonStones = 9),
     THEN(p.SummonStones == 234 && r.AllSummons->size() == 100 && p.Totals.Get("summon") == 100)},
    {{"stockShop"}, GIVEN(), UNLESS(p.ShopStock.resize(1)), THEN(p.ShopStock.size() == 45)},
    {{"refreshShop", {}, 1}, GIVEN(), UNLESS(p.EmberCores = 9), THEN(p.EmberCores == 90 && p.ShopStock.size() == 45)},
    {{"buyShop", "training"}, GIVEN(), UNLESS(a.Id = "energy"), THEN(p.Gold == 99'400 && p.Training == 102'400)},
    {{"equipCosmetic", "title-hunter", 2}, GIVEN(p.GrantCosmetic("title-hunter")), UNLESS(a.Id = "frame-gold"),
     THEN(p.Title == "title-hunter" && !p.Frame)},
    {{"useCores", {}, 0}, GIVEN(), UNLESS(a.Number = 8), THEN(p.Energy == 120 && p.EmberCores == 80)},

    {{"claimDaily", "arena"}, GIVEN(p.CountDaily("arena", 1)), UNLESS(p.DailyClaimed = {"arena"}),
     THEN(p.ArenaMedals == 115 && p.Gold == 100'750)},
    {{"claimLogin"}, GIVEN(), UNLESS(p.LoginDay = "2026-10-19"), THEN(p.Training == 100'300 && p.LoginClaims == 1)},
    {{"claimAll"}, GIVEN(), UNLESS(Step(p, a)), THEN(r.Daily->Gold == 300 && r.Daily->Energy == 12)},
    {{"claimEnergy"}, GIVEN(), UNLESS(Step(p, a)), THEN(p.Energy == 72)},
    {{"claimAchievement", "story-main"}, GIVEN(), UNLESS(a.Id = "raids"),
     THEN(r.Daily->Gold == 2000 && p.For("gorran").Scales == 75)},

    {{.Kind = "saveTeam", .Number = -1, .Squad = Trio}, GIVEN(), UNLESS(a.Number = 0),
     THEN(r.Amount == 1 && p.SavedTeams[0] == Trio)},
    {{"deleteTeam", {}, 0}, GIVEN(p.SavedTeams = {{"vex"}, Trio}), UNLESS(a.Number = 2), THEN(p.SavedTeams[0] == Trio)},
    {{"tutorial", "arena"}, GIVEN(), UNLESS(a.Id = "shop"), THEN(p.TutorialSeen.back() == "arena")},
    {{"reset"}, GIVEN(), UNLESS(a.Kind = "Reset"), THEN(p == NewPlayer(TestContent()))},
};
// clang-format on

TEST_F(ActionsTest, EveryKindSucceedsAndIsRefused) {
    // The views point into the strings of the table, which outlives this test, so the loop has to
    // take each case by reference and not by copy.
    std::vector<std::string_view> covered;
    for (const Case& test : Cases) {
        const std::string_view kind = test.Action.Kind.value();
        SCOPED_TRACE(kind);
        covered.push_back(kind);
        PlayerProgress prepared = VeteranPlayer(content);
        test.Prepare(prepared);
        // Fights the battle from the prepared state, so it must come after Prepare and before
        // progress is changed.
        GameAction action = Fought(prepared, content, test.Action);

        progress = prepared;
        const ActionResult result = Do(action);
        // Shows comes last in the chain because many of the checks look into optional results,
        // which need not be filled when an action is refused.
        EXPECT_TRUE(result.Ok && !result.Disputed && test.Shows(progress, result)) << Json::ToText(result);
        // Completing a battle leaves a new seed for the next one; the other kinds end with the
        // seed at 0.
        EXPECT_EQ(progress.BattleSeed, kind.starts_with("complete") ? 315240206 : 0);

        // Starts again from the prepared state, not from the result of the success, so that the
        // spoiling alone explains the refusal. For claimAll and claimEnergy the spoiling is to
        // carry out the same action once beforehand.
        progress = prepared;
        test.Spoil(progress, action);
        progress.Owned(roster); // Queries may append records.
        // Comparing the whole written progress catches a refused action that has already taken a
        // payment or changed a count.
        const std::string before = progress.ToJson();
        EXPECT_FALSE(Do(action).Ok);
        EXPECT_EQ(progress.ToJson(), before);
    }
    EXPECT_EQ(covered.size(), 47u);
    // A kind that is added without a case fails here, and so does a case listed twice or for a
    // kind that does not exist.
    EXPECT_THAT(Actions::Kinds(), UnorderedElementsAreArray(covered));
}

TEST_F(ActionsTest, OnlyAClaimedWinThatTheReplayConfirmsIsPaidAsAWin) {
    const GameAction start{.Kind = Actions::StartMission, .Number = 1};
    const GameAction complete{.Kind = Actions::CompleteMission, .Number = 1, .Squad = team};

    // A completion ends the mission, so each of the three rounds needs its own start.
    Do(start);
    GameAction cheat = Fought(progress, content, complete);
    // Without its last move the fight no longer replays as a win. The action is still accepted,
    // but it is marked as disputed and pays 30 training, where a confirmed win of this mission
    // pays 120.
    cheat.Moves->pop_back();
    ActionResult result = Do(cheat);
    EXPECT_TRUE(result.Ok && result.Disputed);
    EXPECT_EQ(result.Rewards, Rewards{.Training = 30});

    Do(start);
    GameAction modest = Fought(progress, content, complete);
    // The moves do win, but the player claims a loss. The claim stands without dispute, and the
    // mission is not cleared.
    modest.Won = false;
    result = Do(modest);
    EXPECT_TRUE(result.Ok && !result.Disputed);
    EXPECT_EQ(progress.MissionsCleared, 0);
    // A battle reported as lost also moves the seed on.
    EXPECT_EQ(progress.BattleSeed, 819304719);

    Do(start);
    Do(Fought(progress, content, complete));
    EXPECT_EQ(progress.MissionsCleared, 1);
}

TEST_F(ActionsTest, ARefusedCompletionLeavesTheMissionUnderWay) {
    // With no mission under way, the number 0 must not pass as a match for none.
    EXPECT_FALSE(Do({.Kind = Actions::CompleteMission, .Number = 0, .Squad = team}).Ok);
    Do({.Kind = Actions::StartMission, .Number = 1});
    EXPECT_FALSE(Do({.Kind = Actions::StartMission, .Number = 2}).Ok);
    EXPECT_FALSE(Do({.Kind = Actions::CompleteMission, .Number = 2, .Squad = team}).Ok);
    EXPECT_FALSE(Do({.Kind = Actions::CompleteMission, .Number = 1, .Squad = {{"oru"}}}).Ok);
    // Neither the second start nor the completions with a wrong number or squad have replaced or
    // ended mission 1.
    EXPECT_EQ(progress.MissionUnderway, 1);
}

TEST_F(ActionsTest, RaidMovesThatCannotBeReplayedLoseAndKeepWhatWasCarried) {
    progress = VeteranPlayer(content);
    // Kaze carries a health but no energy entry, and lumae an energy entry that is empty. The two
    // cases differ and have to stay apart.
    progress.Run = {.Raid = 1, .Health = {{"kaze", 0.25f}}, .Energy = {{"lumae", {}}}, .Fighting = true};
    // A move of -1 cannot be replayed, so the claimed win turns into a loss and there is no final
    // state to store.
    const ActionResult result = Do({.Kind = Actions::CompleteRaid, .Won = true, .Squad = Trio, .Moves = {{-1}}});
    EXPECT_TRUE(result.Ok && result.Disputed);
    EXPECT_EQ(progress.Run.Stage, 0);
    EXPECT_EQ(progress.RaidHealth("kaze"), 0.25f);
    EXPECT_TRUE(progress.Run.Energy.Contains("lumae")) << "an empty list is carried too";
    // Keeping the old state also means adding no entry where there was none.
    EXPECT_FALSE(progress.Run.Energy.Contains("kaze"));
}

TEST_F(ActionsTest, ARallyDoublesWinsUntilItEndsAndEvenAnUnknownKindTicks) {
    // Loads a copy of its own, so that the boost does not leak into the content that other tests
    // share.
    const auto rallying = GameContent::Load(TestContentFile);
    rallying->Boosts = {{"rally", now, now.AddHours(24)}};
    // An automatic win needs the mission to have been cleared before.
    progress.MissionsCleared = 1;
    const GameAction win{.Kind = Actions::AutoMission, .Number = 1, .Squad = team};
    EXPECT_EQ(Actions::Apply(progress, *rallying, win, now, 0).Rewards->Training, 240);
    // The end does not belong to the boost: exactly 24 hours later the pay is back from 240 to
    // 120.
    EXPECT_EQ(Actions::Apply(progress, *rallying, win, now.AddHours(24), 0).Rewards->Training, 120);

    now = now.AddDays(2);
    // An action without a kind is refused, yet the progress is first brought up to the current
    // day. The day moves on two, from the 19th to the 21st.
    EXPECT_FALSE(Do({}).Ok);
    EXPECT_EQ(progress.DailyDay, "2026-10-21");
}

TEST_F(ActionsTest, AnActionIsWrittenWithEveryFieldInOrder) {
    // Empty fields are written as null and not left out. The table above fills Kind, Id and Number
    // by position, so a change in the order of the members would affect those cases as well as
    // this text.
    EXPECT_EQ(Json::ToText(GameAction{.Kind = Actions::SaveTeam, .Number = -1, .Squad = {{"kaze"}}}),
              R"({"Kind":"saveTeam","Id":null,"Number":-1,"Index":0,"Won":false,"Squad":["kaze"],"Moves":null,)"
              R"("Campaign":null})");
    EXPECT_EQ(Json::ToText(GameAction{}),
              R"({"Kind":null,"Id":null,"Number":0,"Index":0,"Won":false,"Squad":null,"Moves":null,"Campaign":null})");
}

} // namespace
} // namespace Quenvarrith
