/*
 * Reads the command line into one set of options, blocks the two stop signals, then runs the
 * server until SIGTERM or SIGINT arrives. The main thread does no serving of its own after
 * start(): it sleeps in sigwait and then calls stop(). An exception from building, starting or
 * stopping the server ends in a line on stderr and exit code 1.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <pthread.h>

#include "server/gate.h"
#include "server/server.h"

int main(int argc, char** argv) {
    // capture_default_str below copies the values held at that moment into the help text, so
    // defaults have to be set before the flags are declared.
    cs::server::ServerOptions options{.address = std::string(cs::server::everyAddress),
                                      .version = GAME_VERSION};
    CLI::App flags("The Countersteer server: accounts, cloud saves, the version file and the sign-in page.");
    flags.add_option("--data", options.folder, "Folder for server.db and an optional version.txt")
        ->type_name("DIR")
        ->required();
    flags.add_option("--port", options.port, "TCP port to listen on; 0 takes any")
        ->type_name("N")
        ->required();
    auto* certificate = flags.add_option("--cert", options.certificate, "PEM certificate chain, for HTTPS")
                            ->type_name("FILE");
    auto* key = flags.add_option("--key", options.privateKey, "PEM private key of the certificate")
                    ->type_name("FILE");
    // Each of the two needs the other, so giving one alone is a parse error.
    certificate->needs(key);
    key->needs(certificate);
    flags.add_option("--version", options.version, "The game version that GET /version announces")
        ->type_name("TEXT")
        ->capture_default_str();
    flags
        .add_option("--connections-per-address", options.connectionsPerAddress,
                    "Connections that one address may hold open at once")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    flags
        .add_option("--guests-per-hour", options.guestsPerHour,
                    "New guests that one address may make in an hour")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    flags
        .add_option("--signups-per-hour", options.signUpsPerHour,
                    "Accounts that one address may make in an hour")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // Returns from main on a parse error or --help, before any server exists.
    CLI11_PARSE(flags, argc, argv);

    // Blocked before any thread starts, so that every thread leaves these two to the wait below.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // A client that hangs up is no reason to stop.

    cs::Log log;
    try {
        cs::server::Server server(log, options);
        // start() runs as an argument, so this is logged after it succeeds, with the port it
        // returned.
        log.info("Serving {} on port {}", options.certificate.empty() ? "HTTP" : "HTTPS", server.start());
        int signal = 0;
        // A signal that came during start-up is still pending, so this returns at once.
        sigwait(&stopping, &signal);
        log.info("Stopping");
        server.stop();
        log.info("Stopped");
    } catch (const std::exception& error) {
        fmt::print(stderr, "countersteer-server cannot run: {}\n", error.what());
        return 1;
    }
}
