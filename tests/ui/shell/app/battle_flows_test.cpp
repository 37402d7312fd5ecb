#include "battle/content/arena.h"
#include "battle/content/raids.h"
#include "battle/content/roster.h"
#include "battle/modes/blitz.h"
#include "battle/progress/actions.h"
#include "support/battle/bout.h"
#include "support/client/battle_taps.h"
#include "support/client/frames.h"
#include "support/client/test_client.h"
#include "support/client/test_server.h"
#include "support/engine/captured_log.h"
#include "support/engine/held_courier.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/arena_feed.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/lineup.h"
#include "ui/shell/services/server_link.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>

namespace Quenvarrith::Testing {
namespace {

void Add(AbilityDefinition& ability, const AbilityEffect& added) {
    ability.Effects.push_back(added);
    if (ability.Levels)
        for (AbilityLevel& level : *ability.Levels)
            level.Effects.push_back(added);
}

/// Has every fighter of this start's roster challenge back whoever challenges it, and its attacks challenge: the first
/// blow of any battle sets off reactions without end. From the start, its passive challenges every enemy as the battle
/// begins, so that the battle breaks before anyone's turn. The next start reads the content afresh.
void MakeReactionsEndless(bool fromTheStart = false) {
    for (CharacterDefinition& fighter : const_cast<Roster&>(GameData::Roster()).Characters)
        for (AbilityDefinition& ability : fighter.Abilities) {
            const bool passive = ability.Slot == AbilitySlot::Passive;
            if (!passive && ability.Targeting != Targeting::Enemy)
                continue;
            Add(ability, passive ? When(EffectWhen::Challenged, E::Apply(Status::Challenged, 1, To::AllEnemies))
                                 : E::Apply(Status::Challenged, 1));
            if (passive && fromTheStart)
                Add(ability, When(EffectWhen::Start, E::Apply(Status::Challenged, 1, To::AllEnemies)));
        }
}

TEST(BattleFlows, ABattleThatCannotGoOnIsCompletedAsALossWhereARetreatWouldBe) {
    const struct {
        const char* StartScreen;
        bool (*Underway)(const PlayerProgress& progress);
        bool StaysUnderway;
        const char* Page;
    } cases[] = {
        {"arenaBattle", [](const PlayerProgress& p) { return p.ArenaFight.has_value(); }, false, ".arena-screen"},
        {"battle", [](const PlayerProgress& p) { return p.MissionUnderway != 0; }, true, ".campaign-body"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.StartScreen);
        std::optional<CapturedLog> log;
        TestClient client(std::string("-testProgress -noTutorial -startScreen ") + c.StartScreen, {.BeforeStart = [&] {
                              MakeReactionsEndless();
                              log.emplace();
                          }});
        const PlayerProgress& progress = GameData::Progress();
        client.WaitFor(".battle-hud");
        // The battle may break before the player's first turn.
        if (!client.Find(".result-loss"))
            client.Tap("#tut-auto");
        client.WaitFor(".result-loss");
        EXPECT_THAT(log->Text(), testing::HasSubstr("without end"));
        EXPECT_EQ(c.Underway(progress), c.StaysUnderway) << "Completed at once, or not at all.";
        client.Tap("CONTINUE");
        client.WaitFor(c.Page);
        EXPECT_EQ(c.Underway(progress), c.StaysUnderway);
    }
}

TEST(BattleFlows, ABattleThatBreaksAsItBeginsIsCompletedAsALoss) {
    const struct {
        const char* StartScreen;
        const char* Page;
    } cases[] = {
        {"arenaBattle", ".arena-screen"},
        {"raidBattle", ".raidmap-screen"},
        {"challengeBattle", ".tier-tries"},
        {"blitzBattle", ".blitz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.StartScreen);
        std::optional<CapturedLog> log;
        TestClient client(std::string("-testProgress -noTutorial -startScreen ") + c.StartScreen, {.BeforeStart = [&] {
                              MakeReactionsEndless(true);
                              log.emplace();
                          }});
        client.WaitFor(".result-loss");
        EXPECT_THAT(log->Text(), testing::HasSubstr("without end"));
        client.Tap("CONTINUE");
        client.WaitFor(c.Page);
    }
}

/// Strengthens or weakens the player's fighters of this start's roster a hundredfold. The next start reads the content
/// afresh.
void ScaleThePlayersTeam(bool stronger) {
    Roster& roster = const_cast<Roster&>(GameData::Roster());
    for (const std::string& id : roster.PlayerTeam) {
        Stats& stats = const_cast<CharacterDefinition&>(*roster.Find(id)).Stats;
        stats.Health = stronger ? stats.Health * 100 : stats.Health / 100;
        stats.Damage = stronger ? stats.Damage * 100 : stats.Damage / 100;
    }
}

TEST(BattleFlows, OnlyAnArenaWinThatTheRulesCountMovesTheLadder) {
    const struct {
        const char* Name;
        void (*Meanwhile)();
        bool Counted;
    } cases[] = {
        {"counted", [] {}, true},
        // A fight no longer under way, as one finished elsewhere, has nothing for the rules to complete.
        {"refused", [] { GameData::Progress().ArenaFight.reset(); }, false},
        // The rules fight it again with the squad as it now is, and lose.
        {"disputed", [] { ScaleThePlayersTeam(false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestClient client("-testProgress -noTutorial -startScreen arenaBattle",
                          {.BeforeStart = [] { ScaleThePlayersTeam(true); }});
        client.WaitFor(".battle-hud");
        const int rankBefore = GameData::Progress().ArenaRank;
        const int theirRank = GameData::Progress().ArenaFight->Rank;
        ASSERT_LT(theirRank, rankBefore);
        c.Meanwhile();
        client.Tap("#tut-auto");
        client.WaitFor(".result-win", 60);
        client.Settle();
        EXPECT_EQ(GameData::Progress().ArenaRank, c.Counted ? theirRank : rankBefore);
        EXPECT_EQ(client.Shows("Nobody moves after a loss."), !c.Counted);
        client.Tap("CONTINUE");
        client.WaitFor(".arena-screen");
        EXPECT_EQ(GameData::Progress().ArenaRank, c.Counted ? theirRank : rankBefore);
    }
}

/// The experience for a battle comes with its start, so the card shows it even when the rules refuse the win, as they
/// do for a mission no longer under way. Only a first clear that counted goes on to the mission's ending.
TEST(BattleFlows, ACampaignCardShowsTheExperienceOfAWinThatTheRulesRefuse) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "counted");
        TestClient client("-testProgress -noTutorial -startScreen battle",
                          {.BeforeStart = [] { ScaleThePlayersTeam(true); }});
        client.WaitFor(".battle-hud");
        if (refused)
            GameData::Progress().MissionUnderway = 0;
        client.Tap("#tut-auto");
        client.WaitFor(".result-win", 60);
        client.Settle();
        const std::string card = client.Text(client.Find(".result-card"));
        EXPECT_THAT(card, testing::HasSubstr(UiText::MissionNote(true)));
        EXPECT_THAT(card, testing::HasSubstr(fmt::format("+{}\n{}", PlayerProgress::XpPerBattle, UiText::PrizeXp)));
        EXPECT_EQ(card.find(UiText::PrizeGold) != std::string::npos, !refused) << card;
        client.Tap("CONTINUE");
        client.WaitFor(refused ? ".campaign-screen" : ".story-card");
    }
}

/// Offline, the ladder hears of a retreat only when the rules take it as a loss: a fight that is no longer under way,
/// as one finished elsewhere, has nothing to tell.
TEST(BattleFlows, AnArenaRetreatReachesTheLadderOnlyWhenTheRulesTakeIt) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "taken");
        TestClient client("-testProgress -noTutorial -startScreen arenaBattle");
        client.WaitFor(".battle-hud");
        std::vector<bool> heard;
        const Subscription listening = ArenaFeed::HeardFinish().Connect([&heard](bool won) { heard.push_back(won); });
        if (refused)
            GameData::Progress().ArenaFight.reset();
        Retreat(client);
        client.WaitFor(".arena-screen");
        EXPECT_EQ(heard, refused ? std::vector<bool>{} : std::vector<bool>{false});
    }
}

/// A server's card may name a fighter that this roster lacks, and a player a name longer than the picker has room for.
TEST(BattleFlows, TheArenaPickerShowsACardAsTheServerGivesIt) {
    const std::string longest(40, 'W');
    const struct {
        std::string Name;
        std::string Shown;
    } cases[] = {
        {"Wren of the Thousand Lanterns of Kestrel", "Wren of the Thousand Lanterns of Kestrel"},
        {longest + " and more", longest + "…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestClient client("-testProgress -noTutorial -startScreen arena");
        client.WaitFor(".arena-screen");
        ArenaFeed::Card card = ArenaFeed::Last()->Opponents.front();
        card.Name = c.Name;
        card.Squad.insert(card.Squad.begin() + 1, {.Id = "from-a-newer-roster", .Level = 60, .Power = 9000});
        client.App().ShowArenaTeamSelect(0, card);
        const std::string label = client.Text(client.WaitFor(".squad-label"));
        EXPECT_TRUE(label.starts_with(c.Shown + "   /") || label == c.Shown) << label;
        client.Tap(UiText::Ready);
        client.WaitFor(".battle-hud");
    }
}

/// The models that a courier held back arrive.
void LetTheModelsCome(bool& held) {
    held = false;
    Resources::Arrive("Models/kaze.glb");
}

/// A battle whose models have not come waits on a page that says so when the line fails, and that it cannot start once
/// a model will never come; its way back leaves as a retreat would.
TEST(BattleFlows, ABattleWaitsForItsModelsOrGoesBackAsARetreat) {
    const struct {
        const char* StartScreen;
        bool Retreating;
    } cases[] = {{"battle", false}, {"arenaBattle", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.StartScreen);
        bool held = true, stalled = false, gone = false;
        const HeldCourier courier({
            .Coming = [&](std::string_view place) { return held && place.find("/Models/") != std::string_view::npos; },
            .Hurry = [](std::string_view) {},
            .Stalled = [&](std::string_view) { return stalled; },
            .Gone = [&](std::string_view) { return gone; },
        });
        TestClient client(std::string("-testProgress -noTutorial -startScreen ") + c.StartScreen);
        client.WaitFor(".files-waiting");
        EXPECT_FALSE(client.App().InBattle());
        EXPECT_TRUE(client.Shows(UiText::WaitingForFiles));
        EXPECT_FALSE(client.Shows(UiText::FilesHeldUp));
        stalled = true;
        client.WaitFor(UiText::FilesHeldUp);
        EXPECT_FALSE(client.App().InBattle());

        if (c.Retreating) {
            gone = true;
            client.WaitFor(UiText::FilesGone);
            EXPECT_TRUE(client.Shows(UiText::BattleUnavailable));
            EXPECT_FALSE(client.Shows(UiText::WaitingForFiles));
            EXPECT_FALSE(client.Shows(UiText::FilesHeldUp));
            ASSERT_TRUE(GameData::Progress().ArenaFight);
            client.Tap(UiText::Retreat);
            client.WaitFor(".arena-screen");
            EXPECT_FALSE(GameData::Progress().ArenaFight) << "Completed as a loss, as a retreat is.";
            LetTheModelsCome(held);
            EXPECT_FALSE(client.App().InBattle()) << "A battle left behind never opens.";
        } else {
            LetTheModelsCome(held);
            client.WaitFor(".battle-hud");
            EXPECT_FALSE(client.Find(".files-waiting"));
        }
    }
}

Lineup FirstFiveOwned(bool (*isFit)(const CharacterDefinition& fighter) = nullptr) {
    Lineup owned = GameData::Owned();
    std::erase_if(owned, [isFit](const CharacterDefinition* fighter) { return isFit && !isFit(*fighter); });
    return FirstFive(owned);
}

/// Everything that a start could spend, by name: the wallet, both energies, each mode's tries, attacks and rivals, and
/// each fighter's scales and rest. A time is in ticks.
using Holdings = std::map<std::string, std::int64_t>;

Holdings HoldingsOf(const PlayerProgress& progress) {
    Holdings holdings = {
        {"energy", progress.Energy},
        {"raid energy", progress.RaidEnergy},
        {"training", progress.Training},
        {"gold", progress.Gold},
        {"summon stones", progress.SummonStones},
        {"ember cores", progress.EmberCores},
        {"arena medals", progress.ArenaMedals},
        {"raid marks", progress.RaidMarks},
        {"blitz points", progress.BlitzPoints},
        {"arena attacks", progress.ArenaAttacks},
        {"arena ready at", progress.ArenaReadyAt.Ticks},
        {"blitz streak", progress.BlitzStreak},
        {"blitz rivals on offer", std::ssize(progress.BlitzOffers)},
    };
    for (std::size_t kind = 0; kind < progress.Pieces.size(); ++kind)
        holdings["pieces " + std::to_string(kind)] = progress.Pieces[kind];
    for (std::size_t kind = 0; kind < progress.AbilityScrolls.size(); ++kind)
        holdings["scrolls " + std::to_string(kind)] = progress.AbilityScrolls[kind];
    for (const auto& [challenge, tries] : progress.ChallengeTries)
        holdings["tries at " + challenge] = tries;
    for (const auto& [run, standing] : progress.EventRuns)
        holdings["entries to " + run] = standing.Tries;
    for (const FighterProgress& fighter : progress.Fighters)
        holdings[fighter.Id + "'s scales"] = fighter.Scales;
    for (const auto& [fighter, until] : progress.BlitzRestUntil)
        holdings[fighter + " rests until"] = until.Ticks;
    return holdings;
}

const DailyChallenge& FirstChallengeOpen() {
    return *GameData::Challenges().OpenOn(PlayerProgress::Day(GameClock::Now()))[0];
}

/// Whatever a mode's start costs is paid only as its battle opens, at the price of the rules: leaving while its files
/// have not come, or never will, leaves the progress as it was.
TEST(BattleFlows, NothingIsSpentOnABattleBeforeItBegins) {
    const struct {
        const char* StartScreen;
        const char* Page;
        Lineup (*Squad)();
        void (*Start)(TestClient& client, const Lineup& squad);
        /// What the start takes from the holdings, at the time of its opening.
        void (*Pay)(Holdings& holdings, const Lineup& squad, GameTime now);
    } cases[] = {
        {"campaign", ".campaign-screen", [] { return FirstFiveOwned(); },
         [](TestClient& client, const Lineup& squad) {
             client.App().StartBattle(GameData::Progress().MissionsCleared + 1, squad);
         },
         [](Holdings& holdings, const Lineup&, GameTime) { holdings["energy"] -= PlayerProgress::EnergyPerBattle; }},
        {"raidMap", ".raidmap-screen", [] { return FirstFiveOwned(GameData::StandsInRaid); },
         [](TestClient& client, const Lineup& squad) { client.App().StartRaidBattle(squad); },
         [](Holdings& holdings, const Lineup&, GameTime) { holdings["raid energy"] -= Raids::EnergyPerFight; }},
        {"challengeTiers", ".tier-tries", [] { return FirstFiveOwned(); },
         [](TestClient& client, const Lineup& squad) {
             client.App().StartChallengeBattle(FirstChallengeOpen(), 1, squad);
         },
         [](Holdings& holdings, const Lineup&, GameTime) { ++holdings["tries at " + FirstChallengeOpen().Id]; }},
        {"event", ".event-track", [] { return FirstFiveOwned(); },
         [](TestClient& client, const Lineup& squad) { client.App().StartEventBattle(1, squad); },
         [](Holdings& holdings, const Lineup&, GameTime) { ++holdings["entries to " + GameData::CurrentEvent().Id]; }},
        // The streak is staked rather than spent: it goes only with a fight lost or left.
        {"blitz", ".blitz",
         [] {
             return FirstFiveOwned([](const CharacterDefinition& fighter) {
                 return GameData::Progress().BlitzRested(fighter.Id, GameClock::Now());
             });
         },
         [](TestClient& client, const Lineup& squad) { client.App().StartBlitzBattle(squad); },
         [](Holdings& holdings, const Lineup& squad, GameTime now) {
             for (const CharacterDefinition* fighter : squad)
                 holdings[fighter->Id + " rests until"] = (now + Blitz::Rest).Ticks;
             holdings["blitz rivals on offer"] = 0;
         }},
        // The picker chooses the arena's squad.
        {"arena", ".arena-screen", [] { return Lineup(); },
         [](TestClient& client, const Lineup&) {
             client.App().ShowArenaTeamSelect(0, ArenaFeed::Last()->Opponents.front());
             client.Tap(UiText::Ready);
         },
         [](Holdings& holdings, const Lineup&, GameTime now) {
             ++holdings["arena attacks"];
             holdings["arena ready at"] = (now + Arena::Cooldown).Ticks;
         }},
    };
    for (const auto& c : cases)
        for (const bool gone : {true, false}) {
            SCOPED_TRACE(std::string(c.StartScreen) + (gone ? ", a model gone" : ", the models coming"));
            bool held = true;
            const auto isModel = [](std::string_view place) {
                return place.find("/Models/") != std::string_view::npos;
            };
            const HeldCourier courier({
                .Coming = [&](std::string_view place) { return held && isModel(place); },
                .Hurry = [](std::string_view) {},
                .Stalled = [](std::string_view) { return false; },
                .Gone = [&](std::string_view place) { return gone && isModel(place); },
            });
            TestClient client(std::string("-testProgress -noTutorial -startScreen ") + c.StartScreen);
            client.WaitFor(c.Page);
            const std::string before = GameData::Progress().ToJson();
            const Lineup squad = c.Squad();
            c.Start(client, squad);
            client.WaitFor(".files-waiting");
            EXPECT_TRUE(client.Shows(UiText::NothingSpentYet));
            EXPECT_FALSE(client.Shows(UiText::RetreatWarning));
            EXPECT_EQ(GameData::Progress().ToJson(), before) << "Spent while the battle waits.";
            if (gone) {
                client.WaitFor(UiText::BattleUnavailable);
                client.Tap(UiText::Retreat);
                client.WaitFor(c.Page);
                EXPECT_EQ(GameData::Progress().ToJson(), before) << "A battle that never began cost something.";
                LetTheModelsCome(held);
                EXPECT_FALSE(client.App().InBattle()) << "A battle left behind never opens.";
            } else {
                // The start comes with the models, within this frame.
                Holdings paid = HoldingsOf(GameData::Progress());
                c.Pay(paid, squad, GameClock::Now());
                LetTheModelsCome(held);
                client.WaitFor(".battle-hud");
                EXPECT_THAT(HoldingsOf(GameData::Progress()), testing::ContainerEq(paid))
                    << "The start is paid as the battle opens, at its price, and nothing else is spent.";
            }
        }
}

/// Online, the start reaches the server only as the battle opens, once its files have come.
TEST(BattleFlows, OnlineAStartIsSentAsItsBattleOpens) {
    bool held = true;
    const HeldCourier courier({
        .Coming = [&](std::string_view place) { return held && place.find("/Models/") != std::string_view::npos; },
        .Hurry = [](std::string_view) {},
        .Stalled = [](std::string_view) { return false; },
    });
    TestServer server;
    TestClient client(server.Options("-noTutorial -startScreen campaign"),
                      {.BeforeStart = [&] { server.SignInDevice(); }});
    client.WaitFor(".campaign-screen");
    const auto starts = [&] {
        return std::ranges::count_if(server.Received, [](const ServerRequest& request) {
            return request.Body.find(Actions::StartMission) != std::string::npos;
        });
    };
    client.App().StartBattle(1, FirstFiveOwned());
    client.WaitFor(".files-waiting");
    client.Settle();
    EXPECT_EQ(starts(), 0) << "The start was sent while its battle waited.";
    LetTheModelsCome(held);
    client.WaitFor(".battle-hud");
    client.Settle();
    EXPECT_EQ(starts(), 1);
}

/// Online, the arena's fight, which spends an attack, is asked for once its battle's files have come; its answer opens
/// the battle, unless the player has gone elsewhere while it came.
TEST(BattleFlows, OnlineAnArenaFightIsAskedForOnceItsFilesHaveCome) {
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "gone elsewhere" : "waiting");
        bool held = true;
        const HeldCourier courier({
            .Coming = [&](std::string_view place) { return held && place.find("/Models/") != std::string_view::npos; },
            .Hurry = [](std::string_view) {},
            .Stalled = [](std::string_view) { return false; },
        });
        TestServer server;
        const auto signIn = [&] {
            PlayerProgress& progress = server.SignInDevice().Progress;
            progress.TutorialStep = PlayerProgress::TutorialDone;
            progress.MissionsCleared = 10;
        };
        TestClient client(server.Options("-startScreen arenaTeam"), {.BeforeStart = signIn});
        client.Tap(client.WaitFor(UiText::Ready));
        client.WaitFor(".files-waiting");
        client.Settle();
        EXPECT_TRUE(server.BodiesAt("/api/arena/fight").empty()) << "Asked for while its battle waited.";
        EXPECT_TRUE(client.Shows(UiText::NothingSpentYet));

        server.LatencySeconds = 0.3;
        LetTheModelsCome(held);
        if (leaves)
            client.App().ShowHome();
        ASSERT_TRUE(RunUntil([&] { return !server.BodiesAt("/api/arena/fight").empty() && !ServerLink::Busy(); }));
        client.Settle();
        EXPECT_EQ(server.BodiesAt("/api/arena/fight").size(), 1u);
        EXPECT_EQ(client.App().InBattle(), !leaves);
        EXPECT_TRUE(GameData::Progress().ArenaFight) << "The answer's progress is taken either way.";
    }
}

const DailyChallenge& OpenChallenge() {
    return *GameData::Challenges().OpenOn(PlayerProgress::Day(GameClock::Now())).front();
}

/// A start of a mission, a tier or a raid's stage that does not exist, as a server's copy of a run may name, shows the
/// page that the battle would come back to.
TEST(BattleFlows, AStartOfWhatDoesNotExistShowsThePageItWouldComeBackTo) {
    const struct {
        const char* Name;
        const char* StartScreen;
        /// The numbers that exist, from First to Last().
        int First;
        int (*Last)();
        void (*Go)(TestClient& client, int number);
        const char* Page;
    } cases[] = {
        {"a mission", "campaign", 1, [] { return GameData::MainCampaign().AllCount(); },
         [](TestClient& client, int mission) { client.App().StartBattle(mission, FirstFiveOwned()); },
         ".campaign-screen"},
        {"a mission's squad", "campaign", 1, [] { return GameData::MainCampaign().AllCount(); },
         [](TestClient& client, int mission) { client.App().ShowTeamSelect(mission); }, ".campaign-screen"},
        {"a challenge's tier", "challengeTiers", 1, [] { return OpenChallenge().TierCount(); },
         [](TestClient& client, int tier) {
             client.App().StartChallengeBattle(OpenChallenge(), tier, FirstFiveOwned());
         },
         ".tier-tries"},
        {"a challenge tier's squad", "challengeTiers", 1, [] { return OpenChallenge().TierCount(); },
         [](TestClient& client, int tier) { client.App().ShowChallengeTeamSelect(OpenChallenge(), tier); },
         ".tier-tries"},
        {"an event's tier", "event", 1, [] { return GameData::EventsOn().front().Event->TierCount(); },
         [](TestClient& client, int tier) { client.App().StartEventBattle(tier, FirstFiveOwned()); }, ".event-track"},
        // The run changes under the squad picker, as a server's copy of it would come.
        {"a raid's stage", "raidTeam", 0, [] { return GameData::Raids().Get(1).StageCount() - 1; },
         [](TestClient& client, int stage) {
             GameData::Progress().Run.Stage = stage;
             client.Tap(UiText::Ready);
         },
         ".raidmap-screen"},
        {"a raid", "raidTeam", 1, [] { return GameData::Raids().Count(); },
         [](TestClient& client, int raid) {
             GameData::Progress().Run.Raid = raid;
             client.Tap(UiText::Ready);
         },
         "RAIDS"},
    };
    for (const auto& c : cases) {
        std::set<int> numbers = {c.First - 1, -1, INT_MAX};
        {
            const TestDevice device;
            numbers.insert(c.Last() + 1);
        }
        for (const int number : numbers) {
            SCOPED_TRACE(fmt::format("{} {}", c.Name, number));
            try {
                TestClient client(std::string("-testProgress -noTutorial -startScreen ") + c.StartScreen);
                c.Go(client, number);
                client.Settle();
                EXPECT_FALSE(client.App().InBattle());
                EXPECT_FALSE(client.Find(".files-waiting"));
                EXPECT_TRUE(client.Find(c.Page)) << client.Text();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
}

} // namespace
} // namespace Quenvarrith::Testing
