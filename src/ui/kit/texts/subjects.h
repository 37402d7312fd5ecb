// The things that texts are written about, declared only, so that the catalogue stays cheap to include.
#pragma once

namespace Quenvarrith {

enum class AbilitySlot;
enum class CoreUse;
enum class CosmeticKind;
enum class EffectTarget;
enum class EventKind;
enum class Faction;
enum class GearGrade;
enum class Lineage;
enum class Race;
enum class Role;
enum class ScrollKind;
enum class StatusType;
enum class UpgradeKind;

class Campaign;
class GameContent;
class PlayerProgress;

struct AbilityDefinition;
struct Achievement;
struct CharacterDefinition;
struct ChatStatus;
struct DailyChallenge;
struct DailyObjective;
struct DailyReward;
struct EventMilestone;
struct EventResult;
struct EventRun;
struct FighterProgress;
struct FighterSnapshot;
struct GameEvent;
struct GameTime;
struct GearKind;
struct PracticeFight;
struct Raid;
struct Roster;
struct ShopOffer;
struct SquadBonus;
struct TimeSpan;
struct UpgradeOffer;

} // namespace Quenvarrith
