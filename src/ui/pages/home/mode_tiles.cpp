/*
 * Builds the tiles of the hub's strip. A function for each game mode reads what its tile shows
 * into a Mode, Tile turns that record into an element, and ModeRows sets the tiles out in two
 * rows. Featured builds the larger fighter panel in its own way, but with the same class and kind
 * of user data, so that one press handler serves both. Progress is read while building, so a tile
 * shows a change only when it is built again.
 */
#include "ui/pages/home/mode_tiles.h"

#include "battle/modes/blitz.h"
#include "engine/core/strings.h"
#include "ui/kit/battle_places.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/live_figure.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/game_data.h"
#include "view/fighters/character_visual_catalog.h"

#include <algorithm>

namespace Quenvarrith::HomeScreen {
namespace {

/// It starts short of facing the viewer, so that its first seconds show the face.
constexpr LiveFigure::Shot FeaturedShot{.Width = 512, .Height = 640, .Turning = true, .SideTurn = -15, .Tells = true};

// The mode functions fill this by designated initialisers, which must keep the order of the
// fields. Fields left out take their defaults, so a mode that says nothing of a lock is open.
struct Mode {
    std::string Name;
    std::string Anchor{}; ///< The name by which the tutorial finds the tile.
    std::string Classes{};
    std::string Painting;
    std::string FighterId;
    std::string Status;
    Ui::Action Open;
    bool Unlocked = true;
    int OpensAfter = 0; ///< A mission of the main campaign.
    bool Marked = false;
};

ElementRef Figure(std::string_view fighterId) {
    const TexturePtr picture = CharacterVisualCatalog::FigureOf(fighterId);
    if (!picture)
        return nullptr;
    const ElementRef figure = Ui::Decoration("home-figure");
    figure->Style().Picture(picture);
    return figure;
}

ElementRef Tile(const Mode& mode) {
    // A locked tile tells which mission opens it in place of its status.
    const std::string status =
        mode.Unlocked ? mode.Status : UiText::OpensAfter(GameData::MainCampaign(), mode.OpensAfter);
    const ElementRef tile = Ui::Picture(
        mode.Painting, "home-mode " + mode.Classes,
        {
            Figure(mode.FighterId),
            Ui::El("home-band", {Ui::Text(mode.Name, "home-mode-name"), Ui::Text(status, "home-mode-status")}),
            mode.Unlocked ? nullptr : Make<Glyph>(Glyph::Shape::Lock, "home-lock"),
            mode.Marked ? Ui::Decoration("home-dot") : nullptr,
        });
    tile->SetClass("home-mode-locked", !mode.Unlocked);
    // Without user data a press finds no action to run, and this is what keeps a locked mode shut;
    // the class and the lock glyph only show it.
    if (mode.Unlocked)
        tile->SetUserData(mode.Open);
    return Ui::Named(tile, mode.Anchor);
}

// The tile follows the chapter of the next story mission, so its painting, title and percentage
// all change once that mission lies in a new chapter.
Mode CampaignMode(GameApp& app, const PlayerProgress& progress) {
    const Campaign& campaign = GameData::MainCampaign();
    const int chapter = campaign.ChapterNumber(Frontier());
    const std::vector<int> nodes = campaign.Nodes(chapter);
    const auto cleared =
        std::count_if(nodes.begin(), nodes.end(), [&](int node) { return progress.IsCleared(campaign, node); });
    // Multiplied before dividing, as whole numbers: 7 of 12 nodes give 700 / 12 = 58. Rounding
    // down keeps 100 for a chapter with every node cleared. A chapter without nodes gives 0 rather
    // than a division by zero.
    const int percent = nodes.empty() ? 0 : static_cast<int>(cleared * 100 / std::ssize(nodes));
    return {.Name = "CAMPAIGN",
            .Anchor = "tut-campaign",
            .Classes = "home-mode-wide",
            .Painting = "Art/Maps/chapter-" + std::to_string(chapter),
            .FighterId = "kaze",
            .Status = UiText::CampaignStatus(chapter, campaign.ChapterOf(Frontier()).Title, percent),
            .Open = [&app] { app.ShowCampaigns(); }};
}

Mode ArenaMode(GameApp& app, const PlayerProgress& progress) {
    return {.Name = "ARENA",
            .Anchor = "tut-arena",
            .Painting = "Art/Arenas/rung-08",
            .FighterId = "gorran",
            .Status = UiText::ArenaStatus(progress.ArenaRank),
            .Open = [&app] { app.ShowArena(); }};
}

// The cleared count is held between 0 and the number of raids, so that with 6 raids a stored 8
// reads as 6 of 6.
Mode RaidsMode(GameApp& app, const PlayerProgress& progress) {
    return {.Name = "RAIDS",
            .Anchor = "tut-raids",
            .Painting = "Art/Arenas/mission-18",
            .FighterId = "ashen",
            .Status = UiText::RaidStatus(std::clamp(progress.RaidsCleared, 0, GameData::Raids().Count()),
                                         GameData::Raids().Count()),
            .Open = [&app] { app.ShowRaids(); },
            .Unlocked = progress.RaidsOpen(),
            .OpensAfter = Raids::UnlockAfterMissions};
}

Mode EventsMode(GameApp& app, const PlayerProgress& progress) {
    const EventRun run = GameData::CurrentEvent();
    return {.Name = "EVENTS",
            .Anchor = "tut-events",
            .Classes = "home-mode-event " + Ui::LineageClass(run.Theme()),
            .Painting = "Art/Arenas/" + MissionPlace(run.Place()),
            .FighterId = run.Featured(),
            .Status = UiText::EventsTileStatus(static_cast<int>(GameData::EventsOn().size())),
            .Open = [&app] { app.ShowEvents(); },
            .Unlocked = progress.EventsOpen(),
            .OpensAfter = Events::UnlockAfterMissions,
            .Marked = GameData::EventsWaiting()};
}

Mode ChallengesMode(GameApp& app, const PlayerProgress& progress) {
    int tries = 0;
    // Adds up the tries left over the challenges open today: 2 for one and 1 for another make 3.
    for (const DailyChallenge* challenge : GameData::Challenges().OpenOn(PlayerProgress::Day(GameClock::Now())))
        tries += progress.ChallengeTriesLeft(challenge->Id);
    // The dot asks for the unlock as well, so that tries left in a mode that is still locked do
    // not light it.
    return {.Name = "CHALLENGES",
            .Anchor = "tut-challenges",
            .Painting = "Art/Arenas/rung-01",
            .FighterId = "dorrun",
            .Status = UiText::ChallengeStatus(tries),
            .Open = [&app] { app.ShowChallenges(); },
            .Unlocked = progress.ChallengesOpen(),
            .OpensAfter = Challenges::UnlockAfterMissions,
            .Marked = tries > 0 && progress.ChallengesOpen()};
}

Mode BlitzMode(GameApp& app, const PlayerProgress& progress) {
    return {.Name = "BLITZ",
            .Anchor = "tut-blitz",
            .Painting = "Art/Arenas/rung-07",
            .FighterId = "skirra",
            .Status = UiText::BlitzStatus(progress.BlitzStreak),
            .Open = [&app] { app.ShowBlitz(); },
            .Unlocked = progress.BlitzOpen(),
            .OpensAfter = Blitz::UnlockAfterMissions};
}

// Takes no progress, as it has no lock and its status is fixed.
Mode PracticeMode(GameApp& app) {
    return {.Name = UiText::PracticeTile,
            .Painting = "Art/Arenas/rung-04",
            .FighterId = "oru",
            .Status = UiText::PracticeStatus,
            .Open = [&app] { app.ShowPractice(); }};
}

} // namespace

int Frontier() {
    return GameData::MainCampaign().NextStory(GameData::Progress().MissionsCleared);
}

// PlaceTiles in home_screen.cpp takes the children of this element for rows and theirs for tiles,
// and sizes them so; an element put in between would be sized as a tile.
ElementRef ModeRows(GameApp& app) {
    const PlayerProgress& progress = GameData::Progress();
    return Ui::El("home-rows",
                  {
                      Ui::Row("home-row", {Tile(CampaignMode(app, progress)), Tile(ArenaMode(app, progress)),
                                           Tile(RaidsMode(app, progress))}),
                      Ui::Row("home-row", {Tile(EventsMode(app, progress)), Tile(ChallengesMode(app, progress)),
                                           Tile(BlitzMode(app, progress)), Tile(PracticeMode(app))}),
                  });
}

// The panel's action keeps a reference to `fighter`, which must therefore outlive the panel; a
// temporary will not do.
ElementRef Featured(GameApp& app, const CharacterDefinition& fighter) {
    // A fighter not yet unlocked counts as 0 stars, whatever rank its record holds.
    const FighterProgress& record = GameData::Progress().For(fighter.Id);
    const ElementRef panel =
        Ui::El("home-mode home-featured " + Ui::LineageClass(fighter.Lineage),
               {
                   Ui::Decoration("home-featured-platform"),
                   Make<LiveFigure>(fighter.Id, FeaturedShot, "home-featured-stand"),
                   Ui::El("home-featured-band",
                          {
                              Ui::Text(UiText::FeaturedTag, "home-featured-tag"),
                              Ui::Text(Strings::Upper(fighter.Name), "home-featured-name"),
                              Ui::Stars(record.Unlocked ? record.Rank : 0, "row home-featured-stars"),
                          }),
               });
    // Wrapped in Ui::Action because OpenTile asks for that very type; a bare lambda has a type of
    // its own.
    panel->SetUserData(Ui::Action([&app, &fighter] { app.ShowCharacter(fighter); }));
    return panel;
}

} // namespace Quenvarrith::HomeScreen
