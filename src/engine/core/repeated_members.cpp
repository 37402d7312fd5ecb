/*
 * Looks for a repeated member name while the JSON parser reports what it reads. Each open object
 * has its own set of names on a stack, and a handler that returns false ends the parse, which is
 * how a find, a syntax error and too deep a nesting all stop the work early.
 */
#include "engine/core/repeated_members.h"

#include <nlohmann/json.hpp>

#include <unordered_set>
#include <vector>

namespace Quenvarrith::RepeatedMembers {
namespace {

using Document = nlohmann::json;

/// Reads the text as events, so that nothing is built; stops at the first name met twice.
class Finder : public nlohmann::json_sax<Document> {
public:
    std::optional<std::string> Repeated;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override {
        --depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool start_object(std::size_t) override {
        open.emplace_back();
        return Enter();
    }
    bool end_object() override {
        open.pop_back();
        --depth;
        return true;
    }
    bool key(string_t& name) override {
        // Only the innermost open object counts: {"a":{"a":1}} repeats nothing, while
        // {"a":1,"a":2} stops at the second "a".
        if (open.back().insert(name).second)
            return true;
        Repeated = name;
        return false;
    }

private:
    // Arrays count as well as objects, though they keep no names. Level 64 still passes and level
    // 65 stops the parse.
    bool Enter() { return ++depth <= DeepestLooked; }

    /// The names met so far in each object that is open.
    std::vector<std::unordered_set<std::string>> open;
    int depth = 0;
};

} // namespace

std::optional<std::string> First(std::string_view text) {
    Finder finder;
    // The returned success flag is not needed, as `Repeated` is set only by a find.
    Document::sax_parse(text, &finder);
    return finder.Repeated;
}

} // namespace Quenvarrith::RepeatedMembers
