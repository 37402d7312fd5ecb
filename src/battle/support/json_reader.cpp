/*
 * Parses JSON text into a tree of `JsonNode` and reads typed values from it. `TreeBuilder`
 * receives the parser's events and appends nodes in the order of the text, keeping duplicate keys.
 * A `JsonReader` is a light view of one node that knows its parent, so that a failure can name the
 * path to the faulty value. `JsonMembers` finds a record's members by key in any letter case and
 * notes which were taken, so `CheckAllTaken` must come after the last `Take`. Every failure is
 * thrown as a `FormatError`.
 */
#include "battle/support/json_reader.h"

#include "battle/support/errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quenvarrith {
namespace {

using Type = JsonNode::Type;

// Reading and destroying the tree both recurse once per level, so this bounds the stack that a
// document can use.
constexpr std::size_t MaxDepth = 64;

/// Builds the tree from the parser's events. The library's own tree either sorts the keys or copies as it grows.
class TreeBuilder {
public:
    JsonNode Root;

    bool null() {
        Add(Type::Null);
        return true;
    }
    bool boolean(bool value) {
        // A flag is kept as 0 or 1 in the integer, where `Flag` looks for it.
        Add(Type::Flag).Integer = value;
        return true;
    }
    bool number_integer(std::int64_t value) {
        Add(Type::Integer).Integer = value;
        return true;
    }
    bool number_unsigned(std::uint64_t value) {
        // Whole numbers beyond the signed range, from 9,223,372,036,854,775,808, become fractions:
        // `Double` still reads them, approximately, while `Int64` refuses them.
        if (value > std::numeric_limits<std::int64_t>::max())
            return number_float(static_cast<double>(value), {});
        return number_integer(static_cast<std::int64_t>(value));
    }
    bool number_float(double value, const std::string&) {
        Add(Type::Fraction).Fraction = value;
        return true;
    }
    bool string(const std::string& value) {
        Add(Type::Text).Text = value;
        return true;
    }
    bool binary(const nlohmann::json::binary_t&) { return false; }
    bool key(const std::string& value) {
        // The key arrives before its value, so it waits here until `Add` makes the node.
        nextKey = value;
        return true;
    }
    bool start_object(std::size_t) { return Open(Type::Object); }
    bool start_array(std::size_t) { return Open(Type::Array); }
    bool end_object() {
        open.pop_back();
        return true;
    }
    bool end_array() {
        open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
        // Throwing, rather than returning false, means that a half-built tree never reaches the
        // caller, and `Json::TryParse` can catch the error.
        throw FormatError(error.what());
    }

private:
    JsonNode& Add(Type kind) {
        JsonNode& added = open.empty() ? Root : open.back()->Children.emplace_back();
        added.Kind = kind;
        // The swap also empties `nextKey`, so that elements of a list that follows do not inherit
        // the key.
        added.Key.swap(nextKey);
        return added;
    }

    bool Open(Type kind) {
        if (open.size() == MaxDepth)
            throw FormatError("The JSON text is nested too deeply.");
        // The pointer stays valid while the node is open: only the innermost open node gains
        // children, and growing its list moves closed nodes alone.
        open.push_back(&Add(kind));
        return true;
    }

    // The containers not yet closed, outermost first; new nodes go into the last.
    std::vector<JsonNode*> open;
    std::string nextKey;
};

/// Up to this many members, a record's fields scan them rather than build an index: a whole progress has 78.
constexpr std::size_t ScannedMembers = 128;

char Lower(char c) {
    // Only ASCII letters change, whatever the locale, so the bytes of other UTF-8 characters
    // compare exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

/// FNV-1a over the letters in lower case, so that keys equal in any letter case hash alike.
std::size_t HashIgnoringCase(std::string_view text) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(Lower(c))) * 1099511628211u;
    return static_cast<std::size_t>(hash);
}

} // namespace

JsonNode JsonNode::Parse(std::string_view text) {
    TreeBuilder builder;
    // Blank text would be a syntax error to the library; skipping it leaves the root as
    // constructed. The result of the parse can be ignored because errors throw.
    if (text.find_first_not_of(" \t\r\n") != std::string_view::npos)
        nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    return std::move(builder.Root);
}

JsonReader::JsonReader(const JsonNode& root, JsonRules rules) : node(root), rules(rules) {}

// The child points at its parent for `Path`, so the parent reader must outlive it. The rules pass
// down unchanged.
JsonReader::JsonReader(const JsonNode& child, const JsonReader& parent)
    : node(child), parent(&parent), rules(parent.rules) {}

bool JsonReader::Flag() const {
    if (node.Kind != Type::Flag)
        Fail("expected true or false");
    return node.Integer != 0;
}

std::int32_t JsonReader::Int32() const {
    const std::int64_t value = Int64();
    // The value survives the round trip only if it fits 32 bits, which catches numbers too far
    // below zero as well.
    if (value != static_cast<std::int32_t>(value))
        Fail("the number is too large");
    return static_cast<std::int32_t>(value);
}

std::int64_t JsonReader::Int64() const {
    if (node.Kind != Type::Integer)
        Fail("expected a whole number");
    return node.Integer;
}

float JsonReader::Single() const {
    const double value = Double();
    // Infinity fails here, but NaN compares false and passes through.
    if (std::abs(value) > std::numeric_limits<float>::max())
        Fail("the number is too large");
    return static_cast<float>(value);
}

double JsonReader::Double() const {
    if (node.Kind == Type::Integer)
        return static_cast<double>(node.Integer);
    if (!IsStrict() && node.Text == "NaN") // As the server writes it.
        return std::numeric_limits<double>::quiet_NaN();
    if (node.Kind != Type::Fraction)
        Fail("expected a number");
    return node.Fraction;
}

const std::string& JsonReader::Text() const {
    // Null reads as an empty text, even under the strict rules.
    if (!IsText() && !IsNull())
        Fail("expected a text");
    return node.Text;
}

// A name gives its position in the list. With an empty list, as for enumerations without
// `EnumNames`, every text fails, and so does every number under the strict rules.
int JsonReader::Member(std::span<const std::string_view> names) const {
    const int count = static_cast<int>(names.size());
    if (IsText()) {
        for (int number = 0; number < count; ++number)
            if (EqualIgnoringCase(names[number], node.Text))
                return number;
        Fail("unknown name '" + node.Text + "'");
    }
    const int number = Int32();
    // The lenient rules let unlisted numbers through, so callers may receive an enumeration value
    // that has no name.
    if (IsStrict() && (number < 0 || number >= count))
        Fail("no member has the number " + std::to_string(number));
    return number;
}

const std::vector<JsonNode>& JsonReader::Elements() const {
    return Children(Type::Array, "expected a list");
}

const std::vector<JsonNode>& JsonReader::Members() const {
    return Children(Type::Object, "expected an object");
}

const std::vector<JsonNode>& JsonReader::Children(Type kind, std::string_view problem) const {
    // Under the lenient rules null counts as an empty list or object, as it has no children.
    if (node.Kind != kind && (IsStrict() || !IsNull()))
        Fail(problem);
    return node.Children;
}

void JsonReader::Fail(std::string_view problem) const {
    throw FormatError("At " + Path() + ": " + std::string(problem) + ".");
}

std::string JsonReader::Path() const {
    if (!parent)
        return "$";
    // The index comes from the node's address, so a reader must refer to the element inside its
    // parent's list and never to a copy. A path looks like "$.Runs[2].Gold".
    if (parent->node.Kind == Type::Array)
        return parent->Path() + "[" + std::to_string(&node - parent->node.Children.data()) + "]";
    return parent->Path() + "." + node.Key;
}

JsonMembers::JsonMembers(const JsonReader& object) : object(object), members(object.Members()), taken(members.size()) {
    // The index stays empty for small objects, which is how `First` and `Next` know to scan
    // instead.
    if (members.size() <= ScannedMembers)
        return;
    firstOfKey.Reset(members.size());
    nextOfKey.assign(members.size(), PositionTable::None);
    // From the last, so that each key's slot ends at its first member.
    for (std::size_t at = members.size(); at-- > 0;) {
        const std::string& key = members[at].Key;
        std::size_t& slot = firstOfKey.Slot(
            HashIgnoringCase(key), [&](std::size_t other) { return EqualIgnoringCase(members[other].Key, key); });
        // Links each member to the next one with an equal key. For "a", "B", "A", position 2 ends
        // its chain, 1 stands alone, and 0 links to 2, so a search for "a" visits 0 and then 2.
        nextOfKey[at] = slot;
        slot = at;
    }
}

std::size_t JsonMembers::First(std::string_view key) const {
    if (!firstOfKey.empty())
        return firstOfKey.Find(HashIgnoringCase(key),
                               [&](std::size_t at) { return EqualIgnoringCase(members[at].Key, key); });
    return Next(PositionTable::None, key);
}

std::size_t JsonMembers::Next(std::size_t at, std::string_view key) const {
    // With an index the key is not looked at, so `at` must come from `First` or `Next` for the
    // same key.
    if (!firstOfKey.empty())
        return nextOfKey[at];
    for (std::size_t next = at + 1; next < members.size(); ++next) // None + 1 is 0.
        if (members[next].Key.size() == key.size() && EqualIgnoringCase(members[next].Key, key))
            return next;
    return PositionTable::None;
}

// The last of several equal keys wins, and null means there was none. The earlier ones are marked
// too, so that the strict rules do not report duplicates as unknown keys.
const JsonNode* JsonMembers::Take(std::string_view key) {
    const JsonNode* last = nullptr;
    for (std::size_t at = First(key); at != PositionTable::None; at = Next(at, key)) {
        taken[at] = true;
        last = &members[at];
    }
    return last;
}

std::vector<const JsonNode*> JsonMembers::Before(const JsonNode& last, std::string_view key) const {
    std::vector<const JsonNode*> earlier;
    // `last` must be what `Take` returned for this same key, since the loop has no other end.
    for (std::size_t at = First(key); &members[at] != &last; at = Next(at, key))
        earlier.push_back(&members[at]);
    return earlier;
}

void JsonMembers::CheckAllTaken() const {
    if (!object.IsStrict())
        return;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!taken[i])
            object.Fail("unknown key '" + members[i].Key + "'");
}

} // namespace Quenvarrith
