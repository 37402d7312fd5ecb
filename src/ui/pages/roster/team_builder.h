// The row under the roster's grid in which a saved team is made or edited.
#pragma once

#include "engine/toolkit/element.h"
#include "ui/shell/services/lineup.h"

#include <optional>

namespace Quenvarrith {

class Toast;

/// Hidden while it is closed.
class TeamBuilder : public Element {
public:
    /// `changed` runs whenever it opens, closes or has other members.
    TeamBuilder(Weak<Toast> toast, std::function<void()> changed);

    bool IsOpen() const { return IsDisplayed(); }
    /// Empty while it is closed.
    const Lineup& Members() const { return members; }

    /// On the saved team at an index, or without one on a new team.
    void Open(std::optional<int> index, Lineup team);
    void Close();
    /// Adds or removes the fighter.
    void Pick(const CharacterDefinition& fighter);

private:
    void Refresh();
    ElementRef Places();
    void Save();

    Weak<Toast> toast;
    std::function<void()> changed;
    std::optional<int> editing;
    Lineup members;
};

} // namespace Quenvarrith
