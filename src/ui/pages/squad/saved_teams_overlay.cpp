/*
 * Lists the saved teams over the page and passes the chosen one to its owner through the callbacks
 * in Setup. Opening builds a new panel and fills it from the progress; asking about a deletion,
 * cancelling it and deleting each fill the list again. Rows know their team by its index in the
 * list that was read for them, which is why a deletion is followed by another reading.
 */
#include "ui/pages/squad/saved_teams_overlay.h"

#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/squad/saved_teams.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith {

SavedTeamsOverlay::SavedTeamsOverlay(Setup setup) : Element("overlay"), setup(std::move(setup)) {
    SetDisplayed(false);
}

// The list and the button for a new team are made before List runs, because List fills the one and
// enables or disables the other.
void SavedTeamsOverlay::Open() {
    list = Ui::List("grow");
    newTeam = setup.NewTeam ? NewTeamButton() : nullptr;
    const ElementRef panel = Ui::El("overlay-panel squad-saved-panel",
                                    {
                                        Ui::Row("overlay-head", {Ui::Text(UiText::SavedTeams, "t-h2"), Ui::El("grow"),
                                                                 newTeam, Ui::Close([this] { Close(); })}),
                                        list,
                                    });
    List();
    Refill({panel});
    SetDisplayed(true);
    Ui::Enter(panel, "pop");
}

void SavedTeamsOverlay::Close() {
    SetDisplayed(false);
}

// The default of -1 matches no index, so no row asks anything. With 1, the second team's row gives
// way to the question.
void SavedTeamsOverlay::List(int asking) {
    const std::vector<FighterIds> teams = SavedTeams::Load();
    const Lineup pool = setup.Pool();
    list->Clear();
    if (teams.empty())
        list->Add(Ui::Text(UiText::NoSavedTeams, "t-muted squad-saved-none"));
    for (int i = 0; i < std::ssize(teams); ++i)
        list->Add(i == asking ? ConfirmDelete(i) : TeamRow(i, NamedIn(pool, teams[i])));
    // There is no such button if the owner set no callback for it.
    if (newTeam)
        newTeam->SetEnabled(std::ssize(teams) < SavedTeams::Max);
}

ElementRef SavedTeamsOverlay::TeamRow(int index, const Lineup& members) {
    const ElementRef faces = Ui::Row("squad-saved-faces");
    // Starts true without a usability test, so that then even a team with nobody left in the pool
    // can be chosen. With a test it starts false, and one usable member among five is enough.
    bool canChoose = !setup.IsUsable;
    for (const CharacterDefinition* member : members) {
        const bool isUsable = !setup.IsUsable || setup.IsUsable(*member);
        faces->Add(Ui::Face(*member, isUsable ? "squad-saved-face" : "squad-saved-face squad-saved-out"));
        canChoose |= isUsable;
    }
    // Holds its own copy of the members, since the lineup passed in is a temporary that is gone by
    // the time of the press.
    const auto choose = [this, index, members] {
        Close();
        setup.Choose(index, members);
    };
    return Ui::Row("squad-saved",
                   {
                       Ui::Text(UiText::SavedTeamName(index + 1), "squad-saved-name"),
                       faces,
                       Ui::Text(UiText::Number(setup.Power(members)), "squad-saved-power"),
                       Ui::El("grow"),
                       Ui::EnabledIf(canChoose, Ui::Btn(setup.ChooseCaption, "btn btn-primary btn-small", choose)),
                       Ui::Btn(UiText::DeleteTeam, "btn btn-small", [this, index] { List(index); }),
                   });
}

// Changes nothing by itself: the team is deleted by the second press, and cancelling draws the
// plain list again.
ElementRef SavedTeamsOverlay::ConfirmDelete(int index) {
    const auto remove = [this, index] {
        GameData::DeleteTeam(index);
        List();
    };
    return Ui::Row("squad-saved squad-saved-confirm",
                   {
                       Ui::Text(UiText::DeleteTeamQuestion(index + 1), "squad-saved-question grow"),
                       Ui::Btn(UiText::DeleteTeam, "btn btn-small btn-danger", remove),
                       Ui::Btn(UiText::CancelDelete, "btn btn-small", [this] { List(); }),
                   });
}

// Needs setup.NewTeam to be set, which Open checks before it calls this.
ElementRef SavedTeamsOverlay::NewTeamButton() {
    return Ui::Btn(UiText::NewTeam, "btn btn-primary btn-small", [this] {
        Close();
        setup.NewTeam();
    });
}

} // namespace Quenvarrith
