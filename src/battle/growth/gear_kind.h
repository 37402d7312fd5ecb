// The kinds of gear piece and of ability scroll, numbered as the player's inventory counts them.
#pragma once

#include "battle/content/enums.h"

#include <array>

namespace Quenvarrith {

// The order fixes each piece's bit in `FighterProgress::GearSlots`, its place in `GearKind::Index`
// and its opening level in `LevelForPiece`.
enum class GearPiece { Wraps, Bracers, Belt, Boots, Pendant, Emblem };
enum class GearGrade { Common, Rare, Epic };
enum class ScrollKind { Novice, Adept, Master, Grandmaster };

namespace Progression {

inline constexpr int GearPieces = 6;
inline constexpr int Roles = 5;
inline constexpr int GearGrades = 3;
inline constexpr int GearKinds = GearGrades * Roles * GearPieces;
inline constexpr int ScrollKinds = 4;

// If `GearPieces` grew without a new entry here, the array would still compile, with a second
// Wraps at its end.
inline constexpr std::array<GearPiece, GearPieces> AllGearPieces = {
    GearPiece::Wraps, GearPiece::Bracers, GearPiece::Belt, GearPiece::Boots, GearPiece::Pendant, GearPiece::Emblem};
inline constexpr std::array<Role, Roles> AllRoles = {Role::Brawler, Role::Tank, Role::Healer, Role::Speedster,
                                                     Role::Controller};

} // namespace Progression

struct GearKind {
    GearGrade Grade = GearGrade::Common;
    // The type is qualified because the member of the same name hides it inside the struct.
    Quenvarrith::Role Role = Quenvarrith::Role::Brawler;
    GearPiece Piece = GearPiece::Wraps;

    /// 0 to 89.
    constexpr int Index() const {
        // Grade is the slowest digit and piece the fastest. Rare, role number 2 and Boots give (1
        // * 5 + 2) * 6 + 3 = 45.
        const int set = static_cast<int>(Grade) * Progression::Roles + static_cast<int>(Role);
        return set * Progression::GearPieces + static_cast<int>(Piece);
    }

    // Undoes `Index`; the caller must keep to its range, as nothing is checked here.
    static constexpr GearKind FromIndex(int index) {
        const int set = index / Progression::GearPieces;
        return {static_cast<GearGrade>(set / Progression::Roles),
                static_cast<Quenvarrith::Role>(set % Progression::Roles),
                static_cast<GearPiece>(index % Progression::GearPieces)};
    }

    bool operator==(const GearKind&) const = default;
};

} // namespace Quenvarrith
