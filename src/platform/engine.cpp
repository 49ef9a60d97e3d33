/*
 * Builds a game's services around one scene and drives them in a fixed order. A frame takes in
 * input and network news, runs the physics steps that the clock grants, updates the scene, then
 * sends network traffic and changes scene if one is due. Drawing is a separate call, so a game can
 * play without it.
 */
#include "platform/engine.h"

#include "platform/ads/ads.h"
#include "platform/input/input.h"
#include "platform/net/network.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/services/application.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"

namespace cs {

Data EngineSetup::loadSettings() const {
    Data settings = Resources(resourceFolder).data("settings");
    const std::filesystem::path own = saveFolder / "settings.toml";
    std::error_code ignored;
    // The error code keeps a failed look at the disk from throwing; the file then counts as
    // absent.
    if (!saveFolder.empty() && exists(own, ignored)) settings = settings.overlaid(Data::load(own));
    for (const auto& [path, text] : settingOverrides) settings = settings.with(path, text);
    return settings;
}

namespace {

// An address given in the setup wins over the one in the settings.
ServicesSetup withServer(ServicesSetup online, const Data& settings) {
    if (online.server.empty()) online.server = settings["server"]["address"].text();
    return online;
}

}  // namespace

// Members are built in the order of their declaration: the settings precede the services that read
// them, and the services precede the network, which asks them for the server. The scene receives
// the engine while the pointers declared after it are still null.
Engine::Engine(EngineSetup setup)
    : screenSize_(setup.screenSize),
      log_(setup.printLogFrom, std::move(setup.logListener)),
      random_(setup.seed),
      resources_(setup.resourceFolder),
      settings_(setup.loadSettings()),
      scenes_(std::move(setup.scenes)),
      scene_(std::make_unique<Scene>(*this)),
      application_(std::make_unique<Application>(log_, setup.host)),
      store_(std::make_unique<Store>(log_, setup.saveFolder)),
      input_(std::make_unique<Input>(clock_)),
      physics_(std::make_unique<Physics>()),
      audio_(std::make_unique<Audio>(*this, setup.audio)),
      renderer_(std::make_unique<Renderer>(*this)),
      ui_(std::make_unique<Ui>(*this)),
      services_(std::make_unique<Services>(*application_, log_, withServer(setup.online, settings_),
                                           setup.saveFolder)),
      network_(std::make_unique<net::Network>(log_, settings_, services_->server())),
      ads_(std::make_unique<Ads>(*this)) {}

Engine::~Engine() {
    // Empties the scene while every service still exists; the members' own destruction would reach
    // it only after them.
    scene_->clear();
}

void Engine::playFrame(double realSeconds) {
    clock_.beginFrame(realSeconds);

    input_->beginFrame();
    ui_->handleInput();
    application_->runCompletions();
    network_->poll();
    ads_->poll();

    // May run no step or several in one frame. Each step ends by clearing the key edges it saw, so
    // a second step doesn't see the same press again.
    while (clock_.nextStep()) {
        scene_->step();
        physics_->step();
        input_->endStep();
    }

    scene_->update();
    scene_->runTimers();
    scene_->lateUpdate();
    network_->flush();
    scene_->destroyDoomed();
    // Comes after the update and the removal of doomed objects, so a scene is not replaced while
    // its components are being updated.
    changeSceneIfDue();

    ui_->update();
    audio_->update();
    store_->endFrame();
}

void Engine::draw() {
    renderer_->draw(ui_->paint());
}

void Engine::enterScene(int buildIndex) {
    scenes_.load(buildIndex);
    // Takes up the request at once instead of at the end of the next frame.
    changeSceneIfDue();
}

void Engine::shutDown() {
    scene_->announceQuit();
    store_->saveNow();
}

void Engine::changeSceneIfDue() {
    const SceneEntry* next = scenes_.takeDue();
    if (!next) return;
    scene_->replace(next->build);
    log_.info("Entered the scene {}", next->name);
}

}  // namespace cs
