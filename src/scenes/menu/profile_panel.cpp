#include "scenes/menu/profile_panel.h"

#include "frontend/helpers/switches.h"
#include "frontend/menu/nickname.h"
#include "frontend/menu/play_time.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/kit.h"

namespace cs {

namespace {

struct NicknameField {
    InputField& input;
    Widget error;
};

NicknameField addNicknameField(Widget parent, const std::string& name) {
    InputField& input = kit::textField(kit::row(parent), name + "-input", "profile.placeholder");
    // The error has its room all along, so that no button moves from under a finger.
    const Widget room = parent.child("room").height(theme::wideGap);
    return {input, kit::label(room, "profile.bad_length", theme::strong)
                       .named(name + "-error")
                       .tinted(theme::accentLight)
                       .hidden()};
}

void addPlayTime(Widget parent) {
    const Widget line = kit::note(parent, Icon::Clock, "profile.time_played").named("play-time");
    kit::spacer(line);
    const auto addAmount = [&](const char* name, const char* unit) -> Text& {
        Text& amount = kit::value(line, name).text();
        kit::label(line, unit, theme::strong).tinted(theme::muted);
        return amount;
    };
    // It counts whether the panel is open or not.
    auto& counter = parent.object().root().add<timeizuchayem>();
    counter._HRS = addAmount("hours-played", "profile.hours");
    counter._MIN = addAmount("minutes-played", "profile.minutes");
}

}  // namespace

void fillProfilePanel(Widget content, Widget opener) {
    const Widget sheet = kit::column(content.aligned(Align::Centre)).width(theme::sheetWidth);
    auto& editor = sheet.add<nickname>();
    editor.animate = content.object().getInParents<PanelTurnOnOff>();
    opener.onClick(editor, &nickname::Refresher);  // The console may have changed it.

    const Widget card = kit::panel(sheet);
    const Widget title = kit::row(card);
    kit::badge(title, Icon::Person);
    editor._Profile = kit::value(title, "nickname", theme::title).grow().height(theme::badgeSize).text();
    editor._Profile->wrap = true;  // The console takes a name of any length.
    kit::divider(card);
    addPlayTime(card);

    const Widget form = kit::panel(sheet);
    kit::label(form, "profile.change", theme::heading);
    const NicknameField field = addNicknameField(form, "nickname");
    editor._input = field.input;
    editor._error = field.error;
    form.add<AutoOff>()._obj = field.error;  // It may have been left by the back button.
    field.input.onSubmit.bind(editor, &nickname::_norm_nick_stavim);

    const Widget answers = kit::row(form);
    kit::button(answers, "nickname-cancel", "profile.cancel").grow().onClick(editor, &nickname::Clean);
    kit::primaryButton(answers, "nickname-save", "profile.save", Icon::Check)
        .grow()
        .onClick(editor, &nickname::_norm_nick_stavim);
}

std::array<Widget, 2> fillNicknamePrompt(Widget dialog) {
    auto& prompt = dialog.add<SetNickForNewbie>();
    const NicknameField field = addNicknameField(dialog, "first-nickname");
    kit::focusWhenShown(field.input);

    const Widget answers = kit::row(dialog);
    const Widget skip = kit::button(answers, "first-nickname-skip", "notices.later").grow();
    const Widget confirm = kit::primaryButton(answers, "first-nickname-save", "profile.save", Icon::Check)
                               .grow()
                               .onClick(prompt, &SetNickForNewbie::_ApplyNewNick);
    prompt._field = field.input;
    prompt._message = field.error;
    prompt._select = confirm.button();
    prompt._select->interactable = false;

    field.input.onEndEdit.bind(prompt, &SetNickForNewbie::NickChange);
    // Otherwise the press that ends the editing would find the button still locked.
    field.input.onChanged.add(prompt, [&prompt](const std::string& text) {
        if (isValidNickname(text)) prompt.NickChange();
    });
    field.input.onSubmit.add(prompt, [&prompt](const std::string&) {
        prompt._select->interactable ? prompt._select->onClick() : prompt._field->focus();
    });
    return {confirm, skip};
}

}  // namespace cs
