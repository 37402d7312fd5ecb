// A distance in panel units or in percent, or none.
#pragma once

namespace Quenvarrith {

struct Length {
    enum class Unit { Points, Percent, Auto };

    constexpr Length(float value = 0, Unit unit = Unit::Points) : Value(value), Kind(unit) {}

    static constexpr Length Auto() { return {0, Unit::Auto}; }

    constexpr bool IsAuto() const { return Kind == Unit::Auto; }
    /// In panel units, where 100 percent is `whole`.
    constexpr float Of(float whole) const { return Kind == Unit::Percent ? Value * whole / 100 : Value; }
    bool operator==(const Length&) const = default;

    float Value;
    Unit Kind;
};

constexpr Length Percent(float value) {
    return {value, Length::Unit::Percent};
}

} // namespace Quenvarrith
