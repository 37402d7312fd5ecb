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

/// A text that ends this little below the bottom is still taken to fit.
constexpr float FitSlack = 1;
/// Between the last text shown and the button that shows them all.
constexpr float MoreGap = 4;

/// Shows each text whole or not at all. When some have no room, the button that opens them all, the last child,
/// follows the last one shown.
void KeepWhole(const ElementRef& rules) {
    std::vector<ElementRef> texts = rules->Children();
    const ElementRef more = texts.back();
    texts.pop_back();
    const float end = rules->ContentRect().Bottom() + FitSlack;
    const bool all = texts.empty() || texts.back()->Layout().Bottom() <= end;
    const float bottom = all ? end : end - MoreGap - more->Layout().Height;
    float below = rules->ContentRect().Y;
    bool shown = true;
    for (const ElementRef& text : texts) {
        shown = shown && text->Layout().Bottom() <= bottom;
        text->SetVisible(shown);
        if (shown)
            below = text->Layout().Bottom() + MoreGap;
    }
    more->SetVisible(!all);
    more->Style().Top(below);
}

ElementRef Stars(int earned) {
    const ElementRef row = Ui::Row("hero-stars");
    for (int star = 1; star <= Progression::MaxRank; ++star) {
        const bool lit = star <= earned;
        row->Add(Ui::El("hero-star-spot", {lit ? FighterStage::Burst(star) : nullptr, Ui::Star(lit)}));
    }
    return row;
}

} // namespace

void FighterPage::FillRight() {
    right->Refill({PowerRow(), Rules(), RankBlock(), Ui::Glowing(MainButton())});
}

/// Long rules would not fit a phone's column, and a text cut off half-way reads as the whole of it.
ElementRef FighterPage::Rules() {
    const ElementRef rules = Ui::El("grow hero-rules");
    FighterParts::AddRuleTexts(rules, fighter);
    rules->Add(Ui::Btn(UiText::AllRules, "btn btn-ghost btn-small hero-rules-more", Opener(FighterPanels::Rules)));
    rules->OnGeometry([rules] { KeepWhole(rules); });
    return rules;
}

ElementRef FighterPage::PowerRow() {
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
    const ElementRef head = Ui::Row("hero-rank-head", {Stars(Record().Unlocked ? Record().Rank : 0), Ui::El("grow"),
                                                       FighterParts::InfoButton(Opener(FighterPanels::Scales))});
    const ElementRef bar = Bar("hero-bar-scales lin-bg", Record().Scales, needed,
                               [needed](int scales) { return UiText::ScalesStatus(scales, needed); });
    return Ui::El("hero-rank", {head, bar, Ui::Face(fighter, "hero-rank-face")});
}

ElementRef FighterPage::MainButton() {
    PlayerProgress& progress = GameData::Progress();
    if (!Record().Unlocked && progress.CanUnlock(fighter)) {
        const ElementRef unlock = Ui::Btn(UiText::Unlock, MainButtonClasses, [this] { Unlock(); });
        FighterParts::Invite(unlock);
        return unlock;
    }
    const UpgradeOffer offer = progress.Offer(fighter, UpgradeKind::Rank);
    if (!FighterParts::WithinReach(offer))
        return Ui::Btn(UiText::Find, MainButtonClasses, Opener(FighterPanels::Scales));

    const ElementRef rankUp =
        FighterParts::PriceButton(UiText::UpgradeAction(UpgradeKind::Rank), offer, MainButtonClasses, [this] {
            Purchase("rankup", [this] { return GameData::Upgrade(fighter, UpgradeKind::Rank); });
        });
    if (offer.Available())
        FighterParts::Invite(Ui::Named(rankUp, FighterParts::UpgradeAnchor));
    return rankUp;
}

void FighterPage::Unlock() {
    if (!GameData::Unlock(fighter))
        return;
    Sound::Play("unlock");
    Refresh();
}

} // namespace Quenvarrith
