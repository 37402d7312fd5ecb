/*
 * Opens the kit's tips and confirmations as a player would, taps through them, and checks what is
 * on the screen, what was paid and which sound came last. The fixture's progress is the same
 * object that the overlays read and spend from, so a test sets up a wallet by writing to it and
 * reads the outcome from it. Follow-up callbacks are counted, which shows whether a spend really
 * went through.
 */
#include "support/client/kit_test.h"

#include "engine/platform/settings_store.h"
#include "support/client/frames.h"
#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/overlays/gear_users.h"
#include "ui/kit/overlays/scales_progress.h"
#include "ui/kit/overlays/update_notes.h"

namespace Quenvarrith::Testing {
namespace {

using namespace Ui;

class Overlays : public KitTest {
protected:
    // A reference, not a copy: an assignment here changes the wallet that the overlays see.
    PlayerProgress& progress = GameData::Progress();
};

TEST_F(Overlays, ATipStaysOnTheScreenAndClosesFromOutside) {
    Tip(Show(El("")), "FIRST", "Replaced.");
    // This anchor touches the right and bottom edges (1250 + 30 = 1280, 690 + 30 = 720), so the
    // tip has to shift left to fit its 288 units and end 6 units above the anchor, at 684.
    Tip(Show(El(""), {1250, 690, 30, 30}), "SECOND", "In the corner.");
    // A tap on the tip itself must not count as one outside. The single match that follows also
    // shows that the second tip took the first one's place.
    Tap("tip");
    ASSERT_EQ(Root()->FindAll("tip").size(), 1u);
    EXPECT_EQ(Find("tip")->WorldBounds().X, 1280 - 288);
    EXPECT_NEAR(Find("tip")->WorldBounds().Bottom(), 684, 1);
    TapAt({10, 10});
    EXPECT_FALSE(Find("tip"));
    EXPECT_EQ(device.Sounds, Sounds{"close"});
}

TEST_F(Overlays, OnlyTheBackdropShutsAnOverlay) {
    ScalesProgress(*GameData::Owned().front());
    Tap("overlay-panel");
    EXPECT_TRUE(Find("overlay"));
    TapAt({10, 10});
    EXPECT_FALSE(Find("overlay"));
}

TEST_F(Overlays, AFighterNeedsOnlyTheGearThatItsTierLacks) {
    CharacterDefinition tank;
    tank.Lineage = Lineage::Stone;
    const GearKind belt{GearGrade::Common, Role::Tank, GearPiece::Belt};
    // GearSlots holds one bit for each piece, at the position of its enumerator.
    const int beltSlot = 1 << static_cast<int>(GearPiece::Belt);
    const auto at = [](int tier, int slots) {
        return FighterProgress{.GearTier = tier, .GearSlots = slots, .Unlocked = true};
    };
    // With the last argument false, a filled belt slot ends the need; with true, the same fighter
    // still counts. A locked fighter, another role's gear, and Common gear at tier 4 give no need
    // even then.
    EXPECT_TRUE(NeedsGear(tank, at(1, 0), belt, false));
    EXPECT_FALSE(NeedsGear(tank, {}, belt, false));
    EXPECT_FALSE(NeedsGear(tank, at(1, beltSlot), belt, false));
    EXPECT_TRUE(NeedsGear(tank, at(1, beltSlot), belt, true));
    EXPECT_FALSE(NeedsGear(tank, at(4, 0), belt, true));
    EXPECT_FALSE(NeedsGear(tank, at(1, 0), {GearGrade::Common, Role::Healer}, true));
    EXPECT_FALSE(NeedsGear(tank, at(10, 0), {GearGrade::Epic, Role::Tank}, true));
}

TEST_F(Overlays, EnergyIsRefilledFromItsTip) {
    int changes = 0;
    GameData::Tick();
    progress.Energy = 1;
    progress.EmberCores = 25;
    Show(Energy([&] { ++changes; }));
    EXPECT_EQ(changes, 0);
    for (const char* step : {"wallet-item", "tip-core", "core-spend"})
        Tap(step);
    EXPECT_EQ(progress.EmberCores, 5);
    // The refill adds a whole cap to what is left instead of topping up to it: 1 + cap, for 25 -
    // 20 = 5 cores.
    EXPECT_EQ(TextOf("wallet-value"),
              std::to_string(progress.EnergyCap() + 1) + "/" + std::to_string(progress.EnergyCap()));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(device.Sounds.back(), "buy");
    EXPECT_FALSE(Find("tip") || Find("overlay"));

    CoreOffer::Ask({});
    EXPECT_TRUE(Find("core-short"));
    EXPECT_FALSE(Find("core-spend")->IsEnabled());
}

TEST_F(Overlays, ASpendFollowsUpEvenWhenItsButtonHasGone) {
    GameData::Tick();
    progress.Energy = 1;
    progress.EmberCores = 25;
    int followUps = 0;
    const ButtonRef button = Show(CoreOffer::Button({.Use = CoreUse::Energy}, [&] { ++followUps; }));
    Tap("core-button");
    button->Remove(); // As when the page is drawn anew under the confirmation.
    // The reference turns null once a frame has run after the removal, so from here the follow-up
    // can't depend on the button.
    RunFrame();
    ASSERT_FALSE(button);
    Tap("core-spend");
    EXPECT_EQ(progress.EmberCores, 5);
    EXPECT_EQ(followUps, 1);
}

TEST_F(Overlays, ARefusedRestockIsNoPurchase) {
    int restocks = 0;
    Show(CoreOffer::ShopRefresh([&] { ++restocks; }));
    // The confirmation opens with 10 cores in hand, then the wallet changes beneath it. The
    // refused pass comes first: 0 / 10 expects no restock, 10 / 10 expects one, and "buy" must be
    // the last sound in the second pass alone.
    for (const int coresAtSpending : {0, 10}) {
        progress.EmberCores = 10;
        Tap("core-button");
        progress.EmberCores = coresAtSpending;
        Tap("core-spend");
        EXPECT_EQ(restocks, coresAtSpending / 10);
        EXPECT_EQ(device.Sounds.back() == "buy", restocks == 1);
    }
}

TEST_F(Overlays, TheNotesShowUntilTheyAreDismissed) {
    SettingsStore::SetString(UpdateNotes::SeenKey, "2026-01-01");
    UpdateNotes::MaybeShow();
    // A second call while the notes are up must not stack another layer, and the tap in the corner
    // must not close them.
    UpdateNotes::MaybeShow();
    TapAt({10, 10});
    EXPECT_EQ(Root()->FindAll("update-layer").size(), 1u);
    EXPECT_FALSE(Find("update-layer")->Find("scroll-thumb")) << "Its list scrolls without a bar, like every list.";
    Tap("update-go");
    UpdateNotes::MaybeShow();
    EXPECT_FALSE(Find("update-layer"));
}

TEST_F(Overlays, ANewPlayerIsSparedTheNotes) {
    progress.TutorialStep = 0;
    UpdateNotes::MaybeShow();
    EXPECT_FALSE(Find("update-layer"));
    // The notes are marked as seen although they were not shown, so they don't turn up once the
    // tutorial is over.
    EXPECT_EQ(SettingsStore::GetString(UpdateNotes::SeenKey), "2026-12-01");
}

} // namespace
} // namespace Quenvarrith::Testing
