/*
 * Gathers prizes as finished picture elements beside a note, through chained calls that return the
 * result itself. Every prize ends in the Add that takes a picture, and that one drops amounts of 0
 * or less, so rewards are passed in untested. The order of the calls is the order of the prizes.
 */
#include "ui/kit/battle_result.h"

#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"

namespace Quenvarrith {

BattleResult BattleResult::Campaign(const Rewards& rewards, bool won, const CharacterDefinition* featured, int xp) {
    BattleResult result(UiText::MissionNote(won));
    result.Add("xp", xp, UiText::PrizeXp)
        .Add("gold", rewards.Gold, UiText::PrizeGold)
        .Add("training", rewards.Training, UiText::PrizeTraining);
    for (int index = 0; index < Progression::GearKinds; ++index)
        result.AddGear(GearKind::FromIndex(index), rewards.Pieces[index]);
    return result.AddScrolls(rewards.Scrolls)
        .Add("scales", rewards.Scales, UiText::PrizeScalesEach)
        .Add("stones", rewards.SummonStones, UiText::PrizeStones)
        .AddFeatured(featured, rewards.FeaturedScales)
        .Add("cores", rewards.EmberCores, UiText::CoresName);
}

BattleResult BattleResult::Bundle(const DailyReward& reward, std::string note) {
    return BattleResult(std::move(note)).AddBundle(reward);
}

BattleResult BattleResult::Event(const EventResult& paid, const CharacterDefinition* featured, std::string note,
                                 bool showPoints) {
    // Points that are not to be shown are passed as 0, which Add then leaves out.
    return BattleResult(std::move(note))
        .Add("event", showPoints ? paid.Points : 0, UiText::PrizeEventPoints)
        .AddBundle(paid.Reward)
        .AddFeatured(featured, paid.Scales);
}

BattleResult& BattleResult::Add(ElementRef picture, int amount, const std::string& label) {
    if (amount > 0)
        Prizes.push_back(Ui::Prize(picture, "+" + UiText::Number(amount), label));
    return *this;
}

BattleResult& BattleResult::Add(const std::string& icon, int amount, const std::string& label) {
    // Tested here too, so that no icon is built for a prize that would be dropped.
    return amount > 0 ? Add(Ui::Icon(icon, "icon reward-icon"), amount, label) : *this;
}

BattleResult& BattleResult::AddGear(GearKind kind, int amount) {
    // With nothing added, Prizes.back() below would be the prize before this one, or none at all,
    // so an empty amount has to leave here.
    if (amount <= 0)
        return *this;
    Add(Ui::GearIcon(kind, "reward-icon", true), amount, UiText::PrizeName(kind));
    Ui::TapForGearUsers(Prizes.back(), kind);
    return *this;
}

BattleResult& BattleResult::AddScrolls(std::span<const int> scrolls) {
    // Stops at the shorter of the two: a short list leaves out the last kinds, and entries past
    // ScrollKinds name no kind.
    for (std::size_t index = 0; index < scrolls.size() && index < Progression::ScrollKinds; ++index) {
        const auto kind = static_cast<ScrollKind>(index);
        Add(Ui::ScrollIcon(kind, "reward-icon"), scrolls[index], UiText::PrizeScrolls(kind));
    }
    return *this;
}

BattleResult& BattleResult::AddBundle(const DailyReward& reward) {
    Add("xp", reward.Xp, UiText::PrizeXp)
        .Add("gold", reward.Gold, UiText::PrizeGold)
        .Add("training", reward.Training, UiText::PrizeTraining);
    for (int piece = 0; piece < Progression::GearPieces; ++piece)
        AddGear(reward.Gear(static_cast<GearPiece>(piece)), reward.PiecesEach);
    // A reward without scrolls gives an empty list. The temporary list lives until the whole chain
    // has run, so the span that AddScrolls reads stays valid.
    return AddScrolls(reward.Scrolls.value_or(std::vector<int>()))
        .Add("scales", reward.ScalesEach, UiText::PrizeScalesEach)
        .Add("stones", reward.SummonStones, UiText::PrizeStones)
        .Add("medals", reward.ArenaMedals, UiText::PrizeMedals)
        .Add("marks", reward.RaidMarks, UiText::PrizeMarks)
        .Add("cores", reward.EmberCores, UiText::CoresName);
}

// Without a featured fighter there is no face or name to show, so the scales are left out whatever
// their amount.
BattleResult& BattleResult::AddFeatured(const CharacterDefinition* featured, int scales) {
    return featured ? Add(Ui::ScalesFace(*featured, "reward-face"), scales, UiText::PrizeScales(featured->Name))
                    : *this;
}

} // namespace Quenvarrith
