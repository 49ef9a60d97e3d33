#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_types.h"
#include "platform/ads/creative.h"
#include "platform/scene/component.h"

namespace cs {

class Engine;
class Object;

/// An advertisement as it loaded: what it shows, and where it came from.
struct LoadedAd {
    AdCreative creative;
    AdFrame frame;
    ResponseInfo info;
};

/// The advertisements of one game, from a network of its own whose creatives the game supplies. A load
/// takes `loadTime` seconds of the game's clock, paused or not, and completes early in a frame, where the
/// services' answers do. Showing one covers the whole screen with a card and a countdown.
///
/// Every callback names an owner, and is dropped if the owner has gone by the time it is due.
class Ads {
public:
    using Supplier = std::function<AdCampaign()>;
    using InitializationCallback = std::function<void(const InitializationStatus&)>;
    using LoadCallback = std::function<void(std::optional<LoadedAd>, const AdError&)>;

    static constexpr double defaultLoadTime = 1;  // s
    static constexpr double watchTime = 5;        // s, from the card coming up to the reward

    explicit Ads(Engine& engine);
    ~Ads();

    double loadTime = defaultLoadTime;  ///< Seconds.

    /// Completes in the next frame.
    void initialize(Component& owner, InitializationCallback done);
    bool initialized() const { return initialized_; }
    /// While it is on, the ads' events wait for the start of the next frame, where completions run, instead
    /// of being raised from the middle of one. It holds for every ad of the game until it is switched again.
    void setRaiseAdEventsOnMainThread(bool on) { eventsAtFrameStart_ = on; }
    bool raisesAdEventsOnMainThread() const { return eventsAtFrameStart_; }

    /// What the ads show. It is asked at each load, so that the words are in the language of the moment.
    void setCreatives(Supplier supplier) { supplier_ = std::move(supplier); }
    bool hasCreatives() const { return static_cast<bool>(supplier_); }

    /// Asks for an ad for that unit. Rewarded and interstitial ads load through this.
    void request(Component& owner, const std::string& unitId, const AdRequest& request, LoadCallback done);

    /// Whether an ad covers the screen now.
    bool showing() const;
    /// Covers the screen with the card of `ad`, in the running scene. `ended` hears whether it was watched to
    /// its end, and `clicked` each press on the creative.
    void present(const LoadedAd& ad, bool rewarded, std::function<void(bool watched)> ended,
                 std::function<void()> clicked);

    /// Raises an ad event now, or at the next frame's start, as the switch says.
    void raise(std::function<void()> event);

    /// Called by the engine early in each frame.
    void poll();

private:
    struct PendingLoad {
        double due;
        std::string unitId;
        AdRequest request;
        Ref<Component> owner;
        LoadCallback done;
    };

    void complete(const PendingLoad& load);
    double now() const;

    Engine& engine_;
    bool eventsAtFrameStart_ = false;
    bool initialized_ = false;
    Supplier supplier_;
    std::vector<PendingLoad> loads_;
    std::vector<std::pair<Ref<Component>, InitializationCallback>> initializing_;
    std::vector<std::function<void()>> events_;
    int responses_ = 0;
    Ref<Object> card_;
};

}  // namespace cs
