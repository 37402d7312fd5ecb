// The bundle of goods that every mode pays, and that PlayerProgress::Grant adds to a progress.
#pragma once

#include "battle/growth/gear_kind.h"

#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith {

struct DailyReward {
    int Training = 0;
    std::optional<std::vector<int>> Scrolls{}; ///< By ScrollKind.
    int SummonStones = 0;
    int ArenaMedals = 0;
    int RaidMarks = 0;
    int EmberCores = 0;
    int PiecesEach = 0;                                ///< Of each of the six pieces of one role and grade.
    std::optional<Role> GearRole{};                    ///< Absent for the role of the day.
    std::optional<Quenvarrith::GearGrade> GearGrade{}; ///< Absent for Common.
    int ScalesEach = 0; ///< For each fighter of the squad. The mode pays these itself; Grant does not.
    int Gold = 0;
    int Energy = 0;
    std::optional<std::string> FighterId{};
    int FighterScales = 0; ///< Without a FighterId, the player picks who gets them.
    int Xp = 0;

    GearKind Gear(GearPiece piece) const {
        return {GearGrade.value_or(Quenvarrith::GearGrade::Common), GearRole.value_or(Role::Brawler), piece};
    }

    bool operator==(const DailyReward&) const = default;

    template <class F>
    void Fields(F& f) {
        f("Training", Training);
        f("Scrolls", Scrolls);
        f("SummonStones", SummonStones);
        f("ArenaMedals", ArenaMedals);
        f("RaidMarks", RaidMarks);
        f("EmberCores", EmberCores);
        f("PiecesEach", PiecesEach);
        f("GearRole", GearRole);
        f("GearGrade", GearGrade);
        f("ScalesEach", ScalesEach);
        f("Gold", Gold);
        f("Energy", Energy);
        f("FighterId", FighterId);
        f("FighterScales", FighterScales);
        f("Xp", Xp);
    }
};

} // namespace Quenvarrith
