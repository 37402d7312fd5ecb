/*
 * Collects the views of the fighter page: owned, locked and maxed fighters, each side panel, and
 * figures that do not arrive. The option strings come from two small builders, and With makes the
 * functions that change the progress, redraw and then tap. Most views show Kaze, whose progress
 * these functions edit. The last two entries bring a courier of their own instead of a function.
 */
#include "battle/growth/costs.h"
#include "support/client/gallery.h"
#include "support/engine/held_courier.h"
#include "ui/shell/services/game_data.h"

#include <limits>

namespace Quenvarrith::Testing {
namespace {

std::string Page(const std::string& options = "") {
    return "-testProgress -startScreen character " + options;
}

// Puts the same fighter on the page and in the test team. Owning("tavik", "-testPanel statup")
// ends in "-character tavik -testTeam tavik -testPanel statup".
std::string Owning(const std::string& id, const std::string& options = "") {
    return Page("-character " + id + " -testTeam " + id + " " + options);
}

/// Changes the progress of the shown fighter, Kaze, and then taps.
std::function<void(TestClient&)> With(void (*change)(PlayerProgress&, FighterProgress&),
                                      std::vector<std::string> taps = {}) {
    // Captures by copy, since the returned function runs long after With and its parameters are
    // gone.
    return [change, taps](TestClient& client) {
        // The progress is fetched when the entry runs, not when the gallery is built: the gallery
        // is filled during static initialization, before any client has started.
        change(GameData::Progress(), GameData::Progress().For("kaze"));
        // Comes before the taps, which may look for elements that only the changed progress brings
        // onto the page.
        client.App().Redraw();
        for (const std::string& query : taps)
            client.Tap(query);
    };
}

// Fills gold, training, every kind of piece and Kaze's scales together, so that no single shortage
// holds back an upgrade on the page.
void ReadyForAnything(PlayerProgress& progress, FighterProgress& kaze) {
    progress.Gold = progress.Training = 250'000;
    progress.PlayerXp = 500'000;
    std::fill(progress.Pieces.begin(), progress.Pieces.end(), 99);
    kaze.Level = 46;
    kaze.Scales = 300;
    kaze.Favorite = true;
}

void Maxed(PlayerProgress&, FighterProgress& kaze) {
    kaze.Level = Progression::MaxLevel;
    kaze.GearTier = Progression::MaxGearTier;
    kaze.Rank = Progression::MaxRank;
    // Replaces the whole list, so all four abilities are at the top whatever levels they had
    // before.
    kaze.AbilityLevels.assign(4, Progression::MaxAbilityLevel);
}

/// Counts at their limits, as a server's copy may hold them: the page names the levels and tiers there are.
void AtTheLimits(PlayerProgress&, FighterProgress& kaze) {
    // Nothing can be added to this value: a page that worked out the next tier as one more would
    // overflow the int.
    kaze.GearTier = std::numeric_limits<int>::max();
    kaze.AbilityLevels.assign(4, std::numeric_limits<int>::max());
}

void WithoutScrolls(PlayerProgress& progress, FighterProgress& kaze) {
    progress.AbilityScrolls.fill(0);
    kaze.Level = 40;
}

void PickTopLevel(TestClient& client) {
    // Builds the change and runs it on the spot, so the page is already redrawn with the full
    // stores when the level is tapped.
    With(ReadyForAnything)(client);
    client.Tap("LEVEL 4");
}

// Plain entries give name, options and function by position. The last two name their fields, which
// lets them set a courier without a function.
const Gallery gallery = {
    {"fighter", Page()},
    {"fighter-new-player", "-startScreen character"},
    {"fighter-ready", Page(), With(ReadyForAnything)},
    {"fighter-maxed", Page(), With(Maxed)},
    {"fighter-unlockable", Page("-character gorran")},
    {"fighter-longest-texts", Page("-character zyra")},
    {"fighter-locked", Page("-character ashen")},
    {"fighter-broad-tavik", Owning("tavik")},
    {"fighter-broad-dorrun", Owning("dorrun")},
    {"fighter-broad-folio", Owning("folio")},
    {"fighter-broad-bulwark", Owning("bulwark-3")},
    {"fighter-broad-pell", Owning("pell")},
    {"fighter-small-mirri", Owning("mirri")},
    {"fighter-train", Page("-testPanel train")},
    {"fighter-ability", Page("-testPanel ability")},
    {"fighter-ability-several", Page("-testPanel ability"), PickTopLevel},
    {"fighter-ability-locked", Page("-character ashen -testPanel ability -testAbility 3")},
    {"fighter-at-the-limits", Page(), With(AtTheLimits)},
    {"fighter-ability-at-the-limits", Page("-testPanel ability"), With(AtTheLimits)},
    {"fighter-scrolls", Page("-testPanel ability"), With(WithoutScrolls, {".ability-find"})},
    {"fighter-piece", Page("-testPanel piece")},
    {"fighter-piece-new-player", "-startScreen character -testPanel piece"},
    {"fighter-scales", Page("-testPanel scales")},
    {"fighter-scales-hollow", Page("-character ashen -testPanel scales")},
    {"fighter-stats", Page("-testPanel stats")},
    {"fighter-statup", Page("-testPanel statup")},
    {"fighter-statup-rank", Page("-testPanel statup -testRankUp")},
    {"fighter-statup-broad", Owning("tavik", "-testPanel statup")},
    {.Name = "fighter-figure-held-up", .Options = Page(), .Courier = FiguresHeldUp(false)},
    {.Name = "fighter-figure-gone", .Options = Page(), .Courier = FiguresHeldUp(true)},
};

} // namespace
} // namespace Quenvarrith::Testing
