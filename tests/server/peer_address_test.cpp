#include "server/peer_address.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

namespace cs {
namespace {

/// `text` as the system would give it for a client's address.
std::pair<sockaddr_storage, socklen_t> socketAddress(const char* text) {
    sockaddr_storage address{};
    if (auto* four = reinterpret_cast<sockaddr_in*>(&address);
        inet_pton(AF_INET, text, &four->sin_addr) == 1) {
        four->sin_family = AF_INET;
        return {address, sizeof(sockaddr_in)};
    }
    auto* six = reinterpret_cast<sockaddr_in6*>(&address);
    six->sin6_family = AF_INET6;
    EXPECT_EQ(inet_pton(AF_INET6, text, &six->sin6_addr), 1) << text;
    return {address, sizeof(sockaddr_in6)};
}

TEST(PeerAddress, IsTheClientsOwnOnIPv4AndItsNetworkOnIPv6) {
    // An IPv6 client is given a whole network of addresses to choose from, and its limits go with the
    // network.
    const struct {
        const char* client;
        const char* peer;
    } cases[] = {
        {"192.0.2.7", "192.0.2.7"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::9", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::9", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const auto& address : cases) {
        const auto [socket, length] = socketAddress(address.client);
        EXPECT_EQ(server::peerAddressOf(socket, length), address.peer) << address.client;
    }
}

}  // namespace
}  // namespace cs
