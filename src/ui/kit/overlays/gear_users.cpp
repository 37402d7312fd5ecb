/*
 * Opens an overlay with the released fighters whose role a piece of gear is for, those who need it
 * now at the front. Wearers sorts them into groups by asking NeedsGear, and Grid turns them into
 * buttons. The flag `wholeSet` runs through all of it: false asks about one kind of gear, true
 * about every piece of its grade.
 */
#include "ui/kit/overlays/gear_users.h"

#include "battle/growth/costs.h"
#include "battle/support/lists.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::Ui {
namespace {

/// In the order of the list.
enum class Standing { Needs, Owned, Locked };

struct Wearer {
    const CharacterDefinition* Fighter;
    Standing Group;
};

std::vector<Wearer> Wearers(GearKind kind, bool wholeSet) {
    std::vector<Wearer> wearers;
    for (const CharacterDefinition* fighter : GameData::Released()) {
        if (Progression::RoleOf(fighter->Lineage) != kind.Role)
            continue;
        const FighterProgress& progress = GameData::Progress().For(fighter->Id);
        const Standing otherwise = progress.Unlocked ? Standing::Owned : Standing::Locked;
        // A locked fighter can't land in Needs, because NeedsGear turns it down first.
        wearers.push_back({fighter, NeedsGear(*fighter, progress, kind, wholeSet) ? Standing::Needs : otherwise});
    }
    // The sort is stable, so fighters within a group keep their order from Released().
    std::stable_sort(wearers.begin(), wearers.end(), [](Wearer a, Wearer b) { return a.Group < b.Group; });
    return wearers;
}

std::string TiersNote(GearKind kind, bool wholeSet) {
    // Both start past the opposite end, so the first match sets them both. With no match they stay
    // at MaxGearTier and 0.
    int first = Progression::MaxGearTier, last = 0;
    for (int tier = 2; tier <= Progression::MaxGearTier; ++tier) {
        // Gear worn at one tier leads to the next: if tiers 3 and 4 use this grade, the note gets
        // 4 as first and 5 as last.
        if (Progression::GradeFor(tier - 1) == kind.Grade) {
            first = std::min(first, tier);
            last = tier;
        }
    }
    return UiText::GearUsersNote(kind, LineageOf(kind.Role), first, last, wholeSet);
}

void TogglePicked(const ElementRef& grid, int index) {
    for (int other = 0; other < grid->ChildCount(); ++other) {
        const ElementRef button = grid->Child(other);
        // Takes the mark from all the others and flips it on the pressed one, so a second press on
        // the same fighter leaves none picked.
        button->SetClass("gear-user-picked", other == index && !button->HasClass("gear-user-picked"));
    }
}

ElementRef Grid(const std::vector<Wearer>& wearers) {
    const ElementRef grid = El("gear-users-grid");
    for (const Wearer& wearer : wearers) {
        const CharacterDefinition& fighter = *wearer.Fighter;
        const ElementRef need = wearer.Group == Standing::Needs ? Text(UiText::GearNeeded, "gear-user-need") : nullptr;
        // The child count is taken before the button is added, so it is the index the button is
        // about to get, 0 for the first. TogglePicked relies on the grid keeping that order.
        const ButtonRef button =
            Btn("gear-user " + LineageClass(fighter.Lineage),
                [grid, index = grid->ChildCount()] { TogglePicked(grid, index); },
                {El("gear-user-face", {Portrait(fighter), need}), Text(fighter.Name, "gear-user-name")});
        button->SetClass("gear-user-off", wearer.Group == Standing::Locked);
        grid->Add(button);
    }
    return grid;
}

} // namespace

bool NeedsGear(const CharacterDefinition& fighter, const FighterProgress& progress, GearKind kind, bool wholeSet) {
    // A fighter at the highest tier has no next one to collect for, so it needs nothing even with
    // pieces missing.
    if (!progress.Unlocked || progress.GearTier >= Progression::MaxGearTier ||
        kind.Role != Progression::RoleOf(fighter.Lineage))
        return false;
    return AnyOf(Progression::AllGearPieces, [&](GearPiece piece) {
        const GearKind wanted = Progression::KindFor(fighter, progress.GearTier, piece);
        // The role was matched above, so for a whole set comparing grades is enough: one missing
        // piece of that grade counts. For a single kind, the missing piece must be that very kind.
        return !progress.HasPiece(piece) && (wholeSet ? wanted.Grade == kind.Grade : wanted == kind);
    });
}

void GearUsers(GearKind kind, bool wholeSet) {
    const std::vector<Wearer> wearers = Wearers(kind, wholeSet);
    const int needing = CountIf(wearers, [](Wearer wearer) { return wearer.Group == Standing::Needs; });
    const std::string title = wholeSet ? UiText::GearSetName(kind) : UiText::PrizeName(kind);

    const ElementRef overlay = El("overlay gear-users");
    // The overlay exists before its panel because the close button inside needs it for its
    // Remover.
    overlay->Add(El("overlay-panel gear-users-panel " + LineageClass(LineageOf(kind.Role)),
                    {Row("overlay-head", {GearIcon(kind, "gear-users-icon", false),
                                          El("grow", {Text(title, "t-h2"), Text(TiersNote(kind, wholeSet), "t-muted")}),
                                          Close(Remover(overlay))}),
                     Text(UiText::GearNeeding(needing), "gear-users-needing"),
                     wearers.empty() ? ElementRef(Text(UiText::GearNoUsers, "t-muted")) : Grid(wearers),
                     Text(UiText::GearUsersTip, "t-muted gear-users-tip")}));
    ShowOverlay(overlay);
}

} // namespace Quenvarrith::Ui
