/*
 * Lets the player put a squad together for one fight and starts it. A press on a tile or a spot
 * changes the draft, and Refresh then redraws the pool, the stage, the power, the bonuses and the
 * start button from it. A saved team takes the same path through the overlay's callback. Starting
 * checks the draft once more, remembers the team under the fight's key and hands it to the fight's
 * own callback.
 */
#include "ui/pages/squad/team_select_screen.h"

#include "battle/combat/squad_bonuses.h"
#include "battle/growth/progression.h"
#include "engine/core/utf8.h"
#include "engine/platform/settings_store.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/toast.h"
#include "ui/pages/squad/saved_teams.h"
#include "ui/pages/squad/saved_teams_overlay.h"
#include "ui/pages/squad/squad_draft.h"
#include "ui/pages/squad/squad_pieces.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/last_squads.h"
#include "ui/shell/services/launch_options.h"

namespace Quenvarrith::TeamSelectScreen {
namespace {

constexpr const char* Separator = "   /   ";
/// Room for the longest of our own labels. An arena's holds a player's name from the server, which may be any length.
constexpr int LongestLabel = 40;

// Names one rule at most, the first that is set in this order. The draft checks the rules on its
// own, so this text has no say in who may fight.
std::optional<std::string> SquadRule(const Challenge& fight) {
    if (fight.Barred)
        return UiText::HouseRule(*fight.Barred);
    if (fight.Needs)
        return UiText::EventRule(*fight.Needs);
    if (fight.OnlyTeam)
        return UiText::ShowcaseRule(*fight.OnlyTeam);
    if (fight.NeedsCount > 0)
        return UiText::TeamRule(fight.NeedsTeam, fight.NeedsCount);
    return std::nullopt;
}

std::string RuleLine(const Challenge& fight) {
    // Shortened before anything is added, so that a long name can't push out the rule or the note
    // on the enemies.
    std::string line = Utf8::Shortened(fight.Label, LongestLabel);
    if (const std::optional<std::string> rule = SquadRule(fight))
        line += Separator + *rule;
    if (const Faction enemyTeam = TeamCircle::TeamOf(fight.Enemies); enemyTeam != Faction::None)
        line += Separator + UiText::EnemyTeamNote(enemyTeam);
    return line;
}

/// What abilities add to the power of the stats.
int AbilityPercent(int power, int statPower) {
    // A power of 130 on stats of 100 gives 130 - 100 = 30 percent. The product is taken in 64
    // bits, as an int would overflow from a power of about 21.5 million. Without stats, as with an
    // empty team, the answer is 0 and nothing is divided by zero.
    return statPower > 0 ? static_cast<int>(std::int64_t{power} * 100 / statPower) - 100 : 0;
}

// Gives no element for enemies flagged as not upgraded, or when their stats add up to nothing; the
// enemy's total is then shown without a split.
ElementRef EnemySplit(const Challenge& fight) {
    int statPower = 0;
    for (const CharacterDefinition& enemy : fight.Enemies)
        statPower += Progression::StatPower(enemy);
    if (fight.EnemiesNotUpgraded || statPower <= 0)
        return nullptr;
    // A given power of 90 on stats of 100 would come out as -10, so it is raised to 0.
    const int percent = std::max(0, AbilityPercent(fight.EnemyPower, statPower));
    return Ui::Text(UiText::PowerSplit(statPower, percent), "squad-power-split");
}

ElementRef EnemyPower(const Challenge& fight) {
    return Ui::El("squad-power", {
                                     Ui::Text(UiText::EnemyPowerLabel, "squad-power-name"),
                                     Ui::Text(UiText::Number(fight.EnemyPower), "squad-power-value squad-power-rival"),
                                     EnemySplit(fight),
                                 });
}

// Holds the draft and the elements that change with it. Its callbacks capture this page, so it
// must live as long as the elements that call them; Build has the root own it for that reason.
class PickerPage {
public:
    // The members' initialisers have already made the grid, the stage, the labels and the overlay,
    // so the body merely places them. The first Refresh then fills them.
    PickerPage(const ElementRef& root, Challenge challenge) : draft(std::move(challenge)) {
        root->Add({
            TopBar(),
            Ui::Row("grow squad-main",
                    {
                        Ui::El("squad-pool", {Ui::List("grow", {grid})}),
                        Ui::El("grow squad-stage",
                               {
                                   Ui::Plain(RuleLine(draft.Fight()), "t-muted squad-label"),
                                   stage,
                                   Ui::Row("squad-foot", {bonuses, start}),
                               }),
                        Ui::El("squad-tools",
                               {
                                   SquadPieces::TeamsTool([this] { savedTeams->Open(); }),
                                   SquadPieces::SaveTool([this] { SaveTeam(); }),
                               }),
                    }),
            toast,
            savedTeams,
        });
        Refresh();
        // Takes both options, since the sample teams are written into the progress.
        if (LaunchOptions::Has("testSavedTeams") && LaunchOptions::Has("testProgress"))
            ShowSampleTeams();
    }

private:
    ElementRef TopBar() const {
        const Challenge& fight = draft.Fight();
        return Ui::El("top-bar",
                      {
                          Ui::Back(fight.Back),
                          Ui::Text(UiText::SelectSquad, "t-h1"),
                          Ui::El("grow"),
                          Ui::El("squad-power", {Ui::Text(UiText::TeamPower, "squad-power-name"), power, powerSplit}),
                          fight.NoEnemy ? nullptr : EnemyPower(fight),
                      });
    }

    // Sets no NewTeam, so the overlay here offers no button for one. The pool still holds fighters
    // who may not enter, which is why they appear dimmed in a saved team instead of missing from
    // it.
    SavedTeamsOverlay::Setup SavedTeamsSetup() {
        return {
            .Pool = [this] { return draft.Pool(); },
            .Power = [this](const Lineup& members) { return draft.PowerOf(members); },
            .IsUsable = [this](const CharacterDefinition& fighter) { return draft.Allows(fighter); },
            .ChooseCaption = UiText::UseTeam,
            .Choose = [this](int, const Lineup& members) { UseTeam(members); },
        };
    }

    // Rebuilds every tile, not just the pressed one: taking out a member can change the places of
    // the others, and filling the last place disables the tiles of those outside the squad.
    void Refresh() {
        grid->Clear();
        for (const CharacterDefinition* fighter : draft.Pool())
            grid->Add(SquadPieces::PoolTile(draft, *fighter, Toggler(*fighter)));
        ShowStage();
        ShowPower();
        ShowBonuses();
        start->SetEnabled(draft.IsReady());
    }

    void ShowStage() {
        stage->Clear();
        for (const CharacterDefinition* member : draft.Team())
            stage->Add(SquadPieces::Spot(draft, *member, Toggler(*member)));
        // Fills up with empty spots, so the stage has MaxSquadSize places whatever the team's
        // size.
        while (stage->ChildCount() < MaxSquadSize)
            stage->Add(SquadPieces::EmptySpot());
    }

    void ShowPower() {
        const int total = draft.PowerOf(draft.Team());
        const int statPower = draft.StatPower();
        power->SetText(UiText::Number(total));
        powerSplit->SetText(UiText::PowerSplit(statPower, AbilityPercent(total, statPower)));
    }

    // Copies the members, because the bonuses are worked out from a list of definitions while the
    // team holds pointers.
    void ShowBonuses() {
        std::vector<CharacterDefinition> squad;
        for (const CharacterDefinition* member : draft.Team())
            squad.push_back(*member);
        bonuses->SetText(UiText::SquadBonuses(Bonds::For(squad), draft.Team()));
        // Reads the text back from the label, so it must come after the text is set.
        bonuses->SetClass("bonus-on", bonuses->Text() != UiText::NoBonuses);
    }

    // The reference is to the definition itself, not to the loop's pointer, so the action stays
    // valid after the loop that made it. The definition must outlive the tile.
    Ui::Action Toggler(const CharacterDefinition& fighter) {
        return [this, &fighter] {
            draft.Toggle(fighter);
            Refresh();
        };
    }

    void Start() {
        // The action follows the press by a moment, in which another finger may have changed the squad.
        if (!draft.IsReady())
            return;
        // The team is remembered before the fight's callback takes over, so that the record does
        // not depend on what the callback does with this page.
        LastSquads::SaveTeam(draft.Fight().TeamKey, draft.Team());
        draft.Fight().Start(draft.Team());
    }

    void SaveTeam() { toast->Say(draft.Team().empty() ? UiText::NothingToSave : SavedTeams::Add(draft.Team())); }

    // The draft drops those who may not enter and gives their number, which is told to the player
    // if it is not 0. The page is redrawn either way, as the team was replaced.
    void UseTeam(const Lineup& members) {
        if (const int leftOut = draft.Use(members))
            toast->Say(UiText::SomeCantFight(leftOut));
        Refresh();
    }

    // Clears the device's old list first, because opening the overlay loads the teams and would
    // otherwise move that list in among the samples.
    void ShowSampleTeams() {
        SettingsStore::Delete(LastSquads::DeviceTeamsKey());
        GameData::SaveTeam(-1, IdsOf(FirstFive(draft.Pool())));
        GameData::SaveTeam(-1, {"dorrun", "kaze", "lumae"});
        savedTeams->Open();
    }

    // Must stay the first member: the start button's initialiser below reads its caption from the
    // draft's fight.
    SquadDraft draft;
    ElementRef grid = Ui::El("squad-pool-grid");
    ElementRef stage = Ui::Row("grow squad-stage-row");
    LabelRef power = Ui::Text("", "squad-power-value");
    LabelRef powerSplit = Ui::Text("", "squad-power-split");
    LabelRef bonuses = Ui::Text("", "squad-bonus");
    ButtonRef start =
        Ui::Named(Ui::Btn(draft.Fight().ReadyLabel, "btn btn-primary squad-ready", [this] { Start(); }), "tut-fight");
    Weak<Toast> toast = Make<Toast>();
    Weak<SavedTeamsOverlay> savedTeams = Make<SavedTeamsOverlay>(SavedTeamsSetup());
};

} // namespace

ElementRef Build(Challenge challenge) {
    // Reads the place before the next line moves the challenge into the page.
    const ElementRef root = Ui::Picture("Art/Arenas/" + challenge.Place, "screen squad-screen");
    root->Own<PickerPage>(root, std::move(challenge));
    return root;
}

} // namespace Quenvarrith::TeamSelectScreen
