// Battle after battle, drawn, must leave nothing behind: no elements, no GL objects, no heap.
#include "battle/content/arena.h"
#include "battle/growth/progression.h"
#include "battle/support/seeded_random.h"
#include "engine/core/frame_loop.h"
#include "engine/gfx/gpu.h"
#include "engine/toolkit/element.h"
#include "support/client/battle_taps.h"
#include "support/client/heap.h"
#include "support/engine/test_window.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/settings.h"
#include "view/battle/battle_view.h"

#include <gtest/gtest.h>

namespace Quenvarrith::Testing {
namespace {

constexpr int Battles = 50;
/// Squads come round again after so many battles, so that the caches hold the same things when they are compared.
constexpr int Rotation = 5;
constexpr int Warming = 2 * Rotation;
/// Caches such as the glyph atlas's fill up over the first battles, by some ten kilobytes.
constexpr std::size_t HeapSlack = 64 << 10;
/// Frames drawn while a battle runs, apart from its first and last.
constexpr int DrawEvery = 120;
/// Long frames, since only what is left matters here.
constexpr double FrameSeconds = 0.25;

struct Levels {
    static Levels Now() {
        return {LiveElementCount(),
                Gpu::LiveObjects(GpuObject::Kind::Texture),
                Gpu::LiveObjects(GpuObject::Kind::Buffer),
                Gpu::LiveObjects(GpuObject::Kind::Program),
                Gpu::LiveObjects(),
                HeapInUse()};
    }

    int Elements;
    int Textures;
    int Buffers;
    int Programs;
    int GpuObjects;
    std::size_t Heap;
};

void Draw() {
    FrameLoop::Step(0);
    FrameLoop::Draw();
}

BattleSetup Squads(int round) {
    SeededRandom random(round);
    const Lineup all = GameData::AllFighters();
    const auto squad = [&] {
        std::vector<CharacterDefinition> fighters;
        for (int i = 0; i < MaxSquadSize; ++i)
            fighters.push_back(
                Progression::Apply(*all[random.Next(static_cast<int>(all.size()))], Arena::ProgressAtLevel(40)));
        return fighters;
    };
    return {.PlayerTeam = squad(), .EnemyTeam = squad(), .Place = "arena", .OnFinished = [](bool) {
                return BattleResult("");
            }};
}

void FightDrawn(TestClient& client, int round) {
    GameData::Progress().BattleSeed = round;
    BattleView view(Ui::Root(), Squads(round));
    Draw();
    client.Tap("#tut-auto");
    const ElementRef title = client.Find(".battle-hud")->Find("result-card")->Find("result-title");
    for (int frame = 0; !title->IsShown(); ++frame) {
        ASSERT_LT(frame, 10000) << "Battle " << round << " never ended.";
        RunFrame(FrameSeconds);
        if (frame % DrawEvery == 0)
            Draw();
    }
    client.Settle();
    Draw();
}

TEST(BattleMemory, FiftyBattlesInARowLeaveMemoryAndGpuObjectsLevel) {
    TestClient client("-testProgress -noTutorial -startScreen home");
    OpenTestWindow();
    Settings::SetBattleSpeed(Settings::MaxBattleSpeed);
    std::vector<Levels> levels;
    for (int battle = 0; battle < Battles; ++battle) {
        FightDrawn(client, battle % Rotation);
        if (HasFatalFailure())
            return;
        RunFrame();
        Draw();
        // The client's own records grow with every battle.
        client.Sounds = {};
        client.Log = {};
        levels.push_back(Levels::Now());
    }
    const Levels& warm = levels[Warming - 1];
    const Levels& last = levels.back();
    EXPECT_EQ(last.Elements, warm.Elements);
    EXPECT_EQ(last.Textures, warm.Textures);
    EXPECT_EQ(last.Buffers, warm.Buffers);
    EXPECT_EQ(last.Programs, warm.Programs);
    EXPECT_EQ(last.GpuObjects, warm.GpuObjects);
    // The least of a stretch, since a frame's passing allocations can lift any one reading.
    const auto leastHeap = [&](int from, int to) {
        return std::min_element(levels.begin() + from, levels.begin() + to,
                                [](const Levels& a, const Levels& b) { return a.Heap < b.Heap; })
            ->Heap;
    };
    const std::size_t early = leastHeap(Warming, 2 * Warming);
    const std::size_t late = leastHeap(Battles - Warming, Battles);
    EXPECT_LT(late, early + HeapSlack) << "The heap grew by " << (late - early) << " bytes.";
}

} // namespace
} // namespace Quenvarrith::Testing
