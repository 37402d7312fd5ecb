// Parsed JSON, and checked access to its values. Records are read through json.h.
#pragma once

#include "battle/support/position_table.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith {

struct JsonNode {
    enum class Type { Null, Flag, Integer, Fraction, Text, Array, Object };

    /// Throws FormatError on bad syntax. A text of white space alone reads as null.
    static JsonNode Parse(std::string_view text);

    Type Kind = Type::Null;
    std::string Key; ///< Of a member of an object.
    std::int64_t Integer = 0;
    double Fraction = 0;
    std::string Text;
    std::vector<JsonNode> Children; ///< Elements or members, in the text's order.
};

enum class JsonRules {
    /// For content files. An unknown key, an enumeration number out of range, an array of the wrong length, a null
    /// list or record and a null element are errors.
    Strict,
    /// For stored documents and server replies. Unknown keys are ignored, enumeration numbers are taken as they are,
    /// arrays are cut or padded, and a null list, map or record is an empty one.
    Lenient,
    /// For the stored progress, which the server reads the same way: lenient, but a value that is passed over (an
    /// earlier member of the same key, an entry beyond an array's length) must still fit, or the text is refused.
    Thorough,
};

/// One value on its way into a field. A value of the wrong form throws a FormatError that says where it stands.
class JsonReader {
public:
    JsonReader(const JsonNode& root, JsonRules rules);
    JsonReader(const JsonNode& child, const JsonReader& parent);

    bool IsStrict() const { return rules == JsonRules::Strict; }
    bool ChecksPassedOver() const { return rules == JsonRules::Thorough; }
    bool IsNull() const { return node.Kind == JsonNode::Type::Null; }
    bool IsText() const { return node.Kind == JsonNode::Type::Text; }

    bool Flag() const;
    std::int32_t Int32() const;
    std::int64_t Int64() const;
    float Single() const;
    double Double() const;
    /// Null reads as empty text.
    const std::string& Text() const;
    /// The number of an enumeration's member, given as that number or as its name in any letter case.
    int Member(std::span<const std::string_view> names) const;
    const std::vector<JsonNode>& Elements() const;
    const std::vector<JsonNode>& Members() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const std::vector<JsonNode>& Children(JsonNode::Type kind, std::string_view problem) const;
    std::string Path() const;

    const JsonNode& node;
    const JsonReader* parent = nullptr;
    JsonRules rules;
};

/// Hands the members of an object to a record's fields, and remembers which found none.
class JsonMembers {
public:
    explicit JsonMembers(const JsonReader& object);

    /// The last member with this key in any letter case, or null.
    const JsonNode* Take(std::string_view key);
    /// The members with this key in any letter case that come before `last`, a member that Take gave.
    std::vector<const JsonNode*> Before(const JsonNode& last, std::string_view key) const;
    /// Under the strict rules, fails on the first member that was never taken.
    void CheckAllTaken() const;

private:
    /// The position of the first member with this key in any letter case, or PositionTable::None.
    std::size_t First(std::string_view key) const;
    /// The position of the member after `at` with the same key in any letter case, or PositionTable::None.
    std::size_t Next(std::size_t at, std::string_view key) const;

    const JsonReader& object;
    const std::vector<JsonNode>& members;
    std::vector<char> taken;
    /// For an object of many members, as a stored one may be: the first of each key, and from each the next.
    PositionTable firstOfKey;
    std::vector<std::size_t> nextOfKey;
};

} // namespace Quenvarrith
