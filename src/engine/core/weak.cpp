/*
 * Logs before aborting, because abort ends the program without returning to the caller.
 */
#include "engine/core/weak.h"

#include "engine/core/log.h"

#include <cstdlib>

namespace Quenvarrith {

void FailOnStaleHandle() {
    Log::Error("A handle was used after its object had gone.");
    std::abort();
}

} // namespace Quenvarrith
