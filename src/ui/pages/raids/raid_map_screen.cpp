/*
 * Shows one raid as a map of its fights beside a panel for the picked one. The constructor first
 * turns the asked-for pick into a lane and stage that exist, and the map and the panel are then
 * built from these. RaidLanes gives each fight's state and place, and the nodes and the painted
 * lines share its spots, so they meet. Pressing a node changes nothing in the page itself but asks
 * the app for the map at that pick. The panel starts the raid or, once it runs, fights the next
 * stage.
 */
#include "ui/pages/raids/raid_map_screen.h"

#include "battle/content/arena.h"
#include "battle/content/raids.h"
#include "battle/support/lists.h"
#include "engine/core/strings.h"
#include "engine/toolkit/paint_context.h"
#include "ui/kit/battle_places.h"
#include "ui/kit/overlays/core_offer.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/raids/raid_lanes.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::RaidMapScreen {
namespace {

constexpr Color LineOpen{1, 0.78f, 0.24f, 0.95f};
constexpr Color LineShut{0.85f, 0.88f, 1, 0.2f};
constexpr float OpenWidth = 5;
constexpr float ShutWidth = 3;

// Turns fractions of the parent into percentages, so x 0.24 becomes 24% from the left, and gives
// the element back so that calls can be nested.
template <class T>
Weak<T> PlacedAt(Weak<T> element, Vec2 spot) {
    element->Style().Left(Percent(spot.x * 100)).Top(Percent(spot.y * 100));
    return element;
}

/// Built anew for every pick, so only the cost label changes while it is shown.
class RaidMapPage {
public:
    // A lane below -1 or a stage below 0 stands for no pick, and the run's own lane and stage are
    // taken, or the first ones if this raid is not running. A lane of exactly -1 is not replaced
    // here.
    RaidMapPage(ElementRef root, GameApp& app, int number, int pickedLane, int pickedStage)
        : app(app), number(number), lanes(raid, number, GameData::Progress().Run) {
        if (pickedLane < -1)
            pickedLane = lanes.Running() ? std::max(0, lanes.Chosen()) : 0;
        if (pickedStage < 0)
            pickedStage = lanes.Running() ? lanes.Stage() : 0;
        stage = std::min(pickedStage, lanes.Last());
        // The boss belongs to no single lane, so there the run's lane counts and not the picked
        // one. The clamp turns a lane of -1, as when none is chosen, into 0.
        lane = std::clamp(stage == lanes.Last() ? lanes.Chosen() : pickedLane, 0, lanes.Lanes() - 1);
        // Map and Panel read `lane` and `stage`, so both must be set by now.
        root->Add({TopBar(), Ui::Row("grow campaign-body raidmap-body", {Map(), Panel()})});
    }

private:
    bool IsBoss() const { return stage == lanes.Last(); }

    ElementRef TopBar() const {
        // Null stands for the case where a lane is settled; only then is the text with the chosen
        // lane made, so Chosen is never -1 there.
        const char* subtitle = !lanes.Running()   ? UiText::RaidNotStarted
                               : !lanes.Settled() ? UiText::RaidPickLane
                                                  : nullptr;
        return Ui::El(
            "top-bar",
            {Ui::Back([&app = app] { app.Back(); }), Ui::Text(Strings::Upper(raid.Name), "t-h1"),
             Ui::Text(subtitle ? subtitle : UiText::RaidLaneTaken(lanes.Chosen()), "t-muted raidmap-subtitle"),
             Ui::RaidEnergyCountdown(), Ui::El("grow"),
             CoreOffer::Button(
                 {.Use = CoreUse::RaidEnergy}, [&app = app] { app.Redraw(); }, "core-button-bar"),
             Ui::El("wallet", {Ui::RaidEnergy(), Ui::WalletItem("marks", GameData::Progress().RaidMarks)})});
    }

    ElementRef Map() const {
        const ElementRef map = Ui::Picture(
            "Art/Arenas/" + RaidPlace(number, lanes.Last()), "grow raidmap",
            {Ui::Decoration("map-fill challenge-shade"), Lines(),
             PlacedAt(Ui::Decoration("raidmap-start", {Ui::Text(UiText::RaidStartNode, "raidmap-start-text")}),
                      lanes.Spot(0, -1))});
        // Stops short of the last stage: all lanes share the boss, which is added once below.
        for (int l = 0; l < lanes.Lanes(); ++l)
            for (int s = 0; s < lanes.Last(); ++s)
                map->Add(Node(l, s));
        // A lane without a team of its own gets no tag. The tag is given the same spot as the
        // lane's first fight.
        for (int l = 0; l < lanes.Lanes(); ++l)
            if (const Faction team = raid.LaneTeam(l); team != Faction::None)
                map->Add(PlacedAt(Ui::Text(UiText::RaidLaneTag(team),
                                           lanes.IsShut(l) ? "raidmap-lane-team raidmap-shut" : "raidmap-lane-team"),
                                  lanes.Spot(l, 0)));
        map->Add(Boss());
        return map;
    }

    ElementRef Lines() const {
        const ElementRef layer = Ui::Decoration("map-fill");
        // The painter holds its own copy of the lanes, so it does not depend on the page.
        layer->OnPaint([lanes = lanes](PaintContext& paint) {
            paint.Cap = LineCap::Round;
            for (int l = 0; l < lanes.Lanes(); ++l) {
                // Before the raid is started no lane is shut, yet all lines are drawn in the faint
                // style. Once it runs all are bright, until settling a lane leaves only that one
                // so.
                const bool open = lanes.Running() && !lanes.IsShut(l);
                paint.StrokeColor = open ? LineOpen : LineShut;
                paint.LineWidth = open ? OpenWidth : ShutWidth;
                // Runs one past the lane's own fights and starts from stage -1, the start spot.
                // With `last` at 3 that makes four pieces: start to 0, 0 to 1, 1 to 2, and 2 to
                // the boss.
                for (int s = 0; s <= lanes.Last(); ++s) {
                    const Vec2 from = lanes.Spot(l, s - 1), to = lanes.Spot(l, s);
                    paint.BeginPath();
                    paint.Polyline({paint.At(from.x, from.y), paint.At(to.x, to.y)});
                    paint.Stroke();
                }
            }
        });
        return layer;
    }

    // A node shows at most one state, and the mark of the pick comes on top of it. A fight further
    // along the chosen lane has no state, nor has any node before the raid is started.
    ElementRef Node(int l, int s) const {
        std::string classes = "raidmap-node";
        if (lanes.IsDone(l, s))
            classes += " raidmap-done";
        else if (lanes.IsNext(l, s))
            classes += " raidmap-next";
        else if (lanes.IsShut(l))
            classes += " raidmap-shut";
        if (l == lane && s == stage)
            classes += " raidmap-picked";
        const ButtonRef node =
            Ui::Btn(classes, [&app = app, number = number, l, s] { app.ShowRaidMapAt(number, l, s); },
                    {Ui::Text(std::to_string(s + 1), "raidmap-node-text")});
        // While the run has not settled a lane, the first node of each lane gets this name.
        if (lanes.IsNext(l, s))
            node->SetName("tut-raid-node");
        return PlacedAt(node, lanes.Spot(l, s));
    }

    // Any lane would do for IsNext and Spot here, as both ignore the lane at the last stage. A
    // boss missing from the roster leaves out the portrait and the lineage class, but the node can
    // still be picked.
    ElementRef Boss() const {
        const int last = lanes.Last();
        std::string classes = "raidmap-boss";
        if (lanes.IsNext(0, last))
            classes += " raidmap-next";
        if (IsBoss())
            classes += " raidmap-picked";
        const CharacterDefinition* boss = GameData::Roster().Find(raid.Boss);
        if (boss)
            classes += " " + Ui::LineageClass(boss->Lineage);
        // Chosen is -1 when the run has no lane, hence the `max`.
        const auto pick = [&app = app, number = number, lane = std::max(0, lanes.Chosen()), last] {
            app.ShowRaidMapAt(number, lane, last);
        };
        return PlacedAt(Ui::Btn(classes, pick,
                                {boss ? Ui::Portrait(*boss) : nullptr, Ui::Text(UiText::BossNode, "raidmap-boss-tag")}),
                        lanes.Spot(0, last));
    }

    ElementRef Panel() const {
        const RaidStage& fight = raid.Fight(lane, stage);
        const Faction team = raids.TeamFor(number, lane, stage);
        const ElementRef panel = Ui::El(
            "battle-panel raidmap-panel",
            {Ui::Row("battle-head",
                     {Ui::Text(IsBoss() ? UiText::BossNode : UiText::RaidLaneName(lane), "t-eyebrow"), Ui::El("grow"),
                      Ui::Text(UiText::RaidFightOf(stage + 1, raid.StageCount()), "battle-wins")}),
             Ui::Text(IsBoss() ? raid.BossName : fight.Name, "t-h2 battle-title"),
             Ui::PowerVs(raids.EnemyPower(number, lane, stage), GameData::StrongestRaidPower(team, lanes.Running())),
             Ui::Text(UiText::RaidRewards(number, GameData::Progress().RaidsCleared >= number),
                      "mission-featured raid-line"),
             team != Faction::None ? Ui::Text(UiText::RaidLaneRule(team), "mission-featured raid-line raid-lane-rule")
                                   : nullptr,
             Ui::Text(UiText::EnemiesHeading, "t-eyebrow battle-heading"), Enemies(fight), Ui::El("grow")});
        // A raid that is not running offers only its start, whichever fight is picked.
        if (lanes.Running())
            AddFight(panel);
        else
            panel->Add(Ui::EnabledIf(GameData::Progress().CanRaid(raids, number),
                                     Ui::Btn(UiText::RaidStartNode, "btn btn-primary battle-launch",
                                             [&app = app, number = number] { app.StartRaid(number); })));
        return panel;
    }

    // Faces come from the stage's ids and names from raids.Enemies, paired by index, so the loop
    // ends with the shorter list. An id that the roster lacks is skipped without shifting the
    // pairs after it.
    ElementRef Enemies(const RaidStage& fight) const {
        const std::vector<CharacterDefinition> named = raids.Enemies(number, lane, stage);
        const FighterProgress strength = Arena::ProgressAtLevel(raid.Level);
        const ElementRef faces = Ui::El("battle-enemies");
        for (std::size_t i = 0; i < named.size() && i < fight.Enemies.size(); ++i)
            if (const CharacterDefinition* enemy = GameData::Roster().Find(fight.Enemies[i]))
                faces->Add(Ui::EnemyFace(*enemy, named[i].Name, strength));
        return faces;
    }

    /// The cost and the button follow the raid energy as it comes back.
    void AddFight(ElementRef panel) const {
        const Lineup owned = GameData::Owned();
        const int standing =
            CountIf(owned, [](const CharacterDefinition* fighter) { return GameData::StandsInRaid(*fighter); });
        // One fighter still standing is enough. This is counted once, when the panel is built; the
        // ticking below follows the energy alone.
        const bool anyFit = standing > 0;
        panel->Add(Ui::Text(UiText::RaidFit(standing, static_cast<int>(owned.size())), "t-muted raid-line"));
        const bool next = lanes.IsNext(lane, stage);
        // The last caption covers fights already won as well as those not yet reached.
        const char* caption = next ? UiText::Fight : lanes.IsShut(lane) ? UiText::RaidLaneShut : UiText::LockedTag;
        const ButtonRef fight =
            Ui::Btn(caption, "btn battle-launch", [&app = app, lane = lane] { app.FightRaidLane(lane); });
        // Only the ticking below can enable the button, and it is set up only for the next fight,
        // so all others stay disabled.
        fight->SetEnabled(false);
        if (next) {
            const LabelRef cost = Ui::Text("", "raid-cost");
            // Ticks the game data before reading the energy, so that what has come back by now
            // counts. Energy equal to the cost is enough. With enough energy but nobody fit, the
            // button has its primary look yet stays disabled.
            Ui::Ticking(cost, [cost, fight, anyFit] {
                GameData::Tick();
                const bool enough = GameData::Progress().RaidEnergy >= Raids::EnergyPerFight;
                cost->SetClass("raid-cost-short", !enough);
                fight->SetClass("btn-primary", enough);
                fight->SetEnabled(enough && anyFit);
                return enough ? UiText::RaidFightCost()
                              : UiText::RaidNoEnergy(GameData::Progress().UntilNextRaidEnergy(GameClock::Now()));
            });
            panel->Add(cost);
        }
        panel->Add(fight);
    }

    GameApp& app;
    const int number;
    // Members are initialised in the order of their declaration: `raid` needs `raids` and
    // `number`, and `lanes` needs `raid`. Moving `lanes` up would have it read a reference that is
    // not yet bound.
    const Raids& raids = GameData::Raids();
    const Raid& raid = raids.Get(number);
    const RaidLanes lanes;
    int lane = 0;
    int stage = 0;
};

} // namespace

// The pick is passed on as it came; the page's constructor brings it into range.
ElementRef Build(GameApp& app, int number, int pickedLane, int pickedStage) {
    const ElementRef root = Ui::El("screen raidmap-screen");
    root->Own<RaidMapPage>(root, app, number, pickedLane, pickedStage);
    return root;
}

} // namespace Quenvarrith::RaidMapScreen
