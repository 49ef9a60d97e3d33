#pragma once

#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace cs {

/// A command line for a few settings. It answers in English.
class Console : public Component {
public:
    Ref<Text> consoleOutput;  ///< It repeats what was typed, so it must not be one that reads markup.
    Ref<InputField> commandInputField;
    std::string gamePageURL;
    std::string developerYouTubeURL;
    /// In the order of the help.
    List<std::pair<std::string, std::string>> commandDescriptions{
        {"/help", "Shows available commands"},
        {"/clear", "Clear console"},
        {"/language [eng / rus]", "Change language from console"},
        {"/nick [your nickname]", "Change nickname from console"},
        {"/gamepage", "Visit the game page URL"},
        {"/youtube", "Visit the developer's YouTube channel"},
        {"/cameradistance [100-500]", "Change the camera distance (100-500)"},
        {"/random", "Show random number"}};

    /// Runs what is in the input field.
    void ProcessCommand();
    void ExecuteCommand(std::string_view command);

private:
    void onCreate() override;
    void onEnable() override { OpenConsole(); }

    void OpenConsole();
    void DisplayHelpStart() { append("\nFor getting help write '/help'\n"); }
    void ClearConsole() { consoleOutput->setText(""); }
    void DisplayHelp();
    void DisplayRandom();
    void ChangeLanguage(std::string_view language);
    void ChangeNick(std::string_view nickname);
    void OpenGamePage() { openPage("game", gamePageURL); }
    void OpenYouTubePage() { openPage("YouTube", developerYouTubeURL); }
    void ChangeCameraDistance(float distance);

    void openPage(std::string_view which, const std::string& address);
    void showUsage(std::string_view usage) { append("\nInvalid command format. Use {}\n", usage); }

    template <class... Args>
    void append(fmt::format_string<Args...> text, Args&&... args) {
        consoleOutput->setText(consoleOutput->text() + fmt::format(text, std::forward<Args>(args)...));
    }
};

}  // namespace cs
