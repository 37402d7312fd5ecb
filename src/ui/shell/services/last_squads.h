// The squad last taken into each mode, remembered on this device until the progress or the account changes.
#pragma once

#include "ui/shell/services/lineup.h"

#include <array>
#include <string_view>

namespace Quenvarrith::LastSquads {

inline constexpr std::string_view Campaign = "team";
inline constexpr std::string_view Arena = "team-arena";
inline constexpr std::string_view Defense = "team-defense";
inline constexpr std::string_view Raid = "team-raid";
inline constexpr std::string_view Challenge = "team-challenge";
inline constexpr std::string_view Blitz = "team-blitz";
inline constexpr std::string_view Event = "team-event";
inline constexpr std::string_view Practice = "team-practice";
inline constexpr std::array SavedTeamKeys = {Campaign, Arena, Defense, Raid, Challenge, Blitz, Event, Practice};

/// Those of the mode's last squad that are allowed; when there are none, the first five allowed.
Lineup LoadTeam(std::string_view key, const Lineup& allowed);
void SaveTeam(std::string_view key, const Lineup& squad);

/// Where older versions kept the saved teams, before those moved into the progress.
std::string_view DeviceTeamsKey();

} // namespace Quenvarrith::LastSquads
