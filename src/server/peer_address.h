#pragma once

#include <string>

#include <sys/socket.h>

namespace cs::server {

/// The address that a client's limits go with: an IPv4 client's own, even on a socket that listens for both,
/// and an IPv6 client's /64 network, since it may take any address in that, as "2001:db8:1:2::/64".
std::string peerAddressOf(const sockaddr_storage& peer, socklen_t length);

}  // namespace cs::server
