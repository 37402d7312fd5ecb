// The leak checks' suppressions hide what the libraries keep for themselves, never a leak of ours that goes through
// one: a surface of the window library that we make and never free must be reported.
#include "support/client/heap.h"
#include "support/common/test_process.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace Quenvarrith::Testing {
namespace {

constexpr const char* LeakOnPurpose = "QUENVARRITH_LEAK_ON_PURPOSE";

/// Out of line, so that no frame still running holds the surface when the program ends.
[[gnu::noinline]] void LeakASurface() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
}

TEST(LeakChecks, ALeakOfOursThroughTheWindowLibraryIsReported) {
    if (std::getenv(LeakOnPurpose))
        return LeakASurface();
    if (!UnderSanitizers)
        GTEST_SKIP() << "Only the sanitizers check for leaks.";
    const AloneRun run = RunAlone("LeakChecks.ALeakOfOursThroughTheWindowLibraryIsReported", {{LeakOnPurpose, "1"}});
    EXPECT_FALSE(run.Passed()) << run.Ending();
    EXPECT_THAT(run.Output, testing::HasSubstr("detected memory leaks")) << run.Ending();
}

} // namespace
} // namespace Quenvarrith::Testing
