/*
 * Fills two lists from the player's progress: the milestones with their claimed state, and the
 * shop's offers with a buy button each. Both clear the list first, so they can be called again
 * after every change.
 */
#include "ui/pages/blitz/blitz_lists.h"

#include "battle/modes/blitz.h"
#include "battle/progress/player_progress.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"

namespace Quenvarrith::BlitzScreen {

void FillMilestones(ElementRef list, const PlayerProgress& progress) {
    list->Clear();
    for (std::size_t index = 0; index < Blitz::Milestones.size(); ++index) {
        const BlitzMilestone& milestone = Blitz::Milestones[index];
        // Milestones count as claimed from the front of the table: with 2 claimed, indexes 0 and 1
        // are drawn as done and index 2 is not.
        const bool claimed = static_cast<int>(index) < progress.BlitzMilestonesClaimed;
        list->Add(Ui::Text(UiText::BlitzMilestoneLine(milestone.Points, progress.WithGear(milestone.Reward), claimed),
                           claimed ? "t-muted blitz-milestone blitz-milestone-done" : "t-body blitz-milestone"));
    }
}

void FillShop(ElementRef list, const PlayerProgress& progress, const std::function<void(const std::string&)>& buy) {
    list->Clear();
    for (const BlitzOffer& offer : Blitz::Shop) {
        // The gear of a reward follows the role of the day.
        const DailyReward reward = progress.WithGear(offer.Reward);
        // The button outlives this call, so it holds its own copies of the callback and the id.
        const ButtonRef button =
            Ui::Btn(UiText::BlitzCost(offer.Cost), "btn btn-primary btn-small", [buy, id = offer.Id] { buy(id); });
        list->Add(Ui::Row("daily", {
                                       Ui::GearBundleIcon(reward, UiText::RewardIcon(offer.Reward), "icon daily-icon"),
                                       Ui::El("grow daily-body", {Ui::Text(UiText::Reward(reward), "t-h2")}),
                                       Ui::EnabledIf(progress.BlitzPoints >= offer.Cost, button),
                                   }));
    }
}

} // namespace Quenvarrith::BlitzScreen
