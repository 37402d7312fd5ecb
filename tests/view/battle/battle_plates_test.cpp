// The fighters' plates, on every shape of screen, with fighters awakened in every row: no plate covers another, and
// the top bar covers none. When
// QUENVARRITH_GALLERY names a folder, each field is written there.
#include "battle/content/arena.h"
#include "battle/growth/progression.h"
#include "battle/modes/practice.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "support/client/test_client.h"
#include "ui/shell/services/game_data.h"
#include "view/battle/battle_view.h"
#include "view/battle/fight.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <filesystem>

namespace Quenvarrith::Testing {
namespace {

struct Shape {
    int Width;
    int Height;
};

struct Awake {
    const char* Name;
    bool (*Wakes)(const Combatant& fighter);
};

const Shape Shapes[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {1560, 720}, {2340, 1080}, {800, 600}};
const Awake Awakenings[] = {
    {"none", [](const Combatant&) { return false; }},
    {"front", [](const Combatant& fighter) { return fighter.Slot % 2 == 0; }},
    {"back", [](const Combatant& fighter) { return fighter.Slot % 2 == 1; }},
    {"all", [](const Combatant&) { return true; }},
};

std::vector<CharacterDefinition> Squad(int first) {
    std::vector<CharacterDefinition> squad;
    const Lineup all = GameData::AllFighters();
    for (int i = first; i < first + MaxSquadSize; ++i)
        squad.push_back(Progression::Apply(*all[i], Arena::ProgressAtLevel(40)));
    return squad;
}

/// With whatever stands out of it, such as a plate's statuses or a button's label.
Rect Room(const ElementRef& element) {
    Rect room = element->WorldBounds();
    for (const ElementRef& inner : element->FindAll([](const Element& any) { return any.IsShown(); }))
        room = room.Union(inner->WorldBounds());
    return room;
}

TEST(BattlePlates, NoPlateCoversAnotherOnAnyScreenWithAnyRowAwakened) {
    for (const bool phone : {false, true}) {
        TestClient client("-testProgress -noTutorial -noUpdateNotes -startScreen home", {.Phone = phone});
        const Lineup all = GameData::AllFighters();
        for (const Shape& shape : Shapes) {
            Screen::Report({.Width = shape.Width, .Height = shape.Height});
            // Where the fighters stand follows the screen's shape when the battle begins.
            client.App().StartPracticeBattle(
                PracticeFight{.Enemies = [] { return Squad(MaxSquadSize); }},
                [](const std::string&) { return Arena::ProgressAtLevel(40); }, Lineup(all.begin(), all.begin() + 5));
            client.WaitFor(".battle-hud");
            // Held still, so that what is measured is the field at rest.
            Time::SetScale(0);
            const BattleField& field = client.App().Battle()->Current().Field();
            for (const Awake& awake : Awakenings) {
                const std::string name = fmt::format("{} {}x{}, awakened: {}", phone ? "phone" : "desktop", shape.Width,
                                                     shape.Height, awake.Name);
                // Only the look changes, which is all that the plates follow.
                for (const UnitView& unit : field.Units)
                    const_cast<UnitView&>(unit).SetAwakened(awake.Wakes(unit.Fighter));
                RunFrame();
                RunFrame();
                for (const UnitView& a : field.Units)
                    for (const UnitView& b : field.Units) {
                        if (&a < &b) {
                            EXPECT_FALSE(Room(a.Plate.Root()).Overlaps(Room(b.Plate.Root())))
                                << name << ": " << a.Fighter.Name() << " and " << b.Fighter.Name();
                        }
                    }
                const ElementRef top = client.Find(".battle-top");
                for (const UnitView& unit : field.Units)
                    for (int i = 0; i < top->ChildCount(); ++i) {
                        EXPECT_FALSE(Room(unit.Plate.Root()).Overlaps(Room(top->Child(i))))
                            << name << ": " << unit.Fighter.Name() << " under the top bar ";
                    }
                if (const char* folder = std::getenv("QUENVARRITH_GALLERY")) {
                    std::filesystem::create_directories(folder);
                    client.Screenshot(std::filesystem::path(folder) /
                                      fmt::format("battle-plates-{}-{}x{}-{}.png", phone ? "phone" : "desktop",
                                                  shape.Width, shape.Height, awake.Name));
                }
            }
            Time::SetScale(1);
        }
    }
}

} // namespace
} // namespace Quenvarrith::Testing
