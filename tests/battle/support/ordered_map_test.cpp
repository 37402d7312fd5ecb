/*
 * Runs the map beside a plain vector that serves as the model, applying the same insertions,
 * changes and erasures to both. After each stage the entries are compared in order, and lookups
 * are compared through a separate sorted copy. The sizes run from a handful to thousands of
 * entries, so the same steps are checked on small and large maps.
 */
#include "battle/support/ordered_map.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Quenvarrith {
namespace {

using Entries = std::vector<std::pair<std::string, int>>;

Entries EntriesOf(const OrderedMap<int>& map) {
    return {map.begin(), map.end()};
}

/// Every key of the model is found with its value, and no other.
void ExpectFinds(const OrderedMap<int>& map, const Entries& model, int count) {
    const std::map<std::string, int> held(model.begin(), model.end());
    // The range is twice the number of keys inserted, so lookups of absent keys are tried as well.
    for (int key = 0; key < 2 * count; ++key) {
        const std::string text = "k" + std::to_string(key);
        const auto found = held.find(text);
        EXPECT_EQ(map.Contains(text), found != held.end()) << text;
        EXPECT_EQ(map.Get(text, -1), found == held.end() ? -1 : found->second) << text;
    }
}

TEST(OrderedMap, KeepsTheOrderOfInsertionThroughErasuresAndFindsWhatItHolds) {
    for (const int count : {3, 40, 3000}) {
        SCOPED_TRACE(count);
        OrderedMap<int> map;
        Entries model;
        // Keys in a scrambled order, so that the order kept is not that of the keys.
        for (int i = 0; i < count; ++i) {
            // 7919 shares no factor with any of the counts, so the keys are all different. With a
            // count of 3 they come as k0, k2, k1.
            const std::string key = "k" + std::to_string((i * 7919) % count);
            map[key] = i;
            model.emplace_back(key, i);
        }
        // The first value becomes 100, and 100 % 3 is 1, so the erasure below removes the front
        // entry too. With a count of 3 just k1 is left, and erasing the last entry then empties
        // the map.
        map[model.front().first] += 100; // An existing key keeps its place.
        model.front().second += 100;
        ASSERT_EQ(EntriesOf(map), model);
        ExpectFinds(map, model, count);

        map.EraseIf([](const std::string&, int value) { return value % 3 == 1; });
        std::erase_if(model, [](const auto& entry) { return entry.second % 3 == 1; });
        map.Erase(model.back().first);
        model.pop_back();
        ASSERT_EQ(EntriesOf(map), model);
        ExpectFinds(map, model, count);

        // What comes back after an erasure goes to the end.
        for (const std::string& key : {std::string("k1"), "k" + std::to_string(count + 1), std::string("k0")}) {
            // A key that survived is skipped, because assigning to it would keep its old place
            // while the model would put it at the end.
            if (std::none_of(model.begin(), model.end(), [&](const auto& entry) { return entry.first == key; })) {
                map[key] = -2;
                model.emplace_back(key, -2);
            }
        }
        EXPECT_EQ(EntriesOf(map), model);
        ExpectFinds(map, model, count);

        const OrderedMap<int> copy = map;
        EXPECT_TRUE(copy == map);
        EXPECT_EQ(EntriesOf(copy), model);
        ExpectFinds(copy, model, count);
        map.clear();
        EXPECT_TRUE(map.empty());
        EXPECT_FALSE(map.Contains(model.front().first));
    }
}

TEST(OrderedMap, TellsKeysApartByLetterCase) {
    OrderedMap<int> map;
    map["a"] = 1;
    map["A"] = 2;
    EXPECT_EQ(EntriesOf(map), (Entries{{"a", 1}, {"A", 2}}));
}

} // namespace
} // namespace Quenvarrith
