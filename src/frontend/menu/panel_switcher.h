#pragma once

#include "platform/ui/button.h"

namespace cs {

/// The menu's panel switcher: slides the main menu out and one panel in, and back again.
class PanelTurnOnOff : public Component {
public:
    Ref<RectTransform> MainMenuPanel;
    List<Ref<Object>> Panels;
    /// Locked during a slide and all unlocked after it, so it lists navigation only.
    List<Ref<Button>> AllButtons;
    float Timer = 0;  ///< Seconds that a slide takes.

    static constexpr Vec2 zero{0, 0};      ///< On screen.
    static constexpr Vec2 Top{2000, 0};    ///< Where a closed panel goes: off to the right.
    static constexpr Vec2 Down{-2000, 0};  ///< Where the main menu waits: off to the left.

    int selectedPanel = 0;  ///< The panel opened last.

    void _ActivatePanel(int Id) { ActivateCustomPanel(Id); }
    void _ActivateMainMenu() { ActivateMainMenu(); }
    /// Closes that panel without locking the buttons, and then switches every panel off.
    void _ActivateMainMenu_Extra(int Id) { ActivateMainMenu_Extra(Id); }

private:
    void onStart() override;

    void ActivateCustomPanel(int Id);
    void ActivateMainMenu();
    void ActivateMainMenu_Extra(int Id);
    void DeactivatePanel();
    void DeactivatePanel_Extra();
    void DeactivateButtons();
    void ActivateButtons() { setButtonsInteractable(true); }

    void slide(int panel, Vec2 panelTo, Vec2 mainMenuTo);
    void setButtonsInteractable(bool interactable);

    // Since the last opening, a return or a close of a given panel has armed its timer. What calls them
    // without a button, as the nickname editor does, is not held back by the lock.
    bool returning_ = false;
    bool closingAll_ = false;
};

}  // namespace cs
