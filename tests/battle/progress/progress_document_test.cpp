/*
 * Checks the JSON form of a player's progress: the keys and order it writes, which texts it
 * refuses, how older forms are converted and how damaged values are repaired. Text goes in through
 * `Read`, which parses and repairs in one step, and comes back through `ToJson`, so most
 * expectations compare documents. A wrong type makes the whole text unreadable, whereas a value of
 * the right type that is out of range or unknown to the content is mended. Member names match in
 * any letter case, but the keys of maps do not.
 */
#include "support/battle/progress_fixture.h"

#include "battle/support/json.h"
#include "battle/support/lists.h"

#include <fmt/format.h>

#include <unordered_map>
#include <unordered_set>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

/// Whether `whole` has the values of `part`, and perhaps more members and elements.
bool Holds(const JsonNode& whole, const JsonNode& part) {
    const auto number = [](const JsonNode& node) {
        return node.Kind == JsonNode::Type::Fraction ? node.Fraction : static_cast<double>(node.Integer);
    };
    // Fractions and integers count as one kind, so that 1 and 1.0 can match by value.
    const auto kind = [](const JsonNode& node) {
        return node.Kind == JsonNode::Type::Fraction ? JsonNode::Type::Integer : node.Kind;
    };
    return whole.Key == part.Key && kind(whole) == kind(part) && whole.Text == part.Text &&
           number(whole) == number(part) && AllOf(part.Children, [&](const JsonNode& wanted) {
               return AnyOf(whole.Children, [&](const JsonNode& child) { return Holds(child, wanted); });
           });
}

class ProgressDocumentTest : public ProgressFixture {
protected:
    // An unreadable text makes `value()` throw, which fails the test at once; texts that should be
    // refused go to `TryParse` directly.
    PlayerProgress Read(std::string_view text) { return PlayerProgress::TryParse(text, content).value(); }
};

TEST_F(ProgressDocumentTest, WritesTheServersKeysInTheServersOrder) {
    std::string keys;
    // The root is named in the loop header to keep it alive during the walk. Looping over the
    // children of an unnamed temporary could leave them dangling.
    for (const JsonNode root = JsonNode::Parse(progress.ToJson()); const JsonNode& member : root.Children)
        keys += member.Key + ' ';
    EXPECT_EQ(keys,
              "Training Pieces AbilityScrolls SummonStones Gold ShopStock ShopRefreshes ShopBought MissionsCleared "
              "SidesCleared Totals AchievementsClaimed Campaigns PlayerXp XpTable Energy EnergyCounted DailyDay "
              "RefreshPeriod DailyCounts DailyClaimed LoginDay EnergyGiftPeriod LoginClaims LoginMonth "
              "LoginMonthClaims TutorialStep TutorialSeen Cosmetics NameColor Title Frame ChestClaims BattleSeed "
              "MissionUnderway CampaignUnderway MissionWins RaidEnergy RaidEnergyCounted ArenaMedals EmberCores "
              "ArenaCleared ArenaDefense ArenaAttacks ArenaReadyAt ArenaFight ArenaRank ArenaBestRank "
              "ArenaPaidMedals ArenaPaidRank RaidMarks RaidsCleared Run ChallengeBest ChallengeTries "
              "ChallengeUnderway ChallengeTierUnderway EventRuns Activity EventRun EventPoints EventBest "
              "EventTries EventUnderway EventTierUnderway BlitzPoints BlitzStreak BlitzBest Rival BlitzOffers "
              "BlitzRestUntil BlitzWeek BlitzWeekPoints BlitzMilestonesClaimed BlitzSquad SavedTeams Fighters ");
    // Defaults are written out too: empty maps and lists as {} and [], and a login day not yet set
    // as null.
    EXPECT_THAT(progress.ToJson(), HasSubstr(R"("XpTable":3,"Energy":24,"EnergyCounted":639279684000000000,)"
                                             R"("DailyDay":"2026-10-19","RefreshPeriod":"2026-10-19 0",)"
                                             R"("DailyCounts":{},"DailyClaimed":[],"LoginDay":null,)"));
}

TEST_F(ProgressDocumentTest, APlayedProgressReadsBackEqual) {
    progress = VeteranPlayer(content);
    RandomPlayer(content, 1).Play(progress, 1500);
    // A third has no finite decimal form, so the writer must put out enough digits for the same
    // float to come back.
    progress.Run.Health["kaze"] = 1.0f / 3;
    // Reading repairs a document, so the original has to be repaired as well before the two can be
    // equal.
    progress.Sanitize(content);
    EXPECT_TRUE(Read(progress.ToJson()) == progress);
}

TEST_F(ProgressDocumentTest, AnUnreadableTextIsANewGameButCanBeToldFromNoText) {
    const PlayerProgress fresh = PlayerProgress::NewGame(roster);
    // An empty text and a plain null are readable and mean a new game, so `Read` gets a value for
    // them.
    for (const char* text : {"", "null"})
        EXPECT_TRUE(Read(text) == fresh) << text;
    // One bad value discards the whole document, such as the Training of 3 next to a bad Gold.
    // 2147483648 is one more than an int holds. Values that would not survive still have to fit
    // their type: the fifth scroll count, which a repair would cut off, and the Gold "x", which a
    // later "gold" would replace.
    for (const char* text :
         {"{", "[]", R"({"Gold":"lots"})", R"({"Gold":null})", R"({"Gold":2147483648})",
          R"({"ArenaReadyAt":"2026-10-19T01:00:00Z"})", R"({"BlitzRestUntil":{"oru":"2026-10-19"}})",
          R"({"Gold":5,"AbilityScrolls":[1,2,3,4,null]})", R"({"Gold":"x","gold":5,"Training":3})",
          R"({"MissionsCleared":"x","TrialsCleared":12})", R"({"Fighters":[{"Id":"oru","Level":"x","level":5}]})",
          R"({"TutorialSeen":[5],"tutorialSeen":[]})"}) {
        EXPECT_FALSE(PlayerProgress::TryParse(text, content)) << text;
        EXPECT_TRUE(PlayerProgress::Parse(text, content) == fresh) << text;
    }
}

TEST_F(ProgressDocumentTest, AnArenaFightWithoutAHolderOrNameKeepsThemNull) {
    // Null must not turn into an empty string on the way through, while the fighter in the squad
    // is filled up with its default values.
    EXPECT_THAT(Read(R"({"ArenaFight":{"Holder":null,"Name":null,"Rank":3,"Squad":[{"Id":"oru"}]}})").ToJson(),
                HasSubstr(R"("ArenaFight":{"Holder":null,"Name":null,"Rank":3,"Squad":[{"Id":"oru",)"));
}

TEST_F(ProgressDocumentTest, FighterRecordsKeepTheirAddressesThroughQueriesCopiesAndResets) {
    // Both references are held across the copy and the reset below, so records may be changed in
    // place but not moved or freed.
    const FighterProgress& lumae = progress.For("lumae");
    FighterProgress& oru = progress.For("oru");
    oru.Scales = 9;
    progress.CampaignBoost = 2;

    const PlayerProgress other = Read(R"({"Fighters":[{"Id":"lumae","Rank":4}]})");
    progress.CopyFrom(other);
    EXPECT_EQ(progress.ToJson(), other.ToJson());
    // The boost is not part of the document, and the copy leaves the target's own value alone.
    EXPECT_EQ(progress.CampaignBoost, 2);
    EXPECT_EQ(lumae.Rank, 4);
    // The other progress says nothing of this fighter, so the record goes back to blank instead of
    // being removed under the reference.
    EXPECT_EQ(oru, FighterProgress{.Id = "oru"});

    Do({Actions::Reset});
    progress.Owned(roster);
    EXPECT_EQ(&progress.For("lumae"), &lumae);
    EXPECT_EQ(&progress.For("oru"), &oru);
}

TEST_F(ProgressDocumentTest, ConvertsOlderGearAndScrolls) {
    progress = Read(R"({"Pieces":[3,0,0,0,0,0],"GearParts":12,"Scrolls":7,"AbilityScrolls":[1],
                        "Fighters":[{"Id":"marrow","GearTier":4}]})");
    // The list is flat, and `GearKind` turns grade, role and piece into a position in it. The
    // older document has six numbers and no role, so its stock must be assigned: common wraps go
    // to the healer but not to the tank.
    const auto held = [&](GearGrade grade, Role role, GearPiece piece) {
        return progress.Pieces[GearKind{grade, role, piece}.Index()];
    };
    EXPECT_EQ(held(GearGrade::Common, Role::Healer, GearPiece::Wraps), 5);
    EXPECT_EQ(held(GearGrade::Rare, Role::Tank, GearPiece::Emblem), 2);
    EXPECT_EQ(held(GearGrade::Common, Role::Tank, GearPiece::Wraps), 0);
    // The old single count is added to each of the four kinds. The one scroll already listed makes
    // 1 + 7 = 8, and the places missing from the list start from 0.
    EXPECT_THAT(progress.AbilityScrolls, ElementsAre(8, 7, 7, 7));
}

TEST_F(ProgressDocumentTest, ConvertsOlderExperienceCurves) {
    // Without an XpTable the oldest curve applies, and there part of a level is lost: 36 gives 0,
    // while 37 gives the 40 that level 2 costs now. Later curves keep the share: 186 - 102 = 84 is
    // half of 168, and half of the present 60 on top of 40 makes 70. Experience has a top of
    // 137353 and a bottom of 0. The last document has no experience, so its 2095 comes from its
    // fighters' levels.
    const std::pair<const char*, int> cases[] = {
        {R"({"PlayerXp":36})", 0},
        {R"({"PlayerXp":37})", 40},
        {R"({"XpTable":1,"PlayerXp":186})", 70}, // 102 to level 2, then half of 168.
        {R"({"XpTable":2,"PlayerXp":232})", 70}, // 127 to level 2, then half of 210.
        {R"({"XpTable":2,"PlayerXp":2147483647})", 137353},
        {R"({"XpTable":3,"PlayerXp":-5})", 0},
        {R"({"Fighters":[{"Id":"gone","Level":10,"Unlocked":true},{"Id":"oru","Level":50}]})", 2095},
    };
    for (const auto& [text, xp] : cases)
        EXPECT_EQ(Read(text).PlayerXp, xp) << text;
}

// Each pair holds a damaged document and a short sound one that must read the same. Numbers are
// clamped to their range, unknown ids and repeats are dropped, and older names are carried over. A
// streak of 3 lifts a lower best to 3. Gear slots keep their lowest six bits, so 193 = 128 + 64 +
// 1 becomes 1, and at tier 10 they are emptied.
TEST_F(ProgressDocumentTest, RepairsADamagedDocumentToTheSoundOne) {
    // Some damage takes the whole part with it: a run with a negative stage, a shop stock with one
    // bad item, or a list of four blitz offers. Old days of activity are dropped relative to
    // DailyDay, so without one even a null day or a day named "bad" stays.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"TrialsCleared":7,"Campaigns":{"anvil":{"TrialsCleared":1},"":{},"hollow":null}})",
         R"({"MissionsCleared":7,"Campaigns":{"anvil":{"MissionsCleared":1}}})"},
        // The content has 10 missions, anvil 1 and 2 raids; a campaign it lacks keeps its count.
        {R"({"MissionsCleared":2147483647,"RaidsCleared":3,
             "Campaigns":{"anvil":{"MissionsCleared":2},"gone":{"MissionsCleared":2147483647}}})",
         R"({"MissionsCleared":10,"RaidsCleared":2,
             "Campaigns":{"anvil":{"MissionsCleared":1},"gone":{"MissionsCleared":2147483647}}})"},
        {R"({"SidesCleared":["",null,"1a","1a"],"Campaigns":{"anvil":{"SidesCleared":["","2b",null]}}})",
         R"({"SidesCleared":["1a"],"Campaigns":{"anvil":{"SidesCleared":["2b"]}}})"},
        {R"({"DailyClaimed":["",null,"raid",""],"TutorialSeen":[null,""],"ChestClaims":["","",null]})",
         R"({"DailyClaimed":["","raid"],"TutorialSeen":[""],"ChestClaims":[""]})"},
        {R"({"Gold":4,"gold":5,"AbilityScrolls":[1,2,3,4,5]})", R"({"Gold":5,"AbilityScrolls":[1,2,3,4]})"},
        {R"({"Gold":-1,"Energy":5000,"RaidEnergy":51,"CampaignBoost":2,"LoginMonthClaims":40,"BlitzStreak":3})",
         R"({"Energy":999,"LoginMonthClaims":31,"BlitzStreak":3,"BlitzBest":3})"},
        {R"({"Fighters":null,"Pieces":null,"Run":{"Health":null},"Totals":{"raid":0},"DailyClaimed":[null]})", "{}"},
        {R"({"Fighters":[null,{"Id":"gone"},{"Id":"oru","Level":75,"GearTier":10,"GearSlots":5,"AbilityLevels":[9,0,3]},
             {"Id":"oru"},{"Id":"sable","GearTier":9,"GearSlots":193,"Rank":0,"AbilityLevels":null}]})",
         R"({"Fighters":[{"Id":"oru","Level":60,"GearTier":10,"AbilityLevels":[5,1]},
             {"Id":"sable","GearTier":9,"GearSlots":1}]})"},
        {R"({"Run":{"Raid":1,"Health":{"kaze":2,"gone":1},"Energy":{"kaze":[-1,2],"vex":null,"oru":[]},
             "Awakening":{"vex":101}}})",
         R"({"Run":{"Raid":1,"Health":{"kaze":1},"Energy":{"kaze":[0,2],"oru":[]},"Awakening":{"vex":100}}})"},
        {R"({"Run":{"Raid":1,"Health":{"kaze":"NaN"},"Awakening":{"kaze":"NaN","vex":50}}})",
         R"({"Run":{"Raid":1,"Health":{"kaze":0},"Awakening":{"vex":50}}})"},
        {R"({"Run":{"Raid":1,"Stage":-1}})", "{}"},
        {R"({"Cosmetics":["frame-gold","gone","frame-gold"],"Title":"frame-gold","Frame":"frame-gold",
             "NameColor":"color-gold"})",
         R"({"Cosmetics":["frame-gold"],"Frame":"frame-gold"})"},
        {R"({"ChallengeBest":{"pieces":3,"gear-tank":5},"ChallengeUnderway":"pieces"})",
         R"({"ChallengeBest":{"gear-tank":5,"gear-brawler":3,"gear-healer":3,"gear-speedster":3,"gear-controller":3}})"},
        {R"({"EventRuns":{"old":{}},"EventRun":"a@b","EventPoints":40,"EventBest":-1,"EventUnderway":"a",
             "EventTierUnderway":1})",
         R"({"EventRuns":{"a@b":{"Points":40}}})"},
        {R"({"EventRuns":{"a@b":null,"c@d":{"Tries":-1}}})", R"({"EventRuns":{"c@d":{}}})"},
        {R"({"EventRuns":{"a@b":null},"EventRun":"a@b","EventPoints":40})", "{}"},
        {R"({"EventRuns":{"c@d":null},"EventRun":"a@b","EventPoints":40})", R"({"EventRuns":{"a@b":{"Points":40}}})"},
        {R"({"DailyDay":"2026-10-19","Activity":{"2026-10-10":{},"2026-10-11":null,"soon":{},"2027-01-01":{}}})",
         R"({"DailyDay":"2026-10-19","Activity":{"2027-01-01":{}}})"},
        {R"({"Activity":{"bad":{"arena":1},"2026-10-13":null}})",
         R"({"Activity":{"bad":{"arena":1},"2026-10-13":null}})"},
        {R"({"BlitzOffers":[{"Squad":["oru"]},{"Squad":["gone"]},null,{"Squad":["vex"]}],"Rival":{"Squad":["oru"]}})",
         R"({"BlitzOffers":[{"Squad":["oru"]},{"Squad":["vex"]}]})"},
        {R"({"BlitzOffers":[{"Squad":["oru"]},{"Squad":["oru"]},{"Squad":["oru"]},{"Squad":["oru"]}],
             "BlitzSquad":["kaze"]})",
         "{}"},
        {R"({"Rival":{"Squad":["kaze"],"Level":5},"BlitzSquad":[null]})",
         R"({"Rival":{"Squad":["kaze"],"Level":5},"BlitzSquad":[null]})"},
        {R"({"SavedTeams":[null,["gone"],["vex","gone","vex","oru"]],"ArenaFight":{"Squad":[{"Id":"gone"}]}})",
         R"({"SavedTeams":[["vex","oru"]]})"},
        {R"({"ShopStock":[{"Id":"a","Item":3,"Amount":1,"Cost":1}]})", "{}"},
        {R"({"ShopStock":[{"Id":"a","Item":1,"Amount":1,"Cost":1},{"Id":"b","Item":9,"Amount":1,"Cost":1}]})", "{}"},
    };
    for (const auto& [damaged, sound] : cases) {
        PlayerProgress progress = Read(damaged);
        const std::string repaired = progress.ToJson();
        // The sound text is read as well, which fills in its defaults and makes the two
        // comparable.
        EXPECT_EQ(repaired, Read(sound).ToJson()) << damaged;
        // The comparison above would also pass if the repair wiped the same value from both sides.
        // This one demands that what the sound text spells out is really there.
        EXPECT_TRUE(Holds(JsonNode::Parse(repaired), JsonNode::Parse(sound)))
            << "too much was dropped or changed: " << damaged;
        // Reading has already repaired the document once, so another repair must find nothing to
        // do.
        progress.Sanitize(content);
        EXPECT_EQ(progress.ToJson(), repaired) << "a second repair changed " << damaged;
    }
}

TEST_F(ProgressDocumentTest, AKeyTwiceInAMapKeepsItsFirstPlaceAndTakesItsLastValue) {
    // A record read twice into its place merges, and a null one in a map that drops nulls is passed over.
    const PlayerProgress read = Read(R"({"ChallengeBest":{"b":1,"a":2,"B":5,"b":3},
        "Campaigns":{"x":{"MissionsCleared":1},"y":{},"x":{"SidesCleared":["s"]}},
        "EventRuns":{"b@c":{"Points":1},"a@c":null,"b@c":null,"a@c":{"Points":2}},
        "Activity":{"2026-10-19":{"raid":1},"2026-10-18":null,"2026-10-19":null,"2026-10-18":{"arena":2}},
        "TutorialSeen":["b","a","b","c","a"],"DailyClaimed":["x","x"],"SidesCleared":["2","1","2"]})");
    const std::string text = read.ToJson();
    EXPECT_THAT(text, HasSubstr(R"("ChallengeBest":{"b":3,"a":2,"B":5},)"));
    EXPECT_THAT(text, HasSubstr(R"("Campaigns":{"x":{"MissionsCleared":1,"SidesCleared":["s"]},)"
                                R"("y":{"MissionsCleared":0,"SidesCleared":[]}},)"));
    EXPECT_THAT(text, HasSubstr(R"("EventRuns":{"b@c":{"Points":1,"Best":0,"Tries":0,"Claimed":0},)"
                                R"("a@c":{"Points":2,"Best":0,"Tries":0,"Claimed":0}},)"));
    EXPECT_THAT(text, HasSubstr(R"("Activity":{"2026-10-19":null,"2026-10-18":{"arena":2}},)"));
    EXPECT_THAT(read.TutorialSeen, ElementsAre("b", "a", "c"));
    EXPECT_THAT(read.DailyClaimed, ElementsAre("x"));
    EXPECT_THAT(read.SidesCleared, ElementsAre("2", "1"));
}

TEST_F(ProgressDocumentTest, WritesAMapInTheOrderOfItsKeysFirstComing) {
    // The 0 for "a" is dropped on reading, so setting "a" later puts it last, while "c" keeps its
    // place with a new value. Erasing "z" gives up its place, and it returns behind "y".
    progress = Read(R"({"ChallengeBest":{"c":1,"a":0,"b":2},"Totals":{"z":1,"y":2}})");
    progress.ChallengeBest["a"] = 4;
    progress.ChallengeBest["c"] = 5;
    progress.Totals.Erase("z");
    progress.Totals["z"] = 3;
    const std::string text = Read(progress.ToJson()).ToJson();
    EXPECT_THAT(text, HasSubstr(R"("ChallengeBest":{"c":5,"b":2,"a":4},)"));
    EXPECT_THAT(text, HasSubstr(R"("Totals":{"y":2,"z":3},)"));
}

TEST_F(ProgressDocumentTest, AMapAndAListOfManyEntriesKeepTheirOrderAndWinnersThroughARoundTrip) {
    // Comparing every new key with all earlier ones would take some twenty billion steps at this
    // count.
    constexpr int Count = 200'000;
    std::string best, seen;
    std::vector<std::pair<std::string, int>> bestKept;
    std::unordered_map<std::string, std::size_t> bestAt;
    std::vector<std::string> seenKept;
    std::unordered_set<std::string> seenOnce;
    const auto add = [&](const std::string& key, int value) {
        best += fmt::format(R"({}"{}":{})", best.empty() ? "" : ",", key, value);
        seen += fmt::format(R"({}"{}")", seen.empty() ? "" : ",", key);
        // `bestAt` holds each key's position in `bestKept`, so a repeated key changes the value
        // where it first stood. The positions hold until the zeros are erased below.
        if (const auto [at, added] = bestAt.emplace(key, bestKept.size()); added)
            bestKept.emplace_back(key, value);
        else
            bestKept[at->second].second = value;
        if (seenOnce.insert(key).second)
            seenKept.push_back(key);
    };
    // 7919 shares no factor with 200,000, so the keys are distinct, and the product stays below
    // the limit of an int.
    const auto key = [](int i) { return "k" + std::to_string(i * 7919 % Count); }; // Not in the order of the keys.
    for (int i = 0; i < Count; ++i)
        add(key(i), i % 9);
    // Keys again, and in another letter case: the map keeps the first place and the last value, the list the first.
    for (int i = 0; i < Count; i += 997) {
        add(key(i), 100 + i);
        add("K" + key(i).substr(1), 1);
    }
    std::erase_if(bestKept, [](const auto& entry) { return entry.second < 1; }); // As the repair drops them.

    const PlayerProgress read = Read(fmt::format(R"({{"ChallengeBest":{{{}}},"TutorialSeen":[{}]}})", best, seen));
    // The sizes must agree first, because `std::equal` with three iterators would run past the end
    // of a shorter second list.
    ASSERT_EQ(read.ChallengeBest.size(), bestKept.size());
    EXPECT_TRUE(std::equal(read.ChallengeBest.begin(), read.ChallengeBest.end(), bestKept.begin()));
    EXPECT_TRUE(
        AllOf(bestKept, [&](const auto& entry) { return read.ChallengeBest.Get(entry.first) == entry.second; }));
    // The 9th key has the value 9 % 9 = 0 and is not among those added again, so it was dropped.
    // The number in a key stays below `Count`, so the other was not added at all.
    EXPECT_FALSE(read.ChallengeBest.Contains(key(9)) || read.ChallengeBest.Contains("k" + std::to_string(Count)));
    EXPECT_TRUE(read.TutorialSeen == seenKept);

    const std::string text = read.ToJson();
    const PlayerProgress again = Read(text);
    EXPECT_TRUE(again == read);
    EXPECT_EQ(again.ToJson(), text);
}

TEST_F(ProgressDocumentTest, ARecordOfManyMembersTakesTheLastOfAKeyInAnyLetterCase) {
    // Unknown members are skipped. The string ends in a comma, so another member has to follow it.
    std::string members;
    for (int i = 0; i < 100'000; ++i)
        members += fmt::format(R"("u{}":{},)", i, i);
    const std::string gold = fmt::format(R"({{"Gold":1,{}"gOLD":2,{}"GOLD":3}})", members, members);
    EXPECT_EQ(Read(gold).Gold, 3);
    EXPECT_EQ(Read(fmt::format(R"({{"Fighters":[{{"Id":"kaze",{}"LEVEL":5,{}"level":7}}]}})", members, members))
                  .For("kaze")
                  .Level,
              7);
    // An earlier member passed over must still fit.
    const std::string passedOver = fmt::format(R"({{"Gold":1,{}"gOLD":"x",{}"GOLD":3}})", members, members);
    EXPECT_FALSE(PlayerProgress::TryParse(passedOver, content));
}

TEST_F(ProgressDocumentTest, ADayKeptAsNullIsCountedAfresh) {
    progress = Read(R"({"Activity":{"2026-10-19":null}})");
    // The tick sets the day under which the count is then filed.
    progress.Tick(now);
    progress.CountDaily("raid", 2);
    EXPECT_THAT(progress.ToJson(), HasSubstr(R"("Activity":{"2026-10-19":{"raid":2}})"));
}

TEST_F(ProgressDocumentTest, APlayerWhoHasPlayedSkipsTheTutorial) {
    EXPECT_EQ(progress.TutorialStep, 0);
    // One login claim and no tutorial step marks a player from before the tutorial: the step goes
    // to its end, 100, and the chapters not yet seen are added behind the one already there.
    progress = Read(R"({"LoginClaims":1,"TutorialSeen":["arena"]})");
    EXPECT_EQ(progress.TutorialStep, 100);
    EXPECT_THAT(progress.TutorialSeen,
                ElementsAre("arena", "upgrade", "challenges", "raids", "blitz", "events", "chat"));
}

} // namespace
} // namespace Quenvarrith
