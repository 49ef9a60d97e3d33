#include "scenes/menu/settings_panel.h"

#include "platform/engine.h"
#include "scenes/kit/controls_guide.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/language_buttons.h"
#include "scenes/menu/pages.h"

namespace cs {

namespace {

/// Shows a new language at once: loads the menu again, and outlives it to open the settings once more.
class MenuReload : public Component {
public:
    void begin() {
        begun_ = true;
        object().keepAcrossScenes();
        engine().scenes().load(engine().scenes().currentIndex());
    }

private:
    void onSceneLoaded() override {
        // The new panel switcher has yet to start, and starts by closing every panel.
        if (begun_) after("reopen", 0, [this] { reopen(); });
    }

    void reopen() {
        object().destroy();
        PanelTurnOnOff& switcher = *scene().find<PanelTurnOnOff>();
        // A championship that is running has opened its own panel.
        switcher.Panels[switcher.selectedPanel]->setActive(false);
        switcher._ActivatePanel(static_cast<int>(MenuPanel::Settings));
    }

    bool begun_ = false;
};

void addLanguageChoice(Widget parent) {
    const Widget panel = kit::row(parent).on(theme::panel).padded({theme::wideGap, theme::gap});
    kit::heading(panel, Icon::Language, "languages.title").grow();

    auto& reload = parent.object().scene().create("menu-reload").add<MenuReload>();
    const std::vector<Widget> buttons = addLanguageButtons(panel);
    for (const Widget button : buttons) button.grow().onClick(reload, &MenuReload::begin);

    const Language current = languageOf(parent.engine().store());
    kit::choiceMarker(buttons[static_cast<int>(current)]).object().setActive(true);
}

}  // namespace

void fillSettingsPanel(Widget content) {
    const Widget sheet = kit::column(content.aligned(Align::Centre)).width(theme::sheetWidth);
    addLanguageChoice(sheet);
    kit::controlsGuide(sheet).grow();
}

}  // namespace cs
