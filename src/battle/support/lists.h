// Searches that the rules make in their short lists.
#pragma once

#include <algorithm>
#include <string_view>

namespace Quenvarrith {

// Compares with ==, so the value may be of another type than the entries, such as a string_view
// among strings.
template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class List, class Predicate>
bool AnyOf(const List& list, Predicate predicate) {
    // False for an empty list.
    return std::any_of(list.begin(), list.end(), predicate);
}

template <class List, class Predicate>
bool AllOf(const List& list, Predicate predicate) {
    // True for an empty list, so a caller that needs at least one entry must check that itself.
    return std::all_of(list.begin(), list.end(), predicate);
}

template <class List, class Predicate>
int CountIf(const List& list, Predicate predicate) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), predicate));
}

/// The first entry with this `Id`, or null.
template <class List>
auto* FindById(List& list, std::string_view id) {
    const auto found = std::find_if(list.begin(), list.end(), [id](const auto& entry) { return entry.Id == id; });
    // Points into the list itself, so it lasts no longer than the entry stays in place.
    return found == list.end() ? nullptr : &*found;
}

} // namespace Quenvarrith
