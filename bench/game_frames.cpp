#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "animals/AnimalArea.h"
#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/store/KeyValueStore.h"
#include "scene/SceneKeys.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/HerdRecords.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kAnimals = 105;  // the possession limit with every plant unlocked

// A returning player's store with a full field of animals of many species.
void prepareFullField() {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setBoolForKey(scenekeys::kPrologueDone, true);
    store.setBoolForKey(scenekeys::kTutorialDone, true);
    for (int id = 0; id < kAnimals; ++id) testsupport::addHerdRecord(id % 40, AREA_FIELD);
}

// The main scene on that store; false, the run skipped, when it cannot be built.
bool buildFullField(testsupport::HeadlessGame& game, benchmark::State& state) {
    prepareFullField();
    if (game.buildScene()) return true;
    state.SkipWithError("the main scene could not be built");
    return false;
}

// Takes every triangle and keeps none: what is left to measure is the walk that produces them.
class DiscardingCanvas : public engine::Canvas {
public:
    void drawTriangles(const engine::Texture*, const engine::Vertex* vertices, size_t, const int*, size_t,
                       const engine::BlendFunc&) override {
        benchmark::DoNotOptimize(vertices);
    }
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
};

// Simulated frames without drawing: what the headless host runs as fast as it can.
void BM_SimulatedFrameWith105Animals(benchmark::State& state) {
    testsupport::TempDir dir;
    testsupport::HeadlessGame game(dir.path());
    if (!buildFullField(game, state)) return;
    game.step(60);  // past the first frame's one-off work
    for (auto _ : state) game.step();
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatedFrameWith105Animals)->Unit(benchmark::kMicrosecond);

// The same frame drawn into an offscreen 1334 x 750 surface.
void BM_RenderedFrameWith105Animals(benchmark::State& state) {
    testsupport::TempDir dir;
    testsupport::HeadlessGame game(dir.path());
    if (!buildFullField(game, state)) return;
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::createOffscreen(1334, 750);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::Renderer* drawing = renderer.get();
    game.director->setRenderer([drawing](engine::Scene* scene) { drawing->renderScene(scene); });
    game.step(60);
    for (auto _ : state) game.step();
    game.director->setRenderer(nullptr);
}
BENCHMARK(BM_RenderedFrameWith105Animals)->Unit(benchmark::kMillisecond);

// The same frame's scene walk (every node's triangles) handed to a canvas that draws nothing.
void BM_SceneWalkWith105Animals(benchmark::State& state) {
    testsupport::TempDir dir;
    testsupport::HeadlessGame game(dir.path());
    if (!buildFullField(game, state)) return;
    DiscardingCanvas canvas;
    game.director->setRenderer([&canvas](engine::Scene* scene) {
        if (scene) scene->visit(canvas, engine::AffineTransform::IDENTITY);
    });
    game.step(60);
    for (auto _ : state) game.step();
    game.director->setRenderer(nullptr);
}
BENCHMARK(BM_SceneWalkWith105Animals)->Unit(benchmark::kMicrosecond);

}  // namespace
