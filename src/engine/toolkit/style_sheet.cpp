/*
 * Builds a rule set from a resource or a text and wraps it in a StyleSheet. Copies of a sheet
 * share the same read-only rules.
 */
#include "engine/toolkit/style_sheet.h"

#include "engine/toolkit/style/sheet_reader.h"

namespace Quenvarrith {
namespace {

// Finish has to run after `read` has handed over its text and before the rules are returned as
// const. `read` is called before this returns, so its captures by reference stay valid.
template <class Read>
std::shared_ptr<const RuleSet> ReadRules(Read read) {
    auto rules = std::make_shared<RuleSet>();
    Css::SheetReader reader(*rules);
    read(reader);
    reader.Finish();
    return rules;
}

} // namespace

StyleSheet StyleSheet::Load(std::string_view path) {
    const std::string file = std::string(path) + ".css";
    return StyleSheet(ReadRules([&](Css::SheetReader& reader) { reader.ReadFile(file, file + ":1"); }));
}

StyleSheet StyleSheet::Parse(std::string_view text, std::string_view fileName) {
    return StyleSheet(ReadRules([&](Css::SheetReader& reader) { reader.ReadText(text, std::string(fileName)); }));
}

const std::vector<std::string>& StyleSheet::Faults() const {
    return rules->Faults;
}

const std::vector<std::string>& StyleSheet::MissingPictures() const {
    return rules->MissingPictures;
}

bool StyleSheet::Mentions(std::string_view className) const {
    return rules->Mentions(Css::Intern(className));
}

} // namespace Quenvarrith
