// A chase at the airport with a crowd of police cars round the player, who stands still in their middle.

#include "chase_figures.h"

#include <chrono>
#include <limits>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "driving/ai/police_driver.h"
#include "driving/police/health.h"
#include "driving/police/spawners.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "playtest/script.h"
#include "timing.h"

namespace cs::playtest {
namespace {

/// Enters the chase and brings in police cars ahead of the player until there are `cars`, all in sight.
void startCrowdedChase(Playthrough& game, int cars) {
    Engine& engine = game.engine();
    game.boot();
    engine.enterScene(engine.scenes().indexOf("police"));
    game.playFrame();
    const Scene& scene = engine.scene();
    const Template police = scene.find<SpawnerPoliceCars>()->_PoliceCar[0];
    const Pose player = scene.findWithTag("PlayerCar")->pose();
    // A player who cannot be arrested, so that the police go on chasing for as long as the figure takes.
    scene.find<HealthContainer>()->i = std::numeric_limits<int>::max() / 2;
    for (int car = scene.findAll<PoliceAIControl>().count(); car < cars; ++car) {
        const int column = car % 5 - 2, row = car / 5;
        const float across = static_cast<float>(column) * 7, ahead = 25 + static_cast<float>(row) * 12;
        const Vec3 place = player.toWorld({across, 1, ahead});
        engine.scene().instantiate(police, {place, player.rotation * euler(0, 180, 0)});
    }
}

/// Draws three seconds of the chase, and times them.
void frameRate(benchmark::State& state, int quality) {
    constexpr int cars = 15;
    constexpr int frames = 3 * Playthrough::framesPerSecond;
    Playthrough game({.printLogFrom = LogLevel::Error});
    game.engine().renderer().setQuality(quality);
    for (auto _ : state) {
        startCrowdedChase(game, cars);
        for (int frame = 0; frame < Playthrough::framesPerSecond; ++frame) game.playFrame();
        game.screenshot();
        DrawnFrames timed;
        timed.time(game, frames);
        timed.report(state, quality == lowestQuality ? 60 : 25);
        state.counters["cars"] = game.engine().scene().findAll<PoliceAIControl>().count();
    }
}

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

/// Ten seconds of a chase with 30 police cars, with no window. A frame holds one physics step or none, so a
/// step takes what the frames with one take beyond those with none; medians, to leave out the odd hitch.
void thirtyCars(benchmark::State& state) {
    constexpr int cars = 30;
    constexpr int seconds = 10;
    Playthrough game({.printLogFrom = LogLevel::Error});
    for (auto _ : state) {
        startCrowdedChase(game, cars);
        std::vector<double> withStep, without;
        for (int frame = 0; frame < seconds * Playthrough::framesPerSecond; ++frame) {
            const std::int64_t steps = game.engine().clock().stepCount();
            const double took = secondsFor([&] { game.playFrame(); });
            (game.engine().clock().stepCount() > steps ? withStep : without).push_back(took);
        }
        state.SetIterationTime(median(withStep) - median(without));
        state.counters["cars"] = game.engine().scene().findAll<PoliceAIControl>().count();
    }
    state.SetLabel("goal: 1 ms");
}

template <class Figure, class... Args>
void add(const std::string& name, Figure figure, Args... args) {
    benchmark::RegisterBenchmark(name.c_str(), figure, args...)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

}  // namespace

void addChaseFigures() {
    add("chaseStep/thirtyCars", thirtyCars);
    add("frameRate/lowest/police", frameRate, lowestQuality);
    add("frameRate/highest/police", frameRate, highestQuality);
}

}  // namespace cs::playtest
