#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace cs {

/// What a game asks for with an advertisement. Extras travel with the ad and are named in its response; a
/// keyword makes the creatives that share it the ones drawn from.
struct AdRequest {
    std::map<std::string, std::string> extras;
    std::set<std::string> keywords;
};

/// Why an advertisement did not load or show.
struct AdError {
    enum Code { Internal = 0, InvalidRequest = 1, NoFill = 3, AlreadyShown = 10, NotReady = 11, Busy = 12 };

    Code code = Internal;
    std::string message;

    std::string toString() const;
};

/// What watching a rewarded advertisement to its end earns.
struct Reward {
    std::string type;
    double amount = 0;
};

/// What an impression was worth, in millionths of the currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

/// Where a loaded advertisement came from.
struct ResponseInfo {
    std::string responseId;
    std::string creative;  ///< Its headline.
    std::map<std::string, std::string> extras;

    std::string toString() const;
};

struct InitializationStatus {
    bool ready = true;
    std::string description;
};

}  // namespace cs
