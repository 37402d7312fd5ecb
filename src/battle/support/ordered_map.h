// A map from text that keeps its entries in insertion order, because that order shows in the documents.
#pragma once

#include "battle/support/position_table.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quenvarrith {

/// A small map is scanned; a larger one keeps an index by hash, since a stored one may hold any number of keys.
/// Inserting or erasing invalidates references to the values, and a key must not be changed through an iterator.
template <class Value>
class OrderedMap {
public:
    using mapped_type = Value;
    using value_type = std::pair<std::string, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) { Reindex(); }

    /// Null when the key is absent.
    const Value* Find(std::string_view key) const {
        if (index.empty()) {
            for (const value_type& entry : entries)
                if (entry.first == key)
                    return &entry.second;
            return nullptr;
        }
        const std::size_t at = index.Find(Hash(key), Matching(key));
        return at == PositionTable::None ? nullptr : &entries[at].second;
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
        if (!index.empty())
            return FindOrAppendIndexed(key);
        if (Value* found = Find(key))
            return *found;
        entries.emplace_back(std::string(key), Value{});
        if (entries.size() > ScannedSize) [[unlikely]]
            Reindex();
        return entries.back().second;
    }

    void Erase(std::string_view key) {
        EraseIf([key](const std::string& other, const Value&) { return other == key; });
    }

    /// Erases the entries for which `predicate(key, value)` holds.
    template <class Predicate>
    void EraseIf(Predicate predicate) {
        if (std::erase_if(entries, [&](const value_type& entry) { return predicate(entry.first, entry.second); }))
            Reindex(); // The entries after each erased one have moved.
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() {
        entries.clear();
        index.clear();
    }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    /// Up to this many entries a scan is as quick as hashing, and the map needs no index.
    static constexpr std::size_t ScannedSize = 16;

    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
    auto Matching(std::string_view key) const {
        return [this, key](std::size_t at) { return entries[at].first == key; };
    }

    Value& FindOrAppendIndexed(std::string_view key) {
        std::size_t& slot = index.Slot(Hash(key), Matching(key));
        if (slot != PositionTable::None)
            return entries[slot].second;
        entries.emplace_back(std::string(key), Value{});
        if (entries.size() > index.Room())
            Reindex();
        else
            slot = entries.size() - 1;
        return entries.back().second;
    }

    /// Of a key given twice, as an initializer list may, the first is the one found, as a scan would find it.
    void Reindex() {
        if (entries.size() <= ScannedSize)
            return index.clear();
        index.Reset(entries.size());
        for (std::size_t at = 0; at < entries.size(); ++at)
            if (std::size_t& slot = index.Slot(Hash(entries[at].first), Matching(entries[at].first));
                slot == PositionTable::None)
                slot = at;
    }

    std::vector<value_type> entries;
    /// Empty while the map is small.
    PositionTable index;
};

} // namespace Quenvarrith
