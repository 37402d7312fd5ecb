/*
 * Loads the game content from test files with single values replaced and checks the exact message
 * each fault gives, then loads the shipped files and randomly damaged ones and plays through what
 * loads. LoadWith supplies the files, ErrorWith turns the outcome into text and ExpectErrors runs
 * a table of edits through both. Content must either load and be playable or be refused with a
 * FormatError; an exception of another type escapes these helpers and fails the test.
 */
#include "battle/content/game_content.h"

#include "battle/modes/practice.h"
#include "battle/support/errors.h"
#include "battle/support/json.h"
#include "battle/support/seeded_random.h"
#include "support/battle/shipped_content.h"
#include "support/battle/test_content.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

namespace Quenvarrith {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using Testing::TestContent;
using Testing::TestContentFile;

/// The test content with the texts of some files replaced.
std::unique_ptr<GameContent> LoadWith(const std::map<std::string, std::string>& files) {
    // The reader is asked for each file by name without an extension. Names absent from the map
    // fall back to the test content, so an empty map loads that content as it stands.
    return GameContent::Load(
        [&](const std::string& name) { return files.contains(name) ? files.at(name) : TestContentFile(name); });
}

// An empty result means that the files loaded. ContentError is caught here too, being a kind of
// FormatError.
std::string ErrorWith(const std::map<std::string, std::string>& files) {
    try {
        LoadWith(files);
    } catch (const FormatError& error) {
        return error.what();
    }
    return "";
}

// Pointer is a JSON pointer into the file, such as "/Chapters/0/Title". Value is JSON text, so a
// string carries its own quotes inside the raw literal: R"("x")" puts in the string x, while a
// bare x would not parse.
struct Edit {
    const char* Pointer;
    const char* Value;
    const char* Error; ///< Empty when the file must still load.
};

void ExpectErrors(const std::string& file, std::initializer_list<Edit> edits) {
    for (const Edit& edit : edits) {
        // The file is parsed afresh for each edit, so edits never add up and each message belongs
        // to one change. Writing through a pointer also creates a missing key, or an array element
        // just past the end, which lets a table add values as well as replace them.
        json document = json::parse(TestContentFile(file));
        document[json::json_pointer(edit.Pointer)] = json::parse(edit.Value);
        EXPECT_EQ(ErrorWith({{file, document.dump()}}), edit.Error) << edit.Pointer << " = " << edit.Value;
    }
}

TEST(GameContent, NamesTheFileAtFaultAndNoneForAFaultBetweenFiles) {
    // No value means that the content loaded, while an empty string means a fault that belongs to
    // no single file. The two must stay apart, since the last check below expects the empty
    // string.
    const auto faultyFile = [](const std::map<std::string, std::string>& files) -> std::optional<std::string> {
        try {
            LoadWith(files);
        } catch (const ContentError& error) {
            return error.File;
        }
        return std::nullopt;
    };
    EXPECT_EQ(faultyFile({{"Raids", "null"}, {"Events", ""}}), "Raids");
    EXPECT_EQ(faultyFile({{"CampaignHollow", R"({"Extra":1})"}}), "CampaignHollow");
    json anvil = json::parse(TestContentFile("CampaignAnvil"));
    // The file is still valid by itself. The fault shows only when the campaigns are taken
    // together, since now none of them features 'brask', so no file can be named.
    anvil["/Chapters/0/Missions/0/Featured"_json_pointer] = "kaze";
    EXPECT_EQ(faultyFile({{"CampaignAnvil", anvil.dump()}}), "");

    // This reader fails by itself, as one would that cannot reach its source. Load must pass that
    // error on unchanged, not wrap it as a ContentError that blames the file.
    const auto refusing = [](const std::string& name) -> std::string {
        if (name == "Events")
            throw FormatError("Not here.");
        return TestContentFile(name);
    };
    try {
        GameContent::Load(refusing);
        ADD_FAILURE() << "it loaded";
    } catch (const ContentError&) {
        ADD_FAILURE() << "the reader's own fault was taken for one of the content";
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "Not here.");
    }
}

TEST(GameContent, ReportsTheFirstFaultyFile) {
    // Each pair breaks two files, and the message must name the one checked earlier. Together the
    // pairs fix the order Campaign, Arena, Raids, Challenges, Events, then the other campaigns. A
    // file counts as empty when it holds nothing, only blanks, or null.
    EXPECT_EQ(ErrorWith({{"Campaign", "null"}, {"Arena", ""}}), "Campaign data is empty.");
    EXPECT_EQ(ErrorWith({{"Arena", ""}, {"Raids", ""}}), "Arena data is empty.");
    EXPECT_EQ(ErrorWith({{"Raids", " "}, {"Challenges", ""}}), "Raid data is empty.");
    EXPECT_EQ(ErrorWith({{"Challenges", ""}, {"Events", ""}}), "Challenge data is empty.");
    EXPECT_EQ(ErrorWith({{"Events", ""}, {"CampaignChampions", ""}}), "Event data is empty.");
    EXPECT_THAT(ErrorWith({{"Challenges", R"({"Extra":1})"}}), HasSubstr("unknown key 'Extra'"));
}

TEST(GameContent, FindsCampaignsById) {
    const GameContent& content = TestContent();
    // Addresses are compared, so callers get the content's own campaigns and not copies. The empty
    // id stands for the main campaign, ids are case-sensitive, and an unknown one gives null.
    EXPECT_EQ(content.CampaignFor(""), &content.Campaign);
    EXPECT_EQ(content.CampaignFor("hollow"), &content.OtherCampaigns.at(1));
    EXPECT_EQ(content.CampaignFor("Hollow"), nullptr);
}

TEST(GameContent, OnlyAnActiveRallyDoublesCampaignRewards) {
    // A separate copy is loaded because the boosts are changed below, and the shared test content
    // must stay as it is for the other tests.
    const auto content = LoadWith({});
    // The feast covers all three times checked, so a doubling can come only from the rally. The
    // rally includes its start and excludes its end: 9 pays once, 10 twice, 20 once again.
    content->Boosts = {{"feast", {0}, {100}}, {"rally", {10}, {20}}};
    EXPECT_EQ(content->CampaignMultiplier({9}), 1);
    EXPECT_EQ(content->CampaignMultiplier({10}), 2);
    EXPECT_EQ(content->CampaignMultiplier({20}), 1);
}

TEST(GameContent, BoostTimesComeAsTicksOrIsoText) {
    // The text gives 02:00 at an offset of one hour, which is 01:00 UTC, the same moment as the
    // ticks. Ignoring the offset would put the two an hour apart.
    const auto boost = Json::Parse<ServerBoost>(
        R"({"Kind":"rally","Starts":"2026-10-19T02:00:00+01:00","Ends":639279684000000000})", JsonRules::Lenient);
    EXPECT_EQ(boost->Starts, boost->Ends);
    EXPECT_EQ(boost->Starts, GameTime::From(2026, 10, 19, 1));
}

TEST(GameContent, ChecksChaptersAndMissions) {
    // Rows with an empty message mark the accepted side of a rule. A NeedsTeam alone loads, for
    // example, but a NeedsCount without a team does not. Some faults are reported far from the
    // edit: OnlyTeam is set on the campaign, yet the message names the third chapter, whose team
    // conflicts with it.
    ExpectErrors(
        "Campaign",
        {
            {"/Maps", "null", ""},
            {"/Chapters", "[]", "The campaign has no missions."},
            {"/Chapters/0/Title", "null", "A chapter has no Title."},
            {"/Chapters/0/Missions", "[]", "Chapter 'First' has no missions."},
            {"/Chapters/0/NeedsTeam", R"("Hollow")", ""},
            {"/Chapters/0/NeedsCount", "1",
             "Chapter 'First' needs 1 of team None; it needs a team and 1 to 5, or neither."},
            {"/Chapters/2/NeedsCount", "6",
             "Chapter 'Third' needs 6 of team Quenvarrith; it needs a team and 1 to 5, or neither."},
            {"/OnlyTeam", R"("Hollow")",
             "Chapter 'Third' needs team Quenvarrith, but only Hollow may fight in its campaign."},
            {"/Chapters/0/Missions/0/Title", R"("")", "A mission in 'First' has no Title."},
            {"/Chapters/0/Missions/0/Enemies", R"(["a","b","c","d","e","f"])",
             "Mission 'One' needs one to 5 opponents."},
            {"/Chapters/0/Missions/0/Enemies/0", R"("x")", "Mission 'One' names 'x', who is not in the roster."},
            {"/Chapters/0/Missions/0/Featured", "null", "Mission 'One' features '', who is not in the roster."},
            {"/Chapters/0/Missions/1/Featured", R"("kaze")",
             "No mission features 'marrow', so they could never be unlocked."},
        });
    ExpectErrors(
        "CampaignAnvil",
        {
            {"/TierTo", "11",
             "Campaign 'anvil' needs a Name, a Cover fighter, and tiers with 1 <= TierFrom <= TierTo <= TierOf."},
            {"/Release", R"("2026-11-2")",
             "Campaign 'anvil' has Release '2026-11-2'; it needs a day written yyyy-MM-dd."},
            {"/Chapters/0/Missions/0/Featured", R"("kaze")",
             "No campaign features 'brask', so they could never be unlocked."},
        });
}

TEST(GameContent, ChecksSideBattles) {
    // Keys differ by case, so "A" may stand beside "a". The right edge of the map, 1.0, is still
    // on it. From may list story missions by number and side battles by key, but not the battle
    // itself, while To accepts a story mission only. Level 4 fails because the chapter has three
    // missions.
    ExpectErrors(
        "Campaign",
        {
            {"/Chapters/1/Sides/0/Featured", R"("")",
             "Side battle 'Side b' features '', but only story missions feature a fighter."},
            {"/Chapters/1/Sides/0/Key", R"("-1")", "Side battle 'Side b' needs a letter as its Key."},
            {"/Chapters/1/Sides/0/Key", R"("a")", "Two side battles in 'Second' share the Key 'a'."},
            {"/Chapters/1/Sides/0/Key", R"("A")", ""},
            {"/Chapters/1/Sides/0/Level", "4",
             "Side battle 'Side b' has a Level that is not a mission of its chapter."},
            {"/Chapters/1/Sides/0/X", "1.0", ""},
            {"/Chapters/1/Sides/0/X", "1.01", "Side battle 'Side b' is placed off the map."},
            {"/Chapters/1/Sides/0/From", "null", "Side battle 'Side b' follows nothing, so it could never open."},
            {"/Chapters/1/Sides/0/From", R"(["3","a"])", ""},
            {"/Chapters/1/Sides/0/From/0", R"("b")",
             "Side battle 'Side b' follows 'b', which is not another battle of its chapter."},
            {"/Chapters/1/Sides/0/From/0", R"("0")",
             "Side battle 'Side b' follows '0', which is not another battle of its chapter."},
            {"/Chapters/1/Sides/0/To", R"("a")",
             "Side battle 'Side b' leads to 'a', which is not a story mission of its chapter."},
        });
}

TEST(GameContent, ChecksChallenges) {
    // Levels may stay level from one tier to the next but not fall: with 30 in the second tier of
    // 'Training', the third may be 30 but not 29. The last row is a valid challenge by itself, so
    // its message is about the list as a whole.
    ExpectErrors("Challenges",
                 {
                     {"/Challenges", "[]", "There are no daily challenges."},
                     {"/Challenges/1/Id", R"("training")", "A daily challenge has a missing or repeated Id."},
                     {"/Challenges/0/Name", "null", "Daily challenge 'training' has no Name."},
                     {"/Challenges/0/Tiers", "[]", "Daily challenge 'Training' has no tiers."},
                     {"/Challenges/0/Pays", "2",
                      "Daily challenge 'Training' must pay gear exactly when it has a Role, with the Id gear-brawler."},
                     {"/Challenges/6/Id", R"("tank")",
                      "Daily challenge 'Tank' must pay gear exactly when it has a Role, with the Id gear-tank."},
                     {"/Challenges/0/Tiers/2/Level", "30", ""},
                     {"/Challenges/0/Tiers/2/Level", "29",
                      "Each tier of 'Training' needs a Level from the tier below's up to 60."},
                     {"/Challenges/0/Tiers/0/Enemies", "[]", "Each tier of 'Training' needs one to 5 opponents."},
                     {"/Challenges/0/Tiers/0/Enemies/0", R"("x")",
                      "Daily challenge 'Training' names 'x', who is not in the roster."},
                     {"/Challenges/0/Days", R"(["mon"])",
                      "Daily challenge 'Training' is open on 'mon', which is not Mon to Sun."},
                     {"/Challenges/9", R"({"Id":"x","Name":"X","Tiers":[{"Enemies":["oru"]}]})",
                      "There must be one gear challenge per role, listed in role order."},
                 });
}

TEST(GameContent, ChecksEvents) {
    // A Week needs both a showcase and a Monday. 2026-11-02 is a Monday, so 'ember' fails for its
    // kind, while 2026-11-03 is a Tuesday and cannot pass for any event. Ids are shared between
    // the two lists, which is why an event may not take the milestone id 'drill'.
    ExpectErrors(
        "Events",
        {
            {"/Events", "[]", "There are no featured events."},
            {"/Events", R"([{"Id":"solo","Week":"2026-11-02"}])",
             "Event 'solo' runs in the week of '2026-11-02'; only a showcase can, from a Monday written yyyy-MM-dd."},
            {"/Milestones/0/Id", R"("a@b")", "A milestone event has a missing, repeated or unusable Id."},
            {"/Milestones/0/Name", "null", "Milestone event 'drill' has no Name."},
            {"/Milestones/0/Featured", R"("x")", "Milestone event 'Drill' features 'x', who is not in the roster."},
            {"/Events/0/Kind", R"("Milestone")",
             "Event 'ember' is a battle event, so it cannot be a Milestone; those go under Milestones."},
            {"/Events/0/Kind", R"("Showcase")", "Showcase 'ember' needs a Team."},
            {"/Events/0/Week", R"("2026-11-02")",
             "Event 'ember' runs in the week of '2026-11-02'; only a showcase can, from a Monday written yyyy-MM-dd."},
            {"/Events/6/Week", R"("2026-11-03")",
             "Event 'launch' runs in the week of '2026-11-03'; only a showcase can, from a Monday written yyyy-MM-dd."},
            {"/Events/0/Tiers/0/AnySquad", "true",
             "Event 'ember' has a tier open to any squad, which only a showcase's tiers can be."},
            {"/Events/0/Id", R"("drill")", "An event has a missing, repeated or unusable Id."},
            {"/Events/0/Tiers", "[]", "Event 'Ember' has no tiers."},
            {"/Events/0/Tiers/2/Level", "61", "Each tier of 'Ember' needs a Level from the tier below's up to 60."},
        });
}

TEST(GameContent, ChecksTheArena) {
    // The squad of two unknown fighters breaks two rules at once and shows their order: a name is
    // looked up in the roster before it is checked for repeats.
    ExpectErrors("Arena",
                 {
                     {"/Rivals", "[]", "The arena has no computer squads."},
                     {"/Size", "0", "The arena needs a Size of at least 1."},
                     {"/SecondNames", "[]", "The arena needs FirstNames and SecondNames for its computer squads."},
                     {"/TopLevel", "2", "The arena's BottomLevel and TopLevel must run upwards from 1 to at most 60."},
                     {"/Rivals/1/Squad", "[]", "Every arena squad needs one to 5 fighters."},
                     {"/Rivals/1/Squad", R"(["x","x"])", "An arena squad names 'x', who is not in the roster."},
                     {"/Rivals/1/Squad", R"(["oru","oru"])", "An arena squad names 'oru' twice."},
                 });
}

TEST(GameContent, ChecksRaids) {
    // The last stage is the boss fight, so a single stage leaves nothing before it. Lanes stand in
    // for the fights before the boss and must match their number exactly: one row breaks a lane,
    // another adds a third fight to it, and both give the same message. The boss must be among the
    // enemies of the last fight.
    ExpectErrors(
        "Raids",
        {
            {"/Raids", "[]", "There are no raids."},
            {"/Raids/0/Name", "null", "A raid has no Name."},
            {"/Raids/0/Level", "0", "Raid 'Wreck' has a Level outside 1 to 60."},
            {"/Raids/0/Stages", "[{}]", "Raid 'Wreck' needs at least one fight before its boss."},
            {"/Raids/0/Stages/0/Name", "null", "A fight in raid 'Wreck' has no Name."},
            {"/Raids/0/Lanes/0", "null", "Each lane of raid 'Wreck' needs 2 fights, as many as come before its boss."},
            {"/Raids/0/Lanes/0/2", "{}", "Each lane of raid 'Wreck' needs 2 fights, as many as come before its boss."},
            {"/Raids/0/Lanes/0/0/Enemies", "[]", "Raid fight 'Vent' needs one to 5 opponents."},
            {"/Raids/0/LaneTeams/2", "0", "Raid 'Wreck' names a team for 3 lanes; it has 2."},
            {"/Raids/0/BossName", "null", "Raid 'Wreck' has no BossName."},
            {"/Raids/0/Boss", R"("ashen")", "Raid 'Wreck' names the boss 'ashen', who is not in its last fight."},
        });
}

template <class T>
T& Pick(SeededRandom& random, std::vector<T>& options) {
    // The options must not be empty, as there would be no element to refer to.
    return options[random.Next(static_cast<int>(options.size()))];
}

// Gathers pointers to the value itself and to everything nested in it, so the list has at least
// one entry. The pointers lead into the document and may dangle once an array or object in it is
// changed.
void CollectValues(json& value, std::vector<json*>& values) {
    values.push_back(&value);
    if (value.is_structured())
        for (json& child : value)
            CollectValues(child, values);
}

/// Replaces one value with another of the same file or with an awkward one, or adds a key that has a default.
void Mutate(json& document, SeededRandom& random) {
    // The awkward values are wrong types, empty containers and numbers at or past a limit: 61 is
    // one above the top level, the two long integers are the ends of a 32-bit int, and 1e300 fits
    // no integer type. Both lists are static so that they are built once for all rounds.
    static std::vector<json> awkward = json::parse(R"([null, true, -1, 0, 1, 7, 61, 2147483647, -2147483648, 1.5,
        1e300, "", "@", "kaze", "2026-10-19", [], {}, [null]])");
    static std::vector<std::string> keys = {"Size", "TierFrom", "TierTo", "TierOf", "Level", "Place", "Week", "Id"};
    std::vector<json*> values;
    CollectValues(document, values);
    json& target = *Pick(random, values);
    // The replacement is copied before anything is written, because it may lie inside the target
    // or contain it. One time in three it comes from the same file, which gives values of a
    // plausible shape in the wrong place.
    const json replacement = random.Next(3) == 0 ? *Pick(random, values) : Pick(random, awkward);
    (target.is_object() && random.Next(2) == 0 ? target[Pick(random, keys)] : target) = replacement;
}

void ExpectPlayable(const GameContent& content) {
    // The catalog takes pointers to the campaigns, so the content has to outlive the fights built
    // from it.
    std::vector<const Campaign*> campaigns = {&content.Campaign};
    for (const Campaign& other : content.OtherCampaigns)
        campaigns.push_back(&other);
    for (const PracticeFight& fight : Practice::Catalog(campaigns, content.Events, content.Challenges, content.Raids)) {
        // An id that could not be turned into a fighter would make these sizes differ. The rewards
        // below are computed without looking at the result: they only have to finish without
        // throwing. A fight may lack a campaign or a challenge, hence the checks.
        EXPECT_EQ(fight.Enemies().size(), fight.Ids.size());
        if (fight.Campaign)
            fight.Campaign->RewardsFor(fight.Mission, true);
        if (fight.Challenge)
            Challenges::RewardFor(*fight.Challenge, fight.Tier);
    }
    EXPECT_FALSE(content.Events.On(Events::FirstDay).empty());
    EXPECT_EQ(content.Arena.Ground(1), Arena::Grounds);
    EXPECT_FALSE(content.Arena.ComputerFight(content.Arena.Size, 1).Squad.empty());
}

TEST(GameContent, TheShippedFilesLoadAndPlay) {
    // The loaded content is a temporary that lives until the end of this statement, long enough
    // for the whole check.
    ExpectPlayable(*GameContent::Load(Testing::ShippedContentFile));
}

TEST(GameContent, MutatedFilesLoadAndPlayOrGiveAFormatError) {
    constexpr int Rounds = 2000;
    std::vector<std::string> names = {"Campaign", "CampaignChampions", "Arena", "Raids", "Challenges", "Events"};
    // A fixed seed repeats the same 2000 documents on each run, so a failure can be reproduced.
    // The trace below prints the document that caused it.
    SeededRandom random(1);
    int loaded = 0;
    for (int round = 0; round < Rounds; ++round) {
        const std::string& name = Pick(random, names);
        json document = json::parse(TestContentFile(name));
        for (int edits = 1 + random.Next(2); edits > 0; --edits)
            Mutate(document, random);
        SCOPED_TRACE(document.dump());
        try {
            ExpectPlayable(*LoadWith({{name, document.dump()}}));
            // Reached only when the content both loaded and played through.
            ++loaded;
        } catch (const FormatError&) {
        }
    }
    // The bounds keep the test meaningful: more than 40 of the 2000 must load, or the playing
    // would hardly be exercised, and fewer than 1000, or the edits would seldom do damage.
    EXPECT_GT(loaded, Rounds / 50);
    EXPECT_LT(loaded, Rounds / 2);
}

} // namespace
} // namespace Quenvarrith
