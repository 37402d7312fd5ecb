// Prints every event of the battles named on standard input, for chasing a desync. See docs/desync.md.
#include "battle/combat/battle_ai.h"
#include "battle/combat/event_numbers.h"
#include "battle/content/roster.h"
#include "battle/growth/progression.h"
#include "battle/support/errors.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace Quenvarrith;

Roster ReadRoster(const std::string& path) {
    // Binary mode hands the parser the bytes as stored, with no newline translation.
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw FormatError("Cannot read '" + path + "'.");
    std::ostringstream text;
    text << file.rdbuf();
    return Roster::Parse(text.str());
}

std::vector<CharacterDefinition> GrowSquad(const Roster& roster, const std::string& ids, int level) {
    std::vector<CharacterDefinition> squad;
    // The added comma makes a trailing one count: "a," becomes "a,,", which yields "a" and then an
    // empty id that is looked up like the rest.
    std::istringstream list(ids + ',');
    for (std::string id; std::getline(list, id, ',');) {
        const CharacterDefinition* fighter = roster.Find(id);
        if (!fighter)
            throw FormatError("'" + id + "' is not in the roster.");
        squad.push_back(Progression::Apply(*fighter, Progression::AtLevel(level)));
    }
    return squad;
}

void Trace(const Roster& roster, const std::string& line) {
    std::istringstream words(line);
    int seed = 0;
    int level = 0;
    std::string teamA, teamB, surplus;
    // A fifth word lets the second read succeed, and the line is refused. The level is tested
    // last, once it is known to have been read.
    if (!(words >> seed >> level >> teamA >> teamB) || words >> surplus || level < 1)
        throw FormatError("'" + line + "' is not SEED LEVEL IDS0 IDS1, with a level of 1 or more.");

    BattleEngine engine(GrowSquad(roster, teamA, level), GrowSquad(roster, teamB, level), seed);
    // The listener has to be in place before Start, or events raised there would go unprinted.
    engine.OnEvent.Add([](const BattleEvent& event) { fmt::print("{}\n", fmt::join(EventNumbers(event), " ")); });
    engine.Start();
    BattleAI::PlayOut(engine, true);
    // With no choices the line is just "choices", without a trailing space.
    fmt::print("choices{}{}\n", engine.Choices().empty() ? "" : " ", fmt::join(engine.Choices(), " "));
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 2)
            throw FormatError("Usage: battle_trace ROSTER.json, with lines of SEED LEVEL IDS0 IDS1 on standard input.");
        const Roster roster = ReadRoster(argv[1]);
        // A carriage return counts as blank, so an empty line with a Windows ending is skipped
        // too.
        for (std::string line; std::getline(std::cin, line);)
            if (line.find_first_not_of(" \t\r") != std::string::npos)
                Trace(roster, line);
        return 0;
    } catch (const std::exception& error) {
        // The first bad line ends the run. Traces of earlier lines have been printed by then, and
        // the message goes to standard error to stay apart from them.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
