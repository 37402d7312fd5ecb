/*
 * Builds an overlay with a fighter's portrait, rank stars, a bar of owned scales against the next
 * cost, and a note, then hands it to ShowOverlay. The figures are read from GameData::Progress()
 * while the overlay is built, and nothing here redraws them later.
 */
#include "ui/kit/overlays/scales_progress.h"

#include "battle/growth/costs.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::Ui {
namespace {

ElementRef RankStars(const FighterProgress& progress) {
    const ElementRef stars = Row("scales-stars");
    // A locked fighter shows empty spots whatever its Rank says. Unlocked at rank 3, the first
    // three are lit.
    for (int rank = 1; rank <= Progression::MaxRank; ++rank)
        stars->Add(El("hero-star-spot", {Star(progress.Unlocked && progress.Rank >= rank)}));
    return stars;
}

ElementRef ScalesBar(int scales, int needed) {
    // Nothing needed means a full bar, and the test also avoids dividing by zero. With 30 of 120
    // scales the share is 0.25.
    const float share = needed == 0 ? 1 : static_cast<float>(scales) / static_cast<float>(needed);
    return El("hero-bar scales-progress-bar",
              {Fill(share, "hero-bar-fill lin-bg"), Text(UiText::ScalesStatus(scales, needed), "hero-bar-text")});
}

} // namespace

int ScalesNeeded(const CharacterDefinition& fighter) {
    // A fighter that is not owned has no rank to buy yet, so its unlock cost is the goal.
    if (!GameData::Progress().Owns(fighter.Id))
        return Progression::UnlockCost(fighter);
    const UpgradeOffer offer = GameData::Progress().Offer(fighter, UpgradeKind::Rank);
    // Maxed is the one block that gives 0; an offer blocked for another reason still returns its
    // cost.
    return offer.Block == UpgradeBlock::Maxed ? 0 : offer.Cost;
}

void ScalesProgress(const CharacterDefinition& fighter) {
    const FighterProgress& progress = GameData::Progress().For(fighter.Id);
    const ElementRef overlay = El("overlay scales-progress");
    overlay->Add(
        El("overlay-panel scales-progress-panel " + LineageClass(fighter.Lineage),
           {Row("overlay-head", {El("scales-progress-face", {Portrait(fighter)}),
                                 El("grow", {Text(UiText::ScalesTitle(fighter.Name), "t-h2"), RankStars(progress)}),
                                 Close(Remover(overlay))}),
            ScalesBar(progress.Scales, ScalesNeeded(fighter)),
            Text(UiText::ScalesUse(fighter, progress), "t-muted scales-progress-note")}));
    ShowOverlay(overlay);
}

} // namespace Quenvarrith::Ui
