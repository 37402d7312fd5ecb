// A value that changes along a span from 0 to 1, such as a particle's colour or size over its life.
#pragma once

#include "engine/core/math.h"

#include <initializer_list>
#include <vector>

namespace Quenvarrith {

enum class Easing {
    Linear,
    Smooth, ///< Flat at each key.
};

template <class T>
class Ramp {
public:
    struct Key {
        float Time;
        T Value;
    };

    explicit Ramp(T constant) : keys{Key{0, constant}} {}
    /// At least one key, in the order of their times.
    Ramp(std::initializer_list<Key> keys, Easing easing = Easing::Linear) : keys(keys), easing(easing) {}

    /// Holds the first and the last value outside the keys.
    T At(float time) const {
        const Key* from = keys.data();
        for (const Key* last = &keys.back(); from != last; ++from) {
            const Key& to = from[1];
            if (time < to.Time) {
                const float along = InverseLerp(from->Time, to.Time, time);
                return Lerp(from->Value, to.Value, easing == Easing::Smooth ? SmoothStep(along) : along);
            }
        }
        return from->Value;
    }

private:
    std::vector<Key> keys;
    Easing easing = Easing::Linear;
};

using Curve = Ramp<float>;

/// Colour and alpha have keys of their own.
struct ColorRamp {
    Ramp<Color> Tint{Colors::White};
    Curve Alpha{1.0f};

    Color At(float time) const { return Tint.At(time).WithAlpha(Alpha.At(time)); }
};

} // namespace Quenvarrith
