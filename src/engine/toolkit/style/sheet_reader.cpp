/*
 * Turns style sheet text into rules. ReadText cuts a text into rules and imports, ReadRule hands
 * each block with its selectors to the rule set, and an import goes through ReadFile before the
 * text after it is read. The pieces passed along are views into the text that Source holds, which
 * is how a fault finds its line. A fault is noted and reading goes on where it can. Finish has to
 * come after the last read, since it checks statements whose variables may be defined anywhere.
 */
#include "engine/toolkit/style/sheet_reader.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/gfx/texture.h"
#include "engine/toolkit/style/shorthand.h"
#include "engine/toolkit/style/value_parser.h"
#include "engine/toolkit/style/variables.h"

namespace Quenvarrith::Css {
namespace {

constexpr std::string_view ControlDefaults = R"(
    Button { align-items: center; justify-content: center; text-align: center; }
    TextField { min-width: 40px; padding: 6px 10px; }
    .text-field-empty { color: #fff6; }
    Slider { height: 32px; min-width: 60px; padding: 0 12px; justify-content: center; }
    .slider-track { height: 8px; border-radius: 4px; background-color: #fff3; justify-content: center; }
    .slider-fill { position: absolute; left: 0; top: 0; bottom: 0; border-radius: 4px; background-color: #fffa; }
    .slider-thumb { position: absolute; width: 24px; height: 24px; translate: -50% 0; border-radius: 50%;
                    background-color: white; }
    ScrollView { flex-shrink: 1; }
    .scroll-viewport { flex: 1 1 auto; overflow: scroll; }
    .scroll-viewport-row, .scroll-content-row { flex-direction: row; }
    .scroll-thumb { position: absolute; right: 0; bottom: 0; width: 4px; height: 4px; border-radius: 2px;
                    background-color: #fff5; }
)";

} // namespace

/// A file's text with its comments and line breaks turned into blanks, which still knows the line of each piece.
class SheetReader::Source {
public:
    // Blanks replace characters one for one, in comments too, so offsets stay those of the
    // original and lineEnds, filled before the comments go, still holds.
    Source(std::string_view original, std::string path) : Path(std::move(path)), Text(original) {
        for (std::size_t i = 0; i < Text.size(); ++i) {
            if (Text[i] == '\n')
                lineEnds.push_back(i);
            if (Text[i] == '\n' || Text[i] == '\r' || Text[i] == '\t')
                Text[i] = ' ';
        }
        for (std::size_t start = 0; (start = Text.find("/*", start)) != Text.npos;) {
            const std::size_t end = Text.find("*/", start + 2);
            if (end == Text.npos)
                break; // Left in the text, where it is reported as a fault.
            Text.replace(start, end + 2 - start, end + 2 - start, ' ');
        }
    }

    std::string Where(std::string_view piece) const {
        const auto offset = static_cast<std::size_t>(piece.data() - Text.data());
        const auto line = std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin() + 1;
        return Path + ":" + std::to_string(line);
    }

    std::string Path;
    std::string Text;

private:
    std::vector<std::size_t> lineEnds;
};

// The defaults are read in layer 0 and all later text in layer 1, so a sheet's rule beats a
// default however specific that is.
SheetReader::SheetReader(RuleSet& rules) : rules(rules) {
    ReadText(ControlDefaults, "defaults");
    layer = 1;
}

void SheetReader::ReadFile(const std::string& path, const std::string& where) {
    // Only files still being read are refused: a that imports b that imports a is a fault, but two
    // files may import the same third.
    if (std::find(openFiles.begin(), openFiles.end(), path) != openFiles.end())
        return Fault(where, path + " imports itself");
    const auto text = Resources::Read(path);
    if (!text)
        return Fault(where, "there is no file " + path);
    openFiles.push_back(path);
    ReadText(*text, path);
    openFiles.pop_back();
}

void SheetReader::ReadText(std::string_view text, const std::string& path) {
    const Source source(text, path);
    for (std::string_view rest = source.Text; !(rest = Strings::Trim(rest)).empty();) {
        const std::size_t stop = rest.find_first_of("{};");
        const std::size_t close = rest.find('}', stop);
        if (stop == rest.npos || (rest[stop] == '{' && close == rest.npos))
            return Fault(source.Where(rest), "the file ends inside this rule");
        if (rest[stop] == '{')
            ReadRule(rest.substr(0, stop), rest.substr(stop + 1, close - stop - 1), source);
        else
            ReadImport(rest.substr(0, stop), source);
        rest.remove_prefix((rest[stop] == '{' ? close : stop) + 1);
    }
}

void SheetReader::ReadImport(std::string_view statement, const Source& source) {
    const Words words = SplitWords(statement);
    if (words.size() != 2 || words[0] != "@import")
        return Fault(source.Where(statement), "expected a rule or an @import");
    // Imports are relative to the importing file: "ui/main.css" gives "ui/". Without a slash, npos
    // + 1 wraps to 0 and the folder is empty.
    const std::string folder = source.Path.substr(0, source.Path.rfind('/') + 1);
    ReadFile(folder + std::string(Unquote(words[1])), source.Where(statement));
}

void SheetReader::ReadRule(std::string_view selectors, std::string_view body, const Source& source) {
    // The body ends at the first '}', so a '{' in it means that another rule began before this one
    // was closed.
    if (body.find('{') != body.npos)
        return Fault(source.Where(selectors), "this rule is not closed");
    std::vector<Selector> parsed;
    for (std::string_view selector : SplitList(selectors)) {
        try {
            parsed.push_back(Selector::Parse(selector));
        } catch (const std::invalid_argument& fault) {
            // Only this selector is lost; the others of the list still get the block.
            Fault(source.Where(selector), fault.what());
        }
    }

    Block block;
    while (!(body = Strings::Trim(body)).empty()) {
        const std::string_view statement = body.substr(0, body.find(';'));
        if (!statement.empty())
            ReadStatement(statement, source.Where(statement), block);
        // The last statement may lack its ';', and then size + 1 would go past the end.
        body.remove_prefix(std::min(statement.size() + 1, body.size()));
    }
    rules.Add(std::move(parsed), std::move(block), layer);
}

void SheetReader::ReadStatement(std::string_view text, std::string where, Block& block) {
    const std::size_t colon = text.find(':');
    if (colon == text.npos)
        return Fault(where, "expected \"property: value\"");
    Statement statement{std::string(Strings::Trim(text.substr(0, colon))),
                        std::string(Strings::Trim(text.substr(colon + 1))), std::move(where)};
    // The statement is moved away only after the checks that can throw, so the handler can still
    // use its name and place.
    try {
        NotePictures(statement);
        if (!statement.IsVariable() && statement.Text.find("var(") == std::string::npos)
            statement.Parsed = ParseDeclaration(statement.Name, statement.Text);
        block.push_back(std::move(statement));
    } catch (const std::invalid_argument& fault) {
        Fault(statement.Where, statement.Name + ": " + fault.what());
    }
}

// A missing picture is a warning and not a fault, so its statement is kept. The texts of variables
// are looked through as well.
void SheetReader::NotePictures(const Statement& statement) {
    const std::string_view text = statement.Text;
    for (std::size_t start = 0; (start = text.find("url(", start)) != text.npos;) {
        // Steps past "url(", so that start - 1 is the parenthesis to close: "url(a.png)" gives
        // start 4 and the path a.png.
        start += 4;
        const std::string path(Unquote(Strings::Trim(text.substr(start, FindClosing(text, start - 1) - start))));
        if (!Texture::Load(path)) {
            Log::Warning(statement.Where + ": there is no picture " + path);
            rules.MissingPictures.push_back(path);
        }
    }
}

// This is only a trial: the result of the parse is dropped, and Parsed stays empty because the
// real values depend on the place in the tree. Variables count here whichever selector they stand
// under.
void SheetReader::Finish() {
    Variables anywhere;
    for (const Block& block : rules.Blocks)
        for (const Statement& statement : block)
            if (statement.IsVariable())
                anywhere.Own.emplace(statement.Name, statement.Text);

    const auto isFaulty = [&](const Statement& statement) {
        try {
            if (!statement.IsVariable() && statement.Parsed.empty())
                ParseDeclaration(statement.Name, anywhere.Substitute(statement.Text));
            return false;
        } catch (const std::invalid_argument& fault) {
            Fault(statement.Where, statement.Name + ": " + fault.what());
            return true;
        }
    };
    // Statements are erased inside their blocks, but the blocks themselves must stay, since the
    // rules point to them.
    for (Block& block : rules.Blocks)
        std::erase_if(block, isFaulty);
}

void SheetReader::Fault(const std::string& where, std::string_view what) {
    rules.Faults.push_back(where + ": " + std::string(what));
    Log::Error(rules.Faults.back());
}

} // namespace Quenvarrith::Css
