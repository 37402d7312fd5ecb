// What a squad gains from its make-up: lineage bonds, race traits and kinship, and its place in the faction circle.
#pragma once

#include "battle/content/character_definition.h"

#include <array>
#include <vector>

namespace Quenvarrith {

struct SquadBonus {
    bool Kinship = false; ///< A kinship of `Race`; otherwise a bond of `Lineage`.
    Quenvarrith::Lineage Lineage = Quenvarrith::Lineage::Ember;
    Quenvarrith::Race Race = Quenvarrith::Race::Human;
    int Count = 0;
    float Strength = 0;
    std::vector<CharacterDefinition> Members;
};

namespace Bonds {

inline constexpr int Pair = 2;
inline constexpr int Full = 3;

float Strength(Lineage lineage, int count);
int LineageCount(const std::vector<CharacterDefinition>& squad, Lineage lineage);
bool HasKin(const std::vector<CharacterDefinition>& squad, Race race);
/// The bonds in lineage order, then the kinships in race order.
std::vector<SquadBonus> For(const std::vector<CharacterDefinition>& squad);

} // namespace Bonds

namespace RaceTraits {

inline constexpr float HumanAwakeningGain = 1.05f, HumanAwakeningGainKin = 1.1f;
inline constexpr float VharnDamageTaken = 0.95f, VharnDamageTakenKin = 0.75f;
inline constexpr float SylariHealingReceived = 1.25f, SylariHealingReceivedKin = 1.6f;
inline constexpr float KethriSpeed = 1.15f, KethriSpeedKin = 1.2f;
inline constexpr float HollowLifesteal = 0.05f, HollowLifestealKin = 0.15f;
inline constexpr float ForgedSlowShrugKin = 0.5f;

constexpr float HumanAwakeningGainFor(bool kin) {
    return kin ? HumanAwakeningGainKin : HumanAwakeningGain;
}

constexpr float VharnDamageTakenFor(bool kin) {
    return kin ? VharnDamageTakenKin : VharnDamageTaken;
}

constexpr float SylariHealingReceivedFor(bool kin) {
    return kin ? SylariHealingReceivedKin : SylariHealingReceived;
}

constexpr float KethriSpeedFor(bool kin) {
    return kin ? KethriSpeedKin : KethriSpeed;
}

constexpr float HollowLifestealFor(bool kin) {
    return kin ? HollowLifestealKin : HollowLifesteal;
}

constexpr bool IsImmune(Race race, StatusType status) {
    return race == Race::Forged && status == StatusType::Bleed;
}

constexpr float ShrugChance(Race race, StatusType status, bool kin) {
    return kin && race == Race::Forged && status == StatusType::Slow ? ForgedSlowShrugKin : 0;
}

} // namespace RaceTraits

/// Which teams the texts say a team beats. It changes no number in battle.
namespace TeamCircle {

inline constexpr std::array Order = {Faction::Champions,   Faction::Hollow,       Faction::Wayfarers,
                                     Faction::Quenvarrith, Faction::AnvilCompany, Faction::Curators};

std::vector<Faction> Beats(Faction faction);
std::vector<Faction> LosesTo(Faction faction);
/// The faction with at least two members and more than any other, or None.
Faction TeamOf(const std::vector<CharacterDefinition>& squad);

} // namespace TeamCircle

} // namespace Quenvarrith
