/*
 * Builds the roster page, where a grid of fighters is narrowed by filter chips and doubles as the
 * picker for the team builder. A chip press changes the filter and redraws chips and tiles; a tap
 * on a tile goes to the builder while it is open and otherwise opens the fighter's page. The
 * filter, the scroll offset and the list last browsed live outside the page, so they outlast it.
 * Next() relies on that list to step from one fighter to another in the order the player saw.
 */
#include "ui/pages/roster/roster_screen.h"

#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/toast.h"
#include "ui/pages/roster/roster_tile.h"
#include "ui/pages/roster/team_builder.h"
#include "ui/pages/squad/saved_teams_overlay.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace Quenvarrith::RosterScreen {
namespace {

// An empty field lets everyone through, and a set one must match. A default Filter therefore
// passes all fighters, which is what the ALL chip uses.
struct Filter {
    std::optional<Quenvarrith::Lineage> Lineage{};
    std::optional<Faction> Team{};

    bool Passes(const CharacterDefinition& fighter) const {
        return (!Lineage || fighter.Lineage == *Lineage) && (!Team || fighter.Faction == *Team);
    }
    bool operator==(const Filter&) const = default;
};

// Written when a chip is pressed. A team taken from the launch options goes into the page's own
// filter and not in here.
Filter filterKept;
// Where the grid was, and whom it showed, when a fighter's page was last opened from it.
float scrollKept = 0;
Lineup browsing;

// The player's choices, which last for the process.
const ClientState::Piece choices(ClientState::Scope::Everything, [] {
    filterKept = {};
    scrollKept = 0;
    browsing.clear();
});

// Favorites come first, then unlocked fighters, then power from high to low or, among the locked,
// name from A to Z. By the last line both have the same Unlocked value, so testing one is enough.
// Equal fighters give false both ways, as the sort requires.
bool ComesBefore(const CharacterDefinition* a, const CharacterDefinition* b) {
    const FighterProgress& first = GameData::Progress().For(a->Id);
    const FighterProgress& second = GameData::Progress().For(b->Id);
    if (first.Favorite != second.Favorite)
        return first.Favorite;
    if (first.Unlocked != second.Unlocked)
        return first.Unlocked;
    return first.Unlocked ? GameData::Power(*a) > GameData::Power(*b) : a->Name < b->Name;
}

Lineup Sorted() {
    Lineup fighters = GameData::Released();
    // A stable sort keeps fighters that compare equal, such as two of the same power, in the order
    // of Released().
    std::stable_sort(fighters.begin(), fighters.end(), ComesBefore);
    return fighters;
}

Filter FirstFilter() {
    Filter filter = filterKept;
    const std::string asked = LaunchOptions::Value("rosterTeam", "");
    // Starts at 1, so the faction with value 0 cannot be asked for, just as it gets no chip in
    // ShowChips(). A text that matches no name leaves the kept team in place.
    for (int i = 1; i < FactionCount; ++i)
        if (NameOf(static_cast<Faction>(i)) == asked)
            filter.Team = static_cast<Faction>(i);
    return filter;
}

class RosterPage {
public:
    RosterPage(const ElementRef& root, GameApp& app) : app(app) {
        root->Add({
            TopBar(),
            Ui::Row("grow roster-main", {filters, Ui::El("grow roster-column", {heading, scroll, builder})}),
            toast,
            savedTeams,
        });
        Refresh();
        // Set after Refresh() because the grid needs its tiles before it can be scrolled. The
        // exchange uses the offset up: a kept 640 is restored once, and the next page starts at 0
        // unless a fighter's page was opened in between.
        scroll->SetOffset(std::exchange(scrollKept, 0.0f));
        if (LaunchOptions::Has("rosterTeams"))
            savedTeams->Open();
    }

private:
    ElementRef TopBar() {
        return Ui::El("top-bar",
                      {
                          Ui::Back([this] { app.Back(); }),
                          Ui::Text("ROSTER", "t-h1"),
                          Ui::Text(fmt::format("{} of {} fighters", GameData::Owned().size(), all.size()), "t-muted"),
                          Ui::El("grow"),
                          Ui::Btn(UiText::ToolTeams, "btn btn-small roster-teams", [this] { ShowTeams(); }),
                          Ui::Wallet(),
                      });
    }

    // Pool and Power are passed as functions, not results, so the overlay can ask for current
    // values. Both callbacks lead to the builder: with an index to edit a saved team, without one
    // to start a new team.
    SavedTeamsOverlay::Setup SavedTeamsSetup() {
        return {
            .Pool = GameData::Owned,
            .Power = GameData::SquadPower,
            .ChooseCaption = UiText::EditTeam,
            .Choose = [this](int index, const Lineup& members) { builder->Open(index, members); },
            .NewTeam = [this] { builder->Open(std::nullopt, {}); },
        };
    }

    void Refresh() {
        heading->SetText(UiText::RosterHeading(filter.Lineage, filter.Team));
        ShowChips();
        ShowTiles();
    }

    // Rebuilt on each refresh because a chip's "chip-on" class is decided when it is made.
    void ShowChips() {
        filters->Refill({Chip("ALL", {}, "")});
        for (int i = 0; i < LineageCount; ++i) {
            const auto lineage = static_cast<Lineage>(i);
            filters->Add(Chip(Strings::Upper(NameOf(lineage)), {.Lineage = lineage}, Ui::LineageClass(lineage)));
        }
        filters->Add(Ui::Text(UiText::TeamsLabel, "roster-filter-label"));
        for (int i = 1; i < FactionCount; ++i) {
            const Filter byTeam{.Team = static_cast<Faction>(i)};
            // A faction gets a chip only if at least one released fighter belongs to it, so no
            // team chip leads to an empty grid.
            if (!Passing(byTeam).empty())
                filters->Add(Chip(UiText::TeamShort(*byTeam.Team), byTeam, "roster-team-chip"));
        }
    }

    ElementRef Chip(std::string caption, Filter choice, const std::string& classes) {
        // A chip replaces the whole filter, so choosing a lineage drops the team and the other way
        // round. The choice is captured by value because the argument is gone by the time of the
        // press.
        return Ui::Btn(std::move(caption), (choice == filter ? "chip chip-on " : "chip ") + classes, [this, choice] {
            filter = filterKept = choice;
            Refresh();
        });
    }

    // Also runs as the builder's `changed` callback, which keeps the place marks and disabled
    // tiles in step with the team.
    void ShowTiles() {
        grid->Clear();
        for (const CharacterDefinition* fighter : Passing(filter))
            grid->Add(Tile(
                *fighter, [this, fighter] { Tap(*fighter); }, builder->IsOpen(), PlaceIn(builder->Members(), fighter)));
    }

    // Filters a copy, so `all` stays complete and the result keeps its order.
    Lineup Passing(const Filter& test) const {
        Lineup fighters = all;
        std::erase_if(fighters, [&test](auto* fighter) { return !test.Passes(*fighter); });
        return fighters;
    }

    void Tap(const CharacterDefinition& fighter) {
        if (builder->IsOpen())
            return builder->Pick(fighter);
        // Offset and list are stored before the app is asked for the fighter's page, since Next()
        // and the next roster page read them.
        scrollKept = scroll->Offset();
        browsing = Passing(filter);
        app.ShowCharacter(fighter);
    }

    void ShowTeams() {
        // The unsaved team is dropped before the overlay opens. Closing redraws the tiles, so it
        // is skipped when there is nothing to close.
        if (builder->IsOpen())
            builder->Close();
        savedTeams->Open();
    }

    GameApp& app;
    // Sorted once per page: a later change of power or favorite does not move tiles until the page
    // is built again.
    const Lineup all = Sorted();
    Filter filter = FirstFilter();
    ScrollViewRef filters = Ui::List("roster-filters");
    LabelRef heading = Ui::Text("", "roster-heading");
    ElementRef grid = Ui::El("roster-grid");
    ScrollViewRef scroll = Ui::List("grow", {grid});
    Weak<Toast> toast = Make<Toast>();
    // Receives `toast`, so it must be declared after it.
    Weak<TeamBuilder> builder = Make<TeamBuilder>(toast, [this] { ShowTiles(); });
    Weak<SavedTeamsOverlay> savedTeams = Make<SavedTeamsOverlay>(SavedTeamsSetup());
};

} // namespace

ElementRef Build(GameApp& app) {
    const ElementRef root = Ui::El("screen");
    root->Own<RosterPage>(root, app);
    return root;
}

const CharacterDefinition* Next(const CharacterDefinition& fighter, int step) {
    // A Lineup holds pointers, so the roster's own entry is looked up by id before the lists are
    // searched for it.
    const CharacterDefinition* listed = GameData::Roster().Find(fighter.Id);
    const Lineup fighters = Holds(browsing, listed) ? browsing : Sorted();
    const int count = static_cast<int>(fighters.size());
    const int place = PlaceIn(fighters, listed);
    // Places count from 1, and 0 means not found. Adding `count` keeps the remainder from going
    // negative: among 5 fighters, place 1 with step -1 gives (0 - 1 + 5) % 5 = 4, the last, and
    // place 5 with step +1 gives (4 + 1 + 5) % 5 = 0, the first.
    return place > 0 && count > 1 ? fighters[(place - 1 + step + count) % count] : nullptr;
}

} // namespace Quenvarrith::RosterScreen
