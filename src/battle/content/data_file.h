// The strict reading and the checks that the content files share.
#pragma once

#include "battle/content/roster.h"
#include "battle/growth/fighter_progress.h"
#include "battle/support/json.h"

#include <fmt/core.h>

namespace Quenvarrith::DataFile {

/// Throws a FormatError with the message unless the rule holds.
template <class... Args>
void Require(bool holds, fmt::format_string<const Args&...> message, const Args&... args) {
    if (!holds)
        throw FormatError(fmt::format(message, args...));
}

/// `label` names the file when it is empty.
template <class File>
File Read(std::string_view text, std::string_view label) {
    std::optional<File> file = Json::Parse<File>(text, JsonRules::Strict);
    Require(file.has_value(), "{} is empty.", label);
    return std::move(*file);
}

/// `kind` and `name` say who names the fighters, as in "Mission 'First Light'".
inline void CheckFighters(const Roster& roster, const std::vector<std::string>& ids, std::string_view kind,
                          std::string_view name) {
    for (const std::string& id : ids)
        Require(roster.Find(id), "{} '{}' names '{}', who is not in the roster.", kind, name, id);
}

inline void CheckOpponents(const Roster& roster, const std::vector<std::string>& ids, std::string_view kind,
                           std::string_view name) {
    Require(IsSquadSize(ids.size()), "{} '{}' needs one to {} opponents.", kind, name, MaxSquadSize);
    CheckFighters(roster, ids, kind, name);
}

inline void CheckFeatured(const Roster& roster, std::string_view id, std::string_view kind, std::string_view name) {
    Require(roster.Find(id), "{} '{}' features '{}', who is not in the roster.", kind, name, id);
}

/// The tiers of a challenge or an event.
template <class Tier>
void CheckTiers(const Roster& roster, const std::vector<Tier>& tiers, std::string_view kind, std::string_view name) {
    int lowest = 1;
    for (const Tier& tier : tiers) {
        Require(tier.Level >= lowest && tier.Level <= Progression::MaxLevel,
                "Each tier of '{}' needs a Level from the tier below's up to {}.", name, Progression::MaxLevel);
        Require(IsSquadSize(tier.Enemies.size()), "Each tier of '{}' needs one to {} opponents.", name, MaxSquadSize);
        CheckFighters(roster, tier.Enemies, kind, name);
        lowest = tier.Level;
    }
}

} // namespace Quenvarrith::DataFile
