/*
 * Lays out the room screen and hands its parts to one `CustomMultiplayerUI`, which is added to the
 * screen widget itself. That component comes first because the builders below store buttons, texts
 * and canvases in its fields. The name form is followed by the two waits, the error modal and two
 * loading screens. Two actions are wired here, submitting the name and leaving from the error; the
 * remaining buttons are just stored in the component.
 */
#include "scenes/rooms/room_screen.h"

#include "scenes/kit/inputs.h"
#include "scenes/kit/kit.h"

namespace cs {

namespace {

constexpr float formWidth = 520;

/// Covers the screen while a start is under way.
Ref<Object> addWait(Widget screen, std::string name, const kit::Words& words) {
    const kit::Overlay wait = kit::modal(screen, std::move(name));
    kit::icon(wait.content, Icon::Cloud, theme::accentLight, theme::badgeSize);
    kit::label(wait.content, words, theme::heading).centred();
    return wait.root;
}

// Besides returning the modal's root, this fills `errorReason` and `returnRoomButton`, so `ui`
// must exist before the call.
Ref<Object> addError(Widget screen, CustomMultiplayerUI& ui) {
    const kit::Overlay error = kit::modal(screen, "room-error");
    error.content.width(formWidth);
    kit::heading(error.content, Icon::CloudOff, "rooms.failed_title");
    ui.errorReason = kit::value(error.content, "room-error-reason", theme::body).text();
    // The reason is set at run time and may be longer than the fixed form width, so it has to
    // break into lines.
    ui.errorReason->wrap = true;
    const Widget line = kit::row(error.content);
    ui.returnRoomButton =
        kit::primaryButton(line, "return-room", "rooms.retry", Icon::Restart).grow().button();
    kit::button(line, "error-leave-room", "rooms.leave", Icon::Home)
        .grow()
        .onClick(ui, &CustomMultiplayerUI::Leave);
    return error.root;
}

}  // namespace

CustomMultiplayerUI& addRoomScreen(Widget screen, const kit::Words& title, const Asset<Texture>& picture) {
    auto& ui = screen.add<CustomMultiplayerUI>();
    const Widget form = kit::panel(screen)
                            .named("room-name-screen")
                            .width(formWidth)
                            .padded(theme::wideGap)
                            .gap(theme::gap)
                            .at(anchor::left)
                            .entering(theme::fromLeft);
    ui.multiplayerCanvas = form;
    kit::heading(form, Icon::Map, title);
    kit::label(form, "rooms.room_about");

    const Widget nameLine = kit::row(form);
    InputField& name = kit::textField(nameLine, "room-name", "rooms.room_name");
    name.rules.maxLength = 32;
    kit::focusWhenShown(name);
    ui.roomNameInput = name;

    const Widget starts = kit::row(form);
    ui.createRoomButton =
        kit::primaryButton(starts, "create-room", "rooms.create", Icon::Plus).grow().button();
    ui.joinRoomButton = kit::button(starts, "join-room", "rooms.join", Icon::Login).grow().button();
    // Submitting the name joins a room and never creates one, although the create button is the
    // primary one.
    name.onSubmit.add(ui, [&ui](const std::string&) { ui.JoinRoom(); });

    kit::label(form, "rooms.regions", theme::caption);
    const Widget regions = kit::row(form).on(theme::inset).padded({theme::gap, theme::tightGap});
    kit::icon(regions, Icon::Speed, theme::muted, theme::iconFor(theme::strong));
    ui._Dropdown = kit::value(regions, "region-list", theme::strong).grow().text();

    kit::divider(form);
    ui.leaveButton = kit::button(form, "leave-room", "rooms.leave", Icon::Home).button();

    ui.creatingCanvas = addWait(screen, "creating-room", "rooms.creating");
    ui.loadingCanvas = addWait(screen, "joining-room", "rooms.joining");
    ui.errorCanvas = addError(screen, ui);
    // These two are built on the scene rather than under `screen`, unlike the waits and the error
    // modal.
    const auto addLeaving = [&](std::string name, const kit::Words& words,
                                const Asset<Texture>& shown) -> Ref<Object> {
        const kit::Overlay leaving = kit::loadingScreen(screen.object().scene(), std::move(name), shown);
        kit::label(leaving.content, words, theme::title).centred();
        return leaving.root;
    };
    ui.ReloadLevel = addLeaving("reloading-room", "rooms.reloading", picture);
    // No map picture is passed here: the player is leaving the map, whereas a reload returns to
    // it.
    ui.LoadMainMenu = addLeaving("leaving-room", "rooms.leaving", {});
    return ui;
}

}  // namespace cs
