// Finds entries of a list by the hash of a key without scanning the list: open addressing over their positions.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace Quenvarrith {

/// Holds positions only, so the list may move its entries. The caller hashes and compares, and keeps it in step.
class PositionTable {
public:
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

    /// Forgets every position and makes room for `count` of them.
    void Reset(std::size_t count) {
        std::size_t size = MinimumSize;
        while (size < 2 * count)
            size *= 2;
        slots.assign(size, None);
    }
    void clear() { slots.clear(); }
    bool empty() const { return slots.empty(); }
    /// Positions that fit before a Reset is due.
    std::size_t Room() const { return slots.size() / 2; }

    /// The slot that holds the position for which `matches(position)` holds, or else the free one where it belongs.
    template <class Matches>
    std::size_t& Slot(std::size_t hash, Matches matches) {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask)
            if (slots[at] == None || matches(slots[at]))
                return slots[at];
    }
    template <class Matches>
    std::size_t Find(std::size_t hash, Matches matches) const {
        return const_cast<PositionTable&>(*this).Slot(hash, matches);
    }

private:
    static constexpr std::size_t MinimumSize = 64;

    std::vector<std::size_t> slots;
};

} // namespace Quenvarrith
