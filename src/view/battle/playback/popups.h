// The numbers and words that rise from a fighter and fade.
#pragma once

#include "view/battle/field/battle_field.h"

namespace Quenvarrith {

class Popups {
public:
    Popups(BattleField& field, ElementRef layer) : field(field), layer(layer) {}

    /// `classes` come on top of "popup". A fighter's fresh popups stack upward, from over its plate when the plate is
    /// in the way of the first.
    void Add(const Combatant& target, std::string text, std::string_view classes = {});
    /// The same after a delay, unless the fighter has fallen or the battle has ended by then.
    void AddLater(float seconds, const Combatant& target, std::string text, std::string classes);
    void Update();

private:
    struct Popup {
        ElementRef Label;
        const Combatant* Target;
        Vec3 Start;
        /// Above the fighter's home, where its stack begins.
        float Base;
        float Age = 0;
    };

    /// In world units: how much higher the first of a stack starts, to stand clear of the fighter's plate.
    float LiftOverPlate(const UnitView& unit, const ElementRef& label) const;

    BattleField& field;
    ElementRef layer;
    std::vector<Popup> live;
};

} // namespace Quenvarrith
