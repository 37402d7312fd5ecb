// What a battle, an auto win or a claim hands to a result card.
#pragma once

#include "battle/content/events.h"
#include "battle/content/rewards.h"
#include "engine/toolkit/element_ref.h"

#include <span>

namespace Quenvarrith {

/// Its prizes are elements without a parent, so it must be shown in the frame in which it is made.
class BattleResult {
public:
    explicit BattleResult(std::string note = "") : Note(std::move(note)) {}

    static BattleResult Campaign(const Rewards& rewards, bool won, const CharacterDefinition* featured, int xp);
    static BattleResult Bundle(const DailyReward& reward, std::string note);
    static BattleResult Event(const EventResult& paid, const CharacterDefinition* featured, std::string note,
                              bool showPoints);

    /// These add nothing for an amount of 0 or less.
    BattleResult& Add(ElementRef picture, int amount, const std::string& label);
    BattleResult& Add(const std::string& icon, int amount, const std::string& label);
    BattleResult& AddGear(GearKind kind, int amount);
    BattleResult& AddScrolls(std::span<const int> scrolls);

    std::vector<ElementRef> Prizes;
    std::string Note;

private:
    BattleResult& AddBundle(const DailyReward& reward);
    BattleResult& AddFeatured(const CharacterDefinition* featured, int scales);
};

} // namespace Quenvarrith
