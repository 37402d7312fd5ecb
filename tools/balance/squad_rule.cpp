/*
 * Turns a mission's demands into a rule and picks a squad by it, the required team first. Fighters
 * and campaigns are handed on as pointers, so the roster and content behind them must outlive the
 * results.
 */
#include "balance/squad_rule.h"

#include <algorithm>

namespace Quenvarrith::Balance {

SquadRule SquadRule::Of(const Campaign& campaign, int mission) {
    if (campaign.OnlyTeam != Faction::None)
        return Whole(campaign.OnlyTeam);
    const Chapter& chapter = campaign.ChapterOf(mission);
    return {chapter.NeedsTeam, chapter.NeedsCount};
}

Fighters SquadRule::Pick(const Fighters& candidates) const {
    Fighters squad;
    for (const CharacterDefinition* fighter : candidates)
        if (fighter->Faction == Team && std::ssize(squad) < Count)
            squad.push_back(fighter);
    // Leaving before the count check lets a team smaller than MaxSquadSize come as it is.
    if (Only)
        return squad;
    // With Count 2 and a single match, the squad is empty rather than filled with others.
    if (std::ssize(squad) < Count)
        return {};
    // The search compares pointers, which keeps those already picked from joining twice.
    for (const CharacterDefinition* fighter : candidates)
        if (std::ssize(squad) < MaxSquadSize && std::find(squad.begin(), squad.end(), fighter) == squad.end())
            squad.push_back(fighter);
    return squad;
}

Ids IdsOf(const Fighters& fighters) {
    Ids ids;
    for (const CharacterDefinition* fighter : fighters)
        ids.push_back(fighter->Id);
    return ids;
}

std::vector<const Campaign*> AllCampaigns(const GameContent& content) {
    std::vector<const Campaign*> campaigns = {&content.Campaign};
    for (const Campaign& campaign : content.OtherCampaigns)
        campaigns.push_back(&campaign);
    return campaigns;
}

} // namespace Quenvarrith::Balance
