#pragma once

#include <memory>

#include "platform/audio/audio.h"
#include "platform/core/assets.h"
#include "platform/core/clock.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scene_loader.h"
#include "platform/services/services.h"

namespace cs {

class Ads;
class Application;
class Host;
class Input;
class Physics;
class Renderer;
class Scene;
class Store;
class Ui;
namespace net {
class Network;
}

/// What a game is made from. The defaults give one with no device and no disk.
struct EngineSetup {
    List<SceneEntry> scenes;
    std::filesystem::path resourceFolder = Resources::defaultFolder();
    /// Holds the save and the player's own `settings.toml`. If empty, nothing is kept.
    std::filesystem::path saveFolder;
    /// Texts that replace settings, by path: what the command line asks for.
    std::map<std::string, std::string> settingOverrides;
    std::uint64_t seed = 1;
    Size screenSize{1280, 720};
    AudioOutput audio = AudioOutput::None;
    Host* host = nullptr;
    LogLevel printLogFrom = LogLevel::Info;
    Log::Listener logListener;
    /// The server and the credentials. app/ gives the address of the embedded server when no setting names
    /// one.
    ServicesSetup online;

    /// `data/settings.toml`, overlaid with the player's own and then with the overrides.
    Data loadSettings() const;
};

/// One whole game: its scene and every service. Nothing is shared, so several can run side by side.
class Engine {
public:
    explicit Engine(EngineSetup setup);
    ~Engine();

    /// Plays one frame that lasts `realSeconds`, up to but not including its drawing.
    void playFrame(double realSeconds);
    /// Draws the current state. Needs a `Window`.
    void draw();
    /// Changes scene now, between frames.
    void enterScene(int buildIndex);
    /// Tells the components that the game is ending, and saves.
    void shutDown();

    Size screenSize() const { return screenSize_; }
    void setScreenSize(Size size) { screenSize_ = size; }

    Log& log() { return log_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    const Data& settings() const { return settings_; }
    Assets& assets() { return assets_; }
    SceneLoader& scenes() { return scenes_; }
    Application& application() { return *application_; }
    Store& store() { return *store_; }
    Input& input() { return *input_; }
    Physics& physics() { return *physics_; }
    Audio& audio() { return *audio_; }
    Renderer& renderer() { return *renderer_; }
    Ui& ui() { return *ui_; }
    Services& services() { return *services_; }
    /// The networking kit's settings, templates and links.
    net::Network& network() { return *network_; }
    /// The advertisements.
    Ads& ads() { return *ads_; }
    Scene& scene() { return *scene_; }

private:
    void changeSceneIfDue();

    Size screenSize_;
    Log log_;
    Clock clock_;
    Random random_;
    Resources resources_;
    Data settings_;
    Assets assets_;
    SceneLoader scenes_;
    // The scene comes first and so goes last: the services may hold references into it.
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Ui> ui_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<net::Network> network_;
    std::unique_ptr<Ads> ads_;
};

}  // namespace cs
