// The steps by which a page names the tier, story mission or ground after a stored count, which a server's copy may
// bring in at any value.
#include "battle/content/arena.h"
#include "battle/content/campaign.h"
#include "battle/content/challenges.h"
#include "battle/content/events.h"
#include "battle/modes/blitz.h"
#include "support/battle/mode_test.h"

#include <climits>

namespace Quenvarrith {
namespace {

// Puts four unrelated counters into one shape, so that a single test can hold them to the same
// rule. After gives the step that follows a count, and Last the highest step there is.
struct Bound {
    const char* Name;
    std::function<int(const GameContent&, int count)> After;
    std::function<int(const GameContent&)> Last;
};

const Bound Bounds[] = {
    {"ChallengeTier", [](const GameContent& c, int best) { return c.Challenges.Find("training")->TierAfter(best); },
     [](const GameContent& c) { return c.Challenges.Find("training")->TierCount(); }},
    {"EventTier", [](const GameContent& c, int best) { return c.Events.Find("ember")->TierAfter(best); },
     [](const GameContent& c) { return c.Events.Find("ember")->TierCount(); }},
    {"StoryMission", [](const GameContent& c, int cleared) { return c.Campaign.NextStory(cleared); },
     [](const GameContent& c) { return c.Campaign.Count(); }},
    {"BlitzGround", [](const GameContent&, int streak) { return Blitz::Ground(streak); },
     [](const GameContent&) { return Arena::Grounds; }},
};

// Takes the game content from the fixture and the counter under test from the parameter.
class BoundedCounts : public Testing::ModeTest, public testing::WithParamInterface<Bound> {};

TEST_P(BoundedCounts, NameTheOneAfterTheCountOrTheNearestThereIs) {
    const Bound& bound = GetParam();
    const int last = bound.Last(content);
    // With fewer than three steps the cases would overlap or contradict each other: {1, 2} needs a
    // second step to exist.
    ASSERT_GT(last, 2);
    // For a Last of 10, a count of 9 and one of 10 both give 10. At INT_MAX the limit must be
    // applied before adding one, or the sum overflows.
    const std::pair<int, int> cases[] = {
        {INT_MIN, 1}, {-1, 1}, {0, 1}, {1, 2}, {last - 1, last}, {last, last}, {last + 1, last}, {INT_MAX, last},
    };
    for (const auto& [count, after] : cases)
        EXPECT_EQ(bound.After(content, count), after) << "after " << count;
}

// The Name becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, BoundedCounts, testing::ValuesIn(Bounds),
                         [](const auto& bound) { return bound.param.Name; });

} // namespace
} // namespace Quenvarrith
