// The vocabulary of fighters and abilities. The numbers travel to the server; the names are those of the data files.
#pragma once

#include <array>
#include <string_view>

namespace Quenvarrith {

// As with every enum here that has an EnumNames overload, a member's position is its index into
// that list. Adding or moving one means changing both in step, and a shift also changes the
// numbers of the members after it.
enum class Race { Human, Vharn, Sylari, Kethri, Forged, Hollow };
enum class Lineage { Ember, Stone, Tide, Storm, Void };
// Hollow is a race as well, with number 5 there and 3 here, so a bare number means nothing without
// its enum.
enum class Faction { None, Quenvarrith, Champions, Hollow, AnvilCompany, Wayfarers, Curators };
// The order is a rule for the data too: gear challenges must be listed in it, as CheckGearRoles
// compares roles by number.
enum class Role { Brawler, Tank, Healer, Speedster, Controller };

enum class AbilitySlot { Basic, Special, Ultimate, Passive };
enum class Targeting { Enemy, Ally, None };
enum class AbilityLook { None, Lightning, Fire, Water, Stone, Void, Wind };

// ApplyStatus is the one kind for which AbilityEffect writes out its Status.
enum class EffectKind {
    Damage,
    Heal,
    ApplyStatus,
    Leech,
    DrainAwakening,
    StealBuffs,
    GainEnergy,
    Cleanse,
    TurnMeter,
    Assist,
    Shield,
    RemoveBuff,
    Grit,
    Restore,
    Hunger,
    Combo,
};

/// `TeamAllies` are the user's living allies of its own faction; `Team` is the user and then they.
enum class EffectTarget { Chosen, Self, AllEnemies, AllAllies, TeamAllies, Team, MostHurtAlly };

/// The moment at which an effect of a passive ability fires.
enum class EffectWhen { Start, BelowHalf, Counterattack, Challenged };

// Split in two: the members before OffenseDown are not debuffs, and all from it onwards are. A new
// status must go on the right side of that line, or IsDebuff misjudges it.
enum class StatusType {
    OffenseUp,
    DefenseUp,
    SpeedUp,
    Regen,
    Taunt,
    Thorns,
    Counter,
    OffenseDown,
    DefenseDown,
    Slow,
    Bleed,
    Stun,
    HealBlock,
    AbilityBlock,
    Challenged,
};

// The counts are the last member's number plus one, so Race::Hollow, number 5, gives 6. A member
// appended after the one named here is not counted until the constant names it instead.
inline constexpr int RaceCount = static_cast<int>(Race::Hollow) + 1;
inline constexpr int LineageCount = static_cast<int>(Lineage::Void) + 1;
inline constexpr int FactionCount = static_cast<int>(Faction::Curators) + 1;
inline constexpr int StatusTypeCount = static_cast<int>(StatusType::Challenged) + 1;

// Compares positions: Counter, number 6, is no debuff, while OffenseDown, number 7, is.
constexpr bool IsDebuff(StatusType type) {
    return type >= StatusType::OffenseDown;
}

// The members by number, for the data files and for texts.

constexpr std::array<std::string_view, 6> EnumNames(Race) {
    // The unnamed parameter only selects the overload by its type; its value plays no part.
    return {"Human", "Vharn", "Sylari", "Kethri", "Forged", "Hollow"};
}

constexpr std::array<std::string_view, 5> EnumNames(Lineage) {
    return {"Ember", "Stone", "Tide", "Storm", "Void"};
}

constexpr std::array<std::string_view, 7> EnumNames(Faction) {
    return {"None", "Quenvarrith", "Champions", "Hollow", "AnvilCompany", "Wayfarers", "Curators"};
}

// GearId builds challenge Ids from these names, so renaming one changes the Id that its gear
// challenge must carry.
constexpr std::array<std::string_view, 5> EnumNames(Role) {
    return {"Brawler", "Tank", "Healer", "Speedster", "Controller"};
}

constexpr std::array<std::string_view, 4> EnumNames(AbilitySlot) {
    return {"Basic", "Special", "Ultimate", "Passive"};
}

constexpr std::array<std::string_view, 3> EnumNames(Targeting) {
    return {"Enemy", "Ally", "None"};
}

constexpr std::array<std::string_view, 7> EnumNames(AbilityLook) {
    return {"None", "Lightning", "Fire", "Water", "Stone", "Void", "Wind"};
}

constexpr std::array<std::string_view, 16> EnumNames(EffectKind) {
    return {"Damage",    "Heal",   "ApplyStatus", "Leech",      "DrainAwakening", "StealBuffs", "GainEnergy", "Cleanse",
            "TurnMeter", "Assist", "Shield",      "RemoveBuff", "Grit",           "Restore",    "Hunger",     "Combo"};
}

constexpr std::array<std::string_view, 7> EnumNames(EffectTarget) {
    return {"Chosen", "Self", "AllEnemies", "AllAllies", "TeamAllies", "Team", "MostHurtAlly"};
}

constexpr std::array<std::string_view, 4> EnumNames(EffectWhen) {
    return {"Start", "BelowHalf", "Counterattack", "Challenged"};
}

constexpr std::array<std::string_view, 15> EnumNames(StatusType) {
    return {"OffenseUp",   "DefenseUp", "SpeedUp", "Regen", "Taunt",     "Thorns",       "Counter",   "OffenseDown",
            "DefenseDown", "Slow",      "Bleed",   "Stun",  "HealBlock", "AbilityBlock", "Challenged"};
}

/// A member's name in the data files.
template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    // The overload is found through the enum's own namespace, so enums declared in other headers
    // work as well. Role::Healer is 2 and gives "Healer"; a number beyond the list throws
    // std::out_of_range.
    return EnumNames(value).at(static_cast<std::size_t>(value));
}

} // namespace Quenvarrith
