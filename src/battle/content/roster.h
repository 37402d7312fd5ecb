// The roster file: every fighter of the game, and the two default line-ups.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/support/game_time.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith {

struct Roster {
    std::vector<CharacterDefinition> Characters;
    std::vector<std::string> PlayerTeam;
    std::vector<std::string> EnemyTeam;

    /// Reads and validates; the first fault throws FormatError.
    static Roster Parse(std::string_view json);
    std::string ToJson() const;
    /// Throws FormatError for the first rule that the roster breaks.
    void Validate() const;

    /// Null for an unknown id.
    const CharacterDefinition* Find(std::string_view id) const;

    /// The day that the text names, if it is exactly "yyyy-MM-dd".
    static std::optional<GameTime> ReleaseDay(std::string_view text);
    static bool Released(const CharacterDefinition& fighter, GameTime now);
    std::vector<const CharacterDefinition*> ReleasedBy(GameTime now) const;

    std::vector<CharacterDefinition> PlayerLineup() const;
    std::vector<CharacterDefinition> EnemyLineup() const;
};

} // namespace Quenvarrith
