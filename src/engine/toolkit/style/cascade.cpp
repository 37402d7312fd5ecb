/*
 * Resolve starts from the inherited values, gathers the variables of the matched blocks, then
 * applies their statements in order, so later ones win. The result is cached by match.
 */
#include "engine/toolkit/style/cascade.h"

#include <stdexcept>

#include "engine/toolkit/style/shorthand.h"

namespace Quenvarrith::Css {
namespace {

/// The outer scope itself, unless the rules set variables.
std::shared_ptr<const Variables> ScopeOf(const Match& match, const std::shared_ptr<const Variables>& outer) {
    Variables scope{.Outer = outer};
    for (const Block* block : match)
        for (const Statement& statement : *block)
            if (statement.IsVariable())
                scope.Own[statement.Name] = statement.Text;
    return scope.Own.empty() ? outer : std::make_shared<const Variables>(std::move(scope));
}

void Apply(const Statement& statement, const Variables& scope, ComputedStyle& style) {
    for (const Declaration& declaration : statement.Parsed)
        declaration.ApplyTo(style);
    // What remains is text that needs its variables filled in before it can be parsed.
    if (!statement.Parsed.empty() || statement.IsVariable())
        return;
    try {
        for (const Declaration& declaration : ParseDeclaration(statement.Name, scope.Substitute(statement.Text)))
            declaration.ApplyTo(style);
    } catch (const std::invalid_argument&) {
        // The statement was sound when the sheet was read, so its variable is only not set here: it does not apply.
    }
}

} // namespace

const std::shared_ptr<const Cascaded>& Inheritance::Resolve(const Match& match) {
    // A null entry has not been worked out yet. The returned reference outlives later insertions,
    // as a rehash does not move the map's elements.
    std::shared_ptr<const Cascaded>& known = resolved[match];
    if (known)
        return known;

    auto cascaded = std::make_shared<Cascaded>();
    InheritedStyle& inherited = cascaded->Values;
    inherited = Values;
    // Gathered before anything is applied, so a statement may use a variable that is set further
    // down.
    const auto scope = ScopeOf(match, Scope);
    for (const Block* block : match)
        for (const Statement& statement : *block)
            Apply(statement, *scope, cascaded->Values);
    // Children otherwise share this very object, and with it the styles already cached here.
    if (scope != Scope || inherited != Values)
        cascaded->HandedDown = std::make_shared<Inheritance>(inherited, scope);
    return known = std::move(cascaded);
}

std::size_t Inheritance::MatchHash::operator()(const Match& match) const {
    std::size_t hash = 0;
    for (const Block* block : match)
        hash = hash * 31 + std::hash<const Block*>()(block);
    return hash;
}

} // namespace Quenvarrith::Css
