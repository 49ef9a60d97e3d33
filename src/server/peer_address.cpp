#include "server/peer_address.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

namespace cs::server {

namespace {

constexpr std::size_t networkBytes = 8;  ///< Of an IPv6 address, which its network is given.

}  // namespace

std::string peerAddressOf(const sockaddr_storage& peer, socklen_t length) {
    if (peer.ss_family == AF_INET6 && length >= sizeof(sockaddr_in6)) {
        in6_addr address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
        if (!IN6_IS_ADDR_V4MAPPED(&address)) {
            std::fill(std::begin(address.s6_addr) + networkBytes, std::end(address.s6_addr), 0);
            char network[INET6_ADDRSTRLEN] = "";
            inet_ntop(AF_INET6, &address, network, sizeof network);
            return std::string(network) + "/64";
        }
    }
    char host[NI_MAXHOST] = "";
    getnameinfo(reinterpret_cast<const sockaddr*>(&peer), length, host, sizeof host, nullptr, 0,
                NI_NUMERICHOST);
    std::string_view address = host;
    // An IPv4 client of a socket that listens for both is the same client as it would be on IPv4 alone.
    if (address.starts_with("::ffff:")) address.remove_prefix(7);
    return std::string(address);
}

}  // namespace cs::server
