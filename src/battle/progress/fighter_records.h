// A player's fighter records, in the order of the document and at addresses that never change.
#pragma once

#include "battle/growth/fighter_progress.h"

#include <list>
#include <string_view>

namespace Quenvarrith {

class JsonReader;
class JsonWriter;

/// Queries append records and a server reply overwrites them all, often while a page holds one. So a reference to a
/// record stays valid for as long as the list lives, and keeps to its fighter: a record that an assignment or `clear`
/// removes reads as a new, locked one, and is used again when its id comes back.
class FighterRecords {
public:
    using value_type = FighterProgress;
    using const_iterator = std::list<FighterProgress>::const_iterator;

    FighterRecords() = default;
    FighterRecords(const FighterRecords& other) : records(other.records) {}
    FighterRecords(FighterRecords&&) = default;
    FighterRecords& operator=(const FighterRecords& other);

    /// Appends a locked record when the id has none.
    FighterProgress& For(std::string_view id);
    /// Null when the id has no record.
    const FighterProgress* Find(std::string_view id) const;

    void push_back(const FighterProgress& record);
    void clear();
    auto begin() { return records.begin(); }
    auto end() { return records.end(); }
    const_iterator begin() const { return records.begin(); }
    const_iterator end() const { return records.end(); }
    std::size_t size() const { return records.size(); }
    bool empty() const { return records.empty(); }

    bool operator==(const FighterRecords& other) const { return records == other.records; }

    void ReadFrom(const JsonReader& in);
    void WriteTo(JsonWriter& out) const;

private:
    FighterProgress& Append(std::string_view id);

    std::list<FighterProgress> records;
    std::list<FighterProgress> removed;
};

} // namespace Quenvarrith
