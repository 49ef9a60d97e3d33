/*
 * Slides the main menu and the panels between their places, and leaves the end of each slide to
 * named timers that switch panels off and unlock the buttons. selectedPanel links an opening to
 * the later return, and two flags tell the next opening that a closing timer may still be pending.
 */
#include "frontend/menu/panel_switcher.h"

#include <utility>

namespace cs {

void PanelTurnOnOff::onStart() {
    MainMenuPanel->slideTo(zero, Timer);
    DeactivatePanel_Extra();
}

void PanelTurnOnOff::ActivateCustomPanel(int Id) {
    if (!Panels.has(Id)) {
        log().error("Critical error with Tween animation was dodged, developer is troll, hehe");
        return;
    }
    // A return that is still under way switches its panel off now, so that its timer cannot take this one.
    if (std::exchange(returning_, false)) {
        cancel("DeactivatePanel");
        DeactivatePanel();
    }
    if (std::exchange(closingAll_, false)) {
        cancel("DeactivatePanel_Extra");
        DeactivatePanel_Extra();
    }
    // Assigned only after the pending closings, since DeactivatePanel needs the old value and
    // resets it to 0.
    selectedPanel = Id;
    Panels[Id]->setActive(true);
    slide(Id, zero, Down);
    DeactivateButtons();
}

void PanelTurnOnOff::ActivateMainMenu() {
    // The panel stays active while it slides out, and selectedPanel must go on naming it until the
    // timer fires.
    slide(selectedPanel, Top, zero);
    returning_ = true;
    after("DeactivatePanel", Timer, [this] { DeactivatePanel(); });
    DeactivateButtons();
}

void PanelTurnOnOff::ActivateMainMenu_Extra(int Id) {
    if (!Panels.has(Id)) return;
    slide(Id, Top, zero);
    closingAll_ = true;
    after("DeactivatePanel_Extra", Timer, [this] { DeactivatePanel_Extra(); });
}

void PanelTurnOnOff::DeactivatePanel() {
    Panels[selectedPanel]->setActive(false);
    selectedPanel = 0;
}

void PanelTurnOnOff::DeactivatePanel_Extra() {
    for (const Ref<Object>& panel : Panels) panel->setActive(false);
}

void PanelTurnOnOff::DeactivateButtons() {
    setButtonsInteractable(false);
    after("ActivateButtons", Timer, [this] { ActivateButtons(); });
}

void PanelTurnOnOff::slide(int panel, Vec2 panelTo, Vec2 mainMenuTo) {
    MainMenuPanel->slideTo(mainMenuTo, Timer);
    Panels[panel]->get<RectTransform>()->slideTo(panelTo, Timer);
}

void PanelTurnOnOff::setButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : AllButtons) button->interactable = interactable;
}

}  // namespace cs
