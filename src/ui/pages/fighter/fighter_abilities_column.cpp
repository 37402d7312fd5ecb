// The fighter page's left column: the abilities, the level and TRAIN.
#include "battle/growth/progression.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/fighter/fighter_panels.h"
#include "ui/pages/fighter/fighter_parts.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith {
namespace {

// Tries three looks in turn: a lock for a locked fighter, then the ability's art, then the letter
// of its slot.
ElementRef AbilityBadge(const AbilityDefinition& ability, bool unlocked) {
    if (!unlocked)
        return Ui::El("hero-ability-badge hero-ability-lock", {Make<Glyph>(Glyph::Shape::Lock)});
    const TexturePtr art = Ui::AbilityArt(&ability);
    if (!art)
        return FighterParts::SlotBadge(ability.Slot);
    const ElementRef badge = Ui::El("hero-ability-badge hero-ability-art lin-border");
    badge->Style().Picture(art);
    return badge;
}

} // namespace

void FighterPage::FillLeft() {
    left->Refill({Ui::Text(UiText::AbilitiesHeading, "hero-heading")});
    for (int index = 0; index < std::ssize(fighter.Abilities); ++index)
        left->Add(AbilityRow(index));
    left->Add(Ui::El("grow"));
    // The refill has dropped the old button, so the reference is cleared before `AddTraining` may
    // set a new one. For a locked fighter it stays null.
    trainButton = nullptr;
    if (Record().Unlocked)
        AddTraining();
}

ElementRef FighterPage::AbilityRow(int index) {
    const AbilityDefinition& ability = fighter.Abilities[index];
    const bool unlocked = Record().Unlocked;
    const std::string level =
        unlocked ? UiText::AbilityLine(ability.Slot, Record().AbilityLevel(index), Progression::CanUpgrade(ability))
                 : UiText::AbilityLocked;
    const ElementRef text = Ui::El(
        "grow hero-ability-text", {Ui::Text(ability.Name, "hero-ability-name"), Ui::Text(level, "hero-ability-level")});
    // The opener holds a builder and not a finished panel, so a press shows the level and price of
    // that moment.
    const ElementRef row =
        Ui::Btn("hero-ability", Opener(FighterPanels::Ability(index)), {AbilityBadge(ability, unlocked), text});
    row->SetClass("hero-ability-locked", !unlocked);
    // The dot marks an ability whose next level can be bought right now.
    if (GameData::Progress().Offer(fighter, UpgradeKind::Ability, index).Available())
        row->Add(Ui::GlowDot("hero-dot"));
    return row;
}

void FighterPage::AddTraining() {
    PlayerProgress& progress = GameData::Progress();
    const UpgradeOffer offer = progress.Offer(fighter, UpgradeKind::Level);
    // The button opens the training panel and buys nothing itself, though it shows the offer's
    // price and is disabled along with the offer.
    const ElementRef train =
        FighterParts::PriceButton(UiText::Train, offer, "btn btn-primary hero-big", Opener(FighterPanels::Train));
    // `trainButton` is set only for an available offer, so otherwise `TakeOverTrainAnchor` and
    // `Close` leave the anchor alone.
    if (offer.Available()) {
        FighterParts::Invite(train);
        trainButton = Ui::Named(train, FighterParts::UpgradeAnchor);
    }
    // At the highest level the bar gets 0 as the amount needed, which `Bar` draws as full and
    // without counting up. The offer is copied into the callback because the count-up may call it
    // after this method returns.
    left->Add({
        Ui::Row("hero-level", {Ui::Text(UiText::LevelHeading, "hero-heading grow"),
                               Ui::Text(std::to_string(Record().Level), "hero-level-value")}),
        Bar("hero-bar-training", progress.Training, offer.Block == UpgradeBlock::Maxed ? 0 : offer.Cost,
            [offer](int training) { return UiText::TrainStatus(offer, training); }),
        Ui::Glowing(train),
    });
}

} // namespace Quenvarrith
