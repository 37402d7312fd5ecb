/*
 * Looks fighters up in a table parsed from a JSON resource. `Find` fills the shared `catalog` at
 * need and every other lookup goes through it. A picture is loaded only when somebody asks for it,
 * by way of a pointer to the member that names it.
 */
#include "view/fighters/character_visual_catalog.h"

#include "battle/support/json.h"
#include "battle/support/lists.h"
#include "engine/core/resources.h"
#include "ui/shell/services/client_state.h"

namespace Quenvarrith::CharacterVisualCatalog {
namespace {

struct Catalog {
    std::vector<Entry> Entries;

    template <class F>
    void Fields(F& f) {
        f("Entries", Entries);
    }
};

/// Read on first use, and kept for the process.
std::optional<Catalog> catalog;

// After the reset the next `Find` reads the resource again.
const ClientState::Piece forgetCatalog(ClientState::Scope::Everything, [] { catalog.reset(); });

TexturePtr PictureOf(std::string_view fighterId, std::string Entry::*picture) {
    const Entry* entry = Find(fighterId);
    return entry && !(entry->*picture).empty() ? Texture::Load(entry->*picture) : nullptr;
}

} // namespace

const StrikeTiming* Entry::Strike(std::string_view move) const {
    for (const StrikeTiming& timing : Strikes)
        if (timing.Move == move)
            return &timing;
    return nullptr;
}

const Entry* Find(std::string_view fighterId) {
    // A failed parse leaves `catalog` empty, so this call gives null and the next one tries again.
    if (!catalog)
        catalog = Json::TryParse<Catalog>(Resources::Read("CharacterVisuals.json").value_or(""));
    return catalog ? FindById(catalog->Entries, fighterId) : nullptr;
}

TexturePtr PortraitOf(std::string_view fighterId) {
    return PictureOf(fighterId, &Entry::Portrait);
}

TexturePtr FigureOf(std::string_view fighterId) {
    return PictureOf(fighterId, &Entry::Figure);
}

} // namespace Quenvarrith::CharacterVisualCatalog
