// The numbers and words that rise from a fighter and fade.
#pragma once

#include "view/battle/field/battle_field.h"

namespace Quenvarrith {

class Popups {
public:
    Popups(BattleField& field, ElementRef layer) : field(field), layer(layer) {}

    /// `classes` come on top of "popup". A fighter's fresh popups stack downward.
    void Add(const Combatant& target, std::string text, std::string_view classes = {});
    /// The same after a delay, unless the fighter has fallen or the battle has ended by then.
    void AddLater(float seconds, const Combatant& target, std::string text, std::string classes);
    void Update();

private:
    struct Popup {
        ElementRef Label;
        const Combatant* Target;
        Vec3 Start;
        float Age = 0;
    };

    BattleField& field;
    ElementRef layer;
    std::vector<Popup> live;
};

} // namespace Quenvarrith
