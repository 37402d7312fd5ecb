/*
 * Compares draws with recorded sequences, so that a seed gives the same numbers here as on the
 * server.
 */
#include "battle/support/seeded_random.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quenvarrith {
namespace {

TEST(SeededRandom, DrawsTheServersSequence) {
    struct Case {
        int Seed;
        std::array<int, 3> Draws;
    };
    // The sign of a seed makes no difference, and the smallest int, which has no positive
    // counterpart, draws like the largest.
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166}},
        {819304719, {2075451732, 1828190995, 1912619900}},
        {-819304719, {2075451732, 1828190995, 1912619900}},
        {std::numeric_limits<int>::max(), {1559595546, 1755192844, 1649316172}},
        {std::numeric_limits<int>::min(), {1559595546, 1755192844, 1649316172}},
    };
    for (const Case& test : cases) {
        SeededRandom random(test.Seed);
        for (int expected : test.Draws)
            EXPECT_EQ(random.Next(), expected) << "seed " << test.Seed;
    }
}

TEST(SeededRandom, EveryBoundedDrawTakesOneStep) {
    SeededRandom random(0);
    // These two can give nothing but 0, yet each uses up a draw. The next result, 115, therefore
    // belongs to the third number of seed 0.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(1), 0);
    for (int expected : {115, 84, 31})
        EXPECT_EQ(random.Next(151), expected);
    EXPECT_THROW(random.Next(-1), std::invalid_argument);
}

} // namespace
} // namespace Quenvarrith
