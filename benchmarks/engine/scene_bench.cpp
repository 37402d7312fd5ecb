// Ten animated figures before a backdrop at 1280 x 720, driver included: what multisampling the window costs.
#include <benchmark/benchmark.h>

#include "engine/core/frame_loop.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_object.h"
#include "engine/scene/model.h"
#include "engine/scene/scene.h"
#include "support/engine/test_window.h"

namespace Quenvarrith {
namespace {

void TenFiguresFrame(benchmark::State& state) {
    Testing::OpenTestWindow();
    Scene scene;
    Camera& camera = scene.Root().Add<Camera>();
    camera.FieldOfView = 42;
    camera.AlwaysMultisampled = state.range(0) != 0;
    // A child of the camera, so its position and scale are relative to the view.
    MeshObject& backdrop = camera.Add<MeshObject>(
        Mesh::Quad(), Material{Shading::Unlit, Colors::White, Texture::Load("Art/Arenas/mission-01")});
    // Sized to just fill the view: at distance 60 a vertical angle of 42 degrees spans 2 * 60 *
    // tan(21°), about 46.1 high and, at 16:9, 81.9 wide, which 47 and 82 cover.
    backdrop.SetLocalPosition({0, 0, 60});
    backdrop.SetLocalScale({82, 47, 1});
    const ModelAssetPtr asset = ModelAsset::Load("Models/kaze");
    for (int figure = 0; figure < 10; ++figure) {
        Model& model = scene.Root().Add<Model>(asset);
        model.Animate(asset, {.Start = "Run", .Looping = {"Run"}});
        model.ScaleToHeight(3.2f);
        // Centres the row on x = 0: figure 0 stands at 1.5 * -4.5 = -6.75 and figure 9 at 6.75.
        model.StandOn({1.5f * (static_cast<float>(figure) - 4.5f), -2, 13});
    }
    const auto frame = [] {
        FrameLoop::Step(1.0 / 60);
        FrameLoop::Draw();
        Gpu::Screenshot(1, 1); // Waits for the driver.
    };
    // One frame runs untimed, so that work done only on first use stays out of the measurement.
    frame();
    for (auto _ : state)
        frame();
}
BENCHMARK(TenFiguresFrame)
    ->ArgName("multisampled")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(60);

} // namespace
} // namespace Quenvarrith
