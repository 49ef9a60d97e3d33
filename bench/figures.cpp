// The figures that the game is held to, on the beach and in the garage, at 1280x720. Each label gives the
// goal.

#include <chrono>
#include <fstream>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "garage/catalogue/catalogue.h"
#include "platform/render/renderer.h"
#include "playtest/script.h"

namespace cs::playtest {
namespace {

template <class Work>
double secondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void startRace(Playthrough& game) {
    game.boot();
    game.engine().enterScene(game.engine().scenes().indexOf("solo-beach"));
    game.driver().setStyle(Autopilot::Style::Drift);
}

bool raceIsOver(Playthrough& game) {
    return game.player().shown("win") || game.player().shown("lose");
}

/// Plays a whole race, and times half a second of drawn frames in every two.
void frameRate(benchmark::State& state, int quality, const char* goal) {
    constexpr int undrawnFrames = 90;
    constexpr int drawnFrames = 30;

    Playthrough game({.printLogFrom = LogLevel::Warning});
    game.engine().renderer().setQuality(quality);
    for (auto _ : state) {
        startRace(game);
        double total = 0;
        double slowestStretch = 0;
        int frames = 0;
        while (!raceIsOver(game)) {
            for (int frame = 0; frame < undrawnFrames; ++frame) game.playFrame();
            game.screenshot();
            const double seconds = secondsFor([&] {
                for (int frame = 0; frame < drawnFrames; ++frame) {
                    game.playFrame();
                    game.engine().draw();
                    glFinish();
                }
            });
            total += seconds;
            frames += drawnFrames;
            slowestStretch = std::max(slowestStretch, seconds);
        }
        state.SetIterationTime(total / frames);
        state.counters["fps"] = frames / total;
        state.counters["fps_where_slowest"] = drawnFrames / slowestStretch;
    }
    state.SetLabel(goal);
}

/// From the end of one scene to the first drawn frame of the next, in a game that has seen neither.
void sceneChange(benchmark::State& state, const char* from, const char* to) {
    Playthrough game({.printLogFrom = LogLevel::Warning});
    const auto enter = [&](const char* scene) {
        game.engine().enterScene(game.engine().scenes().indexOf(scene));
        game.screenshot();
    };
    game.boot();
    enter(from);
    for (auto _ : state) state.SetIterationTime(secondsFor([&] { enter(to); }));
    state.SetLabel("goal: 300 ms");
}

/// The slowest of the turns to every model in the inventory, from the press to the drawn frame.
void flipToNextCar(benchmark::State& state) {
    Playthrough game({.printLogFrom = LogLevel::Warning});
    game.boot();
    game.engine().enterScene(game.engine().scenes().indexOf("garage"));
    for (int frame = 0; frame < Playthrough::framesPerSecond; ++frame) game.playFrame();
    game.screenshot();
    for (auto _ : state) {
        double slowest = 0;
        for (int left = catalogue(game.engine())->models.count(); left > 0; --left) {
            game.player().hold("next-car");
            game.playFrame();
            game.player().release("next-car");
            slowest = std::max(slowest, secondsFor([&] {
                                   game.playFrame();
                                   game.engine().draw();
                                   glFinish();
                               }));
        }
        state.SetIterationTime(slowest);
    }
    state.SetLabel("goal: 50 ms");
}

void withoutWindow(benchmark::State& state) {
    constexpr int seconds = 55;

    Playthrough game({.printLogFrom = LogLevel::Warning});
    for (auto _ : state) {
        startRace(game);
        const double took = secondsFor([&] {
            for (int frame = 0; frame < seconds * Playthrough::framesPerSecond; ++frame) game.playFrame();
        });
        state.SetIterationTime(took);
        state.counters["times_real_time"] = seconds / took;
    }
    state.SetLabel("goal: 300 times");
}

/// Runs playtest on `script`, drawing every frame off screen, and returns its peak memory in MiB.
double playInOwnProcess(const std::string& script) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "script.play";
    std::ofstream(file) << script;

    const std::string program = Resources::defaultFolder() / "playtest";
    const char* arguments[] = {"env",  "SDL_VIDEODRIVER=offscreen", program.c_str(), "--window", file.c_str(),
                               nullptr};
    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execvp(arguments[0], const_cast<char**>(arguments));
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0 || status != 0)
        throw Failure("playtest failed:\n{}", script);
    return usage.ru_maxrss / 1024.0;
}

/// The whole life of a process that boots, enters the race and draws one frame of it.
void launchToFirstRaceFrame(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(secondsFor([] { playInOwnProcess("scene solo-beach\nwait 0.02\n"); }));
    state.SetLabel("goal: 800 ms");
}

void peakMemory(benchmark::State& state) {
    constexpr const char* visit = R"(
        set string selected_language imba
        wait 2.5
        click start
        wait 1
        click race
        wait 1
        click solo
        until scene solo-beach 3
        autopilot on
        until shown win 120
    )";
    for (auto _ : state)
        state.SetIterationTime(secondsFor([&] { state.counters["MiB"] = playInOwnProcess(visit); }));
    state.SetLabel("goal: 230 MiB");
}

/// Looks at every level of every model, and then round the shops.
void peakMemoryInGarage(benchmark::State& state) {
    constexpr int modelCount = 29;
    constexpr int modelsWithTunes = 25;

    std::string visit = "scene garage\nwait 0.5\n";
    for (int model = 0; model < modelCount; ++model)
        visit += model < modelsWithTunes ? "click next-tuning\nclick next-tuning\nclick next-car\n"
                                         : "click next-car\n";
    visit += "click wheel-shop\nwait 0.5\nclick car-shop\nwait 0.5\n";
    for (const CarClass carClass : carClasses) visit += fmt::format("click class-{}\n", letterOf(carClass));
    for (auto _ : state)
        state.SetIterationTime(secondsFor([&] { state.counters["MiB"] = playInOwnProcess(visit); }));
    state.SetLabel("goal: 230 MiB");
}

void medianOfFive(benchmark::internal::Benchmark* figure) {
    figure->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly();
}

// The child processes come first: a child's peak memory is never below its parent's at the fork.
BENCHMARK(peakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(peakMemoryInGarage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(launchToFirstRaceFrame)->Apply(medianOfFive);
BENCHMARK(withoutWindow)->Apply(medianOfFive);
BENCHMARK_CAPTURE(sceneChange, menuToRace, "menu", "solo-beach")->Apply(medianOfFive);
BENCHMARK_CAPTURE(sceneChange, raceToMenu, "solo-beach", "menu")->Apply(medianOfFive);
BENCHMARK_CAPTURE(sceneChange, menuToGarage, "menu", "garage")->Apply(medianOfFive);
BENCHMARK(flipToNextCar)->Apply(medianOfFive);
BENCHMARK_CAPTURE(frameRate, lowest, 0, "goal: 90 fps")->Apply(medianOfFive);
BENCHMARK_CAPTURE(frameRate, highest, 2, "goal: 30 fps")->Apply(medianOfFive);

/// Leaves out the statistics other than the median.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                ConsoleReporter::ReportRuns({run});
        }
    }
};

}  // namespace
}  // namespace cs::playtest

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    cs::playtest::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
