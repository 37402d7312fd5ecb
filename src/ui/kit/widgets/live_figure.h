// A fighter's whole figure, alive.
#pragma once

#include "engine/toolkit/element.h"

namespace Quenvarrith {

class Turntable;

/// Films the fighter's model for as long as it is attached, and lets the pointer through. A fighter without a model
/// shows its flat picture, if it has one, and gets the class "figure-flat".
class LiveFigure : public Element {
public:
    /// As `Turntable::Create` takes them.
    struct Shot {
        int Width = 0;
        int Height = 0;
        bool Turning = false;
        float SideTurn = 0;
    };

    LiveFigure(std::string fighterId, Shot shot, std::string_view classes);
    ~LiveFigure() override;

    /// Null while detached, and without a model.
    Turntable* Table() const { return table.get(); }

private:
    void Film(const std::string& fighterId, const Shot& shot);

    std::unique_ptr<Turntable> table;
    Subscription moving;
};

} // namespace Quenvarrith
