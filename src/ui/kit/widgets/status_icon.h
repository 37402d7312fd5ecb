// One status on a fighter's plate.
#pragma once

#include "battle/content/enums.h"
#include "engine/toolkit/element.h"

namespace Quenvarrith {

/// Shows the turns left, if there are any, and explains itself when it is tapped.
class StatusIcon : public Element {
public:
    StatusIcon(StatusType type, int turns);
};

} // namespace Quenvarrith
