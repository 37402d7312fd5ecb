/*
 * Draws a tier as a card with two faces and provides the strip that such cards stand in. Card
 * makes the element, gives it a Tier object to own and has that draw itself once. Later draws come
 * from the head's button, which flips the face and rebuilds all parts from the same TierCard.
 */
#include "ui/pages/challenges/tier_card.h"

#include "engine/core/strings.h"
#include "engine/toolkit/scroll_view.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"

#include <algorithm>

namespace Quenvarrith::ChallengeTiersScreen {
namespace {

/// The share of a focused card's width by which the strip stops short of it, so that the card before peeks in.
constexpr float PeekShare = 0.35f;

class Tier {
public:
    Tier(ElementRef card, TierCard shown) : card(card), shown(std::move(shown)) {}

    // Head and body both depend on info, so the parts are rebuilt together.
    void Refresh() { card->Refill({Head(), Body(), Foot()}); }

private:
    ElementRef Head() {
        const ElementRef status =
            Ui::Row("tier-status", {Ui::Text(Strings::Upper(UiText::ChallengeLevel(shown.Level)), "tier-level")});
        if (shown.Won)
            status->Add(Ui::Text(UiText::TierWon, "tier-won"));
        if (shown.Rule)
            status->Add(Ui::Text(*shown.Rule, "tier-rule"));
        const ButtonRef toggle =
            Ui::Btn(info ? "x" : "i", info ? "challenge-info challenge-info-on" : "challenge-info", [this] { Flip(); });
        return Ui::Row("challenge-head",
                       {Ui::El("grow", {Ui::Text(UiText::TierName(shown.Tier), "challenge-name"), status}), toggle});
    }

    ElementRef Body() const {
        const std::vector<ElementRef> prizes = shown.Prizes ? shown.Prizes() : std::vector<ElementRef>{};
        // Without an Opponents function the prizes stay on view even when info is set.
        if (info && shown.Opponents)
            return shown.Opponents(prizes);
        const ElementRef grid = Ui::El("reward-grid challenge-prizes tier-prizes");
        for (const ElementRef& prize : prizes)
            grid->Add(prize);
        return Ui::List("grow challenge-info-list",
                        {Ui::Text(UiText::PossibleRewards, "t-eyebrow challenge-info-heading"), grid});
    }

    // The first case that fits wins: the reason for a lock, then the offer to buy tries back, then
    // the buttons. A won tier with no tries and a null offer shows both buttons disabled.
    ElementRef Foot() const {
        const ElementRef foot = Ui::El("challenge-foot tier-foot", {shown.Power ? shown.Power() : nullptr});
        if (shown.Shut) {
            foot->Add(Ui::Text(*shown.Shut, "tier-locked-note"));
            return foot;
        }
        if (!shown.TriesLeft && shown.Reset)
            if (const ButtonRef offer = shown.Reset()) {
                foot->Add(offer);
                return foot;
            }
        const ElementRef row = foot->Add(Ui::El("challenge-foot-row"));
        if (shown.Won)
            row->Add(Ui::EnabledIf(shown.TriesLeft,
                                   Ui::Btn(UiText::AutoWin, "btn btn-blue challenge-go tier-auto-win", shown.AutoWin)));
        row->Add(
            Ui::EnabledIf(shown.TriesLeft,
                          Ui::Btn(shown.TriesLeft ? UiText::Fight : UiText::NoTries,
                                  shown.TriesLeft ? "btn btn-primary challenge-go" : "btn challenge-go", shown.Fight)));
        return foot;
    }

    void Flip() {
        info = !info;
        Refresh();
    }

    ElementRef card;
    // Const, so new flags need a new card; only what the functions return can differ between
    // draws.
    const TierCard shown;
    bool info = false;
};

} // namespace

ScrollViewRef Strip() {
    const ScrollViewRef strip = Ui::Strip("grow challenge-strip");
    strip->Content()->AddClass("challenge-strip-content");
    return strip;
}

ElementRef Card(TierCard card) {
    const ElementRef element = Ui::El("challenge-card tier-card");
    // A lock outranks tries left, so a locked card is never marked ready.
    if (card.Shut)
        element->AddClass("tier-card-locked");
    else if (card.TriesLeft)
        element->AddClass("challenge-ready");
    // Moves card away, so the class tests above have to come first.
    element->Own<Tier>(element, std::move(card)).Refresh();
    return element;
}

void Focus(ScrollViewRef strip, int tier) {
    // The cards have no positions to read before the strip is laid out.
    strip->OnFirstGeometry([strip, tier] {
        strip->Schedule([strip, tier] {
            // An empty strip must leave here, since std::clamp is undefined when its upper bound
            // is 0 and its lower 1.
            const int count = strip->ChildCount();
            if (count == 0)
                return;
            // With 5 cards, tier 0 gives the first child and tier 9 the last.
            const ElementRef card = strip->Child(std::clamp(tier, 1, count) - 1);
            const Rect& box = card->Layout();
            // A card at 600 with width 400 gives 600 - 140 = 460. The first card, at 0, would give
            // -140 and is held at 0.
            strip->SetOffset(std::max(0.0f, box.X - PeekShare * box.Width));
        });
    });
}

} // namespace Quenvarrith::ChallengeTiersScreen
