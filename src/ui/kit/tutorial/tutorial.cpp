#include "ui/kit/tutorial/tutorial.h"

#include "ui/shell/services/game_data.h"

namespace Quenvarrith::Tutorial {

const FighterIds OpeningSquad = {"kaze", "lumae", "dorrun", "skirra", "vex-9"};
const FighterIds OpeningFoes = {"ashen", "marrow", "vessel", "thrum", "sable"};

bool Running() {
    return GameData::Progress().TutorialStep < PlayerProgress::TutorialDone;
}

} // namespace Quenvarrith::Tutorial
