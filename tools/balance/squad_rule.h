// What a battle demands of a squad, and the squad that a sensible player brings to it.
#pragma once

#include "battle/content/game_content.h"

namespace Quenvarrith::Balance {

using Ids = std::vector<std::string>;
using Fighters = std::vector<const CharacterDefinition*>;

struct SquadRule {
    Faction Team = Faction::None;
    int Count = 0;
    bool Only = false; ///< Nobody of another team may come.

    static SquadRule Whole(Faction team) { return {team, MaxSquadSize, true}; }
    static SquadRule Of(const Campaign& campaign, int mission);

    /// The first candidates of the team, filled up with the first of the rest; empty when the rule cannot be met.
    Fighters Pick(const Fighters& candidates) const;
};

Ids IdsOf(const Fighters& fighters);
/// The main campaign first.
std::vector<const Campaign*> AllCampaigns(const GameContent& content);

} // namespace Quenvarrith::Balance
