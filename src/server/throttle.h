#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace cs::server {

/// Slows down guessing: after a few failed sign-ins to one name, or from one address, each further try has to
/// wait, twice as long each time. It lives in memory only, and forgets a name or address an hour after its
/// last failure.
class SignInThrottle {
public:
    using Time = std::chrono::system_clock::time_point;

    /// How long a sign-in to `name` from `address` has to wait; zero when it may go ahead now, and then it
    /// counts as failed until `succeeded` says otherwise. So tries sent all at once cannot each slip in
    /// before the first has been found wrong.
    std::chrono::seconds admit(const std::string& name, const std::string& address, Time now);
    /// A right password clears the name's failures, and takes this try off the address's. The address keeps
    /// the rest, since it may be guessing at many names.
    void succeeded(const std::string& name, const std::string& address);

private:
    struct Failures {
        int count = 0;
        Time last;
    };
    using Tally = std::map<std::string, Failures, std::less<>>;

    static std::chrono::seconds waitFor(const Tally& tally, const std::string& key, int freeTries, Time now);
    static void count(Tally& tally, const std::string& key, Time now);
    static void uncount(Tally& tally, const std::string& key);

    std::mutex mutex_;
    Tally names_;
    Tally addresses_;
};

}  // namespace cs::server
