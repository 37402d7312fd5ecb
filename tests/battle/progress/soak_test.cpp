/*
 * Plays long runs of random actions and checks after them that no amount is negative and that
 * levels and energy are in range. A seeded `RandomPlayer` chooses and applies the actions, so a
 * failure can be repeated. Two of the tests first damage the written document or push its numbers
 * to the limits of an int, read it back through the repair and play on from there. `IsSound` is
 * the shared measure for these runs.
 */
#include "support/battle/progress_fixture.h"

#include "battle/combat/battle_replay.h"
#include "battle/support/lists.h"

#include <set>

namespace Quenvarrith {
namespace {

using namespace Testing;
using SoakTest = ProgressFixture;

// Both ends belong to the range.
bool Within(int value, int min, int max) {
    return value >= min && value <= max;
}

bool IsSound(const PlayerProgress& p) {
    const auto owed = [](int count) { return count < 0; };
    // The limits match those the repair clamps to; 63 is six gear slots filled, one bit for each.
    const auto inRange = [](const FighterProgress& record) {
        return Within(record.Level, 1, 60) && Within(record.GearTier, 1, 10) && Within(record.GearSlots, 0, 63) &&
               Within(record.Rank, 1, 7) && record.Scales >= 0 &&
               AllOf(record.AbilityLevels, [](int level) { return Within(level, 1, 5); });
    };
    // The array deduces one element type, so the amounts listed here must share it.
    const std::array wallet = {p.Training,    p.Gold,      p.SummonStones, p.EmberCores,
                               p.ArenaMedals, p.RaidMarks, p.BlitzPoints};
    return !AnyOf(wallet, owed) && !AnyOf(p.Pieces, owed) && !AnyOf(p.AbilityScrolls, owed) &&
           Within(p.Energy, 0, 999) && Within(p.RaidEnergy, 0, 50) && AllOf(p.Fighters, inRange);
}

/// Replaces one value of a document, or else damages its syntax.
void Mutate(std::string& text, SeededRandom& random) {
    // 61 is one above the highest fighter level.
    static const std::vector<std::string> Numbers = {"0", "-1", "1", "7", "61", "2147483647", "-2147483648"};
    // Null stands twice to be drawn twice as often. 1e39 is too large for a float.
    static const std::vector<std::string> Others = {"null",
                                                    "null",
                                                    "[]",
                                                    "{}",
                                                    "[null]",
                                                    "\"\"",
                                                    "\"kaze\"",
                                                    "1e39",
                                                    "9223372036854775807",
                                                    "-9223372036854775808"};
    const std::size_t at = random.Next(static_cast<int>(text.size()));
    const std::size_t colon = text.find(':', at);
    if (colon == std::string::npos || random.Next(50) == 0) {
        text.erase(at, 1);
        return;
    }
    // Finds the end of the value by counting brackets. In {"A":[1,2],"B":3} the comma inside the
    // list is passed at depth 1, and the one after it ends the value.
    std::size_t end = colon + 1;
    for (int depth = 0; end < text.size() && (depth > 0 || !Contains(std::string_view(",]}"), text[end])); ++end)
        depth += Contains(std::string_view("[{"), text[end]) - Contains(std::string_view("]}"), text[end]);
    // A number mostly gets another number, so that many documents stay readable and reach the
    // repair. The cast is needed because `isdigit` is undefined for a negative char.
    const bool number = std::isdigit(static_cast<unsigned char>(text[colon + 1])) && random.Next(20) != 0;
    const std::vector<std::string>& values = number ? Numbers : Others;
    text.replace(colon + 1, end - colon - 1, values[random.Next(static_cast<int>(values.size()))]);
}

TEST_F(SoakTest, MonthsOfRandomActionsKeepTheProgressSound) {
    RandomPlayer player(content, 2026);
    std::set<std::string> succeeded;
    for (int step = 0; step < 100'000; ++step) {
        const GameAction action = step == 30'000 ? GameAction{Actions::Reset} : player.Choose(progress);
        const std::string kind = action.Kind.value();
        // Taken before the action is applied. A reset starts again from seed 0, a paid action that
        // succeeds moves to the next seed, and a refused one leaves it alone.
        const int seed = kind == Actions::Reset ? 0 : progress.BattleSeed;
        const bool ok = player.Apply(progress, action).Ok;
        if (ok)
            succeeded.insert(kind);
        ASSERT_TRUE(IsSound(progress)) << step << ' ' << kind << ' ' << progress.ToJson();
        ASSERT_EQ(progress.BattleSeed, ok && Actions::Paid(kind) ? BattleReplay::NextSeed(seed) : seed);
    }
    // Each kind of action must have succeeded at least once, so a new kind also has to be within
    // the random player's reach.
    EXPECT_THAT(succeeded, testing::UnorderedElementsAreArray(Actions::Kinds()));
    EXPECT_GT(player.Now(), MondayReset.AddDays(90));
}

TEST_F(SoakTest, TheSameSeedGivesTheSameDocument) {
    const auto play = [&](int seed) {
        PlayerProgress played = VeteranPlayer(content);
        RandomPlayer(content, seed).Play(played, 3000);
        return played.ToJson();
    };
    const std::string document = play(5);
    EXPECT_EQ(play(5), document);
    // Guards against a play that ignores its seed, which would pass the check above.
    EXPECT_NE(play(6), document);
}

TEST_F(SoakTest, AMutatedDocumentIsUnreadableOrCanBePlayed) {
    progress = VeteranPlayer(content);
    RandomPlayer player(content, 11);
    SeededRandom random(12);
    int readable = 0;
    for (int round = 0; round < 3000; ++round) {
        player.Play(progress, 1); // So that the documents have every kind of battle under way.
        std::string text = progress.ToJson();
        for (int mutations = 1 + random.Next(4); mutations > 0; --mutations)
            Mutate(text, random);
        std::optional<PlayerProgress> repaired = PlayerProgress::TryParse(text, content);
        if (!repaired)
            continue;
        ++readable;
        ASSERT_TRUE(IsSound(*repaired)) << text;
        // A copy of the player goes on with the repaired progress, so the main run keeps its own
        // sequence.
        ASSERT_NO_THROW(RandomPlayer(player).Play(*repaired, 20)) << text;
        ASSERT_TRUE(IsSound(*repaired)) << text;
    }
    // Both outcomes must be common, or the mutations would test just one of them.
    EXPECT_THAT(readable, testing::AllOf(testing::Gt(500), testing::Lt(2900)));
}

TEST_F(SoakTest, AProgressWithEveryNumberAtALimitCanBePlayed) {
    progress = VeteranPlayer(content);
    RandomPlayer player(content, 21);
    for (int round = 0; round < 20; ++round) {
        player.Play(progress, 100);
        const std::string document = progress.ToJson();
        std::string text;
        for (std::size_t i = 0; i < document.size();) {
            const std::size_t end = document.find_first_not_of("0123456789", i);
            // A whole number follows a colon, comma or bracket. Digits in a quoted date, after a
            // minus sign or before a decimal point are copied as they are. The first character is
            // a brace, so `end > i` fails there before `i - 1` is used.
            const bool whole = end > i && Contains(std::string_view(":,["), document[i - 1]) && document[end] != '.';
            // Odd rounds take the largest int and even rounds the smallest.
            text += !whole ? document.substr(i, 1) : round % 2 ? "2147483647" : "-2147483648";
            i = whole ? end : i + 1;
        }
        PlayerProgress extreme = PlayerProgress::TryParse(text, content).value();
        ASSERT_NO_THROW(RandomPlayer(player).Play(extreme, 300));
        ASSERT_TRUE(IsSound(extreme));
    }
}

} // namespace
} // namespace Quenvarrith
