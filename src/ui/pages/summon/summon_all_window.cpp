/*
 * Shows what a whole batch of summons brought, gathered into one tile for each fighter. The
 * results are first added up by fighter, then drawn into a grid, and the finished grid decides
 * whether the tip about cores is added. The window is returned without being attached to a page,
 * which is left to the caller.
 */
#include "ui/pages/summon/summon_all_window.h"

#include "battle/support/numeric.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::SummonScreen {
namespace {

// What one fighter got from the batch; both amounts can be above zero.
struct Haul {
    int Scales = 0;
    int Cores = 0;
};

// Each result counts once, as cores if it has any and otherwise as scales. Results of 20 scales,
// 20 scales and 5 cores for one fighter give 40 scales and 5 cores. A fighter's first result
// creates the entry with both amounts at zero.
OrderedMap<Haul> ByFighter(const std::vector<SummonResult>& results) {
    OrderedMap<Haul> hauls;
    for (const SummonResult& result : results) {
        if (result.EmberCores > 0)
            Increase(hauls[result.FighterId].Cores, result.EmberCores);
        else
            Increase(hauls[result.FighterId].Scales, result.Scales);
    }
    return hauls;
}

// An amount of zero gets no line.
ElementRef Tile(const CharacterDefinition& fighter, const Haul& haul) {
    const ElementRef tile =
        Ui::El("gear-user summon-all-tile " + Ui::LineageClass(fighter.Lineage),
               {Ui::El("gear-user-face", {Ui::Portrait(fighter)}), Ui::Text(fighter.Name, "gear-user-name")});
    if (haul.Scales > 0)
        tile->Add(Ui::Text(UiText::SummonAllScales(haul.Scales), "summon-all-amount"));
    if (haul.Cores > 0)
        tile->Add(Ui::Row("summon-all-cores", {Ui::Icon("cores", "icon summon-all-core"),
                                               Ui::Text(UiText::SummonAllCores(haul.Cores), "summon-all-amount")}));
    return tile;
}

} // namespace

ElementRef SummonAllWindow(const std::vector<SummonResult>& results, int stonesSpent) {
    const ElementRef grid = Ui::El("gear-users-grid");
    // A fighter whose id is not in the roster gets no tile, though the heading still counts those
    // summons.
    for (const auto& [id, haul] : ByFighter(results))
        if (const CharacterDefinition* fighter = GameData::Roster().Find(id))
            grid->Add(Tile(*fighter, haul));

    const ElementRef window = Ui::El("overlay");
    const Ui::Action shut = Ui::Remover(window);
    const ElementRef heading =
        Ui::El("grow", {Ui::Text(UiText::SummonAllTitle(static_cast<int>(results.size())), "t-h2"),
                        Ui::Text(UiText::SummonAllNote(stonesSpent), "t-muted")});
    // The row of cores exists just on tiles with cores, so finding its class in the grid means
    // that someone got them. The grid has to be filled before this search.
    window->Add(Ui::El(
        "overlay-panel gear-users-panel summon-all-panel",
        {Ui::Row("overlay-head", {heading, Ui::Close(shut)}), Ui::List("summon-all-list", {grid}),
         grid->Find("summon-all-cores") ? Ui::Text(UiText::SummonAllMaxedTip(), "t-muted gear-users-tip") : nullptr,
         Ui::Row("login-give-row", {Ui::Btn(UiText::Collect, "btn btn-primary", shut)})}));
    Ui::CloseOnBackdrop(window);
    return window;
}

} // namespace Quenvarrith::SummonScreen
