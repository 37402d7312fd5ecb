// A fighter's whole figure, alive.
#pragma once

#include "engine/toolkit/element.h"

namespace Quenvarrith {

class Turntable;

/// Films the fighter's model for as long as it is attached, and lets the pointer through. A fighter without a model, or
/// whose model will never come, shows its flat picture, if it has one, and gets the class "figure-flat". One that
/// tells says so, in a note "figure-note", while its model is held up by a failing line or will never come and there
/// is no flat picture to show instead.
class LiveFigure : public Element {
public:
    /// As `Turntable::Create` takes them.
    struct Shot {
        int Width = 0;
        int Height = 0;
        bool Turning = false;
        float SideTurn = 0;
        bool Tells = false;
    };

    LiveFigure(std::string fighterId, Shot shot, std::string_view classes);
    ~LiveFigure() override;

    /// Null while detached, and without a model to show.
    Turntable* Table() const { return table.get(); }

private:
    void Film(const Shot& shot);
    void ShowPicture();
    /// Says why the model has not come, or gives way to the flat picture when it never will.
    void FollowDelay();

    std::string fighterId;
    std::unique_ptr<Turntable> table;
    LabelRef note;
    Subscription moving;
};

} // namespace Quenvarrith
