#include "scenes/quest/yard_panels.h"

#include "frontend/menu/scene_loaders.h"
#include "scenes/kit/kit.h"

namespace cs {

onoffgenius& closer(Widget panel) {
    auto& switcher = panel.add<onoffgenius>();
    switcher._obj = panel.object();
    return switcher;
}

Widget addStory(Widget screen) {
    const auto [root, content] = kit::modal(screen, "guide-story");
    content.width(theme::menuWidth * 1.6f);
    kit::heading(content, Icon::Guide, "quest.story_title");
    kit::label(content, "quest.story", theme::body);
    kit::primaryButton(content, "close-story", "quest.story_close", Icon::Check)
        .shortcut(Key::Escape)
        .onClick(closer(root), &onoffgenius::_Off);
    return root;
}

Widget addLosePanel(Widget screen, int self) {
    const auto [root, content] = kit::modal(screen, "lose-panel");
    content.width(theme::menuWidth);
    kit::label(content, "quest.caught", theme::display);
    kit::label(content, "quest.caught_note", theme::body);
    const Widget loading = kit::loadingScreen(screen.object().scene(), "retry-loading").root;
    auto& retry = root.add<changescenee>();
    retry._scene_menu = self;
    retry._menu_pan = loading;
    kit::primaryButton(content, "retry", "quest.retry", Icon::Play).onClick(retry, &changescenee::_Menu);
    auto& menu = root.add<changescenee>();
    menu._menu_pan = loading;
    kit::button(content, "lose-menu", "quest.menu", Icon::Home).onClick(menu, &changescenee::_Menu);
    return root;
}

}  // namespace cs
