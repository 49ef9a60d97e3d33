#pragma once

#include "frontend/menu/panel_switcher.h"
#include "scenes/kit/labels.h"

namespace cs {

/// The menu's panels, by their indexes in the panel switcher.
enum class MenuPanel {
    Race,
    Settings,
    Ranked,
    Career,
    Profile,
    Tutorials,
    Championship = 8,
    Account,
    Multiplayer,
    Tasks,
    RacePass,
    Shop,
    Repair,
    Events,
    count
};

/// Lays out the main page and the panels that slide in over it, and wires them to one panel switcher.
class MenuPages {
public:
    static constexpr float slideTime = 0.3f;  // s

    explicit MenuPages(Widget screen);

    Widget main() const { return main_; }
    PanelTurnOnOff& switcher() const { return switcher_; }

    /// Adds a panel with its title and its back button, and has `opener` open it.
    /// Returns the row for its content, which is as wide on every screen.
    Widget addPanel(MenuPanel index, std::string name, const kit::Words& title, Widget opener);

private:
    Widget screen_;
    Widget main_;
    PanelTurnOnOff& switcher_;
};

}  // namespace cs
