#include "server/rate_limit.h"

#include <algorithm>

namespace cs::server {

namespace {

using namespace std::chrono_literals;
using Hours = std::chrono::duration<double, std::ratio<3600>>;

constexpr std::size_t mostRemembered = 100'000;  ///< Addresses.
constexpr auto sweepEvery = 1min;

}  // namespace

std::chrono::seconds RateLimit::take(const std::string& address, Time now) {
    if (perHour_ <= 0) return 1h;
    const std::lock_guard lock(mutex_);
    if (now - swept_ >= sweepEvery || buckets_.size() >= mostRemembered) {
        // A full bucket says no more than a missing one, so what an address did is forgotten once its bucket
        // has filled again.
        std::erase_if(buckets_, [&](const auto& entry) { return triesAt(entry.second, now) >= perHour_; });
        swept_ = now;
        if (buckets_.size() >= mostRemembered) buckets_.clear();  // Memory comes first.
    }
    Bucket& bucket = buckets_.try_emplace(address, Bucket{static_cast<double>(perHour_), now}).first->second;
    bucket = {triesAt(bucket, now), std::max(bucket.filled, now)};
    if (bucket.tries >= 1) {
        bucket.tries -= 1;
        return 0s;
    }
    return std::chrono::ceil<std::chrono::seconds>(Hours((1 - bucket.tries) / perHour_));
}

void RateLimit::giveBack(const std::string& address) {
    const std::lock_guard lock(mutex_);
    const auto found = buckets_.find(address);
    if (found != buckets_.end())
        found->second.tries = std::min(found->second.tries + 1, static_cast<double>(perHour_));
}

double RateLimit::triesAt(const Bucket& bucket, Time now) const {
    // A clock that goes back gives nothing, and takes nothing either.
    const double hours = std::max(Hours(now - bucket.filled).count(), 0.0);
    return std::min(bucket.tries + hours * perHour_, static_cast<double>(perHour_));
}

}  // namespace cs::server
