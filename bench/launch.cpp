#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "host/HeadlessRunner.h"
#include "host/Host.h"
#include "platform/media/AnimationCache.h"
#include "platform/media/FontCache.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/TextureCache.h"
#include "tests/support/TempDir.h"

namespace {

// What a process starts without: no picture, frame list, animation or font loaded yet.
void forgetLoadedFiles() {
    engine::TextureCache::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::AnimationCache::destroyInstance();
    engine::FontCache::destroyInstance();
}

// The program's headless launch up to its first frame, as `marrowquill --headless` runs it: the host's start
// (files, settings, the Java side), the application's launch (the intro, which builds the main scene) and the
// first frame, on the staged assets with a new data folder. Loading the program's libraries is not in it
// (/usr/bin/time on the program measures the whole process).
void BM_HeadlessLaunchToTheFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        forgetLoadedFiles();
        testsupport::TempDir dir;
        host::Options options;
        options.headless = true;
        options.seconds = 0;
        options.dataDir = dir.path();
        options.assetsDir = std::string(MQ_BINARY_DIR) + "/assets";
        options.clock = 1'800'000'000;
        std::ostringstream out;
        GameApp app;
        state.ResumeTiming();

        host::Host host(app, options, host::HostClock::Mode::SIMULATED, out);
        host::HeadlessRunner runner(host, options.frameWidth(), options.frameHeight());
        std::string error;
        if (!host.start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }

        state.PauseTiming();
        host.quit();
        state.ResumeTiming();
    }
    forgetLoadedFiles();
}
BENCHMARK(BM_HeadlessLaunchToTheFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
