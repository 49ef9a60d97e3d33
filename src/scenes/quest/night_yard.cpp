/*
 * Lays out the night yard and connects it to RandomSpawnItemsInEvent, the controller that sits on
 * the player. Each thing, arrow, prompt and panel of the quest is created here and handed to one
 * of the controller's fields, and what belongs to a later step starts switched off. In the other
 * direction, the prompts call the controller's methods when pressed. Two hunters follow the
 * player, and a trigger round him is given the same lose panel as the controller. The lose panel
 * and the dark cover also tell the walker to halt and PromptsAtTheEnd to tidy the screen.
 */
#include "scenes/quest/night_yard.h"

#include "common/tags.h"
#include "content/modelling/mesh_builder.h"
#include "content/props/lighting.h"
#include "content/sounds/sounds.h"
#include "driving/events/night_yard.h"
#include "frontend/helpers/pause.h"
#include "frontend/helpers/switches.h"
#include "frontend/menu/scene_loaders.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/image.h"
#include "scenes/cars/car_looks.h"
#include "scenes/cars/horns.h"
#include "scenes/kit/kit.h"
#include "scenes/quest/walker.h"
#include "scenes/quest/yard_models.h"
#include "scenes/quest/yard_panels.h"
#include "scenes/race/hud.h"
#include "scenes/race/pause_menu.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

constexpr std::string_view enemyTag = "ENEMY";
constexpr float eyeHeight = 1.6f;  // Metres.
constexpr float stickPad = 170;    // Units across.
constexpr float ghostSpeed = 1;    // Metres a second: the player walks at four.
// The monster gains a metre every second on a player who walks straight away from it.
constexpr float monsterSpeed = 5;
// These limit the middle of the player. The panels stand up to 15.5 out, a metre and a half
// inside, so he can get round to them.
constexpr Vec2 yardLow{-17, -17}, yardHigh{17, 17};

// Where things stand in the yard, on x and z.
constexpr Vec2 startSpot{0, -13};
constexpr Vec2 bookSpot{2, -10};
// The number of spots is tied to the controller's numbered arrow fields: three here and four for
// the panels. A further spot would run past the end of the pointer arrays in buildNightYard.
constexpr std::array<Vec2, 3> fuelSpots{{{-13, -6}, {12, 4}, {-4, 13}}};
constexpr std::array<Vec2, 4> panelSpots{{{-15.5f, 8}, {15.5f, -8}, {6, 15.5f}, {-8, -15.5f}}};
constexpr Vec2 pumpSpot{9, -6};
constexpr Vec2 keySpot{12, -10};
constexpr Vec2 carSpot{-6, 0};
constexpr Vec3 ghostStart{0, 0, 40};  // Behind the barn, which it passes through.
constexpr Vec3 monsterStart{14, 0, 14};

// The spot's y becomes the world's z: {2, -10} at height 1.8 gives {2, 1.8, -10}.
Vec3 ground(Vec2 spot, float height = 0) {
    return {spot.x, height, spot.y};
}

/// An object that the look ray finds by its name, with a box to be hit and a mesh to be seen.
Object& addThing(Object& parent, std::string name, Vec3 place, Vec3 size, const Asset<Mesh>& mesh) {
    Object& thing = parent.addChild(std::move(name), {place});
    // The box is raised by half its height to stand on the ground: the lectern, 1.9 high, has its
    // middle at 0.95.
    auto& box = thing.add<Collider>(Collider::Box{size}, Vec3{0, size.y / 2, 0});
    box.fixed = true;
    if (mesh) thing.add<MeshRenderer>(mesh).castsShadow = false;
    return thing;
}

// `shown` is the arrow's own state. An arrow placed under a thing that is switched off stays
// unseen whatever its own state is.
Object& addArrow(Object& parent, std::string name, Vec3 place, const Asset<Mesh>& mesh, bool shown) {
    Object& arrow = parent.addChild(std::move(name), {place});
    arrow.add<MeshRenderer>(mesh).castsShadow = false;
    arrow.add<Bob>();
    arrow.setActive(shown);
    return arrow;
}

Object& addChaser(Scene& scene, std::string name, Vec3 place, Object& player, float speed,
                  const Asset<Mesh>& mesh) {
    Object& chaser = scene.create(std::move(name), {place});
    chaser.tag = std::string(enemyTag);
    auto& body = chaser.add<RigidBody>();
    // Its place is set by code, so gravity and collisions do not move it. The trigger below
    // reports touches without pushing anyone.
    body.kinematic = true;
    chaser.add<Collider>(Collider::Sphere{0.8f}, Vec3{0, 1.2f, 0}).isTrigger = true;
    chaser.addChild("look").add<MeshRenderer>(mesh).castsShadow = false;
    auto& chase = chaser.add<LookForPlayerWatsUp>();
    chase.player = player;
    // The fraction is dropped: 1 and 5 pass unchanged, but a speed of 1.5 would become 1.
    chase._speed = static_cast<int>(speed);
    return chaser;
}

/// Takes the prompts and the pause off the screen once the run is over, won or lost, so that none is left
/// under its panel.
class PromptsAtTheEnd : public Component {
public:
    // This takes the row that holds the prompts rather than the prompts, so the state that the
    // controller gives each of them is left alone.
    std::vector<Ref<Object>> untilTheEnd;
    std::vector<Ref<Object>> endings;

private:
    // Both states are written on every frame, so these objects come back if no ending is shown,
    // and hiding one from elsewhere lasts no longer than until the next late update.
    void onLateUpdate() override {
        const bool over =
            std::ranges::any_of(endings, [](const Ref<Object>& end) { return end && end->activeSelf(); });
        for (const Ref<Object>& shown : untilTheEnd) {
            if (shown) shown->setActive(!over);
        }
    }
};

/// The pause: the clock and the hunters stand still, and the run can be begun again or left. Returns its
/// button, and the menu that it opens.
std::pair<Widget, Widget> addPause(Widget screen, int self) {
    const Widget button =
        hudButton(screen, "pause", Icon::Pause, Key::Escape).at(anchor::topRight, theme::hudMargin);
    const PauseMenu menu = addPauseMenu(screen, "quest.menu");
    Object& pause = screen.object().addChild("Pause");
    auto& time = pause.add<timescallerr>();
    auto& panel = pause.add<onoffgenius>();
    panel._obj = menu.root;
    button.onClick(panel, &onoffgenius::_On).onClick(time, &timescallerr::_stop);
    menu.resume.onClick(panel, &onoffgenius::_Off).onClick(time, &timescallerr::_play);

    // Time stays stopped across scenes, so both ways out let it go on first.
    const Widget loading = kit::loadingScreen(screen.object().scene(), "pause-loading").root;
    // The two ways out differ in the scene alone: this one names the current scene, while `leave`
    // keeps the default of changescenee. They can share a loading screen because a run is left by
    // one of them.
    auto& again = pause.add<changescenee>();
    again._scene_menu = self;
    again._menu_pan = loading;
    menu.restart.onClick(time, &timescallerr::_play).onClick(again, &changescenee::_Menu);
    auto& leave = pause.add<changescenee>();
    leave._menu_pan = loading;
    menu.quitToMenu.onClick(time, &timescallerr::_play).onClick(leave, &changescenee::_Menu);
    // The builder needs both: the button goes away at an ending, and the menu halts the walker.
    return {button, menu.root};
}

/// A prompt at the foot of the screen, pressed by a click, a touch or E.
Widget addPrompt(Widget row, std::string name, const char* words, Icon icon) {
    // All the prompts share one key, so two shown at once would both claim E. They start hidden,
    // and the controller holds their objects to show them.
    return kit::heroButton(row, std::move(name), words, icon).shortcut(Key::E).hidden();
}

/// A panel of the HUD only tells, and a drag that starts on it still looks round.
Widget seeThrough(Widget panel) {
    // Walker::readPointers drops a press wherever the UI reports a blocker, so a blocking panel
    // would swallow the drag. The panel must have an Image, as the result of get is not tested.
    panel.object().get<Image>()->blocksPointer = false;
    return panel;
}

// The step number picks both the words and the name: 2 gives "quest.guide2" and "hint-2".
Widget addHint(Widget board, int step, bool shown) {
    TextStyle style = theme::strong;
    style.wrap = true;
    const Widget hint =
        kit::label(board, fmt::format("quest.guide{}", step), style).named(fmt::format("hint-{}", step));
    return shown ? hint : hint.hidden();
}

}  // namespace

// The order of building matters. The player and his controller come before the things and hunters
// that refer to them, and the lose panel, the dark cover and the pause menu come before the lists
// that copy their references.
void buildNightYard(Scene& scene) {
    Engine& engine = scene.engine();
    Assets& assets = engine.assets();
    const YardMeshes meshes = yardMeshes(assets);

    Object& yard = scene.create("night yard");
    yard.add<Sky>(nightAir());
    yard.add<MeshRenderer>(meshes.yard).castsShadow = false;
    // One metre thick and sunk by half of that, so its top lies at y = 0, the height from which
    // ground() measures.
    auto& floor = yard.add<Collider>(Collider::Box{{60, 1, 60}}, Vec3{0, -0.5f, 0});
    floor.fixed = true;

    // The player: a walker with eyes, and the level's controller on him.
    Object& player = scene.create("player", {ground(startSpot), euler(0, 0, 0)});
    player.tag = std::string(tags::player);
    auto& body = player.add<RigidBody>();
    // Walker sets the pose itself, so physics must not move him as well. His bounds are what hold
    // him in the yard.
    body.kinematic = true;
    player.add<Collider>(Collider::Capsule{0.35f, 1.8f}, Vec3{0, 0.9f, 0});
    auto& walker = player.add<Walker>();
    walker.boundsLow = yardLow;
    walker.boundsHigh = yardHigh;
    // The head is a child, so it follows the body's yaw and adds only pitch. The camera, the
    // listener and the controller's eye all share it.
    Object& head = player.addChild("head", {{0, eyeHeight, 0}});
    head.tag = std::string(tags::mainCamera);
    auto& camera = head.add<Camera>();
    camera.nearClip = 0.1f;
    camera.farClip = 60;
    camera.fieldOfView = 62;
    head.add<AudioListener>();
    walker.head = head;
    auto& level = player.add<RandomSpawnItemsInEvent>();
    level.eye = head;

    // What the quest is played with.
    Object& book = addThing(yard, "book1", ground(bookSpot), {0.8f, 1.9f, 0.8f}, meshes.lectern);
    level._guide_collider = book.get<Collider>();
    level._guide_arrow = addArrow(yard, "guide-arrow", ground(bookSpot, 1.8f), meshes.arrow, true);

    // Pointers to the numbered fields let the loop fill them by index: can 0 goes with
    // _fuel_arrow1, can 2 with _fuel_arrow3.
    std::array<Ref<Object>*, 3> fuelArrows{&level._fuel_arrow1, &level._fuel_arrow2, &level._fuel_arrow3};
    for (std::size_t i = 0; i < fuelSpots.size(); ++i) {
        Object& can = addThing(yard, "fuel", ground(fuelSpots[i]), {0.7f, 1.8f, 0.7f}, meshes.fuelCan);
        *fuelArrows[i] = addArrow(can, "fuel-arrow", {0, 1.4f, 0}, meshes.arrow, true);
        // The arrow is on already but hangs under the can, so switching the can on shows both.
        can.setActive(false);
        level._fuel.emplace_back(can);
    }
    std::array<Ref<Object>*, 4> panelArrows{&level._crane_arrow1, &level._crane_arrow2, &level._crane_arrow3,
                                            &level._crane_arrow4};
    for (std::size_t i = 0; i < panelSpots.size(); ++i) {
        const Vec2 spot = panelSpots[i];
        Object& panel = addThing(yard, "Shitok", ground(spot), {1.2f, 2.2f, 1.2f}, meshes.panel);
        // Turns the panel to face the middle of the yard: from {-15.5, 8} it looks along {15.5,
        // -8}. A panel at the very middle would have no direction to face.
        panel.setRotation(lookRotation(-ground(spot)));
        *panelArrows[i] = addArrow(panel, "panel-arrow", {0, 2.4f, 0}, meshes.arrow, false);
        // Unlike a can's arrow, this one is off by itself too, so showing the panel does not yet
        // show its arrow.
        panel.setActive(false);
        level._electricity.emplace_back(panel);
    }

    // The pump has no collider of its own. Four thin faces stand round it, and each gives the
    // controller one collider and one arrow.
    Object& pump = yard.addChild("fuel pump", {ground(pumpSpot)});
    pump.add<MeshRenderer>(meshes.pump).castsShadow = false;
    std::array<Ref<Collider>*, 4> pumpColliders{&level._crane_collider1, &level._crane_collider2,
                                                &level._crane_collider3, &level._crane_collider4};
    std::array<Ref<Object>*, 4> pumpArrows{&level._crane_arrow11, &level._crane_arrow21,
                                           &level._crane_arrow31, &level._crane_arrow41};
    for (std::size_t side = 0; side < 4; ++side) {
        // A quarter turn for each side: 0 gives {0, 0, 0.55}, 1 gives {0.55, 0, 0}, and 2 and 3
        // are their opposites.
        const Vec3 out = euler(0, 90.0f * static_cast<float>(side), 0) * Vec3{0, 0, 0.55f};
        Object& face = pump.addChild("crane", {out});
        auto& box = face.add<Collider>(Collider::Box{{1, 2, 0.1f}}, Vec3{0, 1, 0});
        box.fixed = true;
        // The box is 1 wide and 0.1 deep, so it must be turned outwards to lie flat along its side
        // of the pump.
        face.setRotation(lookRotation(out));
        *pumpColliders[side] = box;
        // Set 0.55 * 1.8 = 0.99 metres out from the pump's middle, so that the four arrows stand
        // apart.
        Object& arrow = addArrow(pump, "pump-arrow", out * 1.8f + Vec3{0, 2.4f, 0}, meshes.arrow, false);
        arrow.setLocalScale(Vec3(0.7f));
        *pumpArrows[side] = arrow;
    }

    Object& key = addThing(yard, "keyCAR", ground(keySpot), {0.8f, 1.8f, 0.8f}, meshes.keyTable);
    key.setActive(false);
    level._key = key;

    Object& car = yard.addChild("hot-rod stock", {ground(carSpot, chassis::originHeight), euler(0, 200, 0)});
    addCarLooks(car, *loadCar(engine, "ember", 0));
    car.add<Collider>(Collider::Box{{2, 2.4f, 4.4f}}, Vec3{0, 0.8f, 0}).fixed = true;
    addRandomHorn(car);
    level.Arrow_Car = addArrow(yard, "car-arrow", ground(carSpot, 2.2f), meshes.arrow, false);

    // The fuel can in the player's hand.
    Object& hand = head.addChild("hand fuel", {{0.35f, -0.45f, 0.7f}, euler(0, -20, 0)});
    // As a child of the head, the can keeps its place in view whichever way the player looks.
    hand.add<MeshRenderer>(meshes.fuelCan).castsShadow = false;
    hand.setLocalScale(Vec3(0.5f));
    hand.setActive(false);
    level.Handfuel = hand;

    // Who hunts the player. The player's reach feels a hunter's touch a moment before his body does; were it
    // on a hunter, one hunter passing through the other would end the run.
    addChaser(scene, "ghost", ghostStart, player, ghostSpeed, meshes.ghost);
    // With a radius of 0.6 against the body's 0.35, the reach extends a quarter of a metre
    // further.
    Object& reach = player.addChild("reach", {{0, eyeHeight / 2, 0}});
    auto& touch = reach.add<Collider>(Collider::Sphere{0.6f});
    touch.isTrigger = true;
    auto& haunt = reach.add<RegGhost>();
    Object& monster = addChaser(scene, "monster", monsterStart, player, monsterSpeed, meshes.monster);
    monster.get<LookForPlayerWatsUp>()->spawnSound = sound(assets, Sound::Klaxon);
    // The ghost hunts from the start, but the monster waits until its object is switched on
    // through _hotRod.
    monster.setActive(false);
    level._hotRod = monster;

    // The HUD.
    const Widget screen = kit::screen(scene, "hud");
    const Widget top = kit::row(screen).named("top").at(anchor::top, theme::hudMargin).gap(theme::gap);
    const Widget hints = seeThrough(kit::panel(screen)
                                        .named("hints")
                                        .width(theme::menuWidth)
                                        .at(anchor::topLeft, theme::hudMargin)
                                        .padded(theme::gap));
    kit::label(hints, "quest.task", theme::caption);
    std::array<Ref<Object>*, 6> guides{&level._guide1, &level._guide2, &level._guide3,
                                       &level._guide4, &level._guide5, &level._guide6};
    // Steps count from 1, like the keys of their words, and the array from 0: step 6 fills
    // guides[5], which is _guide6. The first hint alone is shown at the start.
    for (int step = 1; step <= 6; ++step)
        *guides[static_cast<std::size_t>(step - 1)] = addHint(hints, step, step == 1).object();
    const Widget clock = seeThrough(kit::panel(top).named("clock").padded(theme::gap));
    level.time = kit::value(clock, "time", theme::display).text();

    const Widget prompts =
        kit::row(screen).named("prompts").at(anchor::bottom, theme::hudMargin).gap(theme::gap);
    // Each prompt is tied both ways: its click calls a method of the controller, and its object
    // goes into a field so that the controller can show it.
    level._guide0 = addPrompt(prompts, "read-guide", "quest.read_guide", Icon::Guide)
                        .onClick(level, &RandomSpawnItemsInEvent::_Get_Guide)
                        .object();
    level._button_get_fuel = addPrompt(prompts, "take-fuel", "quest.take_fuel", Icon::Fuel)
                                 .onClick(level, &RandomSpawnItemsInEvent::_Get_Fuel_Can)
                                 .object();
    level._wires = addPrompt(prompts, "open-panel", "quest.open_panel", Icon::Engine)
                       .onClick(level, &RandomSpawnItemsInEvent::_Get_Electricity)
                       .object();
    level._fill_the_fuel = addPrompt(prompts, "fill-fuel", "quest.fill_fuel", Icon::Fuel)
                               .onClick(level, &RandomSpawnItemsInEvent::_Fill_fuel)
                               .object();
    level._keyGet = addPrompt(prompts, "take-key", "quest.take_key", Icon::Key)
                        .onClick(level, &RandomSpawnItemsInEvent::_Get_Key)
                        .object();
    level._win = addPrompt(prompts, "drive-off", "quest.drive_off", Icon::Car)
                     .onClick(level, &RandomSpawnItemsInEvent::_Win)
                     .object();
    kit::icon(screen, Icon::Plus, theme::ink.withAlpha(0.6f), theme::icon)
        .named("crosshair")
        .at(anchor::centre, 0);

    if (engine.input().touchScreen()) {
        // The left thumb walks from wherever it lands on the left of the screen; this shows where.
        const Widget pad = screen.child("move-pad", Placement::sized(Vec2(stickPad)))
                               .at(anchor::bottomLeft, theme::hudMargin);
        // The pad is only a picture. It lets presses through to Walker, which reads the stick
        // itself, and the corner radius of half its size makes it a circle.
        pad.add<Image>(ImageStyle{.color = theme::ink.withAlpha(0.08f),
                                  .cornerRadius = stickPad / 2,
                                  .outline = theme::ink.withAlpha(0.3f)})
            .blocksPointer = false;
        kit::icon(pad, Icon::Person, theme::ink.withAlpha(0.6f), theme::largeIcon).at(anchor::centre, 0);
        // The right thumb looks round from anywhere on the right; this says so.
        const Widget look = kit::row(screen).gap(theme::tightGap).at(anchor::bottomRight, theme::hudMargin);
        kit::icon(look, Icon::Camera, theme::ink.withAlpha(0.8f));
        kit::label(look, "quest.look_hint", theme::caption)
            .tinted(theme::ink.withAlpha(0.8f))
            .text()
            .outline = theme::dimmed;
    }

    level._guideStory = addStory(screen).object();
    level._wires_task = addWiring(screen, level, sound(assets, Sound::Click)).object();
    // Looked up by name, so the order of the scenes can change. The lose panel and the pause both
    // use it to start this scene again.
    const int self = engine.scenes().indexOf("halloween");
    level._LosePanel = addLosePanel(screen, self).object();
    // The controller and the reach hold the same panel, so whichever of them shows it, the walker
    // and the prompts respond alike.
    haunt._LosePanel = level._LosePanel;
    level.GamePlay_2 = engine.scenes().indexOf("halloween-escape");
    level._Dark = screen.child("dark").filling().add<Image>(ImageStyle{.color = theme::night}).object();
    level._Dark->setActive(false);
    const auto [pauseButton, pauseMenu] = addPause(screen, self);
    // The pause menu has to be listed although the pause stops time: a drag turns the head by
    // distance, not by time, so a stopped clock would not hold the view still.
    walker.haltWhileShown = {level._LosePanel, level._Dark, pauseMenu};
    auto& tidy = screen.add<PromptsAtTheEnd>();
    tidy.untilTheEnd = {prompts.object(), pauseButton.object()};
    // The pause menu is no ending, so the prompts and the pause button stay as they are beneath
    // it.
    tidy.endings = {level._LosePanel, level._Dark};
}

}  // namespace cs
