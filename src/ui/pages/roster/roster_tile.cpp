/*
 * Builds one fighter's tile, a button whose content depends on whether the player owns the
 * fighter. A locked fighter shows a covered portrait and the scales gathered towards unlocking; an
 * owned one shows level, power, gear slots, stars and the scales towards the next rank. Tile()
 * makes the button and the face, passes both to one of the two fill functions, and then adds the
 * team mark. Progress is read while the tile is built, so a later change shows only on a new tile.
 */
#include "ui/pages/roster/roster_tile.h"

#include "battle/growth/costs.h"
#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/sketch.h"
#include "ui/shell/services/game_data.h"

#include <algorithm>

namespace Quenvarrith::RosterScreen {
namespace {

// Half of the gear goes on either side of the face. The division rounds down, so the number of
// pieces must be even for all of them to get a slot.
constexpr int SlotsPerSide = Progression::GearPieces / 2;

ElementRef Magnifier() {
    const ElementRef icon = Ui::Decoration("roster-magnifier");
    icon->OnPaint([](PaintContext& paint) {
        Sketch sketch(paint);
        sketch.Pen(0.12f, LineCap::Round);
        // The handle starts on the rim: at 45 degrees the circle reaches 0.42 + 0.28 * 0.71, about
        // 0.62, in both directions.
        sketch.Circle({0.42f, 0.42f}, 0.28f).Line({{0.62f, 0.62f}, {0.9f, 0.9f}}).Stroke();
    });
    return icon;
}

ElementRef Plus() {
    const ElementRef icon = Ui::Decoration("roster-slot-plus");
    icon->OnPaint([](PaintContext& paint) {
        Sketch sketch(paint);
        sketch.Pen(0.22f);
        // Both strokes run from 0.18 to 0.82 and cross at 0.5, which keeps the plus centred.
        sketch.Line({{0.5f, 0.18f}, {0.5f, 0.82f}}).Line({{0.18f, 0.5f}, {0.82f, 0.5f}}).Stroke();
    });
    return icon;
}

ElementRef Bar(float share, std::string text) {
    return Ui::El("roster-bar", {Ui::Fill(share, "roster-bar-fill"), Ui::Text(std::move(text), "roster-bar-text")});
}

ElementRef ScalesBar(int have, int need) {
    // A need of 0 is raised to 1 to avoid dividing by zero, and the share stops at 1. Having 30 of
    // 50 fills 0.6 of the bar; 70 of 50 fills it completely, while the text still gives both
    // numbers.
    const float share = std::min(1.0f, static_cast<float>(have) / static_cast<float>(std::max(1, need)));
    return Bar(share, UiText::Number(have) + " / " + UiText::Number(need));
}

ElementRef Marked(const ElementRef& bar, bool upgrade) {
    // Without an upgrade the second child is null, so the row has the bar and no dot.
    return Ui::El("roster-bar-row", {bar, upgrade ? Ui::GlowDot("roster-dot") : nullptr});
}

// Checked from best to least: a piece already worn, one that can be had now, and one held back by
// the fighter's level. Any other block leaves the slot empty, without a plus.
ElementRef Slot(const CharacterDefinition& fighter, GearPiece piece) {
    PlayerProgress& progress = GameData::Progress();
    if (progress.For(fighter.Id).HasPiece(piece))
        return Ui::El("roster-slot roster-slot-on", {Ui::Icon(Ui::GearPicture(piece), "icon roster-slot-icon")});
    const UpgradeOffer offer = progress.PieceOffer(fighter, piece);
    if (offer.Available())
        return Ui::El("roster-slot roster-slot-ready", {Plus()});
    if (offer.Block == UpgradeBlock::NeedsLevel)
        return Ui::El("roster-slot roster-slot-level", {Plus()});
    return Ui::El("roster-slot");
}

// Shows SlotsPerSide pieces starting at `firstPiece`, which must leave that many in AllGearPieces.
// The left column starts at 0 and the right one at SlotsPerSide, so no piece appears twice.
ElementRef SlotColumn(const CharacterDefinition& fighter, int firstPiece, std::string_view classes) {
    const ElementRef column = Ui::El(classes);
    for (int i = 0; i < SlotsPerSide; ++i)
        column->Add(Slot(fighter, Progression::AllGearPieces[firstPiece + i]))->SetClass("roster-slot-mid", i == 1);
    return column;
}

ElementRef Name(const CharacterDefinition& fighter) {
    return Ui::Text(Strings::Upper(fighter.Name), "roster-name");
}

void FillLocked(Element& tile, const ElementRef& face, const CharacterDefinition& fighter) {
    PlayerProgress& progress = GameData::Progress();
    // Decides both the caption over the face and the dot beside the bar, so the two agree.
    const bool isReady = progress.CanUnlock(fighter);
    face->Add(Ui::El("roster-face-cover", {
                                              Magnifier(),
                                              isReady ? Ui::Text(UiText::UnlockReady, "roster-find roster-find-ready")
                                                      : Ui::Text(UiText::Find, "roster-find"),
                                          }));
    tile.AddClass("roster-locked");
    tile.Add({
        Ui::El("roster-bust", {face}),
        Name(fighter),
        Marked(ScalesBar(progress.For(fighter.Id).Scales, Progression::UnlockCost(fighter)), isReady),
    });
}

void FillUnlocked(Element& tile, const ElementRef& face, const CharacterDefinition& fighter) {
    const FighterProgress& grown = GameData::Progress().For(fighter.Id);
    face->Add(Ui::El("roster-face-stats", {
                                              Ui::Text(UiText::LevelShort(grown.Level), "roster-level"),
                                              Ui::Text(UiText::Number(GameData::Power(fighter)), "roster-power"),
                                          }));
    // RankCost() is asked only below the highest rank. At the top there is no next rank to pay
    // for, so the bar is full and carries a text instead of numbers.
    const ElementRef bar = grown.Rank < Progression::MaxRank
                               ? ScalesBar(grown.Scales, Progression::RankCost(grown.Rank))
                               : Bar(1, UiText::MaxRankShort);
    tile.Add({
        Ui::Row("roster-bust",
                {
                    SlotColumn(fighter, 0, "roster-slots roster-slots-left"),
                    face,
                    SlotColumn(fighter, SlotsPerSide, "roster-slots roster-slots-right"),
                }),
        Name(fighter),
        Ui::Stars(grown.Rank, "roster-stars"),
        Marked(bar, GameData::Progress().HasUpgrade(fighter)),
    });
}

} // namespace

ElementRef Tile(const CharacterDefinition& fighter, Ui::Action tap, bool picking, int place) {
    const bool isOwned = GameData::Progress().Owns(fighter.Id);
    const ElementRef tile = Ui::Btn("roster-tile " + Ui::LineageClass(fighter.Lineage), std::move(tap));
    // Built from the id and not from the displayed name, so the element can be found whatever the
    // fighter is called.
    tile->SetName("tut-card-" + fighter.Id);
    // Only a locked fighter's tile during picking is disabled. Outside of picking it can still be
    // tapped, which opens the fighter's page.
    tile->SetEnabled(isOwned || !picking);

    // Kept in a variable because the fill functions place it in the tile and the pick mark is
    // added to it afterwards, on top of what they put there.
    const ElementRef face = Ui::El("roster-face", {Ui::Portrait(fighter)});
    if (isOwned)
        FillUnlocked(*tile, face, fighter);
    else
        FillLocked(*tile, face, fighter);
    // A place of 0 means that the fighter is not in the team, so no mark is added.
    if (place > 0) {
        tile->AddClass("roster-tile-picked");
        face->Add(Ui::Text(std::to_string(place), "squad-pick-mark roster-pick-mark"));
    }
    return tile;
}

} // namespace Quenvarrith::RosterScreen
