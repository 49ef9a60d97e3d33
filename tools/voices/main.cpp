// speak_lines ESPEAK LINES.toml FOLDER: has every line of the police radio spoken into
// FOLDER/<set>-<index>.wav.

#include <filesystem>
#include <future>
#include <iostream>

#include <spawn.h>
#include <sys/wait.h>
#include <toml++/toml.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

template <class T>
T required(toml::node_view<const toml::node> value, std::string_view what) {
    if (const std::optional<T> found = value.value<T>()) return *found;
    throw std::runtime_error(std::string(what) + " is missing or of the wrong type");
}

const toml::table& requiredTable(const toml::table& file, std::string_view key) {
    if (const toml::table* table = file[key].as_table()) return *table;
    throw std::runtime_error("[" + std::string(key) + "] is missing");
}

/// With no shell, so that a line may hold any character.
void run(std::vector<std::string> command) {
    // These point into `command`, which must stay unchanged until the spawn; the null pointer
    // marks the end of the arguments.
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    pid_t process = 0;
    int status = 0;
    // `posix_spawn` does not search `PATH`, so the program has to be given as a path. A status
    // other than 0 covers both a failing exit and death by a signal.
    if (posix_spawn(&process, words[0], nullptr, nullptr, words.data(), environ) != 0 ||
        waitpid(process, &status, 0) != process || status != 0) {
        throw std::runtime_error(command.front() + " could not say \"" + command.back() + "\"");
    }
}

void speakRole(const std::string& espeak, const toml::table& file, const std::string& role,
               const fs::path& folder) {
    // A missing key gives an empty view rather than an error, so a gap shows up only in
    // `required`.
    const auto lines = file["roles"][role];
    const auto speaker = file["speakers"][required<std::string>(lines["speaker"], role + "'s speaker")];
    const std::string variant = required<std::string>(speaker["variant"], role + "'s voice");
    const std::string pitch = std::to_string(required<int>(speaker["pitch"], role + "'s pitch"));
    const std::string speed = std::to_string(required<int>(speaker["speed"], role + "'s speed"));

    for (const auto& [language, voice] : requiredTable(file, "languages")) {
        const std::string set = role + std::string(language.str());
        // Past the last line the view is empty, which ends the loop. A role `a` with two lines in
        // language `en` gives `aen-0.wav` and `aen-1.wav`.
        for (std::size_t index = 0; const auto line = lines[language.str()][index]; ++index) {
            const fs::path wav = folder / (set + "-" + std::to_string(index) + ".wav");
            // The `--` ends the options, so a line that begins with a dash is still spoken.
            run({espeak, "-v", voice.value_or(std::string()) + "+" + variant, "-p", pitch, "-s", speed, "-z",
                 "-w", wav, "--", required<std::string>(line, "a line of " + set)});
        }
    }
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 4) throw std::runtime_error("expected ESPEAK LINES.toml FOLDER");
    const toml::table file = toml::parse_file(arguments[2]);
    fs::create_directories(arguments[3]);

    std::vector<std::future<void>> roles;
    for (const auto& [role, lines] : requiredTable(file, "roles")) {
        // Each role gets its own thread. They share `file` by reference and only read it; it is
        // declared before `roles`, so it outlives them even when an exception unwinds, as these
        // futures wait for their threads when destroyed.
        roles.push_back(std::async(std::launch::async, speakRole, arguments[1], std::cref(file),
                                   std::string(role.str()), arguments[3]));
    }
    // `get` rethrows what a role threw, so the first failure in the table's order is the one
    // reported.
    for (auto& role : roles) role.get();
} catch (const toml::parse_error& error) {
    // `toml::parse_error` is itself a `std::exception`, so it has to be caught first; printing it
    // whole also tells where in the file parsing failed.
    std::cerr << error << '\n';
    return 1;
} catch (const std::exception& error) {
    std::cerr << "speak_lines: " << error.what() << '\n';
    return 1;
}
