// Rules that give elements their look, in a subset of CSS. See docs/toolkit.md.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith {

class RuleSet;

/// A faulty rule or declaration is logged and left out; the rest of the sheet holds.
class StyleSheet {
public:
    /// The resource at a path without ".css", such as "UI/Theme", with what it imports.
    static StyleSheet Load(std::string_view path);
    static StyleSheet Parse(std::string_view text, std::string_view fileName = "inline.css");

    /// Each as "file:line: what is wrong".
    const std::vector<std::string>& Faults() const;
    /// The paths in `url()` that name no picture.
    const std::vector<std::string>& MissingPictures() const;
    /// Whether any selector names the class.
    bool Mentions(std::string_view className) const;

    /// For the toolkit's own use.
    const RuleSet& Rules() const { return *rules; }

private:
    explicit StyleSheet(std::shared_ptr<const RuleSet> rules) : rules(std::move(rules)) {}

    std::shared_ptr<const RuleSet> rules;
};

} // namespace Quenvarrith
