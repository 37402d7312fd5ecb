// The stream of events through which a battle tells what happens in it.
#pragma once

#include "battle/content/enums.h"

#include <functional>
#include <utility>
#include <vector>

namespace Quenvarrith {

struct AbilityDefinition;
struct Combatant;

enum class Reaction { None, Assist, Counter };

/// Each kind fills the fields named beside it.
enum class BattleEventKind {
    TurnStarted,      ///< Source.
    TurnSkipped,      ///< Source, who is stunned.
    AbilityUsed,      ///< Source, Target (null when untargeted), Ability, Reaction. Comes before the effects.
    Damaged,          ///< Source (null for Bleed), Target, Amount (all of it), Absorbed, Crit, Reflected.
    Healed,           ///< Source (null for Regen), Target, Amount actually added.
    StatusApplied,    ///< Source, Target, Status, Amount (the duration as written).
    StatusResisted,   ///< Source, Target, Status.
    StatusExpired,    ///< Target, Status.
    Awakened,         ///< Source.
    AwakeningEnded,   ///< Source.
    Defeated,         ///< Target.
    BattleEnded,      ///< Team, the winner. The rest of the deciding ability may still follow.
    AwakeningDrained, ///< Source, Target, Amount.
    BuffsStolen,      ///< Source, Target, Amount.
    EnergyGained,     ///< Source, Target, Amount.
    Cleansed,         ///< Source, Target, Amount.
    TurnMeterChanged, ///< Source, Target, Amount in percent.
    ShieldGained,     ///< Source, Target, Amount.
    BuffRemoved,      ///< Source, Target, Status.
    GritChanged,      ///< Source, Target, Amount (the change).
    Restored,         ///< Source, Target, Amount (the new health).
    HealBlocked,      ///< Source (null for Regen), Target.
    HungerChanged,    ///< Source, Target, Amount (the change).
    ComboChanged,     ///< Source, Team, Amount (the change).
    Victory,          ///< Source, a duelist who felled a challenged enemy. Comes before its rewards.
};

/// A change that has already been made. The pointers stay good as long as the engine lives.
struct BattleEvent {
    BattleEventKind Kind = BattleEventKind::TurnStarted;
    Quenvarrith::Reaction Reaction = Quenvarrith::Reaction::None;
    const Combatant* Source = nullptr;
    const Combatant* Target = nullptr;
    const AbilityDefinition* Ability = nullptr;
    int Amount = 0;
    int Absorbed = 0;
    bool Crit = false;
    bool Reflected = false;
    StatusType Status = StatusType::OffenseUp;
    int Team = 0;
};

/// Listeners are called in the order of adding, inside the engine's own call, and must not call back into it.
class BattleListeners {
public:
    using Listener = std::function<void(const BattleEvent&)>;

    /// Returns the ticket that `Remove` takes.
    int Add(Listener listener) {
        entries.push_back({++lastTicket, std::move(listener)});
        return lastTicket;
    }

    void Remove(int ticket) {
        std::erase_if(entries, [ticket](const Entry& entry) { return entry.Ticket == ticket; });
    }

    void Notify(const BattleEvent& event) const {
        for (const Entry& entry : entries)
            entry.Call(event);
    }

private:
    struct Entry {
        int Ticket;
        Listener Call;
    };

    std::vector<Entry> entries;
    int lastTicket = 0;
};

} // namespace Quenvarrith
