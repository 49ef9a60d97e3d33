/*
 * Builds the profile sheet, with the player's card, the avatar picker and the nickname form, and
 * also the dialog that asks a new player for a nickname. The builders lay out widgets and hand
 * references to them to components such as avatars and nickname, whose methods the buttons and
 * fields then call. The card's pictures and the picker's buttons come from two loops over one
 * table, so both go by the avatar's number. The form and the dialog share one way of making the
 * field and differ in the component to which they bind its events.
 */
#include "scenes/menu/profile_panel.h"

#include "common/keys.h"
#include "common/ranks.h"
#include "content/garage/avatars.h"
#include "frontend/helpers/switches.h"
#include "frontend/menu/nickname.h"
#include "frontend/menu/play_time.h"
#include "garage/progression/avatars.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/watch.h"
#include "scenes/menu/rank_badge.h"

namespace cs {

namespace {

constexpr float profileWidth = 620;
constexpr float avatarButtonSize = 100;
constexpr int avatarsAcross = 4;
constexpr float rankMarkSize = 30;

/// Each avatar's picture on the player's card, and its button, in the order of the avatars' numbers.
struct AvatarChoice {
    // Pointers to members let one loop fill a differently named field and bind a differently named
    // method for each avatar.
    Ref<Object> avatars::*picture;
    void (avatars::*select)();
    /// The rank at which the button opens. The Halloween avatar needs none.
    std::optional<Rank> rank;
};

// The index is the avatar's number: it picks the texture, goes into the widget names and is
// compared with keys::avatar. An entry out of place would pair one avatar's picture with another's
// method. The array is sized by avatarCount, so an entry left out would hold null member pointers.
const AvatarChoice avatarChoices[avatarCount] = {
    {&avatars::_player, &avatars::_Select_PLAYER, Rank::Unranked},
    {&avatars::_racer, &avatars::_Select_Racer, Rank::Racer},
    {&avatars::_great_racer, &avatars::_Select_Great_Racer, Rank::GreatRacer},
    {&avatars::_master, &avatars::_Select_Master, Rank::Master},
    {&avatars::_champion, &avatars::_Select_Champion, Rank::Champion},
    {&avatars::_legend, &avatars::_Select_Legend, Rank::Legend},
    {&avatars::_elite, &avatars::_Select_Elite, Rank::Elite},
    {&avatars::_HLWN2024, &avatars::_Select_GhostPlayer, {}},
};

// Fills the parent but keeps the texture's proportions. The result can be given a margin by a
// second call of filling, as the avatar buttons do.
Widget picture(Widget parent, std::string name, const Asset<Texture>& texture) {
    return parent.child(std::move(name)).filling().on({.sprite = {texture}, .keepAspect = true});
}

/// The chosen avatar, over a faint ring that shows when none is.
void addAvatarPictures(Widget frame, avatars& picker) {
    Engine& engine = frame.engine();
    picture(frame, "no-avatar", emptyAvatarTexture(engine));
    for (int number = 0; number < avatarCount; ++number)
        picker.*avatarChoices[number].picture =
            picture(frame, fmt::format("avatar-{}", number), avatarTexture(engine, number));
}

/// A button for each avatar, four to a line. A rank's own opens when the rating reaches it.
void addAvatarButtons(Widget parent, avatars& picker) {
    Engine& engine = parent.engine();
    // Grows past the usual 100 units where the touch size asks for more.
    const float size = std::max(avatarButtonSize, parent.touchSize());
    Widget line = parent;
    for (int number = 0; number < avatarCount; ++number) {
        // Begins a new line at numbers 0, 4 and so on. Since 0 % 4 is 0, the first pass already
        // replaces the parent that `line` starts with, and no button lands directly on it.
        if (number % avatarsAcross == 0) line = kit::row(parent).gap(theme::gap);
        const AvatarChoice& choice = avatarChoices[number];
        const Widget button = line.child({}, Placement::sized(Vec2(size))).on(theme::raised);
        picture(button, "picture", avatarTexture(engine, number)).filling({theme::tightGap});
        kit::clickable(button, fmt::format("choose-avatar-{}", number)).onClick(picker, choice.select);
        // The mark depends on the stored number alone, so a click that leaves keys::avatar as it
        // was does not move it.
        kit::shownWhile(kit::choiceMarker(button),
                        [number](const Store& store) { return store.get(keys::avatar) == number; });
        // An avatar without a rank and the one at Unranked both skip this, so they get neither a
        // badge nor a condition on the rating. For the others the threshold itself is enough,
        // since the comparison includes it.
        if (choice.rank && *choice.rank != Rank::Unranked) {
            const Rank rank = *choice.rank;
            addRankBadge(button, rank, rankMarkSize).at(anchor::bottomRight, -theme::tightGap / 2);
            kit::usableWhile(
                button, [rank](const Store& store) { return store.get(keys::rating) >= thresholdOf(rank); });
        }
    }
}

void addAvatarPicker(Widget parent, avatars& picker) {
    const Widget panel = kit::panel(parent);
    kit::label(panel, "shop.avatar", theme::caption);
    addAvatarButtons(panel, picker);
    // Held to 4 * 100 = 400 units, the width of four buttons without the gaps between them.
    kit::label(panel, "shop.avatar_ranks", theme::small).width(avatarsAcross * avatarButtonSize);
    picker._Cannot_Set_This_Avatar = kit::infoMessage("shop.avatar_locked", Icon::Lock);
}

// The parts that a caller wires to its own component: the text field, and the error line, which
// starts hidden.
struct NicknameField {
    InputField& input;
    Widget error;
};

// The name is a prefix for the widgets: "nickname" gives nickname-input and nickname-error, and
// "first-nickname" keeps the dialog's field apart from the form's.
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
    // Adds a number with its unit and returns the number's text for the counter to keep. The calls
    // below set the order on the line, hours before minutes.
    const auto addAmount = [&](const char* name, const char* unit) -> Text& {
        Text& amount = kit::value(line, name).text();
        kit::label(line, unit, theme::strong).tinted(theme::muted);
        return amount;
    };
    // It counts whether the panel is open or not.
    auto& counter = parent.object().root().add<timeizuchayem>();
    // The counter sits on the root object, yet it refers to texts inside this panel.
    counter._HRS = addAmount("hours-played", "profile.hours");
    counter._MIN = addAmount("minutes-played", "profile.minutes");
}

}  // namespace

// The avatars component belongs to the card but also serves the buttons in the picker's own panel,
// so it is created before either is filled.
void fillProfilePanel(Widget content, Widget opener) {
    const Widget sheet = kit::column(content.aligned(Align::Centre, Align::Start)).width(profileWidth);
    auto& editor = sheet.add<nickname>();
    // Looked up among the ancestors, so `content` must already stand under the object that carries
    // the switch.
    editor.animate = content.object().getInParents<PanelTurnOnOff>();
    opener.onClick(editor, &nickname::Refresher);  // The console may have changed it.

    const Widget card = kit::panel(sheet);
    auto& picker = card.add<avatars>();
    const Widget title = kit::row(card);
    addAvatarPictures(title.child("avatar", Placement::sized(Vec2(theme::badgeSize))), picker);
    editor._Profile = kit::name(title, "nickname", theme::title).grow().height(theme::badgeSize).text();
    editor._Profile->wrap = true;  // The console takes a name of any length.
    kit::divider(card);
    addPlayTime(card);
    // Goes on `content`, as a sibling of the sheet's column and not as a part of it.
    addAvatarPicker(content, picker);

    const Widget form = kit::panel(sheet);
    kit::label(form, "profile.change", theme::heading);
    const NicknameField field = addNicknameField(form, "nickname");
    editor._input = field.input;
    editor._error = field.error;
    form.add<AutoOff>()._obj = field.error;  // It may have been left by the back button.
    // Submitting the field and pressing the save button below run the same method.
    field.input.onSubmit.bind(editor, &nickname::_norm_nick_stavim);

    const Widget answers = kit::row(form);
    kit::button(answers, "nickname-cancel", "profile.cancel").grow().onClick(editor, &nickname::Clean);
    kit::primaryButton(answers, "nickname-save", "profile.save", Icon::Check)
        .grow()
        .onClick(editor, &nickname::_norm_nick_stavim);
}

// Only the confirm button gets a click handler here. What the skip button does is left to the
// caller, who receives confirm first and skip second.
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
    // Locked from the start. The submit handler below reads this same flag, so the keyboard cannot
    // confirm earlier than the button can.
    prompt._select->interactable = false;

    field.input.onEndEdit.bind(prompt, &SetNickForNewbie::NickChange);
    // Otherwise the press that ends the editing would find the button still locked.
    field.input.onChanged.add(prompt, [&prompt](const std::string& text) {
        // Reports a text only once it is valid. One that turns invalid during typing waits for
        // onEndEdit.
        if (isValidNickname(text)) prompt.NickChange();
    });
    field.input.onSubmit.add(prompt, [&prompt](const std::string&) {
        // Runs the button's own event, so handlers that the caller has added to it run too. While
        // the button is locked, the focus goes back to the field and typing can go on.
        prompt._select->interactable ? prompt._select->onClick() : prompt._field->focus();
    });
    return {confirm, skip};
}

}  // namespace cs
