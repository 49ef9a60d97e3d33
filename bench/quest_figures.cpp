// The Halloween night yard, walked in the fog for a minute with the ghost about, and the drive out of its
// gate.

#include "quest_figures.h"

#include <benchmark/benchmark.h>

#include "common/keys.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "timing.h"

namespace cs::playtest {
namespace {

/// Walks ahead and turns by turns, timing a quarter of a second of drawn frames in every two.
void walkingFrameRate(benchmark::State& state, int quality) {
    constexpr int stretches = 30;
    constexpr int undrawnFrames = 105;
    constexpr int drawnFrames = 15;

    Playthrough game({.printLogFrom = LogLevel::Error});
    Engine& engine = game.engine();
    engine.renderer().setQuality(quality);
    for (auto _ : state) {
        game.boot();
        engine.enterScene(engine.scenes().indexOf("halloween"));
        DrawnFrames timed;
        for (int stretch = 0; stretch < stretches; ++stretch) {
            const Key move = stretch % 3 == 2 ? Key::Right : Key::W;
            game.player().key(move, true);
            for (int frame = 0; frame < undrawnFrames; ++frame) game.playFrame();
            game.screenshot();
            timed.time(game, drawnFrames);
            game.player().key(move, false);
        }
        timed.report(state, quality == lowestQuality ? 90 : 30);
    }
}

/// Every frame of the hot rod's drive out of the gate, up to its result, as after a won night: with the
/// prize.
void escapeFrameRate(benchmark::State& state, int quality) {
    constexpr int frames = 4 * Playthrough::framesPerSecond;

    Playthrough game({.printLogFrom = LogLevel::Error});
    Engine& engine = game.engine();
    engine.renderer().setQuality(quality);
    for (auto _ : state) {
        game.boot();
        engine.store().set(keys::nightYardWon, 1);
        engine.enterScene(engine.scenes().indexOf("halloween-escape"));
        game.screenshot();
        DrawnFrames timed;
        for (int stretch = 0; stretch < frames / Playthrough::framesPerSecond; ++stretch)
            timed.time(game, Playthrough::framesPerSecond);
        timed.report(state, quality == lowestQuality ? 90 : 30);
    }
}

}  // namespace

void addQuestFigures() {
    for (const auto& [name, quality] : {std::pair{"lowest", lowestQuality}, {"highest", highestQuality}}) {
        using Figure = void (*)(benchmark::State&, int);
        for (const auto& [scene, figure] : {std::pair<const char*, Figure>{"halloween", walkingFrameRate},
                                            {"halloween-escape", escapeFrameRate}}) {
            benchmark::RegisterBenchmark(fmt::format("frameRate/{}/{}", name, scene).c_str(), figure, quality)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
}

}  // namespace cs::playtest
