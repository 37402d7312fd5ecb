// The panel with a fighter's stats, its race's trait, its bonds and what each upgrade adds.
#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/fighter/fighter_panels.h"
#include "ui/pages/fighter/fighter_parts.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::FighterPanels {
namespace {

// The name is put in capitals here, so callers can pass it as it is written elsewhere. The value
// must arrive already formatted.
ElementRef Stat(std::string_view name, std::string value) {
    return Ui::El("stat lin-border",
                  {Ui::Text(Strings::Upper(name), "t-muted"), Ui::Text(std::move(value), "stat-value")});
}

// The type is written with its namespace because the Stats function of this namespace would
// otherwise hide it.
ElementRef StatGrid(const Quenvarrith::Stats& stats) {
    // Adds the sign without scaling, so these stats must already be whole percentages: 25 becomes
    // "25%", while a share of one would come out wrong.
    const auto percent = [](int value) { return std::to_string(value) + "%"; };
    return Ui::El("stat-grid", {
                                   Stat(UiText::StatHealth, UiText::Number(stats.Health)),
                                   Stat(UiText::StatDamage, UiText::Number(stats.Damage)),
                                   Stat(UiText::StatArmor, UiText::Number(stats.Armor)),
                                   Stat(UiText::StatSpeed, std::to_string(stats.Speed)),
                                   Stat(UiText::StatCritChance, percent(stats.CritChance)),
                                   Stat(UiText::StatCritDamage, percent(stats.CritDamage)),
                                   Stat(UiText::StatFocus, std::to_string(stats.Focus)),
                                   Stat(UiText::StatResist, percent(stats.Resist)),
                               });
}

} // namespace

// The numbers come from the player's own fighter as GameData builds it, while the name, race and
// bonds are read from the definition. Everything is read once, so the panel must be built again to
// show a change.
ElementRef Stats(FighterPage& page) {
    const CharacterDefinition& fighter = page.Fighter();
    const ElementRef body = Ui::List("hero-stats");
    // The children appear in the order given, so each heading must stay directly before the texts
    // it covers. Only the level text is given the fighter; the gear and rank texts are asked for
    // without one.
    body->Add({
        StatGrid(GameData::PlayerFighter(fighter).Stats),
        FighterParts::SectionHeading(Strings::Upper(NameOf(fighter.Race))),
        Ui::Text(UiText::Trait(fighter.Race), "t-body"),
        FighterParts::SectionHeading("SQUAD BONUSES"),
        Ui::Text(UiText::BondsFor(fighter), "t-body"),
        FighterParts::SectionHeading("UPGRADES"),
        Ui::Text(UiText::UpgradeEffect(UpgradeKind::Level, &fighter), "t-body"),
        Ui::Text(UiText::UpgradeEffect(UpgradeKind::Gear), "t-body"),
        Ui::Text(UiText::UpgradeEffect(UpgradeKind::Rank), "t-body"),
    });
    return page.Modal(UiText::StatsTitle(fighter.Name), UiText::Identity(fighter), body);
}

} // namespace Quenvarrith::FighterPanels
