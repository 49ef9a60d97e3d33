/*
 * Lays out the page where a promo code is typed and applied, with the kinds of gift listed below.
 * The devConsole component on the sheet holds the field and three messages, and its method runs
 * when the apply button is clicked. A press locks that button, a change of the text unlocks it,
 * and submitting the field goes through the button's click event.
 */
#include "garage/progression/promo_codes.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/press_lock.h"
#include "scenes/menu/shop_pages.h"

namespace cs {

namespace {

/// What codes give, to show that one is worth looking for.
void addGifts(Widget parent) {
    kit::label(parent, "rewards.code_gifts", theme::caption);
    const Widget gifts = kit::grid(parent, 2, theme::tightGap);
    // The grid has two columns, so these four kinds make two lines.
    constexpr struct {
        Icon icon;
        Color tint;
        const char* words;
    } kinds[] = {{Icon::Cash, theme::money, "rewards.gift_cash"},
                 {Icon::Reputation, theme::gold, "rewards.gift_reputation"},
                 {Icon::Car, theme::fuel, "rewards.gift_cars"},
                 {Icon::Ticket, theme::accentLight, "rewards.gift_pass"}};
    for (const auto& kind : kinds) {
        const Widget chip =
            kit::row(gifts).on(theme::inset).padded({theme::gap, theme::tightGap}).gap(theme::tightGap);
        kit::icon(chip.aligned(Align::Start, Align::Centre), kind.icon, kind.tint, theme::icon);
        kit::label(chip, kind.words, theme::strong).grow();
    }
}

}  // namespace

void fillPromoPage(Widget page, Widget) {
    const Widget sheet = kit::panel(page).width(theme::sheetWidth).at(anchor::top, theme::gap);
    auto& promo = sheet.add<devConsole>();
    promo._Missing = kit::declinedMessage("rewards.code_unknown");
    promo._Used = kit::infoMessage("rewards.code_used", Icon::Key);
    promo._Molodec = kit::acceptedMessage("rewards.code_accepted");

    const Widget title = kit::row(sheet);
    kit::badge(title, Icon::Key);
    const Widget words = kit::column(title).gap(theme::hairGap).grow();
    kit::label(words, "rewards.code_title", theme::title);
    kit::label(words, "rewards.code_where");

    const Widget line = kit::row(sheet);
    InputField& field = kit::textField(line, "promo-code", "rewards.code_placeholder");
    promo._Stockgholm = field;
    // Pressed once for each code typed: a second press would only tell what the first did.
    const Widget apply =
        kit::lockedByItsPress(kit::primaryButton(line, "promo-apply", "rewards.apply", Icon::Check));
    // Bound to the button alone: a submit from the field reaches it through onClick and so comes
    // under the same lock.
    apply.onClick(promo, &devConsole::_norm_nick_stavim);
    Button& button = apply.button();
    // A change of the text is enough to unlock the button, even if the code ends up the same as
    // before.
    field.onChanged.add(button, [&button](const std::string&) { button.interactable = true; });
    field.onSubmit.add(button, [&button](const std::string&) {
        // The event is called directly here, so the lock has to be tested first, or a repeated
        // submit would apply the code again.
        if (button.interactable) button.onClick();
    });

    kit::divider(sheet);
    addGifts(sheet);
}

}  // namespace cs
