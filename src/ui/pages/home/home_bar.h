// The hub's top bar: who the player is, the rally that is on, the wallet and the way to the settings.
#pragma once

#include "ui/kit/elements.h"

namespace Quenvarrith {

class GameApp;
struct CharacterDefinition;

namespace HomeScreen {

/// The strongest fighter owned, or the roster's first for a player who has none.
const CharacterDefinition& Leader();

class Bar {
public:
    explicit Bar(GameApp& app);

    ElementRef Root() const { return root; }
    /// Shows the player and the wallet as they are now.
    void Refresh();

private:
    ElementRef root = Ui::Row("home-top");
    ElementRef player = Ui::Row("home-squad");
    ElementRef wallet = Ui::El("wallet");
};

} // namespace HomeScreen
} // namespace Quenvarrith
