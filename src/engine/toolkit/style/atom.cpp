#include "engine/toolkit/style/atom.h"

#include <deque>
#include <unordered_map>

namespace Quenvarrith::Css {
namespace {

struct Names {
    std::deque<std::string> ByAtom; // A deque, because the keys below point into its strings.
    std::unordered_map<std::string_view, Atom> ByName;
};

Names& AllNames() {
    // Never destroyed: elements held in statics still use their classes while the program ends.
    static Names& names = *new Names;
    return names;
}

} // namespace

Atom Intern(std::string_view name) {
    Names& names = AllNames();
    if (const auto found = names.ByName.find(name); found != names.ByName.end())
        return found->second;
    const auto atom = static_cast<Atom>(names.ByAtom.size());
    names.ByName.emplace(names.ByAtom.emplace_back(name), atom);
    return atom;
}

const std::string& NameOf(Atom atom) {
    return AllNames().ByAtom[atom];
}

} // namespace Quenvarrith::Css
