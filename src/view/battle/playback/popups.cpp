/*
 * Shows short texts that rise and fade above fighters. Add stacks a popup on the target's recent
 * ones and lifts the first of a stack clear of the fighter's plate, while Update ages, moves and
 * finally removes them all. Update has to run once a frame, since each call adds that frame's
 * time.
 */
#include "view/battle/playback/popups.h"

#include "battle/support/lists.h"
#include "engine/core/time.h"
#include "engine/toolkit/panel.h"
#include "ui/kit/elements.h"
#include "view/battle/field/tween.h"

#include <algorithm>

namespace Quenvarrith {
namespace {

constexpr float Lifetime = 1;
constexpr float FreshSeconds = 0.5f;
constexpr float FirstHeight = 1.6f;
constexpr float StackStep = 0.55f;
constexpr float RiseSpeed = 1;
/// Between a popup lifted over a plate and the plate, in the units of the layer.
constexpr float PlateClearance = 2;

} // namespace

void Popups::Add(const Combatant& target, std::string text, std::string_view classes) {
    const auto fresh = [&](const Popup& other) { return other.Target == &target && other.Age < FreshSeconds; };
    // The label joins the layer before its place is known, because LiftOverPlate needs a panel to
    // measure it in.
    const ElementRef label = layer->Add(Ui::AddClasses(Ui::Text(std::move(text), "popup"), classes));
    const UnitView& unit = field.Of(target);
    // The first of a stack decides where it begins.
    const auto stack = std::find_if(live.begin(), live.end(), fresh);
    const float base = stack != live.end() ? stack->Base : FirstHeight + LiftOverPlate(unit, label);
    // The new popup is not yet in the list, so the count gives those below it: the third within
    // half a second stands 2 * 0.55 = 1.1 above the base.
    const Vec3 start = unit.Home + Axis::Up * (base + StackStep * static_cast<float>(CountIf(live, fresh)));
    field.Stage.Place(label, start);
    live.push_back({label, &target, start, base});
}

float Popups::LiftOverPlate(const UnitView& unit, const ElementRef& label) const {
    const ElementRef plate = unit.Plate.Root();
    Panel* panel = label->GetPanel();
    if (!panel || !plate->IsShown())
        return 0;
    // The label's size is known only once it is laid out.
    panel->Layout();
    const Vec3 first = unit.Home + Axis::Up * FirstHeight;
    const std::optional<Vec2> centre = field.Stage.Pinned(label, first);
    // A second point one unit higher tells how far one unit of the world reaches on the screen at
    // this spot.
    const std::optional<Vec2> higher = field.Stage.Pinned(label, first + Axis::Up);
    const Rect& size = label->Layout();
    const Rect plateRoom = plate->BoundsIn(*layer);
    // Rules out points that have no place on the screen, and a division by zero below.
    if (!centre || !higher || !(centre->y > higher->y))
        return 0;
    const Rect room{centre->x - size.Width / 2, centre->y - size.Height / 2, size.Width, size.Height};
    if (!room.Overlaps(plateRoom))
        return 0;
    // Turns the overlap on the screen into height in the world. With a label bottom at 310, a
    // plate top at 288 and 40 screen units to one of height, the lift is (310 - 288 + 2) / 40 =
    // 0.6.
    return (room.Bottom() - plateRoom.Y + PlateClearance) / (centre->y - higher->y);
}

void Popups::AddLater(float seconds, const Combatant& target, std::string text, std::string classes) {
    // Text and classes are copied for the wait, but the target is held by reference and must
    // outlive it. Whether the battle is over or the fighter dead is asked only when the time
    // comes.
    field.Routines.Start(Later(seconds, [this, &target, text, classes] {
        if (!field.Over && target.IsAlive())
            Add(target, text, classes);
    }));
}

void Popups::Update() {
    for (Popup& popup : live) {
        popup.Age += Time::Delta();
        popup.Label->Style().Opacity(Clamp01(1 - popup.Age / Lifetime));
        field.Stage.Place(popup.Label, popup.Start + Axis::Up * (RiseSpeed * popup.Age));
        if (popup.Age > Lifetime)
            popup.Label->Remove();
    }
    // Erased after the loop, since erasing inside it would upset the iteration. The test is the
    // one that removed the label, so entry and label go together.
    std::erase_if(live, [](const Popup& popup) { return popup.Age > Lifetime; });
}

} // namespace Quenvarrith
