// The list of saved teams, from which the squad picker uses one and the roster edits one. Both can delete them.
#pragma once

#include "engine/toolkit/element.h"
#include "ui/shell/services/lineup.h"

namespace Quenvarrith {

/// Lies hidden on its page until it is opened. Every choice closes it.
class SavedTeamsOverlay : public Element {
public:
    struct Setup {
        /// A team is listed without the fighters who are not in the pool.
        std::function<Lineup()> Pool;
        std::function<int(const Lineup&)> Power;
        /// If set, the others are dimmed, and a team needs one who is usable to be chosen.
        std::function<bool(const CharacterDefinition&)> IsUsable{};
        std::string ChooseCaption;
        std::function<void(int index, const Lineup& members)> Choose;
        /// If set, the list offers a new team.
        std::function<void()> NewTeam{};
    };

    explicit SavedTeamsOverlay(Setup setup);

    void Open();

private:
    void Close();
    /// With the question whether to delete the team at that index in place of its row.
    void List(int asking = -1);
    ElementRef TeamRow(int index, const Lineup& members);
    ElementRef ConfirmDelete(int index);
    ElementRef NewTeamButton();

    Setup setup;
    ScrollViewRef list;
    ElementRef newTeam;
};

} // namespace Quenvarrith
