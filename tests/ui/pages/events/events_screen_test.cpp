/*
 * Checks what the cards on the events list say and allow, first with events still closed to the
 * player and then with them open. The cards are found by the run's name through the shared
 * helpers. The second test changes the shared progress while the page is open, so it redraws and
 * settles before it reads the cards again.
 */
#include "ui/pages/events/event_taps.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::SizeIs;

// Needs a card for the run on the shown page, as the result of CardOf is used unchecked. The card
// is found anew on each call, so the answer stays right after a redraw.
std::string StatusOf(const TestClient& client, const EventRun& run) {
    return Line(client, CardOf(client, run)->Find("challenge-tries"));
}

TEST(EventsScreen, BeforeEventsOpenEveryCardIsLockedWhateverItsTries) {
    TestClient client("-testProgress -cleared 2 -startScreen events");
    const std::vector<ElementRef> cards = client.FindAll(".events-card");
    // The loop checks only the cards it is given, so a missing one would otherwise pass unnoticed.
    ASSERT_THAT(cards, SizeIs(GameData::EventsOn().size()));
    for (const ElementRef& card : cards) {
        EXPECT_THAT(Line(client, card), HasSubstr("LOCKED"));
        EXPECT_FALSE(card->HasClass("challenge-ready"));
        EXPECT_FALSE(card->Find("btn-primary")->IsEnabled());
        EXPECT_FALSE(card->Find("events-dot"));
    }
    EXPECT_TRUE(client.Shows("of the campaign to join events."));
}

TEST(EventsScreen, EachCardSaysWhatThePlayerCanDoThere) {
    TestClient client("-testProgress -startScreen events");
    const EventRun featured = RunOf(EventKind::Featured);
    const EventRun milestone = RunOf(EventKind::Milestone);
    EXPECT_EQ(StatusOf(client, featured), "2/3 TRIES");
    EXPECT_EQ(StatusOf(client, milestone), "3 TO CLAIM");
    EXPECT_TRUE(CardOf(client, milestone)->HasClass("challenge-ready"));

    // Locking the theme's fighters leaves the tries untouched, so the status must now give the
    // missing fighter precedence over "2/3 TRIES".
    for (const CharacterDefinition* fighter : GameData::Owned())
        if (fighter->Lineage == featured.Theme())
            GameData::Progress().For(fighter->Id).Unlocked = false;
    // Three were waiting and three are now claimed, which leaves none: the card goes back to
    // showing points.
    GameData::Progress().Join(milestone).Claimed = 3;
    client.App().Redraw();
    client.Settle();

    const std::string needs = StatusOf(client, featured);
    EXPECT_THAT(needs, HasSubstr(Strings::Upper(std::string(NameOf(featured.Theme())))));
    // The prefix fits both "A" and "AN" before the lineage's name.
    EXPECT_TRUE(needs.starts_with("NEEDS A")) << needs;
    EXPECT_TRUE(CardOf(client, featured)->Find("challenge-tries-out"));
    EXPECT_FALSE(CardOf(client, featured)->HasClass("challenge-ready")) << "It has tries left, but no squad may enter.";
    EXPECT_EQ(StatusOf(client, milestone), "480 POINTS");
    EXPECT_FALSE(CardOf(client, milestone)->HasClass("challenge-ready"));
}

} // namespace
} // namespace Quenvarrith
