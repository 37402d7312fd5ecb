/*
 * Exercises the player's progress from end to end: loading, actions, saving, squad choice and the
 * exchange with the server. Offline, an accepted action is written to the settings store at once.
 * Online, actions are queued and the server's replies replace the local progress, under rules on
 * when a reply is too old or unreadable to use. Many tests reload the store before looking, so
 * that they see what reached the file and not what is in memory.
 */
#include "ui/shell/services/game_data.h"

#include "battle/support/errors.h"
#include "engine/core/resources.h"
#include "support/client/online_test.h"
#include "support/common/test_process.h"
#include "support/engine/resource_folders.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/last_squads.h"
#include "ui/shell/services/store_feed.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

using OnlineGameData = OnlineTest;

Lineup Fighters(const FighterIds& ids) {
    return NamedIn(GameData::AllFighters(), ids);
}

const CharacterDefinition& Kaze() {
    return *GameData::Roster().Find("kaze");
}

TEST(GameData, ANewProcessFindsTheProgressOfTheLastAction) {
    const TestDevice device;
    // The child acts and the parent reads. The parent must not touch GameData before this point,
    // or it would already hold a progress without the change.
    const pid_t earlier = fork();
    // _Exit skips exit handlers and static destructors, so the action itself must have saved the
    // progress. The exit code carries its result to the parent.
    if (earlier == 0)
        std::_Exit(GameData::SetFavorite(Kaze(), true) ? 0 : 1);
    WaitForChild(earlier);
    EXPECT_TRUE(GameData::Progress().For("kaze").Favorite);
}

TEST(GameData, ARefusedActionIsNotSaved) {
    const TestDevice device;
    EXPECT_FALSE(GameData::DeleteTeam(3));
    EXPECT_EQ(GameData::AutoWinRaid(1), -1);
    EXPECT_FALSE(OutcomeOf<bool>(GameData::RefreshShopWithCores));
    // A refusal, whether told by false, by -1 or through a callback, must not even write an
    // unchanged progress.
    EXPECT_FALSE(SettingsStore::Has("progress"));
}

TEST(GameData, AWaitEndsWithItsDecisionOrWithTheLastCopyOfAnUndecidedCompletion) {
    std::vector<bool> heard;
    std::vector<bool> decided;
    const auto listen = [&](bool waiting) { heard.push_back(waiting); };
    {
        const GameData::Decided done = GameData::Awaiting(listen, [&](bool ok) { decided.push_back(ok); });
        // The listener hears true as soon as the wait begins. Any copy may decide, and the two
        // copies that die at the end of this block must not report the end a second time.
        const GameData::Decided copy = done;
        EXPECT_THAT(heard, ElementsAre(true));
        copy(false);
    }
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_THAT(decided, ElementsAre(false));

    heard.clear();
    // Held in optionals so that each copy can be dropped at a chosen moment.
    std::optional<GameData::Decided> lost = GameData::Awaiting(listen, [&](bool ok) { decided.push_back(ok); });
    std::optional<GameData::Decided> copy = lost;
    lost.reset();
    EXPECT_THAT(heard, ElementsAre(true)) << "A copy still holds it.";
    copy.reset();
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_THAT(decided, ElementsAre(false)) << "A dropped completion decides nothing.";
}

TEST(GameData, AnUnreadableSaveIsKeptBeforeANewGameOverwritesIt) {
    // Stored is put into the settings file as raw JSON, and Kept is the string expected under the
    // backup key. The cases are a value of the wrong type, an object where a string belongs, a
    // bare number, null, and a key given twice, which counts as unreadable too.
    const struct {
        const char* Stored;
        const char* Kept;
    } cases[] = {
        {R"("{\"Gold\":\"plenty\"}")", R"({"Gold":"plenty"})"},
        {R"({"Gold":50000})", R"({"Gold":50000})"},
        {"7", "7"},
        {"null", "null"},
        {R"("{\"Gold\":5,\"Gold\":50000}")", R"({"Gold":5,"Gold":50000})"},
    };
    for (const auto& c : cases) {
        const TestDevice device("-testSave");
        std::filesystem::create_directories(device.Settings.File().parent_path());
        // Written by hand, as the store would not produce such content. With -testSave the
        // progress lives under a key of its own.
        std::ofstream(device.Settings.File()) << R"({"progress-test": )" << c.Stored << "}";
        SettingsStore::Reload();
        // The first action loads the progress, finds it unreadable, starts a new game and saves
        // that over the old key. The copy has to be made before this.
        ASSERT_TRUE(GameData::SetFavorite(Kaze(), true));
        SettingsStore::Reload();
        EXPECT_EQ(SettingsStore::GetString("progress-test-unreadable"), c.Kept) << c.Stored;
        EXPECT_THAT(device.Log, HasSubstr("progress-test-unreadable")) << c.Stored;
    }
}

TEST(GameData, EachUnreadableSaveIsKeptBesideTheOnesKeptBefore) {
    const TestDevice device("-testSave");
    std::filesystem::create_directories(device.Settings.File().parent_path());
    // The plain backup name and number 2 are taken, so the third save must go to number 3 and
    // overwrite neither.
    std::ofstream(device.Settings.File()) << R"({"progress-test-unreadable": "first", "progress-test-unreadable-2": )"
                                          << R"("second", "progress-test": "third"})";
    SettingsStore::Reload();
    ASSERT_TRUE(GameData::SetFavorite(Kaze(), true));
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetString("progress-test-unreadable"), "first");
    EXPECT_EQ(SettingsStore::GetString("progress-test-unreadable-2"), "second");
    EXPECT_EQ(SettingsStore::GetString("progress-test-unreadable-3"), "third");
    // The quotes make sure that the log gives the whole key.
    EXPECT_THAT(device.Log, HasSubstr("\"progress-test-unreadable-3\""));
}

TEST(GameData, AFaultyContentFileIsNamed) {
    const TemporaryFolder override;
    std::filesystem::create_directory(override.Path() / "Data");
    // Valid JSON without any data, so the fault comes from reading the content, not from parsing
    // the file.
    std::ofstream(override.Path() / "Data/Raids.json") << "null";
    // The first folder wins, so only this one file is replaced and the rest comes from the real
    // resources.
    const ResourceFolders folders({override.Path(), ProgramFolder() / "resources"});
    const TestDevice device;
    EXPECT_THAT([] { GameData::Content(); },
                testing::ThrowsMessage<FormatError>("Data/Raids.json: Raid data is empty."));
}

TEST(GameData, AFaultBetweenContentFilesNamesNoFile) {
    const TemporaryFolder override;
    std::filesystem::create_directory(override.Path() / "Data");
    // Each file is sound alone, but no campaign is left to feature the Curators.
    std::filesystem::copy_file(ProgramFolder() / "resources/Data/CampaignAnvil.json",
                               override.Path() / "Data/CampaignCurators.json");
    const ResourceFolders folders({override.Path(), ProgramFolder() / "resources"});
    const TestDevice device;
    // ThrowsMessage with a plain string compares the whole message, so a file name in front of it
    // would fail the test.
    EXPECT_THAT([] { GameData::Content(); },
                testing::ThrowsMessage<FormatError>("No campaign features 'rubric', so they could never be unlocked."));
}

TEST(GameData, TheTestProgressLoadsWithAllItsOptionsAndIsNeverSaved) {
    // Several values are out of range or partly unusable on purpose: raid stage 9 ends as 3, and
    // the team keeps only sable from a list with an empty and an unknown name.
    const TestDevice device(
        "-testProgress -testTeam sable,,nobody -cleared 99 -arenaCleared 9 -loginClaims 27 -energy 3 "
        "-raidEnergy 1 -testTutorial 5 -raidStage 9 -abilityLevels 4 -testChat -testIntros -testStore "
        "-testLimitsUsed -server https://game.invalid");
    PlayerProgress& progress = GameData::Progress();
    EXPECT_EQ(progress.PlayerLevel(), 14);
    EXPECT_EQ(progress.Run.Stage, 3);
    EXPECT_EQ(progress.WinsLeftToday(GameData::MainCampaign(), 25), 0);
    EXPECT_EQ(progress.For("kaze").AbilityLevel(0), 4);
    EXPECT_THAT(IdsOf(LastSquads::LoadTeam(LastSquads::Arena, GameData::Owned())), ElementsAre("sable"));
    EXPECT_TRUE(progress.CanUnlock(*GameData::Roster().Find("gorran")));
    EXPECT_TRUE(ChatFeed::On() && ChatFeed::Status()->CanPost);
    EXPECT_TRUE(StoreFeed::Rally());
    // Test progress stays offline even though a server address is given.
    EXPECT_FALSE(ServerLink::Online());

    ASSERT_TRUE(GameData::SetFavorite(Kaze(), true));
    EXPECT_FALSE(SettingsStore::Has("progress"));
}

TEST(GameData, LastSquadsKeepTheirOrderUntilTheProgressOrTheAccountChanges) {
    const TestDevice device;
    const Lineup all = GameData::AllFighters();
    // The unknown name, the repeat and the empty entry are skipped, and the remaining six are cut
    // to five, so krag falls out.
    SettingsStore::SetString("team", "oru,nobody,oru,,nyx,kaze,zyra,pell,krag");
    EXPECT_THAT(IdsOf(LastSquads::LoadTeam(LastSquads::Campaign, all)),
                ElementsAre("oru", "nyx", "kaze", "zyra", "pell"));

    const struct {
        const char* Name;
        void (*Change)();
    } changes[] = {{"a reset", GameData::ResetProgress}, {"another account", ServerLink::Forget}};
    for (const auto& change : changes) {
        LastSquads::SaveTeam(LastSquads::Raid, Fighters({"nyx", "kaze"}));
        SettingsStore::Reload();
        // The campaign squad uses the bare key, and the raid squad has its own, so one does not
        // overwrite the other.
        EXPECT_EQ(SettingsStore::GetString("team-raid"), "nyx,kaze");
        change.Change();
        // Reloading shows that the squad is gone from the file too; what is left is the default,
        // the first five fighters.
        SettingsStore::Reload();
        EXPECT_EQ(LastSquads::LoadTeam(LastSquads::Raid, all), FirstFive(all)) << change.Name;
    }
}

TEST(GameData, TheStrongestSquadMustMeetItsRule) {
    const TestDevice device("-testProgress -testTeam gorran,zyra");
    // At level 1 these two are a burden, so a squad forced to include them must come out weaker
    // than the free choice below.
    GameData::Progress().For("gorran").Level = GameData::Progress().For("zyra").Level = 1;
    const auto isChampion = [](const CharacterDefinition& fighter) { return fighter.Faction == Faction::Champions; };
    // Too few Champions for the rule means no squad at all, which is told by a power of 0.
    EXPECT_EQ(GameData::StrongestPower({}, isChampion, 3), 0);
    EXPECT_GT(GameData::StrongestPower({}, isChampion, 2), 0);
    EXPECT_LT(GameData::StrongestPower({}, isChampion, 2), GameData::StrongestPower());
    EXPECT_EQ(GameData::StrongestRaidPower(Faction::None, true),
              GameData::StrongestPower([](const CharacterDefinition& fighter) { return fighter.Id != "dorrun"; }));
}

TEST(GameData, AnAutoWinChangesTheSavedSquadOnlyAsFarAsTheRulesDemand) {
    const TestDevice device;
    const Lineup owned = Fighters({"kaze", "lumae", "dorrun", "skirra", "vex-9", "gorran", "zyra", "oru"});
    const Lineup starters = FirstFive(owned);
    // All different, so each choice has one right answer. From the strongest: kaze, dorrun, vex-9,
    // zyra, oru, gorran, skirra, lumae.
    const std::map<std::string, int> powers = {{"kaze", 9},  {"lumae", 1},  {"dorrun", 8}, {"skirra", 2},
                                               {"vex-9", 7}, {"gorran", 3}, {"zyra", 5},   {"oru", 4}};
    const auto power = [&](const CharacterDefinition& fighter) { return powers.at(fighter.Id); };

    // A copy, so the rules set below do not change the shared content. The lambda holds it by
    // reference and sees each change.
    Campaign campaign = GameData::MainCampaign();
    const auto forMission = [&](const Lineup& saved) {
        return IdsOf(GameData::AutoWinSquad(campaign, 1, owned, saved, power));
    };
    EXPECT_THAT(forMission({}), ElementsAre("kaze", "dorrun", "vex-9", "zyra", "oru"));
    // A saved squad that meets the rules stays as it is, even when it is weak and has free places.
    EXPECT_THAT(forMission(Fighters({"lumae", "skirra"})), ElementsAre("lumae", "skirra"));
    campaign.Chapters[0].NeedsTeam = Faction::Champions;
    campaign.Chapters[0].NeedsCount = 2;
    // One Champion is missing and there is room, so zyra, the strongest one left, joins and nobody
    // leaves.
    EXPECT_THAT(forMission(Fighters({"lumae", "gorran"})), ElementsAre("lumae", "gorran", "zyra"));
    // A full squad without Champions gives up its two weakest, lumae with 1 and skirra with 2, for
    // zyra and oru.
    EXPECT_THAT(forMission(starters), ElementsAre("kaze", "dorrun", "vex-9", "zyra", "oru"));

    GameEvent event;
    // Tiers count from 1, so tier 2 is the one that takes any squad.
    event.Tiers = {{}, {.AnySquad = true}};
    const auto forTier = [&](int tier, const Lineup& saved) {
        return IdsOf(GameData::AutoWinSquad(event, tier, owned, saved, power));
    };
    event.Theme = Lineage::Void;
    // The theme decides who leaves, not the power: oru with 4 makes way for vex-9, while the
    // weaker lumae and skirra stay.
    EXPECT_THAT(forTier(1, Fighters({"kaze", "lumae", "dorrun", "skirra", "oru"})),
                ElementsAre("kaze", "lumae", "dorrun", "skirra", "vex-9"));
    event.Kind = EventKind::Showcase;
    event.Team = Faction::Champions;
    // None of the starters may take part, and only three owned fighters can, so the squad is
    // smaller than five and ordered by power.
    EXPECT_THAT(forTier(1, starters), ElementsAre("zyra", "oru", "gorran"));
    EXPECT_EQ(forTier(2, starters), IdsOf(starters));
}

TEST_F(OnlineGameData, AReplyNeverOverwritesQueuedActions) {
    ServerAccount& account = SignIn();
    server.LatencySeconds = 1;
    // Set on the server alone, so this amount shows locally as soon as a reply is adopted.
    account.Progress.Gold = 4242;
    GameData::SetFavorite(Kaze(), true);
    GameData::SetFavorite(*GameData::Roster().Find("lumae"), true);

    // The second action goes out once the first is answered. Adopting that first reply would undo
    // the favorite still under way, so the gold must not have changed yet.
    ASSERT_TRUE(RunUntil([&] { return server.BodiesAt("/api/action").size() == 2; }));
    EXPECT_TRUE(GameData::Progress().For("lumae").Favorite);
    EXPECT_NE(GameData::Progress().Gold, 4242);
    FinishSending();
    EXPECT_EQ(GameData::Progress().Gold, 4242);
    // While online, the progress is the server's and is not saved on the device.
    EXPECT_FALSE(SettingsStore::Has("progress"));
}

TEST_F(OnlineGameData, AReplyWithoutAReadableProgressLeavesOursAlone) {
    SignIn([](ServerAccount& account) { account.Progress.Gold = 4242; });
    const GameTime now = GameClock::Now();
    // A reply without a progress is dropped as a whole: neither its time nor its boosts may be
    // taken.
    GameData::Adopt({.Now = now.AddDays(1).Ticks, .Boosts = std::vector<ServerBoost>(1)});
    EXPECT_EQ(GameClock::Now(), now);
    EXPECT_TRUE(GameData::Content().Boosts.empty());

    // Valid JSON, but gold cannot be a list, so the earlier progress stays.
    GameData::Adopt({.Progress = R"({"Gold":[]})"});
    EXPECT_EQ(GameData::Progress().Gold, 4242);
}

TEST_F(OnlineGameData, OnlyAChangeOutdatesTheAnswersToRequestsSentBeforeIt) {
    SignIn();
    const auto answer = [](int gold, std::int64_t sentAfter, bool change) {
        // Starts from the current progress, so that the answer is readable and differs only in its
        // gold.
        nlohmann::json progress = nlohmann::json::parse(GameData::Progress().ToJson());
        progress["Gold"] = gold;
        return ServerLink::Reply{.Progress = progress.dump(), .SentAfter = sentAfter, .AnswersChange = change};
    };
    // Each case's requests went out after the last one's, as the count of requests sent only grows.
    std::int64_t sent = ServerLink::RequestsSent() + 100;
    const struct {
        const char* Case;
        bool FirstChanges, SecondChanges;
        int Gold;
    } cases[] = {
        {"a read asked before a change and answered after it", true, false, 1},
        {"a change asked before another and answered after it", true, true, 1},
        {"a change asked before a read and answered after it", false, true, 2},
        {"a read asked before another and answered after it", false, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // Steps of 10 leave room for the older request: with a start of 100, the first case uses
        // 110 and then 109, and the second 120 and then 119, which is still newer than all of the
        // first case.
        sent += 10;
        GameData::Adopt(answer(1, sent, c.FirstChanges));
        // Sent earlier but answered later. It is ignored only if the answer before it came from a
        // change, whatever it answers itself.
        GameData::Adopt(answer(2, sent - 1, c.SecondChanges));
        EXPECT_EQ(GameData::Progress().Gold, c.Gold);
    }
}

TEST_F(OnlineGameData, TheServerAloneDecidesLuck) {
    SignIn([](ServerAccount& account) { account.Progress.SummonStones = 19; });
    // A 400 is a refusal and is not sent again, so the stones stay at 19. The next try costs 10
    // and leaves 9, too few for another.
    server.FailNext("/api/action", {400});
    EXPECT_FALSE(OutcomeOf<std::optional<SummonResult>>(GameData::Summon));
    EXPECT_EQ(GameData::Progress().SummonStones, 19);
    EXPECT_TRUE(OutcomeOf<std::optional<SummonResult>>(GameData::Summon));
    EXPECT_EQ(GameData::Progress().SummonStones, 9);

    EXPECT_FALSE(OutcomeOf<std::optional<SummonResult>>(GameData::Summon));
    EXPECT_EQ(server.BodiesAt("/api/action").size(), 2u) << "Too few stones never reach the server.";

    EXPECT_TRUE(OutcomeOf<bool>(GameData::StockShop));
    EXPECT_FALSE(OutcomeOf<bool>(GameData::RefreshShopWithCores));
}

} // namespace
} // namespace Quenvarrith
