/*
 * Tallies sign-in tries by name and by address, and turns a tally beyond its free tries into a
 * wait. A try goes through admit before its password is checked, and through succeeded if that was
 * right. Both hold the one mutex throughout; the helpers take no lock and count on their caller's.
 */
#include "server/throttle.h"

#include <algorithm>
#include <cctype>

namespace cs::server {

namespace {

using namespace std::chrono_literals;

constexpr int freeTriesPerName = 5;
constexpr int freeTriesPerAddress = 20;  ///< Several players may share one address.
constexpr auto longestWait = 15min;
constexpr auto memory = 1h;
constexpr auto trust = std::chrono::days(30);
constexpr std::size_t mostRemembered = 100'000;  ///< Names, and addresses.

// Names that differ only in case share one tally, as they share one account in the database's
// index.
std::string folded(const std::string& name) {
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

}  // namespace

std::chrono::seconds SignInThrottle::admit(const std::string& name, const std::string& address, Time now) {
    const std::lock_guard lock(mutex_);
    const std::string key = folded(name);
    const auto nameWait = isKnown(key, address, now) ? 0s : waitFor(names_, key, freeTriesPerName, now);
    const auto wait = std::max(nameWait, waitFor(addresses_, address, freeTriesPerAddress, now));
    // A refused try is not counted, so trying too early does not lengthen the wait.
    if (wait > 0s) return wait;
    count(names_, key, now);
    count(addresses_, address, now);
    return 0s;
}

void SignInThrottle::succeeded(const std::string& name, const std::string& address, Time now) {
    const std::lock_guard lock(mutex_);
    const std::string key = folded(name);
    names_.erase(key);
    uncount(addresses_, address);
    if (signedIn_.size() >= mostRemembered) {
        std::erase_if(signedIn_, [&](const auto& entry) { return now - entry.second > trust; });
        if (signedIn_.size() >= mostRemembered) signedIn_.clear();  // Memory comes first.
    }
    signedIn_[{key, address}] = now;
}

bool SignInThrottle::isKnown(const std::string& key, const std::string& address, Time now) const {
    const auto found = signedIn_.find({key, address});
    return found != signedIn_.end() && now - found->second <= trust;
}

std::chrono::seconds SignInThrottle::waitFor(const Tally& tally, const std::string& key, int freeTries,
                                             Time now) {
    const auto found = tally.find(key);
    if (found == tally.end() || found->second.count < freeTries) return 0s;
    // With 5 free tries, a count of 5 waits 1 second, 6 waits 2 and 9 waits 16; 15 would wait 1024
    // and is held to 900. The limit of 20 keeps the shift within an int.
    const int beyond = std::min(found->second.count - freeTries, 20);
    const auto wait = std::min<std::chrono::seconds>(std::chrono::seconds(1 << beyond), longestWait);
    // Rounded up, or the last fraction of a second would read as no wait.
    const auto left = std::chrono::ceil<std::chrono::seconds>(found->second.last + wait - now);
    return std::max(left, 0s);
}

void SignInThrottle::count(Tally& tally, const std::string& key, Time now) {
    if (tally.size() >= mostRemembered) {
        std::erase_if(tally, [&](const auto& entry) { return now - entry.second.last > memory; });
        if (tally.size() >= mostRemembered) tally.clear();  // Memory comes first.
    }
    Failures& failures = tally[key];
    // A new entry's time is the epoch, so it starts from 0 here too.
    if (now - failures.last > memory) failures.count = 0;
    ++failures.count;
    failures.last = now;
}

void SignInThrottle::uncount(Tally& tally, const std::string& key) {
    const auto found = tally.find(key);
    if (found == tally.end()) return;
    if (--found->second.count <= 0) tally.erase(found);
}

}  // namespace cs::server
