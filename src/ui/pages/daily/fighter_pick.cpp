/*
 * Fills an overlay with one tile for each owned fighter and a single button that gives the scales
 * to the picked one. A click on a tile stores the fighter and enables the button; the button then
 * runs `claim`, and only a success removes the overlay and runs `claimed`.
 */
#include "ui/pages/daily/fighter_pick.h"

#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::DailyScreen {
namespace {

class FighterPick {
public:
    // The parameters hide the members of the same name in the body. `claim` and `claimed` have
    // been moved from by then, so only the members may be used for them. `grid` and `give` are
    // already built by their own initializers.
    FighterPick(ElementRef overlay, int scales, GameData::FighterTest claim, Ui::Action claimed)
        : overlay(overlay), scales(scales), claim(std::move(claim)), claimed(std::move(claimed)) {
        for (const CharacterDefinition* fighter : GameData::Owned())
            grid->Add(Tile(*fighter));
        overlay->Add(Ui::El("overlay-panel gear-users-panel login-pick-panel",
                            {
                                Ui::Row("overlay-head",
                                        {
                                            Ui::El("grow", {Ui::Text(UiText::LoginPickTitle, "t-h2"),
                                                            Ui::Text(UiText::LoginPickNote(scales), "t-muted")}),
                                            Ui::Close(Ui::Remover(overlay)),
                                        }),
                                Ui::List("login-pick-list", {grid}),
                                Ui::Row("login-give-row", {Ui::EnabledIf(false, give)}),
                            }));
        Ui::CloseOnBackdrop(overlay);
    }

private:
    ElementRef Tile(const CharacterDefinition& fighter) {
        return Ui::Btn(
            "gear-user login-pick " + Ui::LineageClass(fighter.Lineage),
            [this, &fighter, index = grid->ChildCount()] { Pick(fighter, grid->Child(index)); },
            {
                Ui::Face(fighter, "gear-user-face"),
                Ui::Text(fighter.Name, "gear-user-name"),
                Ui::Text(UiText::ScalesOwned(GameData::Progress().For(fighter.Id).Scales), "t-muted login-pick-scales"),
            });
    }

    void Pick(const CharacterDefinition& fighter, ElementRef pickedTile) {
        picked = &fighter;
        // Every tile is set again, which also clears the mark of an earlier pick.
        for (const ElementRef& tile : grid->Children())
            tile->SetClass("gear-user-picked", tile == pickedTile);
        give->SetText(UiText::LoginPickGive(scales, fighter.Name));
        give->SetEnabled(true);
    }

    void Give() {
        // The null test must come first, since `claim` gets the dereferenced pick. If `claim`
        // fails, the overlay stays open with the pick kept.
        if (!picked || !claim(*picked))
            return;
        overlay->Remove();
        claimed();
    }

    ElementRef overlay;
    int scales;
    GameData::FighterTest claim;
    Ui::Action claimed;
    const CharacterDefinition* picked = nullptr;
    ElementRef grid = Ui::El("gear-users-grid");
    ButtonRef give = Ui::Btn(UiText::LoginPickNone, "btn btn-primary login-give", [this] { Give(); });
};

} // namespace

ElementRef PickFighter(const DailyReward& reward, GameData::FighterTest claim, Ui::Action claimed) {
    const ElementRef overlay = Ui::El("overlay");
    // The buttons capture the FighterPick's `this`, so the overlay that holds them also owns it.
    overlay->Own<FighterPick>(overlay, reward.FighterScales, std::move(claim), std::move(claimed));
    return overlay;
}

} // namespace Quenvarrith::DailyScreen
