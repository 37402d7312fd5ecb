// One blow of each look, followed frame by frame at phone size: the striker stands on the floor, runs to its target
// when it fights hand to hand, and is there when the blow lands. When QUENVARRITH_GALLERY names a folder, the moment
// of the blow and the burst after it are written there.
#include "battle/content/arena.h"
#include "battle/growth/progression.h"
#include "battle/modes/practice.h"
#include "engine/scene/model.h"
#include "support/client/test_client.h"
#include "ui/shell/services/game_data.h"
#include "view/battle/battle_view.h"
#include "view/battle/fight.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Quenvarrith::Testing {
namespace {

constexpr double Step = 1.0 / 30;
/// Below it a blow hand to hand has reached its target: the gap between their boxes along the line of the squads.
constexpr float Reach = 0.9f;
/// How far the lower foot may rise above where it stands at rest, for a stride or a lunge, or sink below it.
constexpr float Lift = 0.6f;
constexpr float Sunk = 0.12f;
/// Ankles are this far above the floor at most, when standing.
constexpr float AnkleHeight = 0.4f;

struct LookCase {
    AbilityLook Look;
    std::string Name;
};

/// The first fighter of the roster whose basic ability has the look.
const CharacterDefinition& StrikerWith(AbilityLook look) {
    for (const CharacterDefinition* fighter : GameData::AllFighters()) {
        const AbilityDefinition& basic = fighter->Abilities.front();
        if (basic.Slot == AbilitySlot::Basic && basic.Look == look && basic.Targeting == Targeting::Enemy)
            return *fighter;
    }
    throw std::runtime_error("No basic ability has this look.");
}

/// Fighters of the roster other than the striker, in order.
Lineup Others(const CharacterDefinition& striker, int skip, int count) {
    Lineup others;
    for (const CharacterDefinition* fighter : GameData::AllFighters())
        if (fighter->Id != striker.Id && skip-- <= 0 && static_cast<int>(others.size()) < count)
            others.push_back(fighter);
    return others;
}

/// A practice fight, which is the same battle as any other and costs nothing.
void StartBattle(TestClient& client, Lineup team, Lineup foes) {
    const PracticeFight fight{.Enemies = [foes] {
        std::vector<CharacterDefinition> grown;
        for (const CharacterDefinition* foe : foes)
            grown.push_back(Progression::Apply(*foe, Arena::ProgressAtLevel(60)));
        return grown;
    }};
    client.App().StartPracticeBattle(
        fight, [](const std::string&) { return Arena::ProgressAtLevel(60); }, team);
    client.WaitFor(".battle-hud");
}

Bounds BodyOf(const UnitView& unit) {
    return unit.Animated->Body.Measure();
}

float Gap(const Bounds& a, const Bounds& b) {
    return std::max(a.Min.x - b.Max.x, b.Min.x - a.Max.x);
}

/// The height of the lower ankle: feet are what stand on the floor, whatever shields and tails do.
float LowerFoot(const UnitView& unit) {
    Model& body = unit.Animated->Body;
    return std::min(body.FindBone("LeftFoot").Position().y, body.FindBone("RightFoot").Position().y);
}

/// The lower foot of every fighter that stands, against where it was at rest.
void ExpectOnTheFloor(const BattleField& field, const std::vector<float>& atRest, const std::string& when) {
    for (const UnitView& unit : field.Units)
        if (unit.Animated && !unit.Down) {
            const float foot = LowerFoot(unit) - atRest[unit.Fighter.Index];
            EXPECT_GT(foot, -Sunk) << unit.Fighter.Name() << " sinks into the floor " << when;
            EXPECT_LT(foot, Lift) << unit.Fighter.Name() << " floats " << when;
        }
}

class BattleFrames : public testing::TestWithParam<LookCase> {
protected:
    void Picture(TestClient& client, const std::string& moment) const {
        if (const char* folder = std::getenv("QUENVARRITH_GALLERY")) {
            std::filesystem::create_directories(folder);
            client.Screenshot(std::filesystem::path(folder) /
                              ("battle-look-" + GetParam().Name + "-" + moment + ".png"));
        }
    }
};

TEST_P(BattleFrames, TheStrikerRunsToItsTargetAndConnects) {
    TestClient client("-testProgress -noTutorial -noUpdateNotes -startScreen home", {.Phone = true});
    const CharacterDefinition& chosen = StrikerWith(GetParam().Look);
    Lineup team = {&chosen};
    for (const CharacterDefinition* ally : Others(chosen, 4, 2))
        team.push_back(ally);
    GameData::Progress().BattleSeed = 7;
    StartBattle(client, team, Others(chosen, 1, 3));

    const Fight& fight = client.App().Battle()->Current();
    const BattleField& field = fight.Field();
    const Combatant& striker = fight.Engine().Side(0)[0];
    const UnitView& unit = field.Units[striker.Index];
    ASSERT_TRUE(unit.Animated) << striker.Name() << " has no moves.";
    const bool ranged = striker.Definition.Abilities.front().Ranged;

    // Every fighter of ours uses its basic ability until the striker's turn comes.
    while (fight.Engine().Current() != &striker) {
        client.WaitFor("#tut-ability-0", 60);
        if (fight.Engine().Current() == &striker)
            break;
        client.Tap("#tut-ability-0");
        client.Tap("#tut-target");
    }
    std::vector<int> health;
    std::vector<float> atRest;
    for (const UnitView& any : field.Units) {
        health.push_back(any.Shown.Health);
        atRest.push_back(any.Animated ? LowerFoot(any) : 0);
        if (any.Animated) {
            EXPECT_GT(atRest.back(), 0) << any.Fighter.Name() << " stands in the floor.";
            EXPECT_LT(atRest.back(), AnkleHeight) << any.Fighter.Name() << " stands above the floor.";
        }
    }
    client.Tap("#tut-ability-0");
    client.Tap("#tut-target");

    const UnitView* target = nullptr;
    float farthest = 0;
    for (double waited = 0; !target; waited += Step) {
        ASSERT_LT(waited, 5) << "The blow never landed.";
        RunFrame(Step);
        farthest = std::max(farthest, glm::distance(unit.Pivot.Position(), unit.Home));
        ExpectOnTheFloor(field, atRest, "on the way");
        for (const UnitView& any : field.Units)
            if (any.Fighter.Team == 1 && any.Shown.Health < health[any.Fighter.Index])
                target = &any;
    }
    Picture(client, "blow");
    if (ranged) {
        EXPECT_LT(farthest, 0.5f) << striker.Name() << " shoots from where it stands.";
    } else {
        EXPECT_GT(farthest, 2) << striker.Name() << " never ran.";
        EXPECT_LT(Gap(BodyOf(unit), BodyOf(*target)), Reach) << striker.Name() << " struck at the air.";
    }
    RunFor(0.2);
    Picture(client, "after");
    ExpectOnTheFloor(field, atRest, "after the blow");
}

INSTANTIATE_TEST_SUITE_P(Looks, BattleFrames,
                         testing::Values(LookCase{AbilityLook::Lightning, "lightning"},
                                         LookCase{AbilityLook::Fire, "fire"}, LookCase{AbilityLook::Water, "water"},
                                         LookCase{AbilityLook::Stone, "stone"}, LookCase{AbilityLook::Void, "void"},
                                         LookCase{AbilityLook::Wind, "wind"}),
                         [](const testing::TestParamInfo<LookCase>& info) { return info.param.Name; });

} // namespace
} // namespace Quenvarrith::Testing
