// What a phone's short screen must still show where a player looks for it: whole, and without a scroll.
#include "support/client/audit.h"
#include "support/client/test_client.h"

#include <gtest/gtest.h>

namespace Quenvarrith::Testing {
namespace {

const std::string Start = "-noUpdateNotes -startScreen ";

TEST(PhoneRoom, WhatBelongsOnScreenShowsWhole) {
    const struct {
        const char* What;
        std::string Options;
        const char* Query;
    } cases[] = {
        {"the campaign's cleared count", "-testProgress " + Start + "campaign", "20 of 85 battles cleared"},
        {"the count beside a long campaign title",
         "-testProgress -cleared 25 -campaign hollow-only " + Start + "campaign", "0 of 20 battles cleared"},
        {"the enemies of a battle to fight", "-testProgress " + Start + "campaign", ".battle-enemy"},
        {"the enemies of a first battle", Start + "campaign", ".battle-enemy"},
        {"the enemies of a cleared battle, under its auto wins", "-testProgress " + Start + "campaign -mission 4",
         ".battle-enemy"},
        {"the raid energy countdown", "-testProgress " + Start + "raidMap", ".countdown"},
    };
    for (const auto& [what, options, query] : cases) {
        SCOPED_TRACE(what);
        TestClient client(options, {.Phone = true});
        client.Settle();
        const std::vector<ElementRef> found = client.FindAll(query);
        EXPECT_FALSE(found.empty()) << "Not shown at all";
        for (const ElementRef& element : found)
            EXPECT_TRUE(IsSeenWhole(element)) << client.Text(element);
    }
}

/// Where a figure's head lies: the middle of the top of its box, since the picture stands on the box's floor.
Rect HeadOf(const ElementRef& figure) {
    const Rect box = figure->WorldBounds();
    return {box.X + box.Width / 4, box.Y, box.Width / 2, box.Height / 4};
}

TEST(PhoneRoom, TheBlitzPointsStayClearOfTheCrowdsHeads) {
    TestClient client("-testProgress " + Start + "blitz", {.Phone = true});
    client.Settle();
    const Rect points = client.Find(".blitz-win-name")->WorldBounds();
    const std::vector<ElementRef> figures = client.FindAll(".blitz-figure");
    ASSERT_GE(figures.size(), 6u);
    for (const ElementRef& figure : figures)
        EXPECT_FALSE(points.Overlaps(HeadOf(figure)));
}

} // namespace
} // namespace Quenvarrith::Testing
