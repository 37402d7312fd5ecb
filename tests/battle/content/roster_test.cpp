/*
 * Holds Roster::Parse, Validate and ToJson to what they must accept, fill in, write and refuse.
 * Valid data gets its defaults and must survive being written and read again. Faulty data comes
 * either as JSON text built around one tiny fighter or as a sample roster that a small function
 * spoils in memory, and the error message is checked as well. The last test damages written
 * rosters at random and lets those that still load fight, so what passes the checks also has to
 * get through BattleEngine and BattleAI.
 */
#include "battle/content/roster.h"

#include "battle/combat/battle_ai.h"
#include "battle/growth/progression.h"
#include "battle/support/errors.h"
#include "support/battle/sample_fighters.h"

#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// Returned by value, so a test can spoil its roster without changing the one the next case gets.
Roster SampleRoster() {
    return {SampleFighters(), {"fist", "wall"}, {"husk"}};
}

/// A roster of one fighter, with more members for it and one effect.
std::string RosterText(const std::string& members, const std::string& effect = "{}") {
    // The members land right after the Abilities array, so they must bring their own leading
    // comma. The effect becomes the sole element of the ability's Effects, and the default {} is
    // an effect with nothing given.
    return R"({"PlayerTeam": ["a"], "EnemyTeam": ["a"], "Characters": [{"Id": "a", "Name": "A", "Stats": {"Health": 1, "Speed": 1},)"
           R"("Abilities": [{"Name": "Hit", "Effects": [)" +
           effect + "]}]" + members + "}]}";
}

// A Growth of 0 counts as not given and becomes 100, whereas a Chance of 0 is a real value and is
// written back as 0.0. Letter case does not matter in the key 'growth' or the name 'stun', and an
// enum may come as its number: Lineage 2 is Tide.
TEST(Roster, NullsAndDefaultsMeanNotGiven) {
    const Roster roster = Roster::Parse(RosterText(
        R"(, "growth": 0, "Race": null, "Lineage": 2, "Release": "2027-03-01")", R"({"Chance": 0, "Status": "stun"})"));
    const CharacterDefinition& fighter = roster.Characters[0];
    EXPECT_EQ(fighter.Growth, 100);
    EXPECT_EQ(fighter.Lineage, Lineage::Tide);
    // The release day itself counts: at 23:00 on 28 February nobody is out yet, on 1 March the
    // fighter is.
    EXPECT_TRUE(roster.ReleasedBy(GameTime::From(2027, 2, 28, 23)).empty());
    EXPECT_TRUE(Roster::Released(fighter, GameTime::From(2027, 3, 1)));
    // The Kind that the input left out is written as Damage, while the Status is not written for
    // this effect. Member order and indentation are part of the expectation.
    EXPECT_THAT(roster.ToJson(), HasSubstr("\"Effects\": [\n            {\n              \"Kind\": \"Damage\",\n       "
                                           "       \"Chance\": 0.0\n            }"));
    // Comparing two written texts covers whatever ToJson writes: a value that Parse loses or
    // alters shows up as a difference in the second text.
    const std::string written = SampleRoster().ToJson();
    EXPECT_EQ(Roster::Parse(written).ToJson(), written);
}

TEST(Roster, NamesTheFirstFaultOfAFile) {
    const auto effect = [](const char* json) { return RosterText("", json); };
    // The second half of a pair is a part of the message, enough to show which check spoke. A case
    // must satisfy the checks before its own: the one that adds Combo to someone else first gives
    // 'a' Combo, so that the effect's target is what remains wrong.
    const std::pair<std::string, const char*> cases[] = {
        {" null ", "Roster data is empty."},
        {RosterText(R"(, "Colour": 1)"), "unknown key 'Colour'"},
        {RosterText(R"(, "Race": 6)"), "no member has the number 6"},
        {effect("null"), "Effects[0]"},
        {RosterText(R"(, "Release": "2027-3-01")"),
         "Character 'a' has Release '2027-3-01'; it needs a day written yyyy-MM-dd."},
        {effect(R"({"Kind": "Shield", "Amount": 1.5})"), "'Hit' on 'a' gives a shield of 1.5; it needs"},
        {effect(R"({"Kind": "Restore"})"), "'Hit' on 'a' restores with 0 health; it needs"},
        {effect(R"({"PerGrit": -1})"), "'Hit' on 'a' has a PerGrit below 0."},
        {effect(R"({"PerHunger": 1})"), "spends Hunger, but 'a' does not"},
        {effect(R"({"RequiresCombo": 1})"), "uses Combo, but 'a' does not"},
        {RosterText(R"(, "Combo": true)", R"({"Kind": "Combo"})"), "adds Combo to someone else"},
        {effect(R"({"Kind": "ApplyStatus", "Status": "Slow"})"), "'Hit' on 'a' applies Slow with no Duration."},
        {effect(R"({"Kind": "Assist", "Target": "Self"})"), "calls an assist, which needs a chosen enemy."},
        {effect(R"({"Kind": "Assist"})"), "names team allies, but 'a' has no Faction."},
    };
    // Parse checks the rules as well as the syntax, so a shield of 1.5 is refused here without a
    // call to Validate.
    for (const auto& c : cases)
        EXPECT_THAT([&] { Roster::Parse(c.first); }, ThrowsMessage<FormatError>(HasSubstr(c.second)));
}

TEST(Roster, ChecksFightersKitsAndLineups) {
    using Fighter = CharacterDefinition;
    // Lambdas without captures convert to plain function pointers. Spoil gets the whole roster
    // besides its last fighter, 'quill', because some faults lie between two fighters or in a
    // line-up.
    const struct {
        const char* Message;
        void (*Spoil)(Roster& roster, Fighter& last);
    } cases[] = {
        {"Character 'quill' has no Id.", [](Roster&, Fighter& f) { f.Id = ""; }},
        {"Two characters share the Id 'fist'.", [](Roster&, Fighter& f) { f.Id = "fist"; }},
        {"Character 'quill' needs Health and Speed above zero.", [](Roster&, Fighter& f) { f.Stats.Speed = 0; }},
        {"'Strike' on 'quill' lists 0 Levels; it needs one for each level from 2 to 5.",
         [](Roster&, Fighter& f) { f.Abilities[0].Levels.emplace(); }},
        {"'Strike' on 'quill' has an effect on a chosen target, but the ability picks none.",
         [](Roster&, Fighter& f) { f.Abilities[0].Targeting = Targeting::None; }},
        {"Character 'quill' needs an ability that costs no energy.",
         [](Roster&, Fighter& f) { f.Abilities[0].Energy = 1; }},
        {"'quill' has exactly the same abilities as 'fist'. Every fighter needs a kit of their own.",
         [](Roster& r, Fighter& f) {
             // Kits are compared by what they do: a copied kit with a new ability name and a
             // Status set on its first effect is still the same kit.
             f.Abilities = r.Characters[0].Abilities;
             f.Abilities[0].Name = "Other";
             f.Abilities[0].Effects[0].Status = StatusType::Stun;
         }},
        {"A default line-up names 'x', who is not in the roster.",
         [](Roster& r, Fighter& f) { r.EnemyTeam = {"x"}, f.Stats.Armor = -1000; }},
        {"Character 'quill' needs a Basic ability that costs no energy.",
         [](Roster&, Fighter& f) { f.Abilities[0].Slot = AbilitySlot::Special; }},
        {"Character 'quill' has more than 16 abilities.",
         [](Roster&, Fighter& f) { f.Abilities.resize(17, Passive({})); }},
        {"Character 'quill' needs Armor above -1000.", [](Roster&, Fighter& f) { f.Stats.Armor = -1000; }},
        {"Character 'quill' needs Armor above -1000 at every gear tier.",
         [](Roster&, Fighter& f) { f.Stats.Armor = -690; }},
    };
    // A fresh roster for each case keeps the faults from adding up. The full message is compared,
    // which also pins the order of checks: the case with 'x' in the line-up sets Armor to -1000
    // too, yet the line-up must be reported. An Armor of -690 passes the plain limit and is
    // refused for what it becomes at a gear tier.
    for (const auto& c : cases) {
        Roster roster = SampleRoster();
        c.Spoil(roster, roster.Characters.back());
        EXPECT_THAT([&] { roster.Validate(); }, ThrowsMessage<FormatError>(StrEq(c.Message)));
    }
}

/// Mostly swaps one member's value for an awkward one, and sometimes damages a byte.
std::string Mutated(std::string text, SeededRandom& random) {
    // These cover both ends of int, floats near and beyond the largest float, zero, negatives and
    // values of the wrong type.
    static const std::vector<std::string> values = {"null", "0",    "1",          "3",           "15",   "-1",
                                                    "-999", "0.5",  "2147483647", "-2147483648", "3e38", "-3e38",
                                                    "1e99", "true", "\"\"",       "[null]",      "{}"};
    const std::size_t place = random.Next(static_cast<int>(text.size()));
    // The value replaced follows the first colon at or after a random place and ends at the next
    // comma or line end, so '"Speed": 90,' may become '"Speed":null,'. Where an array opens here
    // and closes on a later line, just its bracket goes and the text no longer parses. With no
    // comma or newline ahead, replace stops at the end of the text.
    const std::size_t colon = text.find(':', place);
    // About one text in eight, and any with no colon ahead, gets a random byte instead, which can
    // break the syntax or the encoding.
    if (colon == std::string::npos || random.Next(8) == 0)
        text[place] = static_cast<char>(random.Next(256));
    else
        text.replace(colon + 1, text.find_first_of(",\n", colon) - colon - 1,
                     values[random.Next(static_cast<int>(values.size()))]);
    return text;
}

// The same squad stands on both sides, at a level that runs from 1 up to MaxLevel and round again
// as the seed grows. The limit of 60 turns ends fights that neither side can win, as when a
// mutation leaves fighters without damage.
void FightAWhile(const Roster& roster, int seed) {
    std::vector<CharacterDefinition> squad;
    for (const CharacterDefinition& fighter : roster.Characters)
        squad.push_back(Progression::Apply(fighter, Progression::AtLevel(1 + seed % Progression::MaxLevel)));
    BattleEngine engine(squad, squad, seed);
    engine.Start();
    for (int turn = 0; turn < 60 && engine.AdvanceToNextTurn(); ++turn)
        BattleAI::TakeTurn(engine, *engine.Current(), true);
}

TEST(Roster, ThousandsOfMutatedFilesAreRefusedOrCanBeFought) {
    const std::vector<CharacterDefinition>& fighters = SampleFighters();
    int loaded = 0;
    // The seed settles the fighters, the damage to the text and the battle, so a failing seed
    // fails again on the next run. The modulo pairs the last fighter with the first.
    for (int seed = 0; seed < 3000; ++seed) {
        const CharacterDefinition& fighter = fighters[seed % fighters.size()];
        const Roster roster{{fighter, fighters[(seed + 1) % fighters.size()]}, {fighter.Id}, {fighter.Id}};
        SeededRandom random(seed);
        try {
            // A roster counts as loaded once its fight is over too. FormatError means it was
            // refused and InvalidOperation that the fight broke off; any other exception leaves
            // the test body and fails the test.
            FightAWhile(Roster::Parse(Mutated(roster.ToJson(), random)), seed);
            ++loaded;
        } catch (const FormatError&) {
        } catch (const InvalidOperation&) { // Such as no target left, once a negative heal has emptied a side.
        }
    }
    // Guards the test itself: with too few rosters loaded the fights would show little, and with
    // nearly all loaded the mutations would hardly bite.
    EXPECT_THAT(loaded, testing::AllOf(testing::Gt(300), testing::Lt(2700)));
}

} // namespace
} // namespace Quenvarrith::Testing
