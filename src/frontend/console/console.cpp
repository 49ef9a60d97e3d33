/*
 * Reads typed commands, runs them and appends the answers to one output text. ProcessCommand takes
 * the line from the input field, ExecuteCommand splits it and picks the handler, and the handlers
 * that change a setting write it to the store and save at once. Each time the console is enabled,
 * its output starts afresh.
 */
#include "frontend/console/console.h"

#include "common/bands.h"
#include "common/keys.h"
#include "common/version.h"
#include "frontend/settings/draw_distance.h"
#include "platform/core/parse.h"
#include "platform/engine.h"
#include "platform/services/application.h"

namespace cs {

namespace {

// The bounds descend and `lowest` comes last, so that every number finds a verdict: 60 is below 76
// but not below 51, which makes it "Nice!".
constexpr Band<std::string_view> luckVerdicts[] = {
    {76, "Very well!"}, {51, "Nice!"}, {26, "Not bad!"}, {lowest, "Today isn't your day..."}};

}  // namespace

void Console::onCreate() {
    const Data links = engine().settings()["links"];
    gamePageURL = links["store"].text();
    developerYouTubeURL = links["video"].text();
}

void Console::OpenConsole() {
    log().info("Console Initialized");
    consoleOutput->setText(fmt::format("{} {}", gameTitle, gameVersion));
    DisplayHelpStart();
}

void Console::ProcessCommand() {
    const std::string line(trimmed(commandInputField->text()));
    // Blank input leaves the field and its focus as they are.
    if (line.empty()) return;
    log().info("Processing command: {}", line);
    ExecuteCommand(line);
    commandInputField->setText("");
    commandInputField->focus();
}

void Console::ExecuteCommand(std::string_view command) {
    // Every space begins an argument, even an empty one.
    const auto arguments = std::ranges::count(command, ' ');
    const std::string_view word = command.substr(0, command.find(' '));
    // "/nick John Doe" gives the word "/nick" and the rest "John Doe", inner space included.
    // Without a space, word.size() + 1 would lie past the end and substr would throw.
    const std::string_view rest = arguments > 0 ? command.substr(word.size() + 1) : "";

    if (word == "/help") {
        DisplayHelp();
    } else if (word == "/clear") {
        ClearConsole();
    } else if (word == "/language") {
        // Exactly one space is accepted, so "/language  eng" with two gets the usage text.
        arguments == 1 ? ChangeLanguage(rest) : showUsage("/language [eng / rus]");
    } else if (word == "/nick") {
        arguments > 0 ? ChangeNick(rest) : showUsage("/nick [your nickname]");
    } else if (word == "/gamepage") {
        OpenGamePage();
    } else if (word == "/youtube") {
        OpenYouTubePage();
    } else if (word == "/cameradistance") {
        const std::optional<float> distance = parseNumber(rest);
        arguments == 1 && distance ? ChangeCameraDistance(*distance) : showUsage("/cameradistance [100-500]");
    } else if (word == "/random") {
        DisplayRandom();
    } else {
        // The command is passed as an argument, not as the format, so braces typed by the player
        // are printed as they are.
        append("\nUnknown command: {}\n", command);
    }
}

void Console::DisplayHelp() {
    append("\n\nAvailable commands:\n");
    // The list is only help text: a new command also needs its branch in ExecuteCommand.
    for (const auto& [usage, description] : commandDescriptions) append("\n- {}: {}", usage, description);
}

void Console::DisplayRandom() {
    const int number = random().integer(0, 100);
    append("\nYour random number: {}\n{}", number, pick(luckVerdicts, number));
}

// Widgets look for the presence of a language key, not its value, and test English first. The
// other key must therefore be erased, or English would still win after a change to Russian.
void Console::ChangeLanguage(std::string_view language) {
    if (language == keys::english.name) {
        append("\nLanguage changed to English.\nFor applying changes, restart the game.\n");
        store().set(keys::english, "english console");
        store().erase(keys::russian);
    } else if (language == keys::russian.name) {
        append("\nЯзык изменен на Русский.\nДля применения изменений перезайди.\n");
        store().set(keys::russian, "rusian console");
        store().erase(keys::english);
    } else {
        append("\nInvalid language. Use 'eng' or 'rus'.");
    }
    store().save();
}

void Console::ChangeNick(std::string_view nickname) {
    store().set(keys::nickname, nickname);
    store().save();
    append("\nNickname changed to {}\n", nickname);
}

void Console::ChangeCameraDistance(float distance) {
    // Both bounds are themselves valid. The message below and the usage texts spell the range out,
    // so they have to change along with these constants.
    if (distance < shortestDrawDistance || distance > longestDrawDistance) {
        append("\nInvalid distance. Please use a value between 100 and 500.\n");
        return;
    }
    store().set(keys::drawDistance, distance);
    store().save();
    append("\nCamera distance set to {}\n", distance);
}

void Console::openPage(std::string_view which, const std::string& address) {
    if (address.empty()) {
        append("\nNo address is set for the {} page.\n", which);
        return;
    }
    append("\nOpening {} page: {}\n", which, address);
    engine().application().openUrl(address);
}

}  // namespace cs
