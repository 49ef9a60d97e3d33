#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace cs::server {

/// Lets each address do a thing at most so many times an hour. Each has a bucket of tries that holds that
/// many when full and fills again at that rate, so a few may come at once and then a steady trickle. It lives
/// in memory only.
class RateLimit {
public:
    using Time = std::chrono::system_clock::time_point;

    explicit RateLimit(int perHour) : perHour_(perHour) {}

    /// Zero if `address` may go ahead now, which takes a try; else how long it has to wait for one.
    std::chrono::seconds take(const std::string& address, Time now);
    /// Gives back a try that came to nothing.
    void giveBack(const std::string& address);

private:
    struct Bucket {
        double tries;
        Time filled;  ///< When `tries` was last brought up to date.
    };

    /// The tries that the bucket holds at `now`.
    double triesAt(const Bucket& bucket, Time now) const;

    int perHour_;
    std::mutex mutex_;
    std::map<std::string, Bucket, std::less<>> buckets_;
    Time swept_;  ///< When the full buckets were last let go.
};

}  // namespace cs::server
