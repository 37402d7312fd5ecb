// A small map from text that keeps its entries in insertion order, because that order shows in the documents.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quenvarrith {

/// Look-ups are linear, and inserting or erasing invalidates references to the values.
template <class Value>
class OrderedMap {
public:
    using mapped_type = Value;
    using value_type = std::pair<std::string, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

    /// Null when the key is absent.
    const Value* Find(std::string_view key) const {
        for (const value_type& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// A copy of the key's value, or `fallback`. Never inserts.
    Value Get(std::string_view key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    /// Appends a default value when the key is absent.
    Value& operator[](std::string_view key) {
        if (Value* found = Find(key))
            return *found;
        return entries.emplace_back(std::string(key), Value{}).second;
    }

    void Erase(std::string_view key) {
        EraseIf([key](const std::string& other, const Value&) { return other == key; });
    }

    /// Erases the entries for which `predicate(key, value)` holds.
    template <class Predicate>
    void EraseIf(Predicate predicate) {
        std::erase_if(entries, [&](const value_type& entry) { return predicate(entry.first, entry.second); });
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

} // namespace Quenvarrith
