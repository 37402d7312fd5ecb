/*
 * Keeps a fighter's statuses in a list ordered by arrival, next to a bit mask that answers `Has`
 * without a search; both must change together.
 */
#include "battle/combat/status_list.h"

#include "battle/content/character_definition.h"

namespace Quenvarrith {

StatusEffect& StatusList::Extend(StatusType type, int turns, bool fresh) {
    if (!Has(type)) {
        present |= Bit(type);
        items.Add({type, turns, fresh});
    }
    StatusEffect& status = items[IndexOf(type)];
    // A shorter duration never cuts a longer one: 3 turns extended by 2 stay 3.
    status.TurnsLeft = std::min(MaxStatusTurns, std::max(status.TurnsLeft, turns));
    return status;
}

void StatusList::Remove(StatusType type) {
    if (!Has(type))
        return;
    items.Take(IndexOf(type));
    present &= ~Bit(type);
}

void StatusList::Clear() {
    items.Clear();
    present = 0;
}

// The result is a copy, so callers can remove statuses from the list while walking through it.
StatusList::Items StatusList::Select(bool debuffs) const {
    Items selected;
    for (const StatusEffect& status : items)
        if (IsDebuff(status.Type) == debuffs)
            selected.Add(status);
    return selected;
}

// The type must be held, since nothing else stops the search; callers check `Has` first.
std::size_t StatusList::IndexOf(StatusType type) const {
    std::size_t index = 0;
    while (items[index].Type != type)
        ++index;
    return index;
}

} // namespace Quenvarrith
