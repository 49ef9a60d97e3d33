/*
 * Builds the settings as tabs, each a button at the side with a page of lines. A line pairs a
 * control with a component that carries out the change; switches take their first state from the
 * store and call one of two methods when they change. Some of those components are added to the
 * page, and others are looked up in the scene because they serve more than this panel. Language is
 * the exception: choosing one loads the whole menu again, and a helper that outlives the load
 * reopens the settings.
 */
#include "scenes/menu/settings_panel.h"

#include "common/keys.h"
#include "driving/cameras/wall_avoidance.h"
#include "driving/traffic/traffic_switch.h"
#include "frontend/audio/music_objects.h"
#include "frontend/helpers/switches.h"
#include "frontend/settings/draw_distance.h"
#include "frontend/settings/effects.h"
#include "frontend/settings/interface.h"
#include "frontend/settings/inventory_style.h"
#include "frontend/settings/quality.h"
#include "frontend/settings/sound.h"
#include "frontend/settings/volume.h"
#include "platform/engine.h"
#include "scenes/kit/controls_guide.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/tabs.h"
#include "scenes/menu/console_page.h"
#include "scenes/menu/language_buttons.h"
#include "scenes/menu/pages.h"
#include "scenes/music.h"

namespace cs {

namespace {

constexpr float tabWidth = 280;
constexpr float controlWidth = 400;

/// Shows a new language at once: loads the menu again, and outlives it to open the settings once more.
class MenuReload : public Component {
public:
    void begin() {
        begun_ = true;
        // Must come before the load, or this object would go with the old menu and could not open
        // the settings again.
        object().keepAcrossScenes();
        engine().scenes().load(engine().scenes().currentIndex());
    }

private:
    void onSceneLoaded() override {
        // The new panel switcher has yet to start, and starts by closing every panel.
        if (begun_) after("reopen", 0, [this] { reopen(); });
    }

    void reopen() {
        // No longer needed, as the menu just loaded builds a MenuReload of its own. The lines
        // below still use this object's scene, so they rely on it staying usable until the call
        // ends.
        object().destroy();
        PanelTurnOnOff& switcher = *scene().find<PanelTurnOnOff>();
        // A championship that is running has opened its own panel.
        switcher.Panels[switcher.selectedPanel]->setActive(false);
        switcher._ActivatePanel(static_cast<int>(MenuPanel::Settings));
    }

    // Tells the object that asked for the reload from the fresh one in each new menu. Without it,
    // an ordinary load of the menu could open the settings too.
    bool begun_ = false;
};

/// One of the components that every scene has.
template <class T>
T& shared(Widget page) {
    // The result is dereferenced, so the scene must hold a T; one on a switched-off object will
    // do.
    return *page.object().scene().find<T>(Scene::Search::IncludeInactive);
}

// Flags that tell that something is off are negated by the callers: with no `minimapOff` stored,
// the minimap's switch starts on. One such as `classicInventory` is used as it is, so its switch
// starts off.
bool stored(Widget page, StoreFlag flag) {
    return page.engine().store().has(flag);
}

/// A line of a page: an icon, and the words "settings.<name>" over "settings.<name>_hint".
Widget addLine(Widget page, const std::string& name, Icon icon) {
    // Checked before the line is made, so that dividers fall between lines and not above the
    // first. The game page's five lines get four.
    if (!page.object().children().empty()) kit::divider(page);
    const Widget line = kit::row(page).height(theme::largeTouchSize);
    kit::icon(line, icon, theme::accentLight, theme::largeIcon);
    const Widget words = kit::column(line).gap(0).aligned(Align::Centre).grow();
    kit::label(words, "settings." + name, theme::heading);
    // The line's height is fixed, so the hint is kept from wrapping on to another row.
    kit::label(words, "settings." + name + "_hint").text().wrap = false;
    return line;
}

/// The same, and returns the room for a control at its end.
Widget addControlLine(Widget page, const std::string& name, Icon icon) {
    return kit::row(addLine(page, name, icon)).width(controlWidth).height(page.touchSize());
}

// Adds a pair of methods without replacing earlier ones, which lets addEffects drive two
// components from one switch. The handler is captured by reference, so it must live as long as the
// toggle can change.
template <class Switch>
void wire(Toggle& toggle, Switch& handler, void (Switch::*turnOn)(), void (Switch::*turnOff)()) {
    toggle.onChanged.add(handler,
                         [&handler, turnOn, turnOff](bool on) { (handler.*(on ? turnOn : turnOff))(); });
}

template <class Switch>
Toggle& addSwitch(Widget page, const std::string& name, Icon icon, bool on, Switch& handler,
                  void (Switch::*turnOn)(), void (Switch::*turnOff)()) {
    Toggle& toggle = kit::toggle(addLine(page, name, icon), name, on);
    wire(toggle, handler, turnOn, turnOff);
    // Last, so that the sound's own switch is heard when it goes on.
    toggle.onChanged.bind(*page.object().getInParents<buttons>(), &buttons::_Play);
    return toggle;
}

void addLanguage(Widget page) {
    // On an object of its own and not on the page, because it is kept across the reload and the
    // page is not.
    auto& reload = page.object().scene().create("menu-reload").add<MenuReload>();
    const std::vector<Widget> options = addLanguageButtons(addControlLine(page, "language", Icon::Language));
    // There is no check for the language in use, so a click on that one loads the menu again as
    // well.
    for (const Widget option : options) option.grow().onClick(reload, &MenuReload::begin);

    const Language current = languageOf(page.engine().store());
    // The options must be in the order of Language, whose value is the index here. The marker is
    // set once, since another choice rebuilds the menu.
    kit::choiceMarker(options[static_cast<int>(current)]).object().setActive(true);
}

void fillGamePage(Widget page) {
    addLanguage(page);
    addSwitch(page, "show_minimap", Icon::Map, !stored(page, keys::minimapOff), page.add<minmaplolpelvane>(),
              &minmaplolpelvane::_Off, &minmaplolpelvane::_On);
    addSwitch(page, "wall_avoidance", Icon::Camera, !stored(page, keys::wallAvoidanceOff),
              page.add<ChangeStatusCamCollision>(), &ChangeStatusCamCollision::_OnCollision,
              &ChangeStatusCamCollision::_OffCollision);
    addSwitch(page, "traffic", Icon::Traffic, !stored(page, keys::trafficOff),
              page.add<MenuSettingsTraffic>(), &MenuSettingsTraffic::On, &MenuSettingsTraffic::Off);
    addSwitch(page, "classic_inventory", Icon::List, stored(page, keys::classicInventory),
              page.add<ClassicInvAndShop>(), &ClassicInvAndShop::_Enable_Classic,
              &ClassicInvAndShop::_Disable_Classic);
}

/// One switch for both keys of the effects. The second one's state shows in the line's icon.
void addEffects(Widget page) {
    Toggle& toggle = addSwitch(page, "effects", Icon::Effects, !stored(page, keys::effectsOff),
                               page.add<Useeffectsplz>(), &Useeffectsplz::_Enable, &Useeffectsplz::_Disable);
    // The line's first icon becomes the holder of the two added below. Its graphic alone is
    // disabled, because switching off the object would hide its children too.
    const Widget icon = toggle.object().getInChildren<IconGraphic>()->object();
    icon.object().get<IconGraphic>()->setEnabled(false);

    auto& checkmark = page.add<CheckmarkPPSettings>();
    // This component gets the key `effectsOn`, while the switch takes its first state from
    // `effectsOff`.
    checkmark.key_code = keys::effectsOn.name;
    checkmark.Custom = kit::icon(icon, Icon::Effects, theme::accentLight, theme::largeIcon);
    checkmark.Standart = kit::icon(icon, Icon::EffectsOff, theme::accentLight, theme::largeIcon);
    wire(toggle, checkmark, &CheckmarkPPSettings::_Custom, &CheckmarkPPSettings::_Standart);
}

void fillGraphicsPage(Widget page) {
    page.add<QualityTextures>().qualityDropdown =
        kit::dropdown(addControlLine(page, "quality", Icon::Graphics), "quality");
    page.add<SetYourDrawDistance>().inputField =
        kit::textField(addControlLine(page, "draw_distance", Icon::Distance), "draw-distance",
                       Phrase::verbatim("100 – 500"));
    addSwitch(page, "grading", Icon::Palette, stored(page, keys::gradingOn),
              shared<PostProcessingActivation>(page), &PostProcessingActivation::_Activate,
              &PostProcessingActivation::_Deactivate);
    addSwitch(page, "glow", Icon::Glow, stored(page, keys::lensEffectsOn), shared<PPonoffgenius>(page),
              &PPonoffgenius::_ON, &PPonoffgenius::_OFF);
    addEffects(page);
}

void addMusicVolume(Widget page) {
    constexpr float figureWidth = 64;
    const Widget room = addControlLine(page, "volume", Icon::Sliders);
    auto& volume = page.add<MusicVolume>();
    // Key and default come from the same entry, so the slider cannot start from another fallback
    // than the key's own.
    volume.volumeKey = keys::musicVolume.name;
    volume.DefaultVolume = keys::musicVolume.fallback;
    volume.volumeSlider = kit::slider(room, "volume");
    volume.volumeValue = kit::value(room, "volume-value").width(figureWidth).text();
    page.add<MusicVolumeSearcher>()._script = volume;
}

void addMenuMusicChoice(Widget page) {
    const Widget room = addControlLine(page, "menu_music", Icon::Radio).gap(theme::tightGap);
    auto& choice = shared<MusicAtMenu>(page);
    // One index ties the music object, its name in `menuMusicChoices` and the argument of
    // ChangeMusic. The names must cover all of `_music`, in the same order.
    for (int i = 0; i < choice._music.count(); ++i) {
        const std::string name = menuMusicChoices.at(i);
        const Widget option = kit::button(room, name + "-music", "settings." + name + "_music").grow();
        option.onClick(choice, &MusicAtMenu::ChangeMusic, i);
        // The marker is handed to a component on the music object itself, so this page does not
        // switch it.
        choice._music[i]->add<yesornoactivescrpt>()._obj = kit::choiceMarker(option);
    }
}

void fillSoundPage(Widget page) {
    auto& switches = shared<sounds>(page);
    addSwitch(page, "sound", Icon::Sound, !stored(page, keys::soundOff), switches, &sounds::_On,
              &sounds::_Off);
    addSwitch(page, "music", Icon::Music, !stored(page, keys::musicOff), switches, &sounds::_OnM,
              &sounds::_OffM);
    addMusicVolume(page);
    addMenuMusicChoice(page);
}

}  // namespace

void fillSettingsPanel(Widget content) {
    auto& tabs = content.add<Tabs>();
    const Widget side = kit::column(content).width(tabWidth);
    // Pairs a button with its page and returns the page to be filled. The name makes the rest:
    // "game" gives the button "game-tab" and the text "settings.game_tab".
    const auto addTab = [&](const std::string& name, Icon icon, Widget page) {
        tabs.add(kit::button(side, name + "-tab", "settings." + name + "_tab", icon).aligned(Align::Start),
                 page.grow());
        return page;
    };
    const auto list = [&] { return kit::panel(content).gap(theme::tightGap); };
    fillGamePage(addTab("game", Icon::Settings, list()));
    fillGraphicsPage(addTab("graphics", Icon::Graphics, list()));
    fillSoundPage(addTab("sound", Icon::Sound, list()));
    // The guide comes from the kit already filled, so its page is not passed on to a fill
    // function.
    addTab("controls", Icon::Controls, kit::controlsGuide(content));
    fillConsolePage(addTab("console", Icon::Console, kit::panel(content)));
}

}  // namespace cs
