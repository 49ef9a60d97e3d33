#pragma once

#include <functional>

#include "platform/ads/ads.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cs {

/// Plays an advertisement over the whole screen: the creative, a countdown and a close button. Its time is
/// the game's clock, paused or not. It ends by itself once the time is up, or early when it is closed.
class AdCard : public Component {
public:
    AdCard(double seconds, std::string countdownWords, std::function<void(bool watched)> ended)
        : seconds_(seconds), countdownWords_(std::move(countdownWords)), ended_(std::move(ended)) {}

    Ref<Text> countdown;
    Ref<Image> progress;

    /// Ends it before its time.
    void close() { end(false); }
    /// Until it has ended.
    bool running() const { return !over_; }

private:
    void onStart() override;
    void onUpdate() override;
    void show(double left);
    void end(bool watched);

    double seconds_;
    std::string countdownWords_;
    std::function<void(bool)> ended_;
    double startedAt_ = 0;
    bool over_ = false;
};

/// The card of `ad`, called "ad-card", over every canvas of `scene`. Its close button is "ad-close", and the
/// creative "ad-creative".
Object& addAdCard(Scene& scene, const LoadedAd& ad, bool rewarded, std::function<void(bool watched)> ended,
                  std::function<void()> clicked);

}  // namespace cs
