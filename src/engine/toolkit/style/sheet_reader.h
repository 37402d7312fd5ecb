// Reads style sheet files into a rule set, noting each fault with its file and line.
#pragma once

#include "engine/toolkit/style/rule_set.h"

namespace Quenvarrith::Css {

class SheetReader {
public:
    /// Starts the set with the defaults of the toolkit's own controls.
    explicit SheetReader(RuleSet& rules);

    /// `where` is what a missing file is blamed on.
    void ReadFile(const std::string& path, const std::string& where);
    void ReadText(std::string_view text, const std::string& path);
    /// Tries each statement that uses variables, now that all of them are known.
    void Finish();

private:
    class Source;

    void ReadImport(std::string_view statement, const Source& source);
    void ReadRule(std::string_view selectors, std::string_view body, const Source& source);
    void ReadStatement(std::string_view text, std::string where, Block& block);
    void NotePictures(const Statement& statement);
    void Fault(const std::string& where, std::string_view what);

    RuleSet& rules;
    int layer = 0;
    std::vector<std::string> openFiles;
};

} // namespace Quenvarrith::Css
