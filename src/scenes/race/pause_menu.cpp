/*
 * Builds the pause menu as a modal panel, with its main buttons in a column and a quick choice of
 * graphics quality below them. The caller gets the widgets back and connects the restart and quit
 * buttons to what they do.
 */
#include "scenes/race/pause_menu.h"

#include "frontend/settings/quality.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/watch.h"
#include "scenes/race/cue.h"

namespace cs {

namespace {

/// For a race that stutters. The choice lasts until the race is left.
void addQuickQuality(Widget parent) {
    kit::divider(parent);
    kit::label(parent, "settings.quality_for_now", theme::caption);
    const Widget line = kit::row(parent);
    const auto addOption = [&](const char* name, const char* words, int level) -> Button& {
        const Widget option = kit::button(line, name, words).grow();
        // The marker asks the renderer itself, so it also follows a change made elsewhere. `level`
        // is copied because the check runs after this function has returned.
        kit::shownWhile(kit::choiceMarker(option), [&renderer = parent.engine().renderer(), level](
                                                       const Store&) { return renderer.quality() == level; });
        return option.button();
    };
    auto& quality = line.add<SetHighOrLowQSettings>();
    quality.lowQualityButton = addOption("quality-low", "settings.Low", 0);
    // The last quality level, whatever their number. With three levels the buttons stand for 0 and
    // 2, and at 1 neither is marked.
    quality.highQualityButton =
        addOption("quality-high", "settings.High", Renderer::qualityNames().count() - 1);
}

}  // namespace

PauseMenu addPauseMenu(Widget screen, const kit::Words& quit, Icon quitIcon) {
    const auto [root, content] = kit::modal(screen, "pause-menu");
    content.width(theme::menuWidth + 2 * theme::margin);
    kit::label(content, "race.paused", theme::display);
    // What was picked up a moment ago would stand over the menu.
    auto& opened = root.add<WhenEnabled>();
    opened.event.add(opened, [&scene = root.object().scene()] { kit::clearMessages(scene); });
    // Braced initialisers run in the order written, which is also the order of the buttons in the
    // column.
    const PauseMenu menu{
        .root = root,
        .content = content,
        .resume = kit::primaryButton(content, "resume", "race.resume", Icon::Play).shortcut(Key::Escape),
        .restart = kit::button(content, "restart", "race.restart", Icon::Restart),
        .quitToMenu = kit::button(content, "quit-to-menu", quit, quitIcon)};
    addQuickQuality(content);
    return menu;
}

}  // namespace cs
