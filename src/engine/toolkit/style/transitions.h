// The style values of one element that are on their way to new ones.
#pragma once

#include "engine/toolkit/style/property.h"

namespace Quenvarrith::Css {

class RunningTransitions {
public:
    /// Starts those that `target` asks for where it differs from what is shown, and drops those that lead elsewhere.
    void Retarget(const ComputedStyle& shown, const ComputedStyle& target, double now);
    /// Writes the values of this moment into a copy of the target, and drops the transitions that have arrived.
    void Apply(ComputedStyle& style, double now);

    bool IsEmpty() const { return running.empty(); }
    void Clear() { running.clear(); }

private:
    struct Running {
        const Property* Target;
        Value From;
        Value To;
        Transition Timing;
        double Start;
    };

    std::vector<Running> running;
};

} // namespace Quenvarrith::Css
