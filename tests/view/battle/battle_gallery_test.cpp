/*
 * Lists battle screens for the gallery, each with its launch options and, where needed, steps that
 * bring it to the wanted moment.
 */
#include "support/client/battle_taps.h"
#include "support/client/gallery.h"
#include "support/engine/held_courier.h"

namespace Quenvarrith::Testing {
namespace {

// Must stay above the gallery, which reads it during static initialisation, in order of
// definition.
const std::string Battle = "-testProgress -startScreen battle -noTutorial";

void ChooseTarget(TestClient& client) {
    client.WaitFor("#tut-ability-0", 60);
    client.Tap("#tut-ability-0");
}

const Gallery gallery = {
    {"battle-target", Battle, ChooseTarget},
    {"battle-paused", Battle, [](TestClient& client) { client.Tap(".battle-menu"); }},
    {"battle-result", Battle, PlayToResult},
    {"battle-time-up", Battle + " -battleTime 2", WaitForResult},
    {"battle-arena-guide", Battle + " -arenaGuide"},
    {.Name = "battle-files-held-up", .Options = Battle, .Courier = FiguresHeldUp(false)},
    {.Name = "battle-files-gone", .Options = Battle, .Courier = FiguresHeldUp(true)},
};

} // namespace
} // namespace Quenvarrith::Testing
