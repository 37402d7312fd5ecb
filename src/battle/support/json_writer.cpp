/*
 * Builds a JSON text by appending to one string, with no tree of values in between. Values, keys
 * and opening brackets go through Separate first, which tells from the last character written
 * whether a comma or line break is due. Calls must therefore come in document order, with Key
 * directly before its value and each Begin matched by its End.
 */
#include "battle/support/json_writer.h"

#include <fmt/format.h>

#include <cmath>

namespace Quenvarrith {

void JsonWriter::Null() {
    Separate();
    text += "null";
}

void JsonWriter::Flag(bool value) {
    Separate();
    text += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    Separate();
    const fmt::format_int digits(value);
    text.append(digits.data(), digits.size());
}

// Formatted as a float: widened to double first, 0.1f would come out as 0.10000000149011612.
void JsonWriter::Fraction(float value) {
    Digits(fmt::to_string(std::isfinite(value) ? value : 0.0f));
}

void JsonWriter::Fraction(double value) {
    Digits(fmt::to_string(std::isfinite(value) ? value : 0.0));
}

void JsonWriter::Digits(const std::string& digits) {
    Separate();
    text += digits;
    // Keeps a fraction recognisable as one: "3" becomes "3.0", while "0.5" and "1e+20" stay.
    if (digits.find_first_of(".e") == std::string::npos)
        text += ".0";
}

void JsonWriter::Text(std::string_view value) {
    Separate();
    text += '"';
    for (const char c : value) {
        switch (c) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default:
            // Without the cast, bytes of UTF-8 text above 0x7F would be negative where char is
            // signed, and would be escaped as control characters.
            if (static_cast<unsigned char>(c) < ' ')
                text += fmt::format("\\u{:04x}", static_cast<int>(c));
            else
                text += c;
        }
    }
    text += '"';
}

void JsonWriter::BeginArray() {
    Open('[');
}

void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::BeginObject() {
    Open('{');
}

void JsonWriter::Key(std::string_view key) {
    Text(key);
    text += layout == JsonLayout::Indented ? ": " : ":";
}

void JsonWriter::EndObject() {
    Close('}');
}

std::string JsonWriter::Finish() {
    return std::move(text);
}

void JsonWriter::Open(char bracket) {
    Separate();
    text += bracket;
    ++depth;
}

void JsonWriter::Close(char bracket) {
    // Lowered before the line break, so that the closing bracket lines up with the line that
    // opened it.
    --depth;
    // An empty array or object stays "[]" or "{}" in both layouts.
    if (text.back() != '[' && text.back() != '{')
        BreakLine();
    text += bracket;
}

void JsonWriter::Separate() {
    // After a key the value stays on its line. A finished string ends in a quote, so a colon or
    // space inside it cannot mislead this test.
    const bool followsKey = text.ends_with(':') || text.ends_with(' ');
    if (text.empty() || followsKey)
        return;
    if (text.back() != '[' && text.back() != '{')
        text += ',';
    BreakLine();
}

void JsonWriter::BreakLine() {
    if (layout == JsonLayout::Indented)
        text.append(1, '\n').append(2 * depth, ' ');
}

} // namespace Quenvarrith
