// The derby of the New Year, ten minutes old: its enemies keep coming with no limit, 40 of them by then, and
// the player, who cannot be wrecked here, stands in the arena among them.

#include "winter_figures.h"

#include <limits>

#include <benchmark/benchmark.h>

#include "driving/ai/route_driver.h"
#include "driving/events/winter_challenges.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "timing.h"

namespace cs::playtest {
namespace {

void oldDerby(benchmark::State& state, int quality) {
    constexpr int minutes = 10;
    constexpr int frames = 3 * Playthrough::framesPerSecond;
    Playthrough game({.printLogFrom = LogLevel::Error});
    game.engine().renderer().setQuality(quality);
    for (auto _ : state) {
        Engine& engine = game.engine();
        game.boot();
        engine.enterScene(engine.scenes().indexOf("winter-derby"));
        game.playFrame();
        engine.scene().find<TriggerHPDerby>()->_health = std::numeric_limits<int>::max() / 2;
        for (int frame = 0; frame < minutes * 60 * Playthrough::framesPerSecond; ++frame) game.playFrame();
        game.screenshot();
        DrawnFrames timed;
        timed.time(game, frames);
        timed.report(state, quality == lowestQuality ? 60 : 25);
        // What the frames cost with no drawing, to tell the drawing from the rest.
        state.counters["fps_undrawn"] = frames / secondsFor([&] {
                                            for (int frame = 0; frame < frames; ++frame) game.playFrame();
                                        });
        state.counters["cars"] = engine.scene().findAll<CarAIControl>().count();
        state.counters["draw_calls"] = engine.renderer().statistics().drawCalls;
        state.counters["triangles"] = engine.renderer().statistics().triangles;
    }
}

}  // namespace

void addWinterFigures() {
    for (const auto& [name, quality] : {std::pair{"lowest", lowestQuality}, {"highest", highestQuality}}) {
        benchmark::RegisterBenchmark(fmt::format("frameRate/{}/winter-derby-ten-minutes", name).c_str(),
                                     oldDerby, quality)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

}  // namespace cs::playtest
