/*
 * Reads and writes small structs through their Fields templates, which hand a visitor the key and
 * a reference for both directions. Purse covers the supported field kinds, and Coin nests inside
 * it. The tests compare the strict rules, which throw a FormatError with a path, with TryParse,
 * which lets sloppy documents through but still refuses values of the wrong form.
 */
#include "battle/support/json.h"

#include "battle/support/game_time.h"
#include "battle/support/ordered_map.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>

namespace Quenvarrith {
namespace {

enum class Metal { Tin, Gold };

// The position in this array is the number in the JSON, so the names must keep the order of the
// enum.
std::array<std::string_view, 2> EnumNames(Metal) {
    return {"Tin", "Gold"};
}

struct Coin {
    Metal Kind = Metal::Tin;
    float Weight = 1;

    template <class F>
    void Fields(F& f) {
        f("Kind", Kind);
        f("Weight", Weight);
    }
};

struct Purse {
    std::optional<std::string> Owner;
    int Size = 7;
    int OldSize = 0;
    bool Open = false;
    GameTime Sewn;
    GameTime Mended;
    std::array<int, 2> Pockets{};
    std::deque<Coin> Coins;
    std::vector<std::string> Notes;
    OrderedMap<std::vector<int>> Debts;

    template <class F>
    void Fields(F& f) {
        f("Owner", Owner);
        f("Size", Size);
        // Read under the key Old but left out when writing, which is why the round-trip text below
        // has no such key.
        f.ReadOnly("Old", OldSize);
        f("Open", Open);
        // The wrapper lets this key hold ticks or an ISO text, and it is written back as ticks.
        // Mended goes without it and refuses text.
        TimeOrText sewn{Sewn};
        f("Sewn", sewn);
        f("Mended", Mended);
        f("Pockets", Pockets);
        f("Coins", Coins);
        f.Nullable("Notes", Notes);
        f("Debts", Debts);
    }
};

// An empty result means that the strict parse threw nothing.
std::string StrictError(std::string_view text) {
    try {
        Json::Parse<Purse>(text, JsonRules::Strict);
    } catch (const FormatError& error) {
        return error.what();
    }
    return "";
}

TEST(Json, WritesBackExactlyWhatItRead) {
    // Keys stand in the order of Fields, and the debts keep z before a, so any sorting would break
    // the comparison.
    const std::string text = R"({"Owner":null,"Size":-3,"Open":true,"Sewn":639279684000000001,"Mended":0,)"
                             R"("Pockets":[1,2],"Coins":[{"Kind":1,"Weight":0.1},{"Kind":0,"Weight":1.0}],)"
                             R"("Notes":["a\"\\\n\u0001é:","["],"Debts":{"z":[],"a":[1]}})";
    EXPECT_EQ(Json::ToText(Json::Parse<Purse>(text, JsonRules::Strict)), text);
}

TEST(Json, MatchesKeysAndNamesInAnyCaseAndKeepsDefaults) {
    // Null is allowed for Notes because its field is declared Nullable; the same null for Coins is
    // an error under the strict rules.
    const Purse purse = *Json::Parse<Purse>(
        R"({"old":4,"COINS":[{"kind":"gOLD"}],"Notes":null,"sewn":"2026-10-19T01:00:00Z"})", JsonRules::Strict);
    EXPECT_EQ(purse.Size, 7);
    EXPECT_EQ(purse.OldSize, 4);
    EXPECT_EQ(purse.Coins.at(0).Kind, Metal::Gold);
    EXPECT_EQ(purse.Sewn.Ticks, 639279684000000000);
}

TEST(Json, OnlyTheStrictRulesRefuseSloppyDocuments) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Coins":[{},{"Mint":1}]})", "At $.Coins[1]: unknown key 'Mint'."},
        {R"({"Coins":[{"Kind":2}]})", "At $.Coins[0].Kind: no member has the number 2."},
        {R"({"Coins":null})", "At $.Coins: expected a list."},
        {R"({"Notes":[null]})", "At $.Notes[0]: a list cannot hold null."},
        {R"({"Pockets":[1,2,3]})", "At $.Pockets: the list has the wrong length."},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(StrictError(text), error);
        EXPECT_TRUE(Json::TryParse<Purse>(text)) << text;
    }
}

TEST(Json, NoRulesAcceptAValueOfTheWrongForm) {
    // Several cases sit just past a limit: 2147483648 is one more than an int holds,
    // 9223372036854775808 one more than 64 signed bits hold, and 1e39 is above the largest float.
    // The deep nesting sits under an unknown key, so even a value to be skipped must not be
    // followed without bound.
    const std::string cases[] = {
        "{",
        "{}x",
        "[]",
        R"({"Size":null})",
        R"({"Size":"1"})",
        R"({"Size":1.5})",
        R"({"Size":2147483648})",
        R"({"Sewn":9223372036854775808})",
        R"({"Sewn":"soon"})",
        R"({"Mended":"2026-10-19T01:00:00Z"})",
        R"({"Open":1})",
        R"({"Owner":1})",
        R"({"Coins":[{"Kind":"Lead"}]})",
        R"({"Coins":[{"Weight":1e39}]})",
        R"({"Deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    for (const std::string& text : cases) {
        EXPECT_NE(StrictError(text), "") << text;
        EXPECT_FALSE(Json::TryParse<Purse>(text)) << text;
    }
}

TEST(Json, BlankAndNullTextsHoldNothing) {
    for (const char* text : {"", " \n", "null"})
        EXPECT_FALSE(Json::Parse<Purse>(text, JsonRules::Strict));
}

} // namespace
} // namespace Quenvarrith
