/*
 * Checks which pages a history leads back through after visits, rebuilds and replacements. The
 * pages are keys whose callback opens them again, so going back appends to a string and also
 * visits the history anew, from inside ShowPrevious().
 */
#include "ui/shell/app/page_history.h"

#include <gtest/gtest.h>

namespace Quenvarrith {
namespace {

class PageHistoryTest : public testing::Test {
protected:
    void Open(const std::string& key) {
        shown += key;
        history.Visit({key, [this, key] { Open(key); }});
    }

    /// The pages met on going back as far as it goes.
    std::string WayBack() {
        shown.clear();
        while (history.ShowPrevious()) {
        }
        return shown;
    }

    PageHistory history;
    std::string shown;
};

TEST_F(PageHistoryTest, ARebuildAddsNothingAndAReturnCutsTheLoop) {
    for (const char* key : {"h", "r", "a", "b", "b", "r", "s"})
        Open(key);
    history.ShowCurrent();
    EXPECT_EQ(WayBack(), "rh");
}

TEST_F(PageHistoryTest, AReplacedPageIsSkipped) {
    Open("r");
    Open("a");
    history.Replace({"b", [this] { Open("b"); }});
    Open("s");
    EXPECT_EQ(WayBack(), "br");
}

TEST_F(PageHistoryTest, AKeyThatIsThereTwiceCutsAtItsLatestVisit) {
    for (const char* key : {"h", "b", "r", "a"})
        Open(key);
    history.Replace({"b", [this] { Open("b"); }});
    // The history is now h b r b s. The visit to b cuts at the second b and leaves h b r b; a cut
    // at the first would give only "h".
    Open("s");
    Open("b");
    EXPECT_EQ(WayBack(), "rbh");
}

TEST_F(PageHistoryTest, GoingBackToAPageThatHasClosedDoesNotLeadForwardAgain) {
    Open("h");
    history.Visit({"challenge", [this] { Open("l"); }});
    Open("s");
    EXPECT_EQ(WayBack(), "lh");
}

TEST_F(PageHistoryTest, OnlyTheLatestThirtyAreKept) {
    for (char key = 'A'; key < 'A' + 32; ++key)
        Open({key});
    // With the 32nd page showing, 30 lie behind it: the 31st back to the 2nd, which is B.
    const std::string way = WayBack();
    EXPECT_EQ(way.size(), 30u);
    EXPECT_EQ(way.back(), 'B');
}

} // namespace
} // namespace Quenvarrith
