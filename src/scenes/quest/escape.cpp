/*
 * Builds the scene that follows a won night yard: the hot rod rolls past a still camera, then a
 * result panel comes up with the prize. DriveOut, on the car, moves it each frame and switches the
 * panel on after a delay. EscapePrize, on the panel's root, reads the win flag from the store,
 * pays, and picks one of two rows to show. The panel's button leaves through changescenee.
 */
#include "common/keys.h"
#include "content/cars/car_model.h"
#include "driving/events/candy.h"
#include "frontend/helpers/switches.h"
#include "frontend/menu/scene_loaders.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/store/store.h"
#include "scenes/cars/car_looks.h"
#include "scenes/cars/horns.h"
#include "scenes/kit/kit.h"
#include "scenes/quest/night_yard.h"
#include "scenes/quest/yard_models.h"
#include "scenes/race/candies.h"

namespace cs {

namespace {

// From its start at z = 2 the car reaches the camera's z of -20.5 after 22.5 / 9 = 2.5 seconds, so
// it has been out of view for about a second when the result appears. A change to the speed, the
// delay or the camera shifts that.
constexpr float driveSpeed = 9;      // Metres a second.
constexpr float resultDelay = 3.5f;  // Seconds.
constexpr float candySize = 72;

/// Drives the hot rod down the track and out of the gate, then shows the result.
class DriveOut : public Component {
public:
    // Must be set before the delay runs out, as it is followed without a test.
    Ref<Object> result;

private:
    void onStart() override {
        after("result", resultDelay, [this] { result->setActive(true); });
    }
    void onUpdate() override {
        object().setPosition(object().position() +
                             object().rotation() * axis::forward * (driveSpeed * deltaTime()));
    }
};

/// Pays the night yard's prize if a win is waiting for it, and says whether it did.
class EscapePrize : public Component {
public:
    // Exactly one of the two is shown once the component has started.
    Ref<Object> paid, unpaid;

private:
    void onStart() override {
        const bool won = store().get(keys::nightYardWon) == 1;
        if (won) {
            // Clearing the flag makes the prize a single payment: a later visit to this scene
            // reads 0 and shows the unpaid row.
            store().set(keys::nightYardWon, 0);
            object().add<PrizeForEventModeHalloween>()._Prize();
        }
        paid->setActive(won);
        unpaid->setActive(!won);
    }
};

}  // namespace

void buildNightYardEscape(Scene& scene) {
    Engine& engine = scene.engine();
    const YardMeshes meshes = yardMeshes(engine.assets());
    Object& yard = scene.create("night yard");
    yard.add<MeshRenderer>(meshes.yard).castsShadow = false;
    yard.add<Sky>(nightAir());

    Object& car = scene.create("hot rod", {{0, chassis::originHeight, 2}, euler(0, 180, 0)});
    addCarLooks(car, *loadCar(engine, "ember", 0));
    addCutSceneHorn(car);

    const Vec3 eye{3.5f, 1.7f, -20.5f};  // Just out of the gate, clear of the trees.
    // The aim is a point one metre up on the car's own line, x = 0, while the eye stands 3.5
    // metres aside, so the car passes beside the camera and not through it.
    Object& camera = scene.create("escape camera", {eye, lookRotation(Vec3{0, 1, -10} - eye)});
    camera.add<Camera>().farClip = 80;
    camera.add<AudioListener>();

    const Widget screen = kit::screen(scene, "hud");
    const auto [root, content] = kit::modal(screen, "escape-result");
    content.width(theme::menuWidth * 1.4f);
    kit::label(content, "quest.escaped", theme::display);
    kit::label(content, "quest.escaped_note", theme::body).centred();
    const Widget paid = kit::row(content)
                            .named("prize")
                            .on(theme::inset)
                            .padded({theme::wideGap, theme::gap})
                            .gap(theme::gap)
                            .aligned(Align::Centre, Align::Centre);
    // Asked for at 144 across and laid out at 72, so it stays sharp where a unit covers up to two
    // pixels.
    const Asset<Texture> candy = candyPicture(engine, CoinType::_3Lime, Size(2 * candySize));
    // Composed while the scene loads, so that the result comes in on time.
    engine.renderer().prepare(candy);
    paid.child("candy", Placement::sized(Vec2(candySize))).on({.sprite = {candy}, .keepAspect = true});
    kit::label(paid, kit::Words("quest.prize").with(PrizeForEventModeHalloween::limeCandies), theme::title)
        .tinted(candyTint(CoinType::_3Lime));
    const Widget unpaid = kit::note(content, Icon::Info, "quest.prize_taken")
                              .named("no-prize")
                              .aligned(Align::Centre, Align::Centre);
    auto& prize = root.add<EscapePrize>();
    prize.paid = paid.object();
    prize.unpaid = unpaid.object();
    auto& back = root.add<changescenee>();
    back._menu_pan = kit::loadingScreen(scene).root;
    kit::primaryButton(content, "escape-menu", "quest.menu", Icon::Home)
        .height(theme::largeTouchSize)
        .onClick(back, &changescenee::_Menu);
    car.add<DriveOut>().result = root.object();
}

}  // namespace cs
