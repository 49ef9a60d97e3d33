/*
 * Lays out the menu's main page and the panels that slide over it, all driven by one panel
 * switcher. The constructor fills the switcher's slots with a vacant panel, and `addPanel` then
 * replaces one slot and wires its opener and back button.
 */
#include "scenes/menu/pages.h"

#include "platform/ui/canvas.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/kit.h"

namespace cs {

namespace {

constexpr float contentHeight = 516;  // Units, besides one line of buttons.

/// Dims the garage by as much as the main page has slid away.
class GarageDimmer : public Backdrop {
public:
    explicit GarageDimmer(Ref<RectTransform> mainPage) : Backdrop(colors::clear), mainPage_(mainPage) {}

private:
    void onLateUpdate() override {
        // At x 0 the shade is clear and at `Down.x` it has the full alpha of `theme::dimmed`;
        // halfway it has half.
        const float away = fraction(0, PanelTurnOnOff::Down.x, mainPage_->anchoredPosition.x);
        color = theme::dimmed.withAlpha(theme::dimmed.a * away);
    }

    Ref<RectTransform> mainPage_;
};

}  // namespace

MenuPages::MenuPages(Widget screen)
    : screen_(screen), main_(screen.child("main-menu")), switcher_(screen.add<PanelTurnOnOff>()) {
    screen.child("dimmer").add<GarageDimmer>(main_.rect());
    switcher_.Timer = slideTime;
    switcher_.MainMenuPanel = main_.rect();
    // The switcher expects a panel at every index.
    switcher_.Panels.assign(static_cast<int>(MenuPanel::count), screen.child("vacant-panel"));
}

Widget MenuPages::addPanel(MenuPanel index, std::string name, const kit::Words& title, Widget opener) {
    const Widget page = screen_.child(std::move(name), Placement::fill().moved(PanelTurnOnOff::Top)).hidden();
    // Takes the place of the shared vacant panel. Indexes 6 and 7, which `MenuPanel` skips, keep
    // theirs.
    switcher_.Panels[static_cast<int>(index)] = page;
    opener.onClick(switcher_, &PanelTurnOnOff::_ActivatePanel, static_cast<int>(index));

    const Widget header = kit::topBar(page);
    const Widget back = kit::iconButton(header, "back", Icon::Back)
                            .shortcut(Key::Escape)
                            .onClick(switcher_, &PanelTurnOnOff::_ActivateMainMenu);
    kit::label(header, title, theme::title);
    for (const Widget navigation : {opener, back}) {
        navigation.button().dimsWhenLocked = false;
        switcher_.AllButtons.push_back(navigation.button());
    }

    const Insets margin{theme::margin, theme::wideGap + page.touchSize() + theme::gap, theme::margin,
                        theme::margin};
    // The width comes from the smallest canvas and not from the actual one, which makes it the
    // same on every screen.
    return kit::row(page.child("body").filling(margin))
        .width(Canvas::leastSize.x - margin.total().x)
        .height(contentHeight + page.touchSize());
}

}  // namespace cs
