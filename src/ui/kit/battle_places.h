// The names of the places where battles are fought. A place's picture is "Art/Arenas/" and its name.
#pragma once

#include <string>

namespace Quenvarrith {

struct PracticeFight;

std::string MissionPlace(int number);
std::string RungPlace(int number);
std::string ArenaPlace(int rank);
std::string BlitzPlace(int streak);
std::string RaidPlace(int raid, int stage);
std::string PracticePlace(const PracticeFight& fight);

} // namespace Quenvarrith
