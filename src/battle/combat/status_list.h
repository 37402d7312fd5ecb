// The timed statuses on one fighter.
#pragma once

#include "battle/content/enums.h"
#include "battle/support/fixed_list.h"

namespace Quenvarrith {

struct StatusEffect {
    StatusType Type;
    int TurnsLeft;
    bool Fresh; ///< Gained during the holder's own turn, whose end therefore does not count.

    bool operator==(const StatusEffect&) const = default;
};

/// At most one status of each type, in the order of arrival: random draws pick by position.
class StatusList {
public:
    using Items = FixedList<StatusEffect, StatusTypeCount>;

    const StatusEffect* begin() const { return items.begin(); }
    const StatusEffect* end() const { return items.end(); }
    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    const StatusEffect& operator[](std::size_t index) const { return items[index]; }

    bool Has(StatusType type) const { return (present & Bit(type)) != 0; }
    bool HasDebuff() const { return present >= Bit(StatusType::OffenseDown); }
    Items Buffs() const { return Select(false); }
    Items Debuffs() const { return Select(true); }

    /// Adds the status, or makes the one held last at least that long; only a new one takes `fresh`.
    StatusEffect& Extend(StatusType type, int turns, bool fresh);
    void Remove(StatusType type);
    void Clear();

    /// The end of the holder's turn. Calls `onExpired` with each type that runs out, the newest first.
    template <class Callback>
    void CountDown(Callback onExpired) {
        for (std::size_t i = items.size(); i-- > 0;) {
            StatusEffect& status = items[i];
            if (status.Fresh) {
                status.Fresh = false;
            } else if (status.TurnsLeft > 1) {
                --status.TurnsLeft;
            } else {
                const StatusType type = status.Type;
                Remove(type);
                onExpired(type);
            }
        }
    }

private:
    static constexpr unsigned Bit(StatusType type) { return 1u << static_cast<int>(type); }
    Items Select(bool debuffs) const;
    std::size_t IndexOf(StatusType type) const;

    unsigned present = 0;
    Items items;
};

} // namespace Quenvarrith
