/*
 * Reads the command line into an engine setup, then runs frames until the application quits. The
 * setup is filled in stages, flags first, then the save folder, the window's size and the server's
 * address, and is then moved into the engine. A standard exception that escapes the game is
 * printed and gives exit code 1.
 */
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "app/embedded_server.h"
#include "app/game.h"
#include "platform/services/frame_pacer.h"

namespace cs {
namespace {

void play(EngineSetup setup) {
    // Comes first because the settings are loaded from this folder and the embedded server keeps
    // its own folder inside it.
    if (setup.saveFolder.empty()) setup.saveFolder = userFolder("countersteer");
    Window window(windowOptions(setup.loadSettings()));

    setup.seed = std::random_device()();
    setup.screenSize = window.pixelSize();
    setup.audio = AudioOutput::Speakers;
    setup.host = &window;
    setup.online.systemKeyring = true;
    // Declared before the engine, so it is destroyed after it. It is null when a server was named.
    const auto server = EmbeddedServer::startFor(setup);
    Engine engine(std::move(setup));
    boot(engine, window.hasTouchScreen());

    for (FramePacer pacer; !engine.application().quitting();) {
        const double seconds = pacer.waitForNextFrame(engine.application().targetFrameRate);
        window.pumpEvents(engine);
        engine.playFrame(seconds);
        engine.draw();
        window.present();
    }
    engine.shutDown();
}

}  // namespace
}  // namespace cs

int main(int argc, char** argv) {
    cs::EngineSetup setup = cs::gameSetup();
    setup.printLogFrom = cs::LogLevel::Warning;

    CLI::App flags("Countersteer, a drift-racing game.");
    flags.add_option("--data", setup.saveFolder, "Folder for the save and your own settings.toml")
        ->type_name("DIR");
    flags.add_option("--server", setup.online.server, "A shared server, instead of the game's own")
        ->type_name("URL");
    flags.add_flag_callback(
        "--touch", [&] { setup.settingOverrides["input.touch"] = "on"; }, "Drive by on-screen buttons");
    flags.add_flag_callback(
        "--verbose", [&] { setup.printLogFrom = cs::LogLevel::Info; }, "Print the whole log");
    // Returns from main on a bad flag or a request for help, before any window opens.
    CLI11_PARSE(flags, argc, argv);

    try {
        cs::play(std::move(setup));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot run: {}\n", cs::gameTitle, error.what());
        return 1;
    }
}
