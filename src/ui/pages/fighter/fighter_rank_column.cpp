// The fighter page's right column: the power, the fighter's own rules, the rank and the main button.
#include "battle/growth/progression.h"
#include "ui/kit/overlays/scales_progress.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/fighter/fighter_panels.h"
#include "ui/pages/fighter/fighter_parts.h"
#include "ui/pages/fighter/fighter_stage.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/sound.h"

namespace Quenvarrith {
namespace {

constexpr const char* MainButtonClasses = "btn btn-primary hero-big";

/// The traits and rules as plain labels, each shown whole: the style sheet makes room for the longest on a phone.
void AddRules(const ElementRef& column, const CharacterDefinition& fighter) {
    // A rule that does not hold gives null, which takes up no place in the column. Its text has
    // been made by then all the same, as it is an argument.
    const auto rule = [](bool holds, std::string text) {
        return holds ? Ui::Text(std::move(text), "hero-rule") : nullptr;
    };
    const bool inTeam = fighter.Faction != Faction::None;
    // The order here is the order on the page. The team rule does not go through `rule`, since it
    // has a class of its own and its text is made only for a fighter with a faction.
    column->Add({
        Ui::Text(UiText::Traits(fighter), "hero-traits"),
        inTeam ? Ui::Text(UiText::TeamCircleRule(fighter.Faction), "hero-rule hero-team-rule") : nullptr,
        rule(fighter.Grit, UiText::GritRule()),
        rule(fighter.Hunger, UiText::HungerRule()),
        rule(fighter.Combo, UiText::ComboRule()),
        rule(fighter.Duelist, UiText::DuelRule()),
    });
}

ElementRef Stars(int earned) {
    const ElementRef row = Ui::Row("hero-stars");
    for (int star = 1; star <= Progression::MaxRank; ++star) {
        // Rank 3 lights stars 1 to 3. The star's number also seeds its burst, so that neighbouring
        // bursts do not turn and flash in step.
        const bool lit = star <= earned;
        row->Add(Ui::El("hero-star-spot", {lit ? FighterStage::Burst(star) : nullptr, Ui::Star(lit)}));
    }
    return row;
}

} // namespace

// The refill empties the column before anything is added, so this can run again after each
// purchase.
void FighterPage::FillRight() {
    right->Refill({PowerRow()});
    AddRules(right, fighter);
    right->Add({Ui::El("grow"), RankBlock(), Ui::Glowing(MainButton())});
}

ElementRef FighterPage::PowerRow() {
    // The split puts the power from stats beside the percentage that the abilities contribute,
    // while the large number below is the power as a whole.
    const std::string split = UiText::PowerSplit(Progression::StatPower(GameData::PlayerFighter(fighter)),
                                                 Progression::AbilityPowerPercent(fighter, Record()));
    const ElementRef power = Ui::El("grow", {
                                                Ui::Text(UiText::PowerHeading, "hero-heading hero-power-heading"),
                                                Ui::Text(UiText::Number(GameData::Power(fighter)), "hero-power"),
                                                Ui::Text(split, "hero-power-split"),
                                            });
    return Ui::Row("hero-power-row", {power, Ui::Btn("hero-stats-button", Opener(FighterPanels::Stats),
                                                     {Make<Glyph>(Glyph::Shape::Pulse)})});
}

ElementRef FighterPage::RankBlock() {
    const int needed = Ui::ScalesNeeded(fighter);
    // A locked fighter shows no lit stars, whatever rank its record holds, but its bar still
    // counts the scales collected so far.
    const ElementRef head = Ui::Row("hero-rank-head", {Stars(Record().Unlocked ? Record().Rank : 0), Ui::El("grow"),
                                                       FighterParts::InfoButton(Opener(FighterPanels::Scales))});
    const ElementRef bar = Bar("hero-bar-scales lin-bg", Record().Scales, needed,
                               [needed](int scales) { return UiText::ScalesStatus(scales, needed); });
    return Ui::El("hero-rank", {head, bar, Ui::Face(fighter, "hero-rank-face")});
}

// Picks one of three buttons: unlock if that is possible now, rank up if at most gold is missing,
// or else a way to find more scales.
ElementRef FighterPage::MainButton() {
    PlayerProgress& progress = GameData::Progress();
    // A locked fighter that cannot be unlocked yet falls through to the rank offer below.
    if (!Record().Unlocked && progress.CanUnlock(fighter)) {
        const ElementRef unlock = Ui::Btn(UiText::Unlock, MainButtonClasses, [this] { Unlock(); });
        FighterParts::Invite(unlock);
        return unlock;
    }
    const UpgradeOffer offer = progress.Offer(fighter, UpgradeKind::Rank);
    if (!FighterParts::WithinReach(offer))
        return Ui::Btn(UiText::Find, MainButtonClasses, Opener(FighterPanels::Scales));

    // Buying goes through `Purchase`, so a new rank redraws the page and is celebrated. If only
    // gold is missing, the button is still shown with its price, but disabled.
    const ElementRef rankUp =
        FighterParts::PriceButton(UiText::UpgradeAction(UpgradeKind::Rank), offer, MainButtonClasses, [this] {
            Purchase("rankup", [this] { return GameData::Upgrade(fighter, UpgradeKind::Rank); });
        });
    // The tutorial's anchor and the inviting dot are given only to a button that can be pressed.
    if (offer.Available())
        FighterParts::Invite(Ui::Named(rankUp, FighterParts::UpgradeAnchor));
    return rankUp;
}

// Does not go through `Purchase`, so there is a sound and a redraw but no comparison of snapshots.
// A refused unlock leaves the page as it was.
void FighterPage::Unlock() {
    if (!GameData::Unlock(fighter))
        return;
    Sound::Play("unlock");
    Refresh();
}

} // namespace Quenvarrith
