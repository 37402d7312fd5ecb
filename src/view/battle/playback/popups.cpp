#include "view/battle/playback/popups.h"

#include "battle/support/lists.h"
#include "engine/core/time.h"
#include "ui/kit/elements.h"
#include "view/battle/field/tween.h"

namespace Quenvarrith {
namespace {

constexpr float Lifetime = 1;
constexpr float FreshSeconds = 0.5f;
constexpr float FirstHeight = 1.4f;
constexpr float StackStep = 0.55f;
constexpr float RiseSpeed = 1;

} // namespace

void Popups::Add(const Combatant& target, std::string text, std::string_view classes) {
    const auto fresh =
        CountIf(live, [&](const Popup& other) { return other.Target == &target && other.Age < FreshSeconds; });
    // Downward: the older ones have risen meanwhile, so they stay clear of the newer and of the plate above.
    const Vec3 start = field.Of(target).Home + Axis::Up * (FirstHeight - StackStep * static_cast<float>(fresh));
    const ElementRef label = layer->Add(Ui::AddClasses(Ui::Text(std::move(text), "popup"), classes));
    field.Stage.Place(label, start);
    live.push_back({label, &target, start});
}

void Popups::AddLater(float seconds, const Combatant& target, std::string text, std::string classes) {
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
    std::erase_if(live, [](const Popup& popup) { return popup.Age > Lifetime; });
}

} // namespace Quenvarrith
