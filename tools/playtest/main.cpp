#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "playtest/script.h"

namespace {

cs::Size parseSize(const std::string& text) {
    cs::Size size;
    char by = 0;
    std::istringstream parts(text);
    if (parts >> size.x >> by >> size.y && parts.eof() && by == 'x' && size == glm::clamp(size, 16, 8192))
        return size;
    throw CLI::ValidationError("--size", "a size reads like 1280x720");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace cs::playtest;

    Options options;
    std::string path;
    CLI::App flags("Plays Countersteer from a script. docs/playtest.md lists its lines.");
    flags.add_option("SCRIPT", path, "The script, or - for standard input")->required();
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
    CLI11_PARSE(flags, argc, argv);

    try {
        std::ifstream file;
        if (path != "-") {
            if (!std::filesystem::is_directory(path)) file.open(path);
            if (!file.is_open()) throw Failure("cannot read {}", path);
        }
        Playthrough game(options);
        playScript(game, path == "-" ? std::cin : file, path == "-" ? "stdin" : path, std::cout);
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
}
