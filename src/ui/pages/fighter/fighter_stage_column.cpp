// The fighter page's middle column: the gear slots around the figure, and the name plate under it.
#include "battle/growth/costs.h"
#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/fighter/fighter_panels.h"
#include "ui/pages/fighter/fighter_parts.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/sound.h"

namespace Quenvarrith {
namespace {

// Time between two flips of the class, so a full pulse takes twice as long: 1400 ms for a gear
// slot and 2600 ms for an arrow.
constexpr int GearPulseMs = 700;
constexpr int ArrowPulseMs = 1300;

// Flips one class on and off at each tick; the style sheet has to supply the movement between the
// two looks. The timer keeps the bare className pointer, so pass a string literal or other text
// that outlives the element.
void Pulse(ElementRef element, const char* className, int periodMs) {
    element->Every(periodMs, [element, className] { element->SetClass(className, !element->HasClass(className)); });
}

ElementRef TierRow(int tier) {
    const ElementRef band = Ui::El("hero-band lin-tint");
    band->Style().Picture(Ui::Fade());
    return Ui::El("hero-tier-row", {band, Ui::Text(UiText::GearTierName(tier), "hero-tier-name")});
}

// A missing neighbour gets a gap element instead of a button, so the row has three children in
// either case and the heart stays between the two sides. The click handler keeps the pointer, so
// the definition must outlive the button.
ElementRef Arrow(GameApp& app, const CharacterDefinition* to, Glyph::Shape shape) {
    if (!to)
        return Ui::El("hero-arrow-gap");
    const ElementRef halo = Make<Glyph>(shape, "hero-arrow-halo");
    Pulse(halo, "hero-arrow-halo-dim", ArrowPulseMs);
    return Ui::Btn("hero-arrow", [&app, to] { app.SwapCharacter(*to); }, {halo, Make<Glyph>(shape)});
}

} // namespace

// Clearing comes first, so this can run again after each change. A locked fighter, or one already
// at the last gear tier, is left with no slots at all.
void FighterPage::FillSlots() {
    slots->Clear();
    if (!Record().Unlocked || Record().GearTier >= Progression::MaxGearTier)
        return;
    for (const GearPiece piece : Progression::AllGearPieces)
        slots->Add(GearSlot(piece));
}

// One offer settles both the click and the look. An available piece is equipped by the click
// itself; in every other case the click opens the piece's panel.
ElementRef FighterPage::GearSlot(GearPiece piece) {
    const UpgradeOffer offer = GameData::Progress().PieceOffer(fighter, piece);
    const Ui::Action equip = [this, piece] { Equip(piece); };
    const ElementRef slot =
        Ui::Btn("hero-gear hero-gear-" + std::to_string(static_cast<int>(piece)),
                offer.Available() ? equip : Opener(FighterPanels::Piece(piece)),
                {Ui::GearIcon(Progression::KindFor(fighter, Record().WornTier(), piece), "hero-gear-icon", false)});
    if (offer.Block == UpgradeBlock::Equipped) {
        slot->AddClass("hero-gear-on");
    } else if (offer.Available()) {
        slot->AddClass("hero-gear-ready");
        slot->SetName("tut-piece");
        slot->Add({Make<Glyph>(Glyph::Shape::Plus, "hero-gear-plus"), Ui::GlowDot("hero-dot hero-dot-gear")});
        Pulse(slot, "hero-gear-pulse", GearPulseMs);
    } else {
        // Only a level block gets its own tag, with the level required. Whatever else holds the
        // piece back is shown as something to find.
        const bool needsLevel = offer.Block == UpgradeBlock::NeedsLevel;
        slot->AddClass("hero-gear-short");
        slot->Add(Ui::Text(needsLevel ? UiText::LevelShort(offer.RequiredLevel) : UiText::Find, "hero-gear-tag"));
    }
    return slot;
}

// The tier-up button and the tier row can each be null, and Refill is handed the null in that
// place.
void FighterPage::FillPlate() {
    plate->Refill({
        TierUpButton(),
        Record().Unlocked ? TierRow(Record().WornTier()) : nullptr,
        Ui::Text(Strings::Upper(fighter.Name), "hero-name"),
        Arrows(),
    });
}

// Gives null when the offer is not within reach. The label names the tier to come: a fighter
// wearing tier 2 is offered tier 3. The anchor name and the invitation are added only if the offer
// can be taken now.
ElementRef FighterPage::TierUpButton() {
    const UpgradeOffer offer = GameData::Progress().GearUpOffer(fighter);
    if (!FighterParts::WithinReach(offer))
        return nullptr;
    const ElementRef button =
        FighterParts::PriceButton(UiText::TierUp(Record().WornTier() + 1), offer, "btn btn-primary hero-tier-up",
                                  [this] { Purchase("gearup", [this] { return GameData::GearUp(fighter); }); });
    if (offer.Available())
        FighterParts::Invite(Ui::Named(button, FighterParts::UpgradeAnchor));
    return button;
}

ElementRef FighterPage::Arrows() {
    return Ui::Row("hero-arrows", {Arrow(app, previous, Glyph::Shape::Back), Ui::Row("hero-arrows-middle", {Heart()}),
                                   Arrow(app, following, Glyph::Shape::Forward)});
}

ElementRef FighterPage::Heart() {
    const ElementRef heart = Ui::Btn("hero-heart", [this] { ToggleFavorite(); }, {Make<Glyph>(Glyph::Shape::Heart)});
    heart->SetClass("hero-heart-on", Record().Favorite);
    return heart;
}

// A refused change ends here, with no sound and no redraw. The heart is looked up after Refresh
// because FillPlate builds a new one, and by the class that Heart sets for a favourite, so the
// beat is meant for a heart just turned on.
void FighterPage::ToggleFavorite() {
    if (!GameData::SetFavorite(fighter, !Record().Favorite))
        return;
    Sound::Play("click");
    Refresh();
    Ui::Enter(plate->Find("hero-heart-on"), "hero-heart-beat");
}

} // namespace Quenvarrith
