/*
 * Checks the parts of a room one at a time: the map and region pickers, the room screen, the join
 * timeout, the volume that puts cars back, and the car controller with the chat it starts. Parts
 * that need no network run in a bare TestGame, and frames are played where a part has to start
 * first; the others run on a MemoryRelay, where templates must be registered before anything is
 * spawned from them. The tests of delays play to just before the moment, check that nothing has
 * happened, and then go past it.
 */
#include <gmock/gmock.h>

#include "common/tags.h"
#include "multiplayer/room/car_spawn.h"
#include "multiplayer/room/map_picker.h"
#include "multiplayer/room/remote_car.h"
#include "multiplayer/room/room_controller.h"
#include "multiplayer/room/room_screen.h"
#include "platform/net/network.h"
#include "platform/physics/collider.h"
#include "platform/ui/dropdown.h"
#include "support/net_game.h"
#include "support/room_chat.h"
#include "support/test_car.h"

namespace cs {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

TEST(RoomMapPicker, LetsTheProceedButtonGoOnlyOnceAMapIsChosenAndKeepsTheLast) {
    TestGame game;
    Ref<SceneMultiplayerManagement> picker;
    game.build([&](Scene& scene) {
        Object& object = scene.create("picker");
        picker = object.add<SceneMultiplayerManagement>();
        picker->_create = object.add<Button>();
    });
    // The picker switches the button off as it starts, so frames have to pass before the check.
    game.playFrames();
    EXPECT_FALSE(picker->_create->interactable);
    picker->SelectThis(4);
    // A second choice replaces the first and leaves the button on.
    picker->SelectThis(7);
    EXPECT_TRUE(picker->_create->interactable);
    EXPECT_EQ(picker->selectedSceneIndex, 7);
}

TEST(RoomRegionPicker, ShowsTheGlobalRegionAndSetsItForEveryLaterStart) {
    // The number is the index among us, eu and asia, and the last string is what the setting holds
    // once the picker has started. A region that is not listed shows the first entry but stays in
    // the settings: "mars" gives 0 and remains "mars". The match minds case, so "EU" is treated
    // the same way.
    const struct {
        std::string global;
        int shown;
        const char* after;
    } cases[] = {{"", 0, ""}, {"eu", 1, "eu"}, {"asia", 2, "asia"}, {"EU", 0, "EU"}, {"mars", 0, "mars"}};
    for (const auto& [global, shown, after] : cases) {
        TestGame game;
        game.engine().network().settings().fixedRegion = global;
        Ref<Dropdown> dropdown;
        game.build([&](Scene& scene) {
            Object& object = scene.create("region");
            dropdown = object.add<Dropdown>();
            object.add<ChangeSelectedRegion>();
        });
        game.playFrames();
        EXPECT_EQ(dropdown->options, (List<std::string>{"us", "eu", "asia"}));
        EXPECT_EQ(dropdown->value(), shown) << global;
        EXPECT_EQ(game.engine().network().settings().fixedRegion, after) << global;
        // A new choice, unlike the start, does write the setting.
        dropdown->setValue(2);
        EXPECT_EQ(game.engine().network().settings().fixedRegion, "asia");
    }
}

TEST(RoomScreen, StartsWithACopyOfTheGlobalSettingsInItsOwnVersionAndRegion) {
    TestGame game;
    net::AppSettings& global = game.engine().network().settings();
    global.fixedRegion = "asia";
    global.useNameServer = false;
    Ref<CustomMultiplayerUI> ui;
    game.build([&](Scene& scene) { ui = scene.create("ui").add<CustomMultiplayerUI>(); });

    // Empty arguments keep what was copied, here asia and the global app id; given ones replace
    // it, and a region is put in lower case. The name server is switched on in the copy although
    // the global setting has it off.
    const net::AppSettings own = ui->BuildCustomAppSetting("", "", "1.3.6");
    EXPECT_EQ(own.fixedRegion, "asia");
    EXPECT_EQ(own.appVersion, "1.3.6");
    EXPECT_TRUE(own.useNameServer);
    EXPECT_EQ(own.appId, global.appId);
    EXPECT_EQ(ui->BuildCustomAppSetting("EU", "other", "2").fixedRegion, "eu");
    EXPECT_EQ(ui->BuildCustomAppSetting("EU", "other", "2").appId, "other");
    EXPECT_FALSE(global.useNameServer) << "the global settings stay as they were";
}

/// A room screen on the game's runner, with no more widgets than it needs.
Ref<CustomMultiplayerUI> addRoomScreen(NetGame& game) {
    Ref<CustomMultiplayerUI> ui;
    game.build([&](Scene& scene) {
        Object& screen = scene.create("Room screen");
        ui = screen.add<CustomMultiplayerUI>();
        ui->runner = game.runner();
        ui->roomNameInput = screen.addChild("name").add<InputField>();
        // Loops over the addresses of the screen's references, so that the assignment fills the
        // screen's own fields and not copies of them.
        for (Ref<Button>* button :
             {&ui->createRoomButton, &ui->returnRoomButton, &ui->joinRoomButton, &ui->leaveButton})
            *button = screen.addChild("button").add<Button>();
        ui->_Dropdown = screen.addChild("regions").add<Text>();
        for (Ref<Object>* canvas : {&ui->multiplayerCanvas, &ui->loadingCanvas, &ui->creatingCanvas,
                                    &ui->errorCanvas, &ui->ReloadLevel, &ui->LoadMainMenu})
            *canvas = screen.addChild("canvas");
    });
    return ui;
}

TEST(RoomScreen, ListsTheRegionsAgainTwoSecondsAfterEachAnswerUntilThePlayerIsInARoom) {
    MemoryRelay relay;
    NetGame game(relay);
    const Ref<CustomMultiplayerUI> ui = addRoomScreen(game);
    Text& regions = *ui->_Dropdown;
    const auto answered = [&] { return !regions.text().empty(); };
    ASSERT_TRUE(playUntil({&game}, answered));
    EXPECT_THAT(regions.text(), MatchesRegex("us - [0-9]+ +eu - [0-9]+ +asia - [0-9]+"));
    for (int refresh = 0; refresh < 2; ++refresh) {
        // An emptied label fills again when the next answer comes, which makes its text the sign
        // of a refresh.
        regions.setText("");
        game.play(1.9);
        EXPECT_EQ(regions.text(), "") << "too soon after the answer";
        ASSERT_TRUE(playUntil({&game}, answered)) << "refresh " << refresh;
    }

    // Straight after an answer, so that no question is under way when the room is joined.
    ui->roomNameInput->setText("Regional");
    ui->JoinRoom();
    ASSERT_TRUE(playUntil({&game}, [&] { return ui->inRoom(); }));
    regions.setText("");
    // Five seconds would leave time for two more refreshes if the questions went on.
    game.play(5);
    EXPECT_EQ(regions.text(), "") << "no more questions once in the room";
}

TEST(RoomJoinTimeout, HidesItsPanelAndPopsUpTheErrorThreeAndAHalfSecondsAfterItIsTriggered) {
    TestGame game;
    Ref<Object> panel;
    Ref<CannotJoinRoom> timeout;
    game.build([&](Scene& scene) {
        panel = scene.create("Panel");
        timeout = panel->add<CannotJoinRoom>();
        timeout->_our_Panel = panel;
        // The template builds an object with nothing added to it; its name is how the test finds
        // it.
        timeout->_error_msg = {"Error", [](Object&) {}};
    });
    game.playFrames(1);
    const auto errors = [&] {
        return game.scene().findObjects([](const Object& object) { return object.name == "Error"; });
    };
    // The wait starts with this call. 3.4 seconds fall short of 3.5, and 0.2 more make 3.6, past
    // it.
    timeout->OnEnabled();
    game.play(3.4);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(errors().empty());
    game.play(0.2);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0]->parent(), nullptr) << "at the root, not in the hidden panel";
}

TEST(RoomResetVolume, PutsBackOnlyTheCarsOfPlayers) {
    TestGame game;
    Ref<MultplayerAutoRepair> volume;
    Ref<Object> car, crate;
    game.build([&](Scene& scene) {
        Object& point = scene.create("point", {{10, 2, 30}, euler(0, 90, 0)});
        volume = scene.create("volume").add<MultplayerAutoRepair>();
        volume->_point = point;
        car = scene.create("car", {{0, -40, 0}});
        car->tag = tags::playerCar;
        car->add<RigidBody>().velocity = {0, -20, 0};
        // The collider is on a child, so the volume is handed the hull and must find its way up to
        // the car. Moving the hull alone would part it from the car, which the check of its local
        // position would catch.
        Object& hull = car->addChild("hull");
        hull.tag = tags::player;
        hull.add<Collider>(Collider::Box{{2, 1, 4}});
        crate = scene.create("crate", {{5, -40, 0}});
        crate->add<Collider>(Collider::Box{{1, 1, 1}});
    });
    game.playFrames();
    volume->onTriggerEnter(*car->getInChildren<Collider>());
    volume->onTriggerEnter(*crate->get<Collider>());
    EXPECT_EQ(car->position(), (Vec3{10, 2, 30}));
    // The inverse of the car's rotation times the wanted one is noRotation when the two agree, so
    // the length of the difference measures the error.
    EXPECT_LT(glm::length(glm::conjugate(car->rotation()) * euler(0, 90, 0) - noRotation), 1e-4f);
    EXPECT_EQ(car->getInChildren<Collider>()->object().localPosition(), Vec3{})
        << "the hull stays on the car";
    // Putting the car back moves it without touching its velocity: it still falls at 20.
    EXPECT_EQ(car->get<RigidBody>()->velocity, (Vec3{0, -20, 0}));
    EXPECT_EQ(crate->position(), (Vec3{5, -40, 0}));
}

/// A room's car, with the multiplayer controller on its own wheels.
void registerDrivenCar(NetGame& game) {
    // A spawn names the car by this string, and a peer builds its copy with the function, so a
    // joining game needs the registration as well as the host.
    game.engine().network().templates().add(
        "car", {"Car", [](Object& car) {
                    std::array<Ref<Object>, 4> wheels;
                    for (Ref<Object>& wheel : wheels) wheel = car.addChild("wheel");
                    auto& controller = makePlayerDriven<controllthecarInMultiplayer>(car, wheels);
                    controller._car_settings =
                        makeAsset(CarSettingsCreator{._drift_value = 2, ._max_speed = 190});
                    car.add<NetworkedDriving>().controller = controller;
                }});
}

/// The multiplayer controller drives by the single-player rules, rule for rule.
TEST(RoomController, DrivesExactlyAsTheSinglePlayerCar) {
    TestCar single;
    single.drive({.throttle = true, .right = true}, 3);
    single.drive({.throttle = true, .handbrake = true}, 1);

    MemoryRelay relay;
    NetGame game(relay);
    registerDrivenCar(game);
    game.build([](Scene& scene) { addGround(scene); });
    auto started = game.start("Solo");
    playAll({&game}, 10);
    ASSERT_TRUE(started->has_value() && started->value().ok);
    RigidBody& body =
        *game.runner()
             .spawn("car", standingAt({}, playerChassis).position, noRotation, game.runner().localPlayer())
             .object()
             .get<RigidBody>();
    game.playFrames(1);
    // Presses the keys, plays, and releases them. No frame passes between two drives, so W is let
    // go and pressed again at the same moment, to match the throttle that the single car holds
    // throughout.
    const auto drive = [&](std::initializer_list<Key> keys, double seconds) {
        for (const Key key : keys) game.engine().input().push(KeyEvent{key, true});
        game.play(seconds);
        for (const Key key : keys) game.engine().input().push(KeyEvent{key, false});
    };
    drive({Key::W, Key::D}, 3);
    drive({Key::W, Key::Space}, 1);
    // Two cars that never moved would agree as well, so this makes sure that there was a drive to
    // compare.
    ASSERT_GT(single.kmh(), 30);
    EXPECT_NEAR(body.speed(), single.body->speed(), 0.5f);
    EXPECT_LT(glm::distance(body.object().position(), single.pose().position), 1.0f);
}

/// Over a slow line the room's chat can reach a joining game well after its own car.
TEST(RoomController, StartsTheRoomsChatOnceItHasArrivedHoweverLateThatIs) {
    MemoryRelay relay;
    NetGame game(relay);
    registerDrivenCar(game);
    registerRoomChat(game);
    game.build([](Scene& scene) { addGround(scene); });
    auto started = game.start("Late");
    playAll({&game}, 10);
    ASSERT_TRUE(started->has_value() && started->value().ok);

    game.runner().spawn("car", standingAt({}, playerChassis).position, noRotation,
                        game.runner().localPlayer());
    // Three seconds with a car and no chat: the controller has to go on looking. The test never
    // calls Initialization itself, so the join line shows that the car did.
    game.play(3);
    ChatManager& chat = *game.runner().spawn("chat", {}, noRotation).object().get<ChatManager>();
    game.play(0.5);
    EXPECT_EQ(chat.chatLog(), "\nThe player New Player joined the room.") << "started once, for the one car";
}

/// A player's car comes first, and his first lines right behind it: the chat that starts again for his car
/// clears only what came before it.
TEST(RoomController, RestartingTheChatForANewCarKeepsTheLinesThatCameAfterIt) {
    MemoryRelay relay;
    NetGame host(relay), joiner(relay);
    joiner.store().setString("tovik", "Joiner");
    for (NetGame* game : {&host, &joiner}) {
        registerDrivenCar(*game);
        registerRoomChat(*game);
        game->build([](Scene& scene) { addGround(scene); });
    }
    const auto spawnCar = [](NetGame& game) {
        game.runner().spawn("car", standingAt({}, playerChassis).position, noRotation,
                            game.runner().localPlayer());
    };
    auto started = host.start("Restart");
    playAll({&host, &joiner}, 10);
    ASSERT_TRUE(started->has_value() && started->value().ok);
    host.runner().spawn("chat", {}, noRotation);
    spawnCar(host);
    // The host's car has started the chat by the end of this, so the log holds the host's own join
    // line, which the joiner's car is to clear.
    playAll({&host, &joiner}, 30);
    const ChatManager& hosts = *roomChat(host.scene());
    EXPECT_EQ(hosts.chatLog(), "\nThe player New Player joined the room.");

    started = joiner.start("Restart");
    playAll({&host, &joiner}, 10);
    ASSERT_TRUE(started->has_value() && started->value().ok);
    // The chat must have reached the joiner by now, as his line below is sent through his copy of
    // it.
    ASSERT_TRUE(roomChat(joiner.scene()));
    spawnCar(joiner);
    // Sent with no frame after the spawn, so it comes right behind the car. A restart that cleared
    // the whole log would lose it.
    roomChat(joiner.scene())->RPC_SendMessage("Joiner", "hello");
    playAll({&host, &joiner}, 60);
    EXPECT_THAT(hosts.chatLog(), StartsWith("\nJoiner: hello\n")) << "the line before the car is cleared";
    EXPECT_THAT(hosts.chatLog(), HasSubstr("\nThe player Joiner joined the room."));
}

}  // namespace
}  // namespace cs
