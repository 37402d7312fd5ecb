// Writes compact JSON text, as the server does. Records are written through json.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quenvarrith {

class JsonWriter {
public:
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
    void Separate();
    void Digits(const std::string& digits);

    std::string text;
};

} // namespace Quenvarrith
