/*
 * Lets the player pick a practice fight from tabs of groups, and hands it with the squad setting
 * to the team selection. The choices live in variables outside the page, so they are still there
 * when the page is built again. A button changes one of them and calls Refresh, which makes the
 * tabs, the list and the foot anew from their values. The catalogue is made once for each page,
 * while the fights on show are made again at each Refresh, so the pick is remembered by its Key
 * and not by its address.
 */
#include "ui/pages/practice/practice_screen.h"

#include "battle/modes/practice.h"
#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Quenvarrith::PracticeScreen {
namespace {

constexpr int MinLevel = 1;
constexpr int MaxLevel = 60;
// Key looks these up by the number of the PracticeSource, so their order must follow that type's.
constexpr std::array<std::string_view, 5> SourceNames = {"Team", "Campaign", "Event", "Challenge", "Raid"};
constexpr std::array<int, 4> Steps = {-10, -1, 1, 10};

// The choices last for the whole run of the game, and are never stored.
int group = 0;
int enemyLevel = 30;
PracticeSquad squad = PracticeSquad::MatchEnemy;
int squadLevel = 30;
std::string pickedKey;

// Puts back the same values as the initialisers above; change the two together.
const ClientState::Piece choices(ClientState::Scope::Everything, [] {
    group = 0;
    enemyLevel = 30;
    squad = PracticeSquad::MatchEnemy;
    squadLevel = 30;
    pickedKey.clear();
});

using Fights = std::vector<PracticeFight>;

// Refresh calls Make each time, so a group can depend on choices that change while the page is
// open, as the first one does on enemyLevel.
struct Group {
    std::string Name;
    std::function<Fights()> Make;
};

// Steps of one show the bare sign; the others keep their number, as in "-10" and "+10".
std::string StepCaption(int step) {
    if (step == -1 || step == 1)
        return step < 0 ? "-" : "+";
    return fmt::format("{:+}", step);
}

class PracticePage {
public:
    // `now` is declared before `teams`, which is initialised from it.
    PracticePage(ElementRef root, GameApp& app)
        : app(app), now(GameClock::Now()), catalog(Practice::Catalog(GameData::AllCampaigns(), GameData::Events(),
                                                                     GameData::Challenges(), GameData::Raids())),
          teams(Practice::Teams(GameData::Roster(), now)) {
        MakeGroups();
        // The group outlives the page, and the number of tabs depends on the campaigns, so an old
        // index might point past the end. MakeGroups adds at least one group, so the upper bound
        // is never below 0.
        group = std::clamp(group, 0, static_cast<int>(groups.size()) - 1);
        Refresh();
        root->Add({
            Ui::Row("top-bar", {Ui::Back([&app] { app.Back(); }), Ui::Text(UiText::PracticeTitle, "t-h1"),
                                Ui::Text(UiText::PracticeIntro, "t-muted"), Ui::El("grow"), Ui::Wallet()}),
            Ui::Row("grow practice-body", {tabs, list}),
            foot,
        });
    }

private:
    // The any-team group must stay first, since Refresh shows the enemy level's stepper for index
    // 0. The other groups only filter the catalogue, and their fights do not follow that level.
    void MakeGroups() {
        groups.push_back({UiText::PracticeAnyTeam, [this] {
                              Fights fights;
                              for (const Faction team : teams)
                                  fights.push_back(Practice::TeamFight(GameData::Roster(), team, enemyLevel, now));
                              return fights;
                          }});
        for (const Campaign* campaign : GameData::AllCampaigns())
            groups.push_back({Strings::Upper(UiText::CampaignName(*campaign)), [this, campaign] {
                                  // Campaigns are told apart by address, so a fight must point to
                                  // the same object that AllCampaigns gives.
                                  return Where([campaign](const PracticeFight& fight) {
                                      return fight.Source == PracticeSource::Campaign && fight.Campaign == campaign;
                                  });
                              }});
        for (const auto& [name, source] : {std::pair{UiText::PracticeEvents, PracticeSource::Event},
                                           std::pair{UiText::PracticeChallenges, PracticeSource::Challenge},
                                           std::pair{UiText::PracticeRaids, PracticeSource::Raid}})
            groups.push_back({name, [this, source = source] {
                                  return Where([source](const PracticeFight& fight) { return fight.Source == source; });
                              }});
    }

    Fights Where(const std::function<bool(const PracticeFight&)>& test) const {
        Fights fights;
        std::copy_if(catalog.begin(), catalog.end(), std::back_inserter(fights), test);
        return fights;
    }

    // The order matters: a new `shown` leaves `picked` dangling, so the pick is found again before
    // the list and the foot read it.
    void Refresh() {
        tabs->Clear();
        for (int index = 0; index < static_cast<int>(groups.size()); ++index)
            tabs->Add(Ui::Btn(groups[index].Name,
                              index == group ? "chip practice-group chip-on" : "chip practice-group", [this, index] {
                                  group = index;
                                  list->SetOffset(0);
                                  Refresh();
                              }));
        shown = groups[group].Make();
        // A pick that is not in this group gives null, and the foot then asks for one. pickedKey
        // stays as it is, so going back to the pick's group marks it again.
        const auto found = std::find_if(shown.begin(), shown.end(),
                                        [](const PracticeFight& fight) { return Key(fight) == pickedKey; });
        picked = found == shown.end() ? nullptr : &*found;
        list->Clear();
        if (group == 0)
            list->Add(Stepper(UiText::PracticeEnemyLevel, enemyLevel));
        for (const PracticeFight& fight : shown)
            list->Add(FightButton(fight));
        FillFoot();
    }

    ElementRef FightButton(const PracticeFight& fight) {
        const ElementRef enemies = Ui::El("challenge-enemies");
        for (const std::string& id : fight.Ids)
            if (const CharacterDefinition* enemy = GameData::Roster().Find(id))
                enemies->Add(Ui::Face(*enemy, "challenge-enemy"));
        const int power = Practice::Power(fight, GameData::Roster());
        // Compares addresses, which works because Refresh passes the elements of `shown`
        // themselves; a copy would never match. The action holds the key instead of the fight,
        // since the next Refresh replaces `shown`.
        return Ui::Btn(
            &fight == picked ? "practice-fight practice-fight-on" : "practice-fight",
            [this, key = Key(fight)] {
                pickedKey = key;
                Refresh();
            },
            {Ui::El("grow", {Ui::Text(UiText::PracticeName(fight), "practice-fight-name"),
                             Ui::Text(UiText::PracticeFightLine(fight.Level(), power), "practice-fight-line")}),
             enemies});
    }

    // The buttons keep a reference to `value`, so it must outlive them; both callers pass a
    // variable that outlives the page. Steps stop at the bounds: from 5, -10 gives 1, and from 55,
    // +10 gives 60.
    ElementRef Stepper(std::string label, int& value) {
        const ElementRef row = Ui::Row("practice-stepper", {Ui::Text(std::move(label), "t-eyebrow")});
        for (const int step : Steps) {
            // Puts the value between the steps down and the steps up, which relies on the order of
            // Steps and on a 1 among them.
            if (step == 1)
                row->Add(Ui::Text(std::to_string(value), "practice-level"));
            row->Add(Ui::Btn(StepCaption(step), "btn btn-small practice-step", [this, &value, step] {
                value = std::clamp(value + step, MinLevel, MaxLevel);
                Refresh();
            }));
        }
        return row;
    }

    ElementRef SquadChip(std::string caption, PracticeSquad mode) {
        return Ui::Btn(std::move(caption), mode == squad ? "chip chip-on" : "chip", [this, mode] {
            squad = mode;
            Refresh();
        });
    }

    // The ready button takes a copy of the picked fight, as the pointer lasts only until the next
    // Refresh. The squad and its level are read when it is pressed.
    void FillFoot() {
        foot->Refill({
            Ui::Text(UiText::PracticeYourSquad, "t-eyebrow"),
            SquadChip(UiText::PracticeAsNow, PracticeSquad::AsNow),
            SquadChip(UiText::PracticeMatchEnemy, PracticeSquad::MatchEnemy),
            SquadChip(UiText::PracticeAtLevel, PracticeSquad::AtLevel),
            squad == PracticeSquad::AtLevel ? Stepper("", squadLevel) : nullptr,
            picked ? Ui::Btn(UiText::Ready, "btn btn-primary practice-ready",
                             [&app = app, fight = *picked] { app.ShowPracticeTeamSelect(fight, squad, squadLevel); })
                   : Ui::Text(UiText::PracticePick, "t-muted practice-ready"),
        });
    }

    GameApp& app;
    GameTime now;
    Fights catalog;
    std::vector<Faction> teams;
    std::vector<Group> groups;
    Fights shown;
    // Points into `shown`, or is null.
    const PracticeFight* picked = nullptr;
    ScrollViewRef tabs = Ui::List("practice-groups");
    ScrollViewRef list = Ui::List("grow practice-list");
    ElementRef foot = Ui::Row("practice-foot");
};

} // namespace

// Joins whatever tells two fights apart. A null campaign, event or challenge leaves its field
// empty but keeps the bars, so that the values after it stay in their places. A source without a
// name in SourceNames makes `at` throw.
std::string Key(const PracticeFight& fight) {
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", SourceNames.at(static_cast<std::size_t>(fight.Source)),
                       NameOf(fight.Team), fight.Campaign ? fight.Campaign->Id : "", fight.Mission,
                       fight.Event ? fight.Event->Id : "", fight.Challenge ? fight.Challenge->Id : "", fight.Tier,
                       fight.Raid, fight.Lane, fight.Stage);
}

ElementRef Build(GameApp& app) {
    const ElementRef root = Ui::El("screen practice");
    root->Own<PracticePage>(root, app);
    return root;
}

} // namespace Quenvarrith::PracticeScreen
