// A list that keeps its elements inside itself, for code that must not allocate.
#pragma once

#include "battle/support/errors.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Quenvarrith {

/// Adding beyond `Capacity`, or taking what is not there, throws `InvalidOperation` in every build.
template <class T, std::size_t Capacity>
class FixedList {
public:
    using value_type = T;
    using const_iterator = const T*;

    FixedList() {} // Not defaulted, so that an empty list never pays for clearing its storage.
    FixedList(const FixedList& other) { *this = other; }
    FixedList& operator=(const FixedList& other) {
        count = other.count;
        for (std::size_t i = 0; i < count; ++i)
            items[i] = other.items[i];
        return *this;
    }

    T* begin() { return items.data(); }
    T* end() { return items.data() + count; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](std::size_t index) { return items[index]; }
    const T& operator[](std::size_t index) const { return items[index]; }

    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

    void Add(const T& item) {
        if (count == Capacity)
            throw InvalidOperation("A fixed list is full.");
        items[count++] = item;
    }

    /// Removes and returns an element; the others keep their order.
    T Take(std::size_t index) {
        if (index >= count)
            throw InvalidOperation("A fixed list has no such element.");
        const T item = items[index];
        std::copy(begin() + index + 1, end(), begin() + index);
        --count;
        return item;
    }

    void Clear() { count = 0; }

private:
    std::size_t count = 0;
    std::array<T, Capacity> items;
};

} // namespace Quenvarrith
