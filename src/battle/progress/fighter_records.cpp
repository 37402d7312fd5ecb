/*
 * Moves list nodes between `records` and `removed` instead of freeing them, since splicing a
 * std::list keeps its elements' addresses. Append looks for a former node first, so a returning id
 * gets its old address back.
 */
#include "battle/progress/fighter_records.h"

#include "battle/support/json.h"
#include "battle/support/lists.h"

namespace Quenvarrith {

FighterRecords& FighterRecords::operator=(const FighterRecords& other) {
    // Assigning to itself would otherwise clear the source before it is copied.
    if (this != &other) {
        clear();
        for (const FighterProgress& record : other)
            push_back(record);
    }
    return *this;
}

FighterProgress& FighterRecords::For(std::string_view id) {
    FighterProgress* record = FindById(records, id);
    return record ? *record : Append(id);
}

const FighterProgress* FighterRecords::Find(std::string_view id) const {
    return FindById(records, id);
}

void FighterRecords::push_back(const FighterProgress& record) {
    Append(record.Id) = record;
}

void FighterRecords::clear() {
    // Only the Id survives, for Append to find the node by.
    for (FighterProgress& record : records)
        record = {.Id = std::move(record.Id)};
    removed.splice(removed.begin(), records);
}

FighterProgress& FighterRecords::Append(std::string_view id) {
    const auto former =
        std::find_if(removed.begin(), removed.end(), [id](const FighterProgress& record) { return record.Id == id; });
    if (former == removed.end())
        records.emplace_back();
    else
        records.splice(records.end(), removed, former);
    return records.back() = {.Id = std::string(id)};
}

void FighterRecords::ReadFrom(const JsonReader& in) {
    // Read in full first, so that a read that throws leaves the records as they were.
    std::vector<FighterProgress> stored;
    Json::Read(in, stored);
    clear();
    for (const FighterProgress& record : stored)
        push_back(record);
}

void FighterRecords::WriteTo(JsonWriter& out) const {
    Json::Write(out, records);
}

} // namespace Quenvarrith
