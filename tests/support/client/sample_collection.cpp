/*
 * Changes the player's progress directly, without going through actions, and reads label texts
 * back from the screen.
 */
#include "support/client/sample_collection.h"

#include "battle/progress/player_progress.h"
#include "engine/toolkit/label.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::Testing {

void UnlockEveryFighter() {
    for (const CharacterDefinition* fighter : GameData::Released())
        GameData::Progress().For(fighter->Id).Unlocked = true;
}

// Locked fighters keep their level, so unlock first if they should grow too.
void Strengthen(PlayerProgress& progress, int level) {
    for (FighterProgress& fighter : progress.Fighters)
        if (fighter.Unlocked)
            fighter.Level = level;
}

// Replaces whatever teams were saved with eight, from four fighters down to one.
void FillSavedTeams() {
    GameData::Progress().SavedTeams = {
        {"kaze", "lumae", "dorrun", "skirra"},
        {"lumae", "dorrun", "skirra", "vex-9"},
        {"kaze", "lumae"},
        {"dorrun", "skirra"},
        {"kaze"},
        {"lumae"},
        {"dorrun"},
        {"skirra"},
    };
}

// The query must match labels only, since each match is read as one.
std::vector<std::string> TextsOf(const TestClient& client, std::string_view query) {
    std::vector<std::string> texts;
    for (const ElementRef& element : client.FindAll(query))
        texts.push_back(element->As<Label>()->Text());
    return texts;
}

} // namespace Quenvarrith::Testing
