// The raids file: runs of battles that end at a boss, with lanes to choose between on the way.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/support/game_time.h"

#include <string>
#include <vector>

namespace Quenvarrith {

struct Roster;

struct RaidStage {
    std::string Name;
    std::vector<std::string> Enemies;

    template <class F>
    void Fields(F& f) {
        f("Name", Name);
        f("Enemies", Enemies);
    }
};

/// Lanes and stages count from 0. Lane 0 is Stages itself, and every lane ends at its last stage, the boss.
struct Raid {
    std::string Name;
    std::string Intro;
    int Level = 1;
    std::vector<RaidStage> Stages;
    std::vector<std::optional<std::vector<RaidStage>>> Lanes; ///< Loading refuses an absent one.
    std::vector<Faction> LaneTeams;
    std::string Boss;
    std::string BossName;

    int LaneCount() const { return static_cast<int>(Lanes.size()) + 1; }
    int StageCount() const { return static_cast<int>(Stages.size()); }
    /// An unknown lane counts as lane 0; an unknown stage throws std::out_of_range.
    const RaidStage& Fight(int lane, int stage) const;
    Faction LaneTeam(int lane) const;

    template <class F>
    void Fields(F& f) {
        f("Name", Name);
        f("Intro", Intro);
        f("Level", Level);
        f("Stages", Stages);
        f("Lanes", Lanes);
        f("LaneTeams", LaneTeams);
        f("Boss", Boss);
        f("BossName", BossName);
    }
};

/// Raids count from 1; any other number throws std::out_of_range.
class Raids {
public:
    static constexpr int UnlockAfterMissions = 5;
    static constexpr int BossHealth = 3; ///< A multiplier.
    static constexpr int MaxEnergy = 50;
    static constexpr int EnergyPerFight = 10;
    static constexpr TimeSpan EnergyRefill = TimeSpan::FromSeconds(14 * 60 + 30);
    static constexpr int LaneTeamCount = 3;
    static constexpr float LaneTeamMarks = 1.5f;
    static constexpr int ScalePackSize = 5;
    static constexpr int ScalePackCost = 50;

    std::vector<Raid> List;

    /// The roster must outlive the result. Throws FormatError.
    static Raids Parse(std::string_view json, const Roster& roster);

    int Count() const { return static_cast<int>(List.size()); }
    const Raid& Get(int raid) const { return List.at(static_cast<std::size_t>(raid) - 1); }
    bool IsBossStage(int raid, int stage) const { return stage == Get(raid).StageCount() - 1; }

    std::vector<CharacterDefinition> Enemies(int raid, int lane, int stage) const;
    std::vector<CharacterDefinition> Enemies(int raid, int stage) const { return Enemies(raid, 0, stage); }
    /// Leaves out the boss's extra health.
    int EnemyPower(int raid, int lane, int stage) const;
    int EnemyPower(int raid, int stage) const { return EnemyPower(raid, 0, stage); }

    static int MarksFor(int raid, bool boss, bool firstClear);
    int MarksFor(int raid, int lane, int stage, bool firstClear) const;

    /// The team of which a stage needs LaneTeamCount fighters, or None.
    Faction TeamFor(int raid, int lane, int stage) const;
    bool Allows(int raid, int lane, int stage, const std::vector<std::string>& squad) const;

    template <class F>
    void Fields(F& f) {
        f("Raids", List);
    }

private:
    const Roster* roster = nullptr;
};

} // namespace Quenvarrith
