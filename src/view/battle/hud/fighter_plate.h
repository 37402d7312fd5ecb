// The plate that floats over a fighter: its statuses, bars and pips.
#pragma once

#include "engine/core/math.h"
#include "engine/toolkit/element_ref.h"
#include "view/battle/shown_state.h"

#include <string_view>

namespace Quenvarrith {

class FighterPlate {
public:
    explicit FighterPlate(const Combatant& fighter);

    ElementRef Root() const { return plate; }
    /// The room that it took at the last layout, around the middle of its lower edge, where it is pinned. Its
    /// statuses may stand out at the sides.
    Rect Extent() const;
    /// What is not part of the shown state is read from the fighter itself.
    void Refresh(const ShownState& shown, bool active);

private:
    struct EnergyGroup {
        int Ability;
        ElementRef Pips;
    };
    using Statuses = std::vector<std::pair<StatusType, int>>;

    ElementRef AddBar(std::string_view barClass, std::string_view fillClass);
    void AddEnergyRow();
    void AddPipRow();
    void RefreshStatuses();

    const Combatant& fighter;
    ElementRef plate;
    ElementRef challengeMark;
    ElementRef statusRow;
    ElementRef shieldFill;
    ElementRef healthFill;
    ElementRef turnFill;
    ElementRef awakeningFill;
    ElementRef pipRow;
    std::vector<EnergyGroup> energy;
    Statuses statusesShown;
};

} // namespace Quenvarrith
