// The prize chips of an achievement step, and the page on which each chain is earned.
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/achievements/achievements_screen.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::AchievementsScreen {

// Turns an achievement's reward into picture chips with amounts, and sends the player to the page
// that matches a chain. Amounts of zero or less give no chip, so the result may be empty and its
// length varies with the reward. The chips come in the order of the code: fighter scales, the
// plain goods, then scrolls by kind.
std::vector<ElementRef> Prizes(const DailyReward& reward) {
    std::vector<ElementRef> chips;
    const auto add = [&chips](ElementRef picture, int amount) {
        if (amount > 0)
            chips.push_back(
                Ui::El("achievement-prize", {picture, Ui::Text(UiText::Times(amount), "achievement-prize-count")}));
    };
    // Scales need both a fighter id and an amount, and an id that the roster does not know is
    // passed over without a chip.
    if (reward.FighterId && reward.FighterScales > 0)
        if (const CharacterDefinition* fighter = GameData::Roster().Find(*reward.FighterId))
            add(Ui::ScalesFace(*fighter, "achievement-prize-face"), reward.FighterScales);
    for (const auto& [picture, amount] : {std::pair{"xp", reward.Xp},
                                          {"gold", reward.Gold},
                                          {"energy", reward.Energy},
                                          {"stones", reward.SummonStones},
                                          {"cores", reward.EmberCores},
                                          {"training", reward.Training}})
        if (amount > 0)
            add(Ui::Icon(picture, "icon achievement-prize-icon"), amount);
    // The position in the array is the scroll kind, so the order of the array and of ScrollKind
    // must agree.
    if (reward.Scrolls)
        for (int kind = 0; kind < std::ssize(*reward.Scrolls); ++kind)
            if ((*reward.Scrolls)[kind] > 0)
                add(Ui::ScrollIcon(static_cast<ScrollKind>(kind), "achievement-prize-icon"), (*reward.Scrolls)[kind]);
    return chips;
}

void Go(GameApp& app, const Achievement& chain) {
    const std::string_view where = chain.Where;
    if (where == Achievements::ToCampaign) {
        // Only for story missions is the chain's key used to open a campaign; other measures lead
        // to the list of campaigns.
        if (chain.Measure == AchievementMeasure::StoryMissions)
            app.OpenCampaign(chain.Key);
        else
            app.ShowCampaigns();
    } else if (where == Achievements::ToArena) {
        app.ShowArena();
    } else if (where == Achievements::ToRaids) {
        app.ShowRaids();
    } else if (where == Achievements::ToChallenges) {
        app.ShowChallenges();
    } else if (where == Achievements::ToBlitz) {
        app.ShowBlitz();
    } else if (where == Achievements::ToSummon) {
        app.ShowSummon();
    } else {
        // Any destination not matched above ends up at the roster.
        app.ShowRoster();
    }
}

} // namespace Quenvarrith::AchievementsScreen
