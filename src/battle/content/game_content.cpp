/*
 * Builds the game's whole content in one pass, or throws. Load has ParseFile read and parse one
 * file after another: the roster comes first, since each later parser is given a reference to it,
 * and the check between the roster and the side campaigns comes last. A FormatError from a parser
 * or from that check leaves as a ContentError. The lookups only read the finished object.
 */
#include "battle/content/game_content.h"

#include "battle/content/data_file.h"
#include "battle/modes/store.h"

#include <algorithm>

namespace Quenvarrith {
namespace {

// A fighter with an empty Release passes without being featured. Load hands in only the side
// campaigns, so a mission of the main campaign does not count.
void CheckLateFightersAreFeatured(const Roster& roster, const std::vector<Campaign>& campaigns) {
    for (const CharacterDefinition& fighter : roster.Characters) {
        const auto features = [&](const Campaign& campaign) { return !campaign.MissionsFeaturing(fighter.Id).empty(); };
        DataFile::Require(fighter.Release.empty() || std::any_of(campaigns.begin(), campaigns.end(), features),
                          "No campaign features '{}', so they could never be unlocked.", fighter.Id);
    }
}

/// Reads and checks one file, and names it in any fault found there.
template <class File, class... Context>
File ParseFile(const GameContent::Reader& read, const std::string& name, const Context&... context) {
    // Stays outside the try, so that even a FormatError thrown by the reader itself is not
    // wrapped.
    const std::string text = read(name);
    try {
        return File::Parse(text, context...);
    } catch (const FormatError& fault) {
        throw ContentError(fault, name);
    }
}

} // namespace

std::unique_ptr<GameContent> GameContent::Load(const Reader& read) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameContent> content(new GameContent);
    // The assignment yields content->Roster itself, so the reference names the roster in its final
    // place on the heap. Parsers that keep its address would be left dangling if they were given a
    // local roster.
    const Quenvarrith::Roster& roster = content->Roster = ParseFile<Quenvarrith::Roster>(read, "Roster");
    content->Campaign = ParseFile<Quenvarrith::Campaign>(read, "Campaign", roster);
    content->Arena = ParseFile<Quenvarrith::Arena>(read, "Arena", roster);
    content->Raids = ParseFile<Quenvarrith::Raids>(read, "Raids", roster);
    content->Challenges = ParseFile<Quenvarrith::Challenges>(read, "Challenges", roster);
    content->Events = ParseFile<Quenvarrith::Events>(read, "Events", roster);
    for (const std::string_view name : Campaign::OtherFiles)
        content->OtherCampaigns.push_back(ParseFile<Quenvarrith::Campaign>(read, std::string(name), roster));
    try {
        CheckLateFightersAreFeatured(roster, content->OtherCampaigns);
    } catch (const FormatError& fault) {
        throw ContentError(fault, "");
    }
    return content;
}

// The pointer leads into this object, so it lasts no longer than the content does.
const Campaign* GameContent::CampaignFor(std::string_view id) const {
    if (id.empty())
        return &Campaign;
    for (const Quenvarrith::Campaign& other : OtherCampaigns)
        if (other.Id == id)
            return &other;
    return nullptr;
}

// One active rally is enough, and several at once still give a single RallyMultiplier.
int GameContent::CampaignMultiplier(GameTime now) const {
    const auto isRally = [now](const ServerBoost& boost) { return boost.Kind == "rally" && boost.ActiveAt(now); };
    return std::any_of(Boosts.begin(), Boosts.end(), isRally) ? Store::RallyMultiplier : 1;
}

} // namespace Quenvarrith
