/*
 * Moves style values from what is shown to what is wanted over time. Retarget compares the two
 * styles and keeps a list of running changes; Apply then writes the blended values of that list
 * over a style for a given moment. Both need times from the same clock. Only pairs that Blend can
 * mix get into the list, and Apply relies on that.
 */
#include "engine/toolkit/style/transitions.h"

#include <optional>

#include "engine/toolkit/style/value_parser.h"

namespace Quenvarrith::Css {
namespace {

/// Not clamped, since an easing may overshoot.
template <class T>
T Along(T a, T b, float t) {
    return a + (b - a) * t;
}

float Ease(Vec4 curve, float time) {
    const auto bezier = [](float first, float second, float s) {
        return 3 * (1 - s) * s * ((1 - s) * first + s * second) + s * s * s;
    };
    // Finds the s at which the curve's x equals time by halving 20 times, to about a millionth,
    // then takes y there. This needs x to rise with s, as it does while both control points have
    // an x from 0 to 1.
    float low = 0;
    float high = 1;
    for (int i = 0; i < 20; ++i) {
        const float middle = (low + high) / 2;
        (bezier(curve.x, curve.z, middle) < time ? low : high) = middle;
    }
    return bezier(curve.y, curve.w, low);
}

// Each Blend gives none for two values that have nothing between them.

template <class T>
std::optional<T> Blend(const T&, const T&, float) {
    return std::nullopt;
}

std::optional<float> Blend(float a, float b, float t) {
    return Along(a, b, t);
}

std::optional<Color> Blend(Color a, Color b, float t) {
    return Mix(a, b, Clamp01(t));
}

std::optional<Length> Blend(Length a, Length b, float t) {
    // A zero has no unit to clash with: 0px to 50% runs in percent, and 20px to 0% runs in px.
    if (a.IsAuto() || b.IsAuto() || (a.Kind != b.Kind && a.Value != 0 && b.Value != 0))
        return std::nullopt;
    return Length(Along(a.Value, b.Value, t), b.Value != 0 ? b.Kind : a.Kind);
}

std::optional<std::vector<BoxShadow>> Blend(std::vector<BoxShadow> a, std::vector<BoxShadow> b, float t) {
    // The shorter list is filled up with default shadows of the matching inset, so that a shadow
    // can grow out of none.
    while (a.size() < b.size())
        a.push_back({.Inset = b[a.size()].Inset});
    while (b.size() < a.size())
        b.push_back({.Inset = a[b.size()].Inset});
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Inset != b[i].Inset)
            return std::nullopt;
        a[i] = {Lerp(a[i].Offset, b[i].Offset, t), Lerp(a[i].Blur, b[i].Blur, t), Lerp(a[i].Spread, b[i].Spread, t),
                *Blend(a[i].Tint, b[i].Tint, t), a[i].Inset};
    }
    return a;
}

std::optional<std::vector<BackgroundLayer>> Blend(const std::vector<BackgroundLayer>& a, std::vector<BackgroundLayer> b,
                                                  float t) {
    if (a.size() != b.size())
        return std::nullopt;
    for (std::size_t layer = 0; layer < a.size(); ++layer) {
        const std::vector<GradientStop>& from = a[layer].Gradient.Stops;
        std::vector<GradientStop>& to = b[layer].Gradient.Stops;
        if (from.size() != to.size())
            return std::nullopt;
        // Only the stops are blended; the rest of each layer is that of b from the start.
        for (std::size_t i = 0; i < to.size(); ++i)
            to[i] = {Lerp(from[i].Position, to[i].Position, t), *Blend(from[i].Tint, to[i].Tint, t)};
    }
    return b;
}

std::optional<Value> BlendValues(const Value& from, const Value& to, float t) {
    return std::visit(
        [&]<class T>(const T& start) -> std::optional<Value> {
            // std::get throws if the two hold different types, so both must come from the same
            // property.
            auto blended = Blend(start, std::get<T>(to), t);
            return blended ? std::optional<Value>(std::move(*blended)) : std::nullopt;
        },
        from);
}

} // namespace

void RunningTransitions::Retarget(const ComputedStyle& shown, const ComputedStyle& target, double now) {
    // A change whose goal is still wanted keeps its start time. The others go, and may start again
    // below from the value now shown.
    std::erase_if(running, [&](const Running& one) { return one.Target->Get(target) != one.To; });
    if (target.Transitions.empty())
        running.clear();

    // Backwards, because a later entry for a property wins.
    for (auto timing = target.Transitions.rbegin(); timing != target.Transitions.rend(); ++timing) {
        const bool all = timing->Property == Transition::AllProperties;
        for (const Property& property :
             all ? Properties() : Properties().subspan(static_cast<std::size_t>(timing->Property), 1)) {
            if (std::any_of(running.begin(), running.end(),
                            [&](const Running& one) { return one.Target == &property; }))
                continue;
            Value from = property.Get(shown);
            Value to = property.Get(target);
            // Blended at 0 only to learn whether the pair can be mixed.
            if (from != to && BlendValues(from, to, 0))
                running.push_back({&property, std::move(from), std::move(to), *timing, now});
        }
    }
}

void RunningTransitions::Apply(ComputedStyle& style, double now) {
    const auto elapsed = [now](const Running& one) { return static_cast<float>(now - one.Start) - one.Timing.Delay; };
    // Finished changes drop out and leave the style's own value. What stays has less than Seconds
    // elapsed, so the division below, done only above 0, is never by zero.
    std::erase_if(running, [&](const Running& one) { return elapsed(one) >= one.Timing.Seconds; });
    for (const Running& one : running) {
        // During the delay the old value holds. With a delay of 0.5 and a length of 2 seconds, 1.5
        // seconds after the start Ease gets 1 / 2.
        const float progress = elapsed(one) > 0 ? Ease(one.Timing.Easing, elapsed(one) / one.Timing.Seconds) : 0;
        one.Target->Set(style, *BlendValues(one.From, one.To, progress));
    }
}

} // namespace Quenvarrith::Css
