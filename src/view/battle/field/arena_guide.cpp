/*
 * Hides the objects on the field and lays a grid, a ring and one disc per unit in their place. The
 * units must already exist, since their feet give the discs their spots.
 */
#include "view/battle/field/arena_guide.h"

#include "view/battle/field/battle_field.h"
#include "view/battle/field/field_textures.h"

namespace Quenvarrith {
namespace {

constexpr Color Sky{0.55f, 0.6f, 0.68f};
constexpr Color RingColor{1, 0.85f, 0.1f};
constexpr Color SpotColors[] = {{0.2f, 0.45f, 1}, {1, 0.25f, 0.2f}};
constexpr float GridSize = 80;
constexpr float RingRadius = 9;
constexpr float SpotSize = 1.6f;
constexpr float LayerGap = 0.01f;

} // namespace

void ShowArenaGuide(BattleField& field) {
    // This comes before the marks are added to the same root, or they would be hidden too.
    for (const auto& object : field.Root.Children())
        object->SetActive(false);
    field.Stage.View().ClearColor = Sky;

    // The grid has 80 squares over 80 units, so one square is one unit of the world.
    AddGroundMark(field.Root, {Shading::Unlit, Colors::White, FieldTextures::GuideGrid()}, Vec3(0), Vec2(GridSize));
    AddGroundMark(field.Root, {Shading::Alpha, RingColor, FieldTextures::GuideRing(), GroundOrder::Shadow},
                  Axis::Up * LayerGap, Vec2(2 * RingRadius));
    // One disc texture serves all the units, as each call would paint another.
    const TexturePtr disc = FieldTextures::GuideDisc();
    for (const UnitView& unit : field.Units) {
        AddGroundMark(field.Root, {Shading::Alpha, SpotColors[unit.Fighter.Team], disc, GroundOrder::Marker},
                      unit.Feet() + Axis::Up * (2 * LayerGap), Vec2(SpotSize));
    }
}

} // namespace Quenvarrith
