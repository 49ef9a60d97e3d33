/*
 * Runs the room-name screen, from typing a name to being in a room or reading why not. Creating
 * and joining share `start`, which hides the name screen, waits for the network and then either
 * sets `inRoom_` or shows the error. While `inRoom_` is set, `onUpdate` watches the runner and
 * reports its end. Region pings are asked for in a separate repeating routine, and two small
 * components handle a failed join and the choice of region.
 */
#include "multiplayer/room/room_screen.h"

#include <cctype>

#include <fmt/ranges.h>

#include "frontend/localisation/phrase.h"
#include "frontend/menu/scene_loaders.h"
#include "platform/engine.h"
#include "platform/net/network.h"
#include "platform/scene/scene.h"
#include "platform/ui/dropdown.h"

namespace cs {

namespace {

constexpr float refreshPeriod = 2;  // Seconds from each answer.
constexpr float leavingTime = 1;    // Seconds.
constexpr std::string_view regionGap = "     ";
/// While no region answers.
constexpr std::string_view noRegion = "-";

/// What the error screen says for each way a start or a room can fail.
constexpr struct {
    net::ShutdownReason reason;
    std::string_view words;
} reasonWords[] = {
    {net::ShutdownReason::GameIsFull, "rooms.full"},
    {net::ShutdownReason::ConnectionTimeout, "rooms.unreachable"},
    {net::ShutdownReason::ConnectionRefused, "rooms.unreachable"},
    {net::ShutdownReason::ConnectionLost, "rooms.lost"},
    {net::ShutdownReason::IncompatibleVersion, "rooms.version"},
};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // `std::tolower` is undefined for negative values other than EOF, and a plain `char` above 127
    // can be negative, so it goes through `unsigned char` first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

void CustomMultiplayerUI::onStart() {
    createRoomButton->onClick.bind(*this, &CustomMultiplayerUI::CreateRoom);
    returnRoomButton->onClick.bind(*this, &CustomMultiplayerUI::ReturnToTheRooms);
    joinRoomButton->onClick.bind(*this, &CustomMultiplayerUI::JoinRoom);
    leaveButton->onClick.bind(*this, &CustomMultiplayerUI::Leave);
    launch(RefreshRegionDropdown());
}

Routine CustomMultiplayerUI::RefreshRegionDropdown() {
    _tokenSource = {};
    Task<std::vector<net::RegionInfo>> asking =
        net::NetRunner::availableRegions(engine().network(), "", _tokenSource.token());
    const std::vector<net::RegionInfo> regions = co_await std::move(asking);
    std::vector<std::string> options;
    options.reserve(regions.size());
    for (const net::RegionInfo& found : regions)
        options.push_back(fmt::format("{} - {}", found.code, found.pingMs));
    // Regions "us" at 37 ms and "eu" at 90 ms give "us - 37" and "eu - 90" with the gap between
    // them. An empty answer gives the dash.
    _Dropdown->setText(options.empty() ? std::string(noRegion)
                                       : fmt::to_string(fmt::join(options, regionGap)));
    // Set after the answer has come, so a slow one delays the next round instead of letting
    // requests pile up.
    after("RefreshRegionDropdown", refreshPeriod, [this] { launch(RefreshRegionDropdown()); });
}

net::AppSettings CustomMultiplayerUI::BuildCustomAppSetting(std::string_view region,
                                                            std::string_view customAppID,
                                                            std::string_view appVersion) const {
    net::AppSettings settings = engine().network().settings();
    settings.appVersion = appVersion;
    settings.useNameServer = true;
    if (!customAppID.empty()) settings.appId = customAppID;
    // "EU" is sent as "eu". With no region given, the global settings' `fixedRegion` stays in the
    // copy.
    if (!region.empty()) settings.fixedRegion = lowerCase(region);
    return settings;
}

void CustomMultiplayerUI::CreateRoom() {
    launch(start(creatingCanvas));
}

void CustomMultiplayerUI::JoinRoom() {
    launch(start(loadingCanvas));
}

// `overlay` is taken by value because the routine uses it again after the wait, when a reference
// to the caller's argument could be gone.
Routine CustomMultiplayerUI::start(Ref<Object> overlay) {
    const std::string name = roomNameInput->text();
    // Checked before the canvases change, so an empty name leaves the player on the same screen.
    if (name.empty()) co_return;
    multiplayerCanvas->setActive(false);
    overlay->setActive(true);

    // Named, and not a temporary of the await, whose parts the compiler would free twice.
    net::StartArgs args{.mode = net::GameMode::Shared,
                        .sessionName = name,
                        .playerCount = 8,
                        .customAppSettings = BuildCustomAppSetting(region, "", roomVersion)};
    Task<net::StartResult> starting = runner->startGame(std::move(args));
    const net::StartResult result = co_await std::move(starting);
    overlay->setActive(false);
    // `inRoom_` is still false here, so `onUpdate` does not report the same failure again as a
    // lost connection.
    if (!result.ok) co_return showError(result.reason);
    inRoom_ = true;
    cancel("RefreshRegionDropdown");
}

void CustomMultiplayerUI::showError(net::ShutdownReason reason) {
    // Stands for a reason that `reasonWords` lacks. These are phrase keys, which are looked up in
    // the player's language below.
    std::string_view words = "rooms.failed";
    for (const auto& known : reasonWords) {
        if (known.reason == reason) words = known.words;
    }
    if (errorReason) errorReason->setText(phrase(engine().resources(), words).in(languageOf(store())));
    errorCanvas->setActive(true);
}

void CustomMultiplayerUI::onUpdate() {
    // However the room ends under the player, he is told, and offered the ways back.
    if (inRoom_ && !(runner && runner->isRunning())) {
        // Cleared before the error is shown, or the loss would be reported again at the next
        // frame.
        inRoom_ = false;
        showError(net::ShutdownReason::ConnectionLost);
    }
}

void CustomMultiplayerUI::ReturnToTheRooms() {
    ReloadLevel->setActive(true);
    after("ReloadScene", leavingTime, [this] { ReloadScene(); });
}

void CustomMultiplayerUI::Leave() {
    LoadMainMenu->setActive(true);
    after("_Leaved", leavingTime, [this] { _Leaved(); });
}

void CustomMultiplayerUI::ReloadScene() {
    engine().scenes().load(engine().scenes().currentIndex());
}

void CustomMultiplayerUI::_Leaved() {
    engine().scenes().loadInBackground(menuSceneIndex);
}

void CannotJoinRoom::OnEnabled() {
    after("OnJoinFailed", delay, [this] { OnJoinFailed(); });
}

void CannotJoinRoom::OnJoinFailed() {
    _our_Panel->setActive(false);
    scene().instantiate(_error_msg);
}

void ChangeSelectedRegion::onCreate() {
    const Ref<Dropdown> dropdown = object().get<Dropdown>();
    if (!dropdown) return;
    // A reference, unlike the copy in `BuildCustomAppSetting`: a choice changes the global
    // settings themselves. The handler below keeps this reference, so the settings must outlive
    // it.
    net::AppSettings& settings = engine().network().settings();
    dropdown->options = {"us", "eu", "asia"};
    dropdown->onChanged.add(*this, [this, dropdown, &settings](int index) {
        settings.fixedRegion = dropdown->options[index];
        log().info("Setting region to {}", settings.fixedRegion);
    });
    log().info("Initial region is {}", settings.fixedRegion);
    const auto found = std::ranges::find(dropdown->options, settings.fixedRegion);
    // The position in the list is the value: "eu" gives 1. A region outside the list, an empty one
    // or one in capitals gives 0, which is "us".
    dropdown->setValue(
        found == dropdown->options.end() ? 0 : static_cast<int>(found - dropdown->options.begin()));
}

}  // namespace cs
