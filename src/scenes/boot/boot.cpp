/*
 * Builds the first screen over the showroom: a page with the logo and the welcome, and a prompt
 * for the language beside it. One `dostarta` component on the screen receives the clicks on start,
 * the links and the languages, and is handed the start button and the prompt to switch. The
 * welcome starts hidden and is handed to the component on the prompt. Within it, rev lights hold
 * the place of the start button during the start delay.
 */
#include "scenes/boot/boot.h"

#include "common/version.h"
#include "frontend/helpers/switches.h"
#include "frontend/menu/application_controls.h"
#include "frontend/menu/boot_screen.h"
#include "frontend/menu/links.h"
#include "frontend/settings/effects.h"
#include "platform/engine.h"
#include "scenes/boot/rev_lights.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/logo.h"
#include "scenes/menu/language_buttons.h"
#include "scenes/menu/showroom.h"

namespace cs {

namespace {

// The left inset also places the language prompt, so changing it moves the page and the prompt
// together.
constexpr Insets frame{theme::margin + theme::gap, 2 * theme::margin, theme::margin, theme::tightGap};

/// Rev lights, until the start button takes their place.
void addStart(Widget parent, dostarta& boot) {
    const Widget wait = kit::column(parent).named("warming-up").width(theme::menuWidth);
    // The lights take their duration from the delay that `dostarta` declares, so the strip is full
    // when that delay has passed.
    wait.child("rev-lights").add<RevLights>(dostarta::startDelay);
    kit::label(wait, "boot.warming_up", theme::caption);

    // As wide as the waiting column, so the row keeps its layout when one replaces the other. The
    // handler that goes away is added before the one that loads the next scene.
    const Widget start = kit::heroButton(parent, "start", "boot.start", Icon::Play)
                             .width(theme::menuWidth)
                             .entering(theme::fromLeft)
                             .hidden()
                             .shortcut(Key::Enter)
                             .onClick(boot, &dostarta::_Go_Away)
                             .onClick(boot, &dostarta::LoadNextScene);
    // Hidden and unusable are separate states. `boot` gets both the widget and its button below,
    // because it has to undo each of them.
    start.button().interactable = false;
    start.add<AutoOff>()._obj = wait;
    boot._bStart = start;
    boot._start = start.button();
}

void addSmallPrint(Widget parent, dostarta& boot) {
    const Widget line = kit::row(parent).height(parent.touchSize());
    kit::label(line, kit::Words("boot.version").with(std::string(gameVersion)), theme::caption)
        .named("version")
        .grow();

    const auto addLink = [&](const char* name, const char* words, void (dostarta::*open)()) {
        // A link without an address is left out entirely, so no dead link is shown.
        if (!webAddress(parent.engine(), name).empty()) kit::link(line, name, words).onClick(boot, open);
    };
    addLink("terms", "boot.terms", &dostarta::_Go_Read_Therms);
    addLink("privacy", "boot.privacy", &dostarta::_Go_Read_Privacy);
    kit::link(line, "quit", "boot.quit").onClick(line.add<EXITFROMBACKROOMS>(), &EXITFROMBACKROOMS::_QUIT);
}

/// Everything that has to be translated. It starts off, because widgets take their language when first shown.
Widget addWelcome(Widget parent, dostarta& boot) {
    const Widget welcome = kit::column(parent).named("welcome").grow().hidden();
    kit::richLabel(welcome, "boot.tagline", theme::tagline).named("tagline").entering(theme::fromLeft);
    kit::spacer(welcome);
    addStart(kit::row(welcome).height(theme::largeTouchSize), boot);
    addSmallPrint(welcome, boot);
    return welcome;
}

Widget addLanguagePrompt(Widget screen, dostarta& boot) {
    const Widget prompt = kit::panel(screen)
                              .named("language-prompt")
                              .width(theme::menuWidth)
                              .at(anchor::bottomLeft, frame.left)
                              .entering(theme::fromLeft);
    kit::heading(prompt, Icon::Language, "languages.prompt");
    // The buttons share one handler, and nothing passed here tells it which language was chosen.
    for (const Widget button : addLanguageButtons(prompt)) button.onClick(boot, &dostarta::_Language_Select);
    return prompt;
}

}  // namespace

void buildBoot(Scene& scene) {
    const Widget screen = addShowroom(scene).screen;
    screen.add<LOCKFRAMERATE>();
    screen.add<PostProcessingActiveInactiveLayer>();  // The first frame does not wait for its shaders.
    // Made before the page, because the functions that fill the page bind their clicks to it.
    auto& boot = screen.add<dostarta>();

    const Widget page = kit::column(screen).filling(frame);
    kit::titleLogo(kit::row(page)).entering(theme::fromLeft);
    const Widget welcome = addWelcome(page, boot);

    // The prompt hangs from the screen, not from the welcome: a child of the hidden welcome would
    // be hidden with it.
    const Widget prompt = addLanguagePrompt(screen, boot);
    prompt.add<QuarrelbyNeDota>()._invoker = {welcome};
    boot._SelectLanguage = prompt;
}

}  // namespace cs
