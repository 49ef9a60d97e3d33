#include "scenes/race/pause_menu.h"

#include "scenes/kit/kit.h"

namespace cs {

PauseMenu addPauseMenu(Widget screen) {
    const auto [root, content] = kit::modal(screen, "pause-menu");
    content.width(theme::menuWidth + 2 * theme::margin);
    kit::label(content, "race.paused", theme::display);
    return {.root = root,
            .resume = kit::primaryButton(content, "resume", "race.resume", Icon::Play).shortcut(Key::Escape),
            .restart = kit::button(content, "restart", "race.restart", Icon::Restart),
            .quitToMenu = kit::button(content, "quit-to-menu", "race.quit", Icon::Home)};
}

}  // namespace cs
