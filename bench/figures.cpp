// The figures that the game is held to, at 1280x720: alone on the beach, with a rival on every map, in the
// New Year's challenges, in the Halloween night yard, and in the garage; and those of its server. Each label
// gives the goal.

#include <chrono>
#include <fstream>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backups.h"
#include "chase_figures.h"
#include "driving/ai/ai_chassis.h"
#include "driving/races/co_driver.h"
#include "driving/vehicle/player_chassis.h"
#include "garage/catalogue/catalogue.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "playtest/script.h"
#include "quest_figures.h"
#include "room_games.h"
#include "rooms.h"
#include "scenes/cars/rival_car.h"
#include "scenes/maps/map_scene.h"
#include "scenes/world/world_scene.h"
#include "timing.h"
#include "winter_figures.h"

namespace cs::playtest {
namespace {

void startRace(Playthrough& game, const std::string& scene) {
    game.boot();
    game.engine().enterScene(game.engine().scenes().indexOf(scene));
    game.driver().setStyle(Autopilot::Style::Drift);
}

bool raceIsOver(Playthrough& game) {
    return game.player().shown("win") || game.player().shown("lose");
}

/// Plays a whole race, and times a quarter of a second of drawn frames in every two.
void frameRate(benchmark::State& state, const std::string& scene, int quality) {
    constexpr int undrawnFrames = 105;
    constexpr int drawnFrames = 15;

    Playthrough game({.printLogFrom = LogLevel::Warning});
    game.engine().renderer().setQuality(quality);
    for (auto _ : state) {
        startRace(game, scene);
        DrawnFrames timed;
        while (!raceIsOver(game)) {
            for (int frame = 0; frame < undrawnFrames; ++frame) game.playFrame();
            game.screenshot();
            timed.time(game, drawnFrames);
        }
        timed.report(state, quality == lowestQuality ? 90 : 30);
    }
}

/// Drives off from each of the island's places in turn, and times a quarter of a second of drawn frames
/// after the first few seconds at each.
void roamingFrameRate(benchmark::State& state, int quality) {
    constexpr int undrawnFrames = 180;
    constexpr int drawnFrames = 15;

    Playthrough game({.printLogFrom = LogLevel::Warning});
    Engine& engine = game.engine();
    engine.renderer().setQuality(quality);
    for (auto _ : state) {
        startRace(game, "free-roam");
        game.driver().setStyle(std::nullopt);
        const Asset<WorldData> world = loadWorld(engine);
        DrawnFrames timed;
        for (const std::string& spot : world->file["spots"].keys()) {
            RigidBody& car = *engine.scene().find<PlayerController>()->object().get<RigidBody>();
            car.placeAt(standingAt(world->spot(spot), playerChassis));
            game.player().key(Key::W, true);
            for (int frame = 0; frame < undrawnFrames; ++frame) game.playFrame();
            game.screenshot();
            timed.time(game, drawnFrames);
            game.player().key(Key::W, false);
        }
        timed.report(state, quality == lowestQuality ? 60 : 25);
    }
}

/// From the end of one scene to the first drawn frame of the next, in a game that has seen neither.
void sceneChange(benchmark::State& state, const std::string& from, const std::string& to,
                 const std::string& goal) {
    Playthrough game({.printLogFrom = LogLevel::Warning});
    const auto enter = [&](const std::string& scene) {
        game.engine().enterScene(game.engine().scenes().indexOf(scene));
        game.screenshot();
    };
    game.boot();
    enter(from);
    for (auto _ : state) state.SetIterationTime(secondsFor([&] { enter(to); }));
    state.SetLabel("goal: " + goal);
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

void timeRacing(benchmark::State& state, Playthrough& game) {
    constexpr int seconds = 55;
    const double took = secondsFor([&] {
        for (int frame = 0; frame < seconds * Playthrough::framesPerSecond; ++frame) game.playFrame();
    });
    state.SetIterationTime(took);
    state.counters["times_real_time"] = seconds / took;
}

void withoutWindow(benchmark::State& state, const std::string& scene) {
    Playthrough game({.printLogFrom = LogLevel::Warning});
    for (auto _ : state) {
        startRace(game, scene);
        timeRacing(state, game);
    }
    state.SetLabel("goal: 300 times");
}

/// Eight whole rivals on the beach, one behind the other, past a player who stands still.
void eightAiCars(benchmark::State& state) {
    constexpr int cars = 8;
    constexpr float spacing = 14;  // Metres.

    Playthrough game({.printLogFrom = LogLevel::Warning});
    Engine& engine = game.engine();
    game.boot();
    engine.enterScene(engine.scenes().indexOf("time-beach"));
    const Asset<MapData> map = loadMap(engine, "beach");
    const RivalSetup setup{.course = layOutRivalCourse(*engine.scene().find<Route>(), map->finish.position),
                           .player = engine.scene().find<PlayerController>()->object().get<RigidBody>(),
                           .topSpeed = map->duel.rivalSpeed,
                           .points = 1,
                           .score = engine.scene().create("score").add<Text>()};
    for (int car = 0; car < cars; ++car) {
        const Pose place = map->course.poseAt(spacing * static_cast<float>(car), RivalCourse::laneOffset);
        engine.scene().instantiate(rivalCar(catalogue(engine)->models[car], setup),
                                   standingAt(place, aiChassis));
    }
    game.playFrame();
    for (const Ref<CoDriver>& rival : engine.scene().findAll<CoDriver>()) rival->setOff();
    for (auto _ : state) timeRacing(state, game);
    state.SetLabel("goal: 200 times");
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

/// From the boot, through the menu, into `scene`, and `drive` there.
void peakMemory(benchmark::State& state, const std::string& scene, const std::string& drive,
                const std::string& goal) {
    const std::string visit = fmt::format(R"(
        set string selected_language imba
        wait 2.5
        click start
        wait 0.5
        click consent-accept
        wait 0.4
        click first-nickname-skip
        wait 1
        click race
        wait 1
        scene {}
        autopilot on
        {}
    )",
                                          scene, drive);
    for (auto _ : state)
        state.SetIterationTime(secondsFor([&] { state.counters["MiB"] = playInOwnProcess(visit); }));
    state.SetLabel("goal: " + goal);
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

/// Measures `figure`; more than once, for the median.
template <class Figure, class... Args>
void add(const std::string& name, int times, Figure figure, Args... args) {
    benchmark::RegisterBenchmark(name.c_str(), figure, args...)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(times)
        ->ReportAggregatesOnly(times > 1);
}

/// Whatever draws a race is slow, so it runs once.
void addFigures() {
    std::vector<std::string> races{"solo-beach"};
    for (const char* map : raceMaps) races.push_back(fmt::format("rival-{}", map));
    // The New Year's challenges, on maps of their own, are held to the races' figures.
    for (const char* challenge : {"winter-distance", "winter-derby", "winter-police"})
        races.emplace_back(challenge);

    // The child processes come first: a child's peak memory is never below its parent's at the fork.
    for (const std::string& race : races)
        add("peakMemory/" + race, 1, peakMemory, race, race == races[0] ? "until shown win 120" : "wait 11",
            "230 MiB");
    add("peakMemory/garage", 1, peakMemoryInGarage);
    // The island is larger than any map, and its traffic keeps many cars going.
    add("peakMemory/free-roam", 1, peakMemory, "free-roam", "key down W\nwait 30", "300 MiB");
    add("peakMemory/police", 1, peakMemory, "police", "wait 30", "300 MiB");
    // The night yard is walked, and held to the races' memory.
    add("peakMemory/halloween", 1, peakMemory, "halloween", "key down W\nwait 20", "230 MiB");
    add("launchToFirstRaceFrame", 5, launchToFirstRaceFrame);
    add("eightAiCars", 5, eightAiCars);
    add("flipToNextCar", 5, flipToNextCar);
    add("sceneChange/garage", 5, sceneChange, "menu", "garage", "300 ms");
    add("sceneChange/raceToMenu", 5, sceneChange, races[0], "menu", "300 ms");
    for (const std::string& race : races) {
        add("withoutWindow/" + race, 5, withoutWindow, race);
        add("sceneChange/" + race, 3, sceneChange, "menu", race, "300 ms");
        add("frameRate/lowest/" + race, 1, frameRate, race, lowestQuality);
        add("frameRate/highest/" + race, 1, frameRate, race, highestQuality);
    }
    add("sceneChange/free-roam", 3, sceneChange, "menu", "free-roam", "1 s");
    add("sceneChange/police", 3, sceneChange, "menu", "police", "1 s");
    add("sceneChange/halloween", 3, sceneChange, "menu", "halloween", "300 ms");
    add("sceneChange/halloween-escape", 3, sceneChange, "halloween", "halloween-escape", "300 ms");
    add("frameRate/lowest/free-roam", 1, roamingFrameRate, lowestQuality);
    add("frameRate/highest/free-roam", 1, roamingFrameRate, highestQuality);
    add("backupsAtOnce", 1, backupsAtOnce);
    add("fullRoomTraffic", 3, fullRoomTraffic);
    add("hundredFullRooms", 3, hundredFullRooms);
    add("roomOfGamesTraffic", 1, roomOfGamesTraffic);
}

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
    cs::playtest::addFigures();
    cs::playtest::addChaseFigures();
    cs::playtest::addWinterFigures();
    cs::playtest::addQuestFigures();
    cs::playtest::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
