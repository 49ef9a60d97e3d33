#pragma once

#include "platform/ui/button.h"

namespace cs {

/// The boot screen: offers the start button after two seconds, and asks for the language once.
class dostarta : public Component {
public:
    static constexpr float startDelay = 2;  ///< Seconds.

    Ref<Object> _bStart;  ///< Holds the start button.
    Ref<Button> _start;
    Ref<Object> _SelectLanguage;  ///< The language prompt.

    void Check_Language();
    /// Records that the prompt has been answered. `ChangeLanguage` records the answer.
    void _Language_Select();
    void StartButton();
    void LoadNextScene();
    void _Go_Read_Therms();
    void _Go_Read_Privacy();
    /// Records that the player has been here.
    void _Go_Away();

private:
    void onCreate() override;
    void onStart() override;

    std::string _therms;   ///< The address of the terms of use.
    std::string _privacy;  ///< The address of the privacy policy.
};

}  // namespace cs
