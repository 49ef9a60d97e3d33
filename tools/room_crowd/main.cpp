// Fills a room with players for as long as it is asked: games with no window that join it through a
// server and drive the map's route. For trying a full room by hand, or taking pictures of one.

#include <CLI/CLI.hpp>

#include "playtest/crowd.h"

int main(int argc, char** argv) {
    using namespace cs::playtest;

    Crowd::Setup setup;
    double seconds = 120;
    CLI::App flags("Joins players with no window to a room, where they drive.");
    flags.add_option("--server", setup.server, "Address of the game's server")->required()->type_name("URL");
    flags.add_option("--room", setup.room, "The room's name")->required();
    flags.add_option("--map", setup.map, "beach, port, forest, mountain or sakura (beach)");
    flags.add_option("--players", setup.players, "How many (7)")->check(CLI::Range(1, 15));
    flags.add_option("--seconds", seconds, "How long they stay (120)")->check(CLI::PositiveNumber);
    CLI11_PARSE(flags, argc, argv);

    try {
        Crowd(setup).playFor(seconds);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
