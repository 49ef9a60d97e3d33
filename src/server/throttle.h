#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace cs::server {

/// Slows down guessing: after a few failed sign-ins to one name, or from one address, each further try has to
/// wait, twice as long each time. A name's wait does not hold the addresses that have signed in to it before,
/// so guesses from elsewhere cannot keep its owner out. It lives in memory only, and forgets a name or
/// address an hour after its last failure, and an address that signed in to a name after 30 days.
class SignInThrottle {
public:
    using Time = std::chrono::system_clock::time_point;

    /// How long a sign-in to `name` from `address` has to wait; zero when it may go ahead now, and then it
    /// counts as failed until `succeeded` says otherwise. So tries sent all at once cannot each slip in
    /// before the first has been found wrong.
    std::chrono::seconds admit(const std::string& name, const std::string& address, Time now);
    /// A right password clears the name's failures, and takes this try off the address's. The address keeps
    /// the rest, since it may be guessing at many names. It is known to the name from now on.
    void succeeded(const std::string& name, const std::string& address, Time now);

private:
    struct Failures {
        int count = 0;
        Time last;
    };
    using Tally = std::map<std::string, Failures, std::less<>>;

    static std::chrono::seconds waitFor(const Tally& tally, const std::string& key, int freeTries, Time now);
    static void count(Tally& tally, const std::string& key, Time now);
    static void uncount(Tally& tally, const std::string& key);

    /// Whether `address` has signed in to the name of `key` lately.
    bool isKnown(const std::string& key, const std::string& address, Time now) const;

    std::mutex mutex_;
    Tally names_;
    Tally addresses_;
    std::map<std::pair<std::string, std::string>, Time> signedIn_;  ///< Name and address: when, last.
};

}  // namespace cs::server
