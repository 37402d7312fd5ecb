#include "support/client/gallery.h"

namespace Quenvarrith::Testing {
namespace {

const std::string Progress = "-testProgress ";
const std::string Used = Progress + "-testLimitsUsed ";

const Gallery gallery = {
    {"events", Progress + "-startScreen events"},
    {"events-limits-used", Used + "-startScreen events"},
    {"events-locked", "-noTutorial -startScreen events"},
    {"event-milestone", Progress + "-startScreen event -event 4"},
    {"event-milestone-limits-used", Used + "-startScreen event -event 4"},
    {"event-milestone-locked", "-noTutorial -startScreen event -event 4"},
};

} // namespace
} // namespace Quenvarrith::Testing
