/*
 * Checks that a three-slot list throws when it is full or when an index is not held, and that a
 * refusal changes nothing.
 */
#include "battle/support/fixed_list.h"

#include "battle/support/errors.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using testing::ElementsAre;

TEST(FixedList, RefusesToOverflowOrToTakeWhatIsNotThere) {
    FixedList<int, 3> list;
    EXPECT_THROW(list.Take(0), InvalidOperation);
    for (int item : {1, 2, 3})
        list.Add(item);
    EXPECT_THROW(list.Add(4), InvalidOperation);
    EXPECT_THAT(list, ElementsAre(1, 2, 3)) << "A refused add changes nothing.";

    EXPECT_EQ(list.Take(1), 2);
    // Taking the 2 left {1, 3}, so index 2 is past the end.
    EXPECT_THROW(list.Take(2), InvalidOperation);
    list.Add(5);
    EXPECT_THAT(list, ElementsAre(1, 3, 5));
}

} // namespace
} // namespace Quenvarrith
