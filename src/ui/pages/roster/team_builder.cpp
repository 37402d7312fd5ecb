/*
 * Holds the team being made or edited and redraws its row after each change. Opening, picking and
 * closing all end in `changed`, which lets the owner redraw whatever depends on the team. Saving
 * hands the members to SavedTeams and then closes the row.
 */
#include "ui/pages/roster/team_builder.h"

#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/toast.h"
#include "ui/pages/squad/saved_teams.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith {

TeamBuilder::TeamBuilder(Weak<Toast> toast, std::function<void()> changed)
    : Element("row roster-builder"), toast(std::move(toast)), changed(std::move(changed)) {
    // Hides the row without calling `changed`: the roster page's callback uses its builder member,
    // which is not set until this constructor has finished.
    SetDisplayed(false);
}

void TeamBuilder::Open(std::optional<int> index, Lineup team) {
    editing = index;
    members = std::move(team);
    // Shown before Refresh(), because the `changed` call at its end may ask IsOpen().
    SetDisplayed(true);
    Refresh();
}

void TeamBuilder::Close() {
    // Emptied and hidden before `changed` runs, so the listener finds a closed builder without
    // members.
    members.clear();
    SetDisplayed(false);
    Clear();
    changed();
}

void TeamBuilder::Pick(const CharacterDefinition& fighter) {
    // Stores the address, so the fighter must outlive the team.
    Toggle(members, &fighter);
    Refresh();
}

void TeamBuilder::Refresh() {
    Refill({
        Ui::El("roster-builder-text",
               {
                   Ui::Text(editing ? UiText::SavedTeamName(*editing + 1) : UiText::NewTeam, "roster-builder-title"),
                   Ui::Text(UiText::BuildTeamNote, "t-muted roster-builder-note"),
               }),
        Places(),
        Ui::Text(UiText::Number(GameData::SquadPower(members)), "squad-saved-power"),
        Ui::El("grow"),
        Ui::Btn("CANCEL", "btn btn-small", [this] { Close(); }),
        Ui::EnabledIf(!members.empty(), Ui::Btn(UiText::SaveTeam, "btn btn-primary btn-small", [this] { Save(); })),
    });
    changed();
}

// Pressing a member's portrait picks that fighter again, which removes it. Empty places fill the
// row up to MaxSquadSize.
ElementRef TeamBuilder::Places() {
    const ElementRef places = Ui::Row("roster-builder-slots");
    for (const CharacterDefinition* member : members)
        places->Add(Ui::Btn("roster-builder-slot " + Ui::LineageClass(member->Lineage),
                            [this, member] { Pick(*member); }, {Ui::Portrait(*member)}));
    while (places->ChildCount() < MaxSquadSize)
        places->Add(Ui::El("roster-builder-slot roster-builder-empty"));
    return places;
}

void TeamBuilder::Save() {
    // Must come before Close(), which empties `members`. The text that SavedTeams returns is shown
    // as the toast, and the row closes whatever it says.
    toast->Say(editing ? SavedTeams::Replace(*editing, members) : SavedTeams::Add(members));
    Close();
}

} // namespace Quenvarrith
