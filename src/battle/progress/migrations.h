// Converts what earlier versions of the game stored. Part of the repair, which calls these in its own order.
#pragma once

namespace Quenvarrith {

class PlayerProgress;
struct Roster;

namespace Migrations {

/// One count of gear parts, or six counts by piece, become counts by gear kind.
void GearPieces(PlayerProgress& progress, const Roster& roster);
/// One count of scrolls goes to every kind.
void Scrolls(PlayerProgress& progress);
void ExperienceCurve(PlayerProgress& progress);
/// One gear challenge became one for each role.
void GearChallenge(PlayerProgress& progress);
/// There used to be one event at a time.
void SingleEventRun(PlayerProgress& progress);

} // namespace Migrations
} // namespace Quenvarrith
