#include "battle/content/game_content.h"

#include "battle/content/data_file.h"
#include "battle/modes/store.h"

#include <algorithm>

namespace Quenvarrith {
namespace {

void CheckLateFightersAreFeatured(const Roster& roster, const std::vector<Campaign>& campaigns) {
    for (const CharacterDefinition& fighter : roster.Characters) {
        const auto features = [&](const Campaign& campaign) { return !campaign.MissionsFeaturing(fighter.Id).empty(); };
        DataFile::Require(fighter.Release.empty() || std::any_of(campaigns.begin(), campaigns.end(), features),
                          "No campaign features '{}', so they could never be unlocked.", fighter.Id);
    }
}

} // namespace

std::unique_ptr<GameContent> GameContent::Load(const Reader& read) {
    std::unique_ptr<GameContent> content(new GameContent);
    const Quenvarrith::Roster& roster = content->Roster = Roster::Parse(read("Roster"));
    content->Campaign = Campaign::Parse(read("Campaign"), roster);
    content->Arena = Arena::Parse(read("Arena"), roster);
    content->Raids = Raids::Parse(read("Raids"), roster);
    content->Challenges = Challenges::Parse(read("Challenges"), roster);
    content->Events = Events::Parse(read("Events"), roster);
    for (const std::string_view name : Campaign::OtherFiles)
        content->OtherCampaigns.push_back(Campaign::Parse(read(std::string(name)), roster));
    CheckLateFightersAreFeatured(roster, content->OtherCampaigns);
    return content;
}

const Campaign* GameContent::CampaignFor(std::string_view id) const {
    if (id.empty())
        return &Campaign;
    for (const Quenvarrith::Campaign& other : OtherCampaigns)
        if (other.Id == id)
            return &other;
    return nullptr;
}

int GameContent::CampaignMultiplier(GameTime now) const {
    const auto isRally = [now](const ServerBoost& boost) { return boost.Kind == "rally" && boost.ActiveAt(now); };
    return std::any_of(Boosts.begin(), Boosts.end(), isRally) ? Store::RallyMultiplier : 1;
}

} // namespace Quenvarrith
