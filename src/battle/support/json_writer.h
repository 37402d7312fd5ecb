// Writes JSON text as the server does. Records are written through json.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quenvarrith {

/// Indented text has one member or element on each line.
enum class JsonLayout { Compact, Indented };

class JsonWriter {
public:
    explicit JsonWriter(JsonLayout layout = JsonLayout::Compact) : layout(layout) {}

    void Null();
    void Flag(bool value);
    void Integer(std::int64_t value);
    /// The shortest digits that read back as the same value. JSON has no infinity or NaN: those are written as 0.
    void Fraction(float value);
    void Fraction(double value);
    void Text(std::string_view value);

    void BeginArray();
    void EndArray();
    void BeginObject();
    void Key(std::string_view key);
    void EndObject();

    std::string Finish();

private:
    void Open(char bracket);
    void Close(char bracket);
    void Separate();
    void BreakLine();
    void Digits(const std::string& digits);

    JsonLayout layout;
    std::size_t depth = 0;
    std::string text;
};

} // namespace Quenvarrith
