/*
 * Types lines into an in-game console and checks the text it answers, the values that reach the
 * store and the addresses it opens. ConsoleGame builds a scene with one object that carries the
 * console and its output label; answerTo runs a command and reads that label back. Within a test
 * all commands share one game, so the store keeps what earlier lines wrote.
 */
#include "frontend/console/console.h"

#include "common/keys.h"
#include "platform/services/application.h"
#include "support/test_game.h"

namespace cs {
namespace {

class ConsoleGame : public TestGame {
public:
    explicit ConsoleGame(EngineSetup setup = {}) : TestGame(std::move(setup)) {
        build([this](Scene& scene) {
            Object& object = scene.create("console");
            console_ = object.add<Console>();
            console_->consoleOutput = object.add<Text>();
        });
    }

    std::string answerTo(std::string_view command) {
        // Emptied first, so that the returned text comes from this command alone.
        console_->consoleOutput->setText("");
        console_->ExecuteCommand(command);
        return console_->consoleOutput->text();
    }

private:
    Ref<Console> console_;
};

TEST(Console, RefusesBadLinesAndStoresNothing) {
    const char* distanceFormat = "\nInvalid command format. Use /cameradistance [100-500]\n";
    const char* distanceRange = "\nInvalid distance. Please use a value between 100 and 500.\n";
    const char* languageFormat = "\nInvalid command format. Use /language [eng / rus]\n";
    // Commands are case-sensitive, a doubled space is refused, 99.9 and 500.1 lie just outside the
    // bounds, and nan gets the format answer instead of the range one. Braces, %s and the \xff
    // byte must come back untouched, so a typed line may not serve as a format string.
    const std::pair<const char*, const char*> cases[] = {
        {"/HELP", "\nUnknown command: /HELP\n"},
        {"/helpme {0} %s \xff", "\nUnknown command: /helpme {0} %s \xff\n"},
        {"/nick", "\nInvalid command format. Use /nick [your nickname]\n"},
        {"/language", languageFormat},
        {"/language  eng", languageFormat},
        {"/language ENG", "\nInvalid language. Use 'eng' or 'rus'."},
        {"/cameradistance 99.9", distanceRange},
        {"/cameradistance 500.1", distanceRange},
        {"/cameradistance far", distanceFormat},
        {"/cameradistance nan", distanceFormat},
        {"/cameradistance  200", distanceFormat},
        {"/cameradistance 200 300", distanceFormat},
        {"/gamepage", "\nNo address is set for the game page.\n"}};
    ConsoleGame game;
    for (const auto& [line, answer] : cases) EXPECT_EQ(game.answerTo(line), answer);
    // Looked up after all the lines have run in one game, so a single refused line that stored
    // something would show here.
    for (const char* key : {"tovik", "eng", "rus", "defaultCamDistance"}) EXPECT_FALSE(game.store().has(key));
}

TEST(Console, TakesAnyNicknameAndEveryDistanceWithinTheBounds) {
    ConsoleGame game;
    // Everything after the first space is the name: " x" makes the line "/nick  x" and keeps its
    // leading blank.
    for (const std::string& name : {std::string("Two words"), std::string(" x"), std::string(40, '{')}) {
        EXPECT_EQ(game.answerTo("/nick " + name), "\nNickname changed to " + name + "\n");
        EXPECT_EQ(game.store().get(keys::nickname), name);
    }
    // Both bounds are allowed, and a comma works as the decimal point: "250,5" is stored as 250.5.
    for (const auto& [typed, stored] : {std::pair{"100", 100.0f}, {"500", 500.0f}, {"250,5", 250.5f}}) {
        EXPECT_EQ(game.answerTo(fmt::format("/cameradistance {}", typed)),
                  fmt::format("\nCamera distance set to {}\n", stored));
        EXPECT_EQ(game.store().get(keys::drawDistance), stored);
    }
}

TEST(Console, OpensTheAddressesOfTheSettings) {
    struct Browser : Host {
        std::vector<std::string> opened;
        bool openUrl(const std::string& url) override { return opened.push_back(url), true; }
    } browser;
    // The game gets a pointer to browser, which is declared earlier and therefore outlives it.
    ConsoleGame game(
        {.settingOverrides = {{"links.store", "https://a.test"}, {"links.video", "https://b.test"}},
         .host = &browser});
    // The extra word is ignored here, while /cameradistance refuses one.
    EXPECT_EQ(game.answerTo("/gamepage now"), "\nOpening game page: https://a.test\n");
    EXPECT_EQ(game.answerTo("/youtube"), "\nOpening YouTube page: https://b.test\n");
    EXPECT_THAT(browser.opened, testing::ElementsAre("https://a.test", "https://b.test"));
}

TEST(Console, JudgesTheRandomNumber) {
    ConsoleGame game;
    std::vector<std::string> answers;
    answers.reserve(2000);
    // If 0 to 99 are equally likely, a given number stays out of 2000 draws with a chance of
    // 0.99^2000, about 2 in a billion.
    for (int draw = 0; draw < 2000; ++draw) answers.push_back(game.answerTo("/random"));
    // These are the two ends of each verdict's band: 76-99, 51-75, 26-50 and 0-25.
    for (const std::string end :
         {"99\nVery well!", "76\nVery well!", "75\nNice!", "51\nNice!", "50\nNot bad!", "26\nNot bad!",
          "25\nToday isn't your day...", "0\nToday isn't your day..."})
        EXPECT_GT(std::ranges::count(answers, "\nYour random number: " + end), 0) << end;
    EXPECT_EQ(std::ranges::count(answers, "\nYour random number: 100\nVery well!"), 0);
}

}  // namespace
}  // namespace cs
