/*
 * Builds a multiplayer room in two stages. First come the map, a temporary camera, a hidden HUD
 * with chat and player list, the pause menu and the network runner with its car spawner. The
 * widgets that networked objects need are collected in one `RoomSurfaces` along the way and handed
 * to the templates. The second stage waits in the spawner's `ownCarSpawning` callback: when the
 * player's own car appears, `driveOwnCar` connects it to the cameras, the HUD and any touch
 * buttons.
 */
#include "scenes/rooms/room_scene.h"

#include "driving/cameras/wall_avoidance.h"
#include "driving/vehicle/player_chassis.h"
#include "frontend/helpers/switches.h"
#include "multiplayer/room/car_spawn.h"
#include "multiplayer/room/chat.h"
#include "multiplayer/room/remote_car.h"
#include "multiplayer/room/room_callbacks.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/net/net_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_trigger.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/maps/map_scene.h"
#include "scenes/menu/map_card.h"
#include "scenes/race/cameras.h"
#include "scenes/race/cue.h"
#include "scenes/race/hud.h"
#include "scenes/race/out_of_bounds.h"
#include "scenes/race/race_theme.h"
#include "scenes/race/touch_controls.h"
#include "scenes/rooms/room_cars.h"
#include "scenes/rooms/room_screen.h"

namespace cs {

namespace {

// Sets how many rows the player list is built with; the shared object's template takes as many as
// it finds.
constexpr int roomSize = 8;
constexpr float chatWidth = 440;
constexpr float listWidth = 300;
constexpr float avatarSize = 30;
constexpr int tagsBehindTheHud = -1;

/// Looks down the road over the grid, until the player's car brings its own camera.
Object& addStartCamera(Scene& scene, const Pose& start) {
    // Both points are in the grid's own frame. The eye is 6 up and 14 behind the start and the
    // target 1 up and 12 ahead, so the view drops 5 units over 26.
    const Vec3 eye = start.toWorld({0, 6, -14});
    Object& camera = scene.create("Start camera", {eye, lookRotation(start.toWorld({0, 1, 12}) - eye)});
    camera.add<Camera>();
    camera.add<AudioListener>();
    return camera;
}

/// What a room shows once the player is in it, all of it off until his car spawns.
struct RoomHud {
    Hud hud;
    Widget minimap;
    // Empty without a touch screen, and then `driveOwnCar` skips the button wiring.
    std::optional<TouchControls> controls;
};

void addChat(Widget parent, RoomSurfaces& surfaces, bool touch) {
    const Widget chat = board(parent, "chat").width(chatWidth).gap(theme::tightGap);
    // With touch, the bottom left corner belongs to the steering buttons, so the chat moves up to
    // the middle of that side.
    chat.at(touch ? anchor::left : anchor::bottomLeft, theme::hudMargin);
    kit::label(chat, "rooms.chat", theme::caption);
    Text& log = kit::value(chat, "chat-log", theme::body).tinted(theme::ink).text();
    // Long messages run on to further lines at full size instead of being shrunk to fit.
    log.wrap = true;
    log.shrinkToFit = false;
    surfaces.chatLog = log;

    const Widget line = kit::row(chat).gap(theme::tightGap);
    InputField& input = kit::textField(line, "chat-input", "rooms.say");
    input.rules.maxLength = 200;
    surfaces.chatInput = input;
    const Widget send = kit::iconButton(line, "chat-send", Icon::Send);
    surfaces.chatSend = send.button();
    // Enter sends as the button does, through whatever listens to it.
    input.onSubmit.add(send.add<Component>(),
                       [button = Ref(send.button())](const std::string&) { button->onClick(); });
}

/// On the right; on a touch screen, whose sides the controls take, at the top in two columns.
void addPlayerList(Widget hud, RoomSurfaces& surfaces, bool touch) {
    // Touch doubles the width from 300 to 600 for the two columns, which puts the eight players in
    // four rows.
    const Widget list =
        board(hud, "player-list").width(touch ? 2 * listWidth : listWidth).gap(theme::hairGap);
    list.at(touch ? anchor::top : anchor::right, theme::hudMargin);
    const Widget header = kit::row(list);
    kit::label(header, "rooms.players", theme::caption).grow();
    surfaces.roomName = kit::value(header, "room-title", theme::strong).text();
    const Widget rows = touch ? kit::grid(list, 2, theme::tightGap) : kit::column(list).gap(theme::hairGap);
    for (int i = 0; i < roomSize; ++i) {
        const Widget row = kit::row(rows.child(fmt::format("player-{}", i))).gap(theme::tightGap);
        const Widget avatar = row.child("avatar", Placement::sized(Vec2(avatarSize)));
        // Rows are added from the top down, and the shared object's lists copy that order, so the
        // first entry there is `player-0` here.
        surfaces.rows.push_back({.avatar = avatar.add<Image>(ImageStyle{.keepAspect = true}),
                                 .name = kit::value(row, "name", theme::strong).grow().text(),
                                 .ping = kit::value(row, "ping", theme::small).text()});
        // A dash marks a row that has no name yet.
        surfaces.rows.back().name->setText("-");
    }
}

RoomHud addRoomHud(Widget screen, const MapData& map, RoomSurfaces& surfaces) {
    const bool touch = screen.engine().input().touchScreen();
    const Hud hud = addHud(screen, touch);
    // The chat, the player list and the touch buttons are all children of this root, so hiding it
    // hides them too.
    hud.root.hidden();
    hud.scoreBoard.hidden();
    const Widget minimap = addMinimapFrame(hud);
    surfaces.minimap = minimap.add<CourseMinimap>(map.centreLine, map.start.position, map.finish.position);
    addChat(hud.root, surfaces, touch);
    addPlayerList(hud.root, surfaces, touch);
    return {hud, minimap, touch ? std::optional(addTouchControls(hud.root)) : std::nullopt};
}

/// The pause menu of a room: time goes on, because the others' cars do.
void addPause(const Hud& hud, Widget screen, CustomMultiplayerUI& ui, LeaveLine& goodbye) {
    const auto [root, content] = kit::modal(screen, "pause-menu");
    content.width(theme::menuWidth + 2 * theme::margin);
    kit::label(content, "race.paused", theme::display);
    // One switch works the menu both ways: the HUD's pause button turns the panel on, and resume
    // or Escape turns it off.
    auto& panel = root.add<onoffgenius>();
    panel._obj = root;
    hud.pause.onClick(panel, &onoffgenius::_On);
    kit::primaryButton(content, "resume", "race.resume", Icon::Play)
        .shortcut(Key::Escape)
        .onClick(panel, &onoffgenius::_Off);
    // The goodbye is bound ahead of the leaving, here and on the next button, so that it goes out
    // while the player is still in the room. This relies on handlers running in the order they
    // were added.
    kit::button(content, "pause-return-room", "rooms.other_room", Icon::Map)
        .onClick(goodbye, &LeaveLine::send)
        .onClick(ui, &CustomMultiplayerUI::ReturnToTheRooms);
    kit::button(content, "pause-leave-room", "rooms.leave", Icon::Home)
        .onClick(goodbye, &LeaveLine::send)
        .onClick(ui, &CustomMultiplayerUI::Leave);
}

/// Gives the player's own car, as it spawns, the cameras, the HUD and the controls.
void driveOwnCar(net::NetObject& spawned, const Hud& hud, const std::optional<TouchControls>& touch,
                 Ref<Minimap> minimap) {
    // The object has to come from one of the car templates, which add the `RoomCar` that is read
    // here.
    const PlayerCar& car = spawned.object().get<RoomCar>()->car;
    Scene& scene = spawned.object().scene();
    const CarCameras cameras = addCarCameras(scene, car);
    PlayerController& controller = *car.controller;
    controller.useUI = true;
    // The controller and the cockpit camera are given the same speed text.
    controller.carSpeedText = cameras.cockpit->_speedText = hud.speed;
    controller._drift_Text = hud.score;
    hud.view.onClick(*cameras.views, &CameraChange::_ChangeView);
    hud.resetCar.onClick(*car.recovery, &CarRecovery::putBack);
    if (touch) driveByTouch(*touch, controller, *cameras.cockpit);
    // The car's template has already added a marker in the others' colour. It is erased before the
    // new one goes in, or the player's car would be marked twice.
    if (minimap) {
        // The player's own arrow, on top of the others'.
        std::erase_if(minimap->markers, [&](const Minimap::Marker& m) { return m.object == car.object; });
        minimap->markers.insert(minimap->markers.begin(), {car.object, theme::accent});
    }
}

/// Puts a car that falls off the map back on the grid.
void addResetVolume(Scene& scene, const MapData& map, const Pose& origin) {
    Object& pit = addPit(scene, map);
    pit.add<MultplayerAutoRepair>()._point = scene.create("Reset point", origin);
}

/// The runner, with the room's callbacks and its car spawner. A panel says so if it has gone missing.
CarSpawn& addRunner(Scene& scene, Widget screen, CustomMultiplayerUI& ui) {
    const kit::Overlay unavailable = kit::modal(screen, "no-runner");
    kit::label(unavailable.content, "rooms.no_runner", theme::heading).centred();
    auto& timeout = unavailable.root.add<CannotJoinRoom>();
    timeout._our_Panel = unavailable.root;
    timeout._error_msg = kit::infoMessage("rooms.failed", Icon::CloudOff);
    // The handler hangs on the panel being enabled, so whatever switches the panel on sets it off
    // without having to call it.
    unavailable.root.add<WhenEnabled>().event.bind(timeout, &CannotJoinRoom::OnEnabled);

    Object& runner = scene.create("Runner");
    // The screen's buttons and the callbacks must work on the same runner. It is stored in `ui`
    // first, because the callbacks copy the reference from there below.
    ui.runner = runner.add<net::NetRunner>();
    auto& callbacks = runner.add<MultiplayerManagerScript>();
    auto& spawner = runner.add<CarSpawn>();
    runner.add<CarSelectForMultiplayer>();
    callbacks.runner = ui.runner;
    callbacks._panelDisconnected = unavailable.root;
    callbacks._spawner = spawner;
    return spawner;
}

}  // namespace

void buildRoom(Scene& scene, const MapData& map) {
    addMap(scene, map);
    // The same pose serves as the spawner's origin and as the reset point, so a car that falls off
    // the map returns to where the spawner was told to start.
    const Pose origin = standingAt(map.start, playerChassis);
    Object& startCamera = addStartCamera(scene, map.start);

    RoomSurfaces surfaces;
    surfaces.tags = addCanvas(scene, "name-tags", tagsBehindTheHud);
    const Widget screen = kit::screen(scene, "room-screen");
    const RoomHud room = addRoomHud(screen, map, surfaces);
    CustomMultiplayerUI& ui = addRoomScreen(screen, mapTitle(map), mapPicture(scene.engine(), map));
    addPause(room.hud, screen, ui, screen.add<LeaveLine>());

    CarSpawn& spawner = addRunner(scene, screen, ui);
    // The recipes copy the surfaces at this call, so the tags, the minimap, the chat and the rows
    // must all be filled in by now. A widget set afterwards wouldn't reach the spawned objects.
    spawner._cars = registerRoomTemplates(scene.engine(), surfaces);
    spawner.chatPrefab = roomChatTemplate;
    spawner.startCamera = startCamera.get<Camera>();
    spawner.listener = startCamera.get<AudioListener>();
    spawner.Minimap = room.minimap;
    // What goes into `Pause` is the root of the whole HUD, not just the pause button or its menu.
    spawner.Pause = room.hud.root;
    spawner.origin = origin;
    // The room's widgets are captured by value, since this function has returned by the time a car
    // spawns.
    spawner.ownCarSpawning = [room, minimap = surfaces.minimap](net::NetObject& car) {
        driveOwnCar(car, room.hud, room.controls, minimap);
    };
    addResetVolume(scene, map, origin);
}

}  // namespace cs
