#pragma once

#include <functional>
#include <string>

#include "server/channel.h"
#include "server/gate.h"

namespace cs::server {

/// Takes one request from `client`, whole, within the deadline and limits of `options`; says that it has
/// `arrived`, passes it on to the server behind the gate, and relays the answer, which is held in `room`
/// meanwhile. A request that breaks a rule is answered by the gate itself with the reason, and goes no
/// further.
void forwardRequest(Channel& client, const std::string& peer, const GateOptions& options, AnswerRoom& room,
                    const std::function<void()>& arrived);

}  // namespace cs::server
