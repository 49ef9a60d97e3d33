/*
 * Reads the command line and plays either a script or a monkey's random run. The flags fill one
 * set of options that both ways of playing share. Standard output carries what the script prints
 * or the monkey's transcript, and standard error carries what went wrong. The exit code is 0 for a
 * run without failure, 1 for one that failed and 2 when there is nothing to play; the parser picks
 * its own for bad flags.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "playtest/monkey.h"
#include "playtest/script.h"

namespace {

cs::Size parseSize(const std::string& text) {
    cs::Size size;
    char by = 0;
    std::istringstream parts(text);
    // Reading the height has to reach the end of the text, so "1280x720" passes but "1280x720p"
    // does not. Each side must lie from 16 to 8192, since clamping would change any other.
    if (parts >> size.x >> by >> size.y && parts.eof() && by == 'x' && size == glm::clamp(size, 16, 8192))
        return size;
    throw CLI::ValidationError("--size", "a size reads like 1280x720");
}

}  // namespace

/// Plays at random, prints the script of it to standard output and what it found to standard error.
int playMonkey(cs::playtest::Options options, const cs::playtest::Monkey::Setup& setup) {
    using namespace cs::playtest;
    options.printLogFrom = cs::LogLevel::Warning;
    Playthrough game(options);
    Monkey monkey(game, setup, std::cout);
    try {
        monkey.play();
        // Inside the try, because finishing can bring up a failure of its own.
        game.finish();
    } catch (const Failure& failure) {
        // Written as a script comment, so that the output can still be played as it stands.
        std::cout << "# " << failure.what() << std::endl;
        std::cerr << "monkey " << setup.seed << ": " << failure.what() << std::endl;
        return 1;
    }
    std::cerr << fmt::format("monkey {}: {} steps in {} minutes, and nothing went wrong", setup.seed,
                             monkey.steps(), setup.minutes)
              << std::endl;
    // The sizes are bytes, and the shift by 10 makes them KiB. Each is the lowest sample of its
    // half of the watched time.
    for (const auto& [scene, heap] : monkey.heap()) {
        std::cerr << fmt::format("  heap in {}: {} then {} KiB at least ({} and {} samples)", scene,
                                 heap.earlier >> 10, heap.later >> 10, heap.earlierSamples, heap.laterSamples)
                  << std::endl;
    }
    return 0;
}

int main(int argc, char** argv) {
    using namespace cs::playtest;

    Options options;
    std::string path;
    std::optional<Monkey::Setup> monkey;
    CLI::App flags("Plays Countersteer from a script. docs/playtest.md lists its lines.");
    CLI::Option* script = flags.add_option("SCRIPT", path, "The script, or - for standard input");
    // The callback creates the setup, so whether it exists tells later which way to play.
    CLI::Option* seed = flags
                            .add_option_function<std::uint64_t>(
                                "--monkey", [&](std::uint64_t value) { monkey.emplace().seed = value; },
                                "Play at random by that seed instead, writing down each line played")
                            ->type_name("SEED")
                            ->excludes(script);
    // Kept apart from the setup, which does not exist until the seed has been read, and copied
    // into it after parsing. The default comes from the setup itself.
    double minutes = Monkey::Setup().minutes;
    bool spoilt = false;
    flags.add_option("--minutes", minutes, "Minutes of game time that the monkey plays (5)")->needs(seed);
    flags
        .add_flag("--spoilt-save", spoilt, "The monkey starts from a save of wrong types and extreme values")
        ->needs(seed);
    flags.add_option("--data", options.dataFolder, "Folder for the save (an empty temporary one)")
        ->type_name("DIR");
    flags.add_option("--server", options.server, "Address of a shared server")->type_name("URL");
    flags
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "Screen size (1280x720)")
        ->type_name("WxH");
    flags.add_flag("--touch", options.touch, "Play on a touch screen");
    flags.add_flag("--realtime", options.realtime, "Keep to the wall clock");
    flags.add_flag("--window", options.window, "Draw every frame into a window");
    // On a bad flag, or a size that was refused, this prints the message and returns from main.
    CLI11_PARSE(flags, argc, argv);
    if (!monkey && path.empty()) {
        std::cerr << "Give a script or --monkey SEED" << std::endl;
        return 2;
    }

    try {
        if (monkey) {
            monkey->minutes = minutes;
            monkey->spoiltSave = spoilt;
            return playMonkey(options, *monkey);
        }
        std::ifstream file;
        if (path != "-") {
            // A directory can open as a stream without an error on some systems. It is left
            // unopened here, so that the check below reports it like a missing file.
            if (!std::filesystem::is_directory(path)) file.open(path);
            if (!file.is_open()) throw Failure("cannot read {}", path);
        }
        Playthrough game(options);
        // The name given here stands before the line number in a failure, as in "stdin:3:".
        playScript(game, path == "-" ? std::cin : file, path == "-" ? "stdin" : path, std::cout);
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
}
