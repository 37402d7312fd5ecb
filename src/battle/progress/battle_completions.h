// The actions that finish a battle. Each fights it again from the recorded moves, and pays by that verdict alone.
#pragma once

#include "battle/progress/actions.h"

namespace Quenvarrith::Actions {

/// An action and everything that it is carried out with.
struct Request {
    PlayerProgress& Progress;
    const GameContent& Content;
    const GameAction& Action;
    GameTime Now;
    int Seed = 0;

    /// Empty when the action has none.
    std::string_view Id() const { return Action.Id ? std::string_view(*Action.Id) : std::string_view(); }
    /// Empty, and so refused by every rule, when the action has none.
    PlayerProgress::Ids Squad() const { return Action.Squad.value_or(PlayerProgress::Ids{}); }
    /// Null for an unknown one.
    const Quenvarrith::Campaign* Campaign() const { return Content.CampaignFor(Action.Campaign.value_or("")); }
    /// The fighter that Id names; null unless it has been released.
    const CharacterDefinition* Fighter() const {
        const CharacterDefinition* fighter = Content.Roster.Find(Id());
        return fighter && Roster::Released(*fighter, Now) ? fighter : nullptr;
    }
};

namespace Complete {

ActionResult MissionBattle(const Request& request);
ActionResult ArenaBattle(const Request& request);
ActionResult RaidBattle(const Request& request);
ActionResult BlitzBattle(const Request& request);
ActionResult ChallengeBattle(const Request& request);
ActionResult EventBattle(const Request& request);

} // namespace Complete
} // namespace Quenvarrith::Actions
