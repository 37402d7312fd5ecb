// Maps records to and from JSON. A record lists its fields once, for reading and writing alike:
//
//     template <class F>
//     void Fields(F& f) {
//         f("Gold", Gold);
//         f.ReadOnly("Scrolls", OldScrolls); // Read, never written.
//         f.Nullable("Maps", Maps);          // Null is empty even under the strict rules.
//         f.DropNulls("Seen", Seen);         // Null elements or map values are left out.
//         f.DropNulls("Runs", Runs, NullRuns); // And the keys of the null map values are noted, never written.
//     }
//
// A field is a flag, a 32- or 64-bit integer, a fraction, a string, an enumeration, an optional, a vector, a deque, an
// array, an OrderedMap, another record, or a type with `ReadFrom(const JsonReader&)` and `WriteTo(JsonWriter&)`.
// Enumerations are written as numbers. They can be read by name too when a function `EnumNames(Enum)` beside the type
// returns the names as an array or span of string_view, in order from 0; the strict rules need that function.
//
// A record's header need not include this one: only the code that reads or writes it does.
#pragma once

#include "battle/support/errors.h"
#include "battle/support/json_reader.h"
#include "battle/support/json_writer.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace Quenvarrith::Json {

template <class T>
void Read(const JsonReader& in, T& value);
template <class T>
void Write(JsonWriter& out, const T& value);

namespace Detail {

template <class T>
concept Optional = requires(T value) {
    value.has_value();
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Sequence = requires {
    typename T::iterator;
};
template <class T>
concept Growable = requires(T value) {
    value.emplace_back();
};
template <class T>
concept NamedEnum = requires(T value) {
    EnumNames(value);
};
template <class T>
concept SelfMapped = requires(T value, const JsonReader& in) {
    value.ReadFrom(in);
};

struct FieldReader {
    const JsonReader& Object;
    JsonMembers Members;

    template <class T>
    void operator()(std::string_view key, T& field) {
        const JsonNode* member = Take(key, [&](const JsonReader& earlier) {
            T unused = field;
            Read(earlier, unused);
        });
        if (member)
            Read(JsonReader(*member, Object), field);
    }
    template <class T>
    void ReadOnly(std::string_view key, T& field) {
        (*this)(key, field);
    }
    template <class T>
    void Nullable(std::string_view key, T& field) {
        std::optional<T> given = field;
        (*this)(key, given);
        field = std::move(given).value_or(T{});
    }
    template <class T>
    void DropNulls(std::string_view key, T& field) {
        ReadWithoutNulls(key, field, nullptr);
    }
    template <class T>
    void DropNulls(std::string_view key, T& field, std::vector<std::string>& nullKeys) {
        nullKeys.clear();
        ReadWithoutNulls(key, field, &nullKeys);
    }

private:
    /// The last member of the key, which is the one read; the earlier ones go to `check` when they must still fit.
    template <class Check>
    const JsonNode* Take(std::string_view key, Check check) {
        const JsonNode* last = Members.Take(key);
        if (last && Object.ChecksPassedOver())
            for (const JsonNode* earlier : Members.Before(*last, key))
                check(JsonReader(*earlier, Object));
        return last;
    }

    template <class T>
    void ReadWithoutNulls(std::string_view key, T& field, std::vector<std::string>* nullKeys) {
        const JsonNode* member = Take(key, [](const JsonReader& earlier) {
            T unused;
            ReadWithoutNulls(earlier, unused, nullptr);
        });
        if (member)
            ReadWithoutNulls(JsonReader(*member, Object), field, nullKeys);
    }

    template <class T>
    static void ReadWithoutNulls(const JsonReader& in, T& field, std::vector<std::string>* nullKeys) {
        field = T{};
        for (const JsonNode& child : Map<T> ? in.Members() : in.Elements()) {
            if (child.Kind == JsonNode::Type::Null) {
                if (nullKeys && Map<T>)
                    nullKeys->push_back(child.Key);
                continue;
            }
            const JsonReader element(child, in);
            if constexpr (Map<T>)
                Read(element, field[child.Key]);
            else
                Read(element, field.emplace_back());
        }
    }
};

struct FieldWriter {
    JsonWriter& Out;

    template <class T>
    void operator()(std::string_view key, const T& field) {
        Out.Key(key);
        Write(Out, field);
    }
    template <class T>
    void ReadOnly(std::string_view, const T&) {}
    template <class T>
    void Nullable(std::string_view key, const T& field) {
        (*this)(key, field);
    }
    template <class T>
    void DropNulls(std::string_view key, const T& field) {
        (*this)(key, field);
    }
    template <class T>
    void DropNulls(std::string_view key, const T& field, const std::vector<std::string>&) {
        (*this)(key, field);
    }
};

template <class T>
void ReadSequence(const JsonReader& in, T& sequence) {
    const std::vector<JsonNode>& elements = in.Elements();
    sequence = T{};
    if constexpr (Growable<T>)
        sequence.resize(elements.size());
    else if (in.IsStrict() && elements.size() != sequence.size())
        in.Fail("the list has the wrong length");
    const std::size_t checked = in.ChecksPassedOver() ? elements.size() : std::min(elements.size(), sequence.size());
    for (std::size_t i = 0; i < checked; ++i) {
        const JsonReader element(elements[i], in);
        if (in.IsStrict() && element.IsNull() && !Optional<typename T::value_type>)
            element.Fail("a list cannot hold null");
        if (i < sequence.size()) {
            Read(element, sequence[i]);
        } else {
            typename T::value_type cut{};
            Read(element, cut);
        }
    }
}

template <class T>
void ReadMap(const JsonReader& in, T& map) {
    map.clear();
    for (const JsonNode& member : in.Members())
        Read(JsonReader(member, in), map[member.Key]);
}

template <class T>
void ReadRecord(const JsonReader& in, T& record) {
    FieldReader fields{in, JsonMembers(in)};
    record.Fields(fields);
    fields.Members.CheckAllTaken();
}

} // namespace Detail

/// Fields without a member keep their values; lists and maps are replaced.
template <class T>
void Read(const JsonReader& in, T& value) {
    if constexpr (std::is_same_v<T, bool>)
        value = in.Flag();
    else if constexpr (std::is_same_v<T, std::int32_t>)
        value = in.Int32();
    else if constexpr (std::is_same_v<T, std::int64_t>)
        value = in.Int64();
    else if constexpr (std::is_same_v<T, float>)
        value = in.Single();
    else if constexpr (std::is_same_v<T, double>)
        value = in.Double();
    else if constexpr (std::is_same_v<T, std::string>)
        value = in.Text();
    else if constexpr (Detail::NamedEnum<T>)
        value = static_cast<T>(in.Member(EnumNames(value)));
    else if constexpr (std::is_enum_v<T>)
        value = static_cast<T>(in.Member({}));
    else if constexpr (Detail::SelfMapped<T>)
        value.ReadFrom(in);
    else if constexpr (Detail::Optional<T>)
        in.IsNull() ? value.reset() : Read(in, value.emplace(typename T::value_type{}));
    else if constexpr (Detail::Map<T>)
        Detail::ReadMap(in, value);
    else if constexpr (Detail::Sequence<T>)
        Detail::ReadSequence(in, value);
    else
        Detail::ReadRecord(in, value);
}

template <class T>
void Write(JsonWriter& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Flag(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        out.Fraction(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.Text(value);
    } else if constexpr (Detail::SelfMapped<T>) {
        value.WriteTo(out);
    } else if constexpr (Detail::Optional<T>) {
        value ? Write(out, *value) : out.Null();
    } else if constexpr (Detail::Map<T>) {
        out.BeginObject();
        for (const auto& [key, member] : value)
            Detail::FieldWriter{out}(key, member);
        out.EndObject();
    } else if constexpr (Detail::Sequence<T>) {
        out.BeginArray();
        for (const auto& element : value)
            Write(out, element);
        out.EndArray();
    } else {
        out.BeginObject();
        Detail::FieldWriter fields{out};
        const_cast<T&>(value).Fields(fields); // The writer only reads them.
        out.EndObject();
    }
}

/// Nothing when the text is empty, white space or null. Throws FormatError on bad syntax or a value of the wrong form.
template <class T>
std::optional<T> Parse(std::string_view text, JsonRules rules) {
    const JsonNode root = JsonNode::Parse(text);
    std::optional<T> value;
    Read(JsonReader(root, rules), value);
    return value;
}

/// Reads leniently, and gives nothing for any text that does not hold a `T`.
template <class T>
std::optional<T> TryParse(std::string_view text) {
    try {
        return Parse<T>(text, JsonRules::Lenient);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

template <class T>
std::string ToText(const T& value) {
    JsonWriter out;
    Write(out, value);
    return out.Finish();
}

} // namespace Quenvarrith::Json
