/*
 * Queues ad requests, start-up callbacks and events, and works them off in `poll`, which has to be
 * called regularly for anything queued to happen. A due load draws a creative from the supplier's
 * campaign and hands it to the caller, who can have it shown with `present`. `showing` then asks
 * that card whether it still runs. Waits use unscaled time, so slowing the game does not stretch
 * them.
 */
#include "platform/ads/ads.h"

#include <algorithm>

#include "platform/ads/ad_card.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace cs {

std::string AdError::toString() const {
    return fmt::format("Code: {}, message: {}", static_cast<int>(code), message);
}

std::string ResponseInfo::toString() const {
    std::string extrasText;
    for (const auto& [key, value] : extras)
        extrasText += fmt::format("{}{}={}", extrasText.empty() ? "" : ", ", key, value);
    // Doubled braces print as single ones, so the extras read as {a=1, b=2}, in key order because
    // they come from a map.
    return fmt::format("{{ response id: {}, creative: {}, extras: {{{}}} }}", responseId, creative,
                       extrasText);
}

Ads::Ads(Engine& engine) : engine_(engine) {}

Ads::~Ads() = default;

double Ads::now() const {
    return engine_.clock().unscaledNow();
}

void Ads::initialize(Component& owner, InitializationCallback done) {
    initializing_.emplace_back(owner, std::move(done));
}

void Ads::request(Component& owner, const std::string& unitId, const AdRequest& request, LoadCallback done) {
    // One that cannot be served is refused at the next frame, without the wait.
    const double wait = unitId.empty() ? 0 : loadTime;
    loads_.push_back({now() + wait, unitId, request, owner, std::move(done)});
}

bool Ads::showing() const {
    // An ended card no longer counts, even if its object is still there.
    const Ref<AdCard> player = card_ ? card_->get<AdCard>() : nullptr;
    return player && player->running();
}

void Ads::present(const LoadedAd& ad, bool rewarded, std::function<void(bool watched)> ended,
                  std::function<void()> clicked) {
    card_ = addAdCard(engine_.scene(), ad, rewarded, std::move(ended), std::move(clicked));
}

// Depending on the flag, the event waits for `poll` or runs before this call returns.
void Ads::raise(std::function<void()> event) {
    if (eventsAtFrameStart_) {
        events_.push_back(std::move(event));
    } else {
        event();
    }
}

void Ads::poll() {
    // What these raise waits for the next frame.
    for (const auto& event : std::exchange(events_, {})) event();

    // The list is emptied first, so a callback may call `initialize` again without changing the
    // list being walked.
    for (const auto& [owner, done] : std::exchange(initializing_, {})) {
        initialized_ = true;
        if (owner) owner->guarded([&done = done] { done({.ready = true, .description = "Ready."}); });
    }

    // Due loads leave `loads_` before their callbacks run, since a callback may request another ad
    // and so add to it.
    std::vector<PendingLoad> due;
    const double time = now();
    std::erase_if(loads_, [&](PendingLoad& load) {
        if (load.due > time) return false;
        due.push_back(std::move(load));
        return true;
    });
    for (const PendingLoad& load : due) complete(load);
}

void Ads::complete(const PendingLoad& load) {
    // With its owner gone, a load is dropped and its callback is not called.
    if (!load.owner) return;
    load.owner->guarded([&] {
        if (load.unitId.empty()) return load.done({}, {AdError::InvalidRequest, "The ad unit id is empty."});

        AdCampaign campaign = supplier_ ? supplier_() : AdCampaign{};
        // These point into `campaign`, which must stay alive and unchanged until the creative has
        // been copied out.
        std::vector<const AdCreative*> chosen;
        for (const AdCreative& creative : campaign.creatives) {
            if (std::ranges::any_of(load.request.keywords,
                                    [&](const auto& word) { return creative.keywords.contains(word); }))
                chosen.push_back(&creative);
        }
        // Keywords narrow the choice but cannot empty it: without a match, the whole campaign is
        // drawn from.
        if (chosen.empty()) {
            for (const AdCreative& creative : campaign.creatives) chosen.push_back(&creative);
        }
        if (chosen.empty()) return load.done({}, {AdError::NoFill, "No ad to show."});

        // The count itself is passed as the upper bound, so `integer` has to exclude it: with
        // three creatives, index 3 would be past the end.
        const AdCreative& creative = *chosen[engine_.random().integer(0, static_cast<int>(chosen.size()))];
        ResponseInfo info{fmt::format("{}-{}", load.unitId, ++responses_), creative.headline,
                          load.request.extras};
        load.done(LoadedAd{creative, campaign.frame, std::move(info)}, {});
    });
}

}  // namespace cs
