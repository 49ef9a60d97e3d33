#include <enet/enet.h>

#include "platform/net/link.h"

namespace cs::net {

std::unique_ptr<Link> openEnetLink(const RelayAddress&) {
    return nullptr;
}

}  // namespace cs::net
