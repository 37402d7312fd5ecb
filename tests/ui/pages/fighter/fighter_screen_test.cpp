/*
 * Tests the fighter page in a running client: its bars, its layout on many screens, the ability
 * and piece panels, unlocking, and figures whose model is late or never comes. Each test starts a
 * client from option strings and reads the page's elements and texts. Progress and content are
 * shared through GameData, so changes to them are made after the start has loaded them, or in its
 * BeforeStart hook. Time moves by RunFor and RunUntil, which the tests need wherever the page
 * animates or waits.
 */
#include "battle/growth/costs.h"
#include "engine/core/strings.h"
#include "engine/platform/screen.h"
#include "engine/toolkit/computed_style.h"
#include "engine/toolkit/label.h"
#include "support/client/audit.h"
#include "support/client/frames.h"
#include "support/client/test_client.h"
#include "support/engine/held_courier.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/widgets/live_figure.h"
#include "ui/shell/services/game_data.h"
#include "view/fighters/turntable.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quenvarrith::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string Page(const std::string& options = "") {
    return "-testProgress -noUpdateNotes -startScreen character " + options;
}

/// The share of its bar that a fill takes.
float Share(const TestClient& client, std::string_view fill) {
    // Measured against the parent's content, without its padding: a fill 150 wide in a bar with
    // room for 200 gives 0.75. The layout must have settled first.
    const ElementRef element = client.Find(fill);
    return element->Layout().Width / element->Parent()->ContentRect().Width;
}

TEST(FighterScreen, AtTheTopEveryBarIsFullAndSaysSo) {
    TestClient client(Page());
    FighterProgress& kaze = GameData::Progress().For("kaze");
    kaze.Level = Progression::MaxLevel;
    kaze.Rank = Progression::MaxRank;
    // With no scales and no training in hand, the bars can be full only because nothing more is
    // needed, not because the stores cover a cost.
    kaze.Scales = 0;
    GameData::Progress().Training = 0;
    client.App().Redraw();
    client.Settle();
    // Nothing more is needed, which must not read as nothing of nothing.
    EXPECT_GT(Share(client, ".hero-bar-training"), 0.99f);
    EXPECT_GT(Share(client, ".hero-bar-scales"), 0.99f);
    // A division of zero by zero in floats prints as "nan", which would show in the page's text.
    EXPECT_THAT(client.Text(), Not(HasSubstr("nan")));
}

TEST(FighterScreen, EveryRuleShowsWholeInItsColumnAtEverySize) {
    // The shapes of the battle plates' checks; a fighter's texts differ in length, so every fighter is drawn.
    const Screen::Metrics shapes[] = {{.Width = 1280, .Height = 720},  {.Width = 2400, .Height = 1080},
                                      {.Width = 1024, .Height = 768},  {.Width = 1560, .Height = 720},
                                      {.Width = 2340, .Height = 1080}, {.Width = 800, .Height = 600}};
    const struct {
        bool Phone;
        const char* Options;
        const char* Name;
    } devices[] = {{false, "", ""}, {true, "", " on a phone"}, {true, "-testNotch", " on a phone with a notch"}};
    for (const auto& device : devices) {
        // One client serves all shapes and fighters of a device; only the device itself needs a
        // new start.
        TestClient client(Page(device.Options), {.Phone = device.Phone});
        for (const Screen::Metrics& shape : shapes) {
            // Changes the screen under the running client, so the page has to lay itself out again
            // for each shape.
            Screen::Report(shape);
            for (const CharacterDefinition* fighter : GameData::AllFighters()) {
                // Names the combination in any failure below, for example "kaze at 800x600 on a
                // phone".
                SCOPED_TRACE(fmt::format("{} at {}x{}{}", fighter->Id, shape.Width, shape.Height, device.Name));
                client.App().ShowCharacter(*fighter);
                client.Settle();
                // Found again for every fighter and shape, since showing a character may replace
                // the elements of the previous one.
                const ElementRef column = client.Find(".hero-right");
                const std::vector<ElementRef> rules = column->FindAll(
                    [](const Element& e) { return e.HasClass("hero-traits") || e.HasClass("hero-rule"); });
                // Traits and the team's place in the circle; most teams have a rule of their own too.
                EXPECT_GE(rules.size(), 2u);
                for (const ElementRef& rule : rules) {
                    // Two different failures: the element may be hidden in part, or it may be in
                    // full view while its label has cut the text short.
                    EXPECT_TRUE(IsSeenWhole(rule) && !rule->As<Label>()->IsCutOff()) << client.Text(rule);
                    EXPECT_TRUE(LiesWithin(rule, column)) << client.Text(rule);
                }
                const ElementRef rank = client.Find(".hero-rank");
                EXPECT_TRUE(IsSeenWhole(rank) && LiesWithin(rank, column));
                for (const ElementRef& button : column->FindAll("btn"))
                    EXPECT_TRUE(LiesWithin(button, column)) << client.Text(button);
                // Y grows downwards, so the rank must start at or below the end of the last rule.
                // This catches texts that grow until they run into the rank, even if both still
                // lie within the column.
                EXPECT_GE(rank->WorldBounds().Y, rules.back()->WorldBounds().Bottom());
            }
        }
    }
}

TEST(FighterScreen, TheTestAbilityIsKeptWithinTheFightersAbilities) {
    // With four abilities the indexes run from 0 to 3: "-4" is raised to 0 and "99" lowered to 3,
    // while 0 and 3 stay as they are. The word "second" gives index 1.
    const struct {
        std::string Value;
        int Index;
    } cases[] = {{"-4", 0}, {"0", 0}, {"3", 3}, {"99", 3}, {"second", 1}};
    for (const auto& [value, index] : cases) {
        SCOPED_TRACE("-testAbility " + value);
        TestClient client(Page("-character kaze -testPanel ability -testAbility " + value));
        const CharacterDefinition& kaze = *GameData::Roster().Find("kaze");
        // Stops the case before the index is used, and ties the expected 3 to the last ability
        // there is.
        ASSERT_EQ(kaze.Abilities.size(), 4u);
        EXPECT_EQ(client.Text(client.WaitFor(".ability-title")), Strings::Upper(kaze.Abilities[index].Name) + "\n");
    }
}

TEST(FighterScreen, APieceWithoutAGearChallengeHasNoChallengeRow) {
    // Returns copies of the texts, so the rows of the first client can still be compared once that
    // client is gone.
    const auto rows = [](const TestClient& client) {
        std::vector<std::string> texts;
        for (const ElementRef& row : client.FindAll(".hero-source"))
            texts.push_back(client.Text(row));
        return texts;
    };
    const auto paysPieces = testing::Contains(HasSubstr(" challenge pays "));
    // Matches a list of rows in which at least one says that a challenge pays.
    std::vector<std::string> withChallenge;
    {
        // The inner block ends this client before the next one starts, as both work on the same
        // GameData. Its assertion also proves that the row is there to lose.
        const TestClient client(Page("-testPanel piece"));
        withChallenge = rows(client);
        ASSERT_THAT(withChallenge, paysPieces);
    }
    // Content may have no challenge that pays a role's pieces; the change follows the start, which loads it afresh.
    const TestClient client(Page("-testPanel piece"), {.BeforeStart = [] {
                                for (DailyChallenge& challenge : const_cast<Challenges&>(GameData::Challenges()).List)
                                    challenge.Role.reset();
                            }});
    const std::vector<std::string> without = rows(client);
    EXPECT_THAT(without, Not(paysPieces));
    // Exactly one row may go. Without this, a panel that had lost all its rows would pass the
    // check above.
    EXPECT_EQ(without.size(), withChallenge.size() - 1) << "The other rows stay.";
}

TEST(FighterScreen, AFighterUnlockedOnThePageStopsFlickeringAtFullStrength) {
    TestClient client(Page("-character gorran"));
    const ElementRef figure = client.Find(".hero-figure");
    ASSERT_TRUE(figure->HasClass("hero-holo"));
    // The opacity may be full at any one moment of the flicker, so the test waits for a dimmed one
    // instead of looking once.
    ASSERT_TRUE(RunUntil([&] { return figure->Resolved().Opacity < 1; }, 30)) << "It flickers while locked.";

    client.Tap("UNLOCK");
    EXPECT_TRUE(GameData::Progress().For("gorran").Unlocked);
    RunFor(2);
    // The element found before the unlock is read again here, so the page must change this very
    // figure and not merely add a new one.
    EXPECT_FALSE(figure->HasClass("hero-holo"));
    // Exact on purpose: a figure that stopped in the middle of a flicker would keep an opacity
    // below 1.
    EXPECT_EQ(figure->Resolved().Opacity, 1);
}

/// A figure whose model is held up by a failing line says so in its place until the model comes. One whose model will
/// never come shows its flat picture instead, as a fighter without a model does, and says that it is not available
/// when that picture will not come either.
TEST(FighterScreen, AFigureThatWaitsOnAFailingLineSaysSo) {
    const struct {
        const char* Case;
        bool Gone;
        bool FlatComing;
        const char* Said; ///< Null for no note.
        bool Flat;
    } cases[] = {
        {"held up", false, false, UiText::FigureHeldUp, false},
        {"gone", true, false, nullptr, true},
        {"gone, and its picture too", true, true, UiText::FigureGone, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        bool held = true, failing = false;
        // The model is always among the files held back, the flat picture only where the case asks
        // for it. The courier's functions capture the flags by reference, so changing a flag later
        // changes its answers.
        const auto waited = [&](std::string_view place) {
            return held && (place.ends_with("/Models/kaze.glb") ||
                            (c.FlatComing && place.find("/Figures/kaze.") != place.npos));
        };
        // Declared before the client, so it is in place for the first loads and, as locals end in
        // reverse order, outlives the client.
        const HeldCourier courier({
            .Coming = waited,
            .Hurry = [](std::string_view) {},
            .Stalled = [&](std::string_view) { return failing; },
            .Gone = [&](std::string_view) { return failing && c.Gone; },
        });
        TestClient client(Page("-character kaze"));
        RunFor(1);
        EXPECT_FALSE(client.Find(".figure-note")) << "A model that merely comes is not remarked on.";
        // Until now the line was slow but not failing, which is why no note was allowed above.
        failing = true;
        RunFor(1);
        const ElementRef figure = client.Find(".hero-figure");
        const ElementRef note = client.Find(".figure-note");
        // A missing note reads as empty text, so one comparison covers the cases with a note and
        // the one without.
        EXPECT_EQ(note ? client.Text(note) : "", c.Said ? std::string(c.Said) + "\n" : "");
        EXPECT_EQ(figure->HasClass("figure-flat"), c.Flat);
        // Only a model that was held up can still arrive; the steps below do not apply to one that
        // is gone.
        if (c.Gone)
            continue;
        // Cleared before the arrival is announced; otherwise the courier would still report the
        // model as coming when the page asks for it.
        held = false;
        Resources::Arrive("Models/kaze.glb");
        RunFor(1);
        EXPECT_FALSE(client.Find(".figure-note"));
        const auto* live = dynamic_cast<LiveFigure*>(figure.Get());
        // The cast gives null for any other kind of element, so both it and the table are checked
        // before the figure is read.
        ASSERT_TRUE(live && live->Table());
        EXPECT_TRUE(live->Table()->Figure()) << "The figure steps in.";
    }
}

} // namespace
} // namespace Quenvarrith::Testing
