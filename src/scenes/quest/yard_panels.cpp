/*
 * Puts together the yard's story and lose dialogs from the kit's parts. In both, the modal's
 * content takes the visible parts, while its root carries the components that the buttons call and
 * is returned to the caller.
 */
#include "scenes/quest/yard_panels.h"

#include "frontend/menu/scene_loaders.h"
#include "scenes/kit/kit.h"

namespace cs {

// The switcher sits on the very panel it switches off, and is returned so that a button can be
// bound to its _Off.
onoffgenius& closer(Widget panel) {
    auto& switcher = panel.add<onoffgenius>();
    switcher._obj = panel.object();
    return switcher;
}

Widget addStory(Widget screen) {
    // Each icon goes with a text by its place: the first with "quest.story_step1", the last with
    // "quest.story_step5". A further icon needs a further text.
    constexpr std::array<Icon, 5> steps{Icon::Fuel, Icon::Engine, Icon::Fuel, Icon::Key, Icon::Car};
    const auto [root, content] = kit::modal(screen, "guide-story");
    content.width(theme::dialogWidth);
    kit::heading(content, Icon::Guide, "quest.story_title");
    kit::label(content, "quest.story", theme::body);
    const Widget list = kit::column(content).on(theme::inset).padded(theme::gap).gap(theme::tightGap);
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const Widget line = kit::row(list).gap(theme::gap).aligned(Align::Start, Align::Centre);
        kit::label(line, Phrase::verbatim(std::to_string(step + 1)), theme::heading)
            .tinted(theme::accentLight)
            .width(theme::icon);
        kit::icon(line, steps[step], theme::muted);
        kit::label(line, fmt::format("quest.story_step{}", step + 1), theme::strong);
    }
    kit::note(content, Icon::Clock, "quest.story_warning");
    kit::primaryButton(content, "close-story", "quest.story_close", Icon::Check)
        .shortcut(Key::Escape)
        .onClick(closer(root), &onoffgenius::_Off);
    return root;
}

Widget addLosePanel(Widget screen, int self) {
    const auto [root, content] = kit::modal(screen, "lose-panel");
    content.width(theme::menuWidth * 1.2f);
    kit::label(content, "quest.caught", theme::display).tinted(theme::accentLight);
    kit::label(content, "quest.caught_note", theme::body).centred();
    const Widget loading = kit::loadingScreen(screen.object().scene(), "retry-loading").root;
    auto& retry = root.add<changescenee>();
    retry._scene_menu = self;
    retry._menu_pan = loading;
    kit::primaryButton(content, "retry", "quest.retry", Icon::Play).onClick(retry, &changescenee::_Menu);
    // A second switcher is needed because the target is kept in the component: retry's is set to
    // `self`, while this one keeps its default. Both share one loading screen.
    auto& menu = root.add<changescenee>();
    menu._menu_pan = loading;
    kit::button(content, "lose-menu", "quest.menu", Icon::Home).onClick(menu, &changescenee::_Menu);
    return root;
}

}  // namespace cs
