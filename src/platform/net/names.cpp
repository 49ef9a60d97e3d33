/*
 * Builds readable text for players, shutdown reasons and relay addresses.
 */
#include <fmt/format.h>

#include "platform/net/link.h"
#include "platform/net/player_ref.h"
#include "platform/net/session.h"

namespace cs::net {

std::string PlayerRef::text() const {
    // Tested before the range check, so the master client keeps its own label even if its raw
    // value is not positive.
    if (raw_ == masterClient().raw_) return "[Player:MasterClient]";
    if (raw_ <= 0) return "[Player:None]";
    return fmt::format("[Player:{}]", raw_);
}

std::string_view nameOf(ShutdownReason reason) {
    switch (reason) {
        case ShutdownReason::Ok: return "Ok";
        case ShutdownReason::Error: return "Error";
        case ShutdownReason::IncompatibleVersion: return "IncompatibleVersion";
        case ShutdownReason::GameClosed: return "GameClosed";
        case ShutdownReason::GameIsFull: return "GameIsFull";
        case ShutdownReason::ConnectionRefused: return "ConnectionRefused";
        case ShutdownReason::ConnectionTimeout: return "ConnectionTimeout";
        case ShutdownReason::ConnectionLost: return "ConnectionLost";
        case ShutdownReason::OperationCanceled: return "OperationCanceled";
        case ShutdownReason::InvalidArguments: return "InvalidArguments";
        case ShutdownReason::TooManyRequests: return "TooManyRequests";
    }
    // Reached only by a value outside the cases above, such as a number cast to the enum; it reads
    // as a general error.
    return "Error";
}

std::string RelayAddress::text() const {
    // A colon in the host marks a numeric IPv6 address, whose brackets keep the port apart: "::1"
    // with port 5000 becomes "[::1]:5000".
    return host.find(':') != std::string::npos ? fmt::format("[{}]:{}", host, port)
                                               : fmt::format("{}:{}", host, port);
}

}  // namespace cs::net
