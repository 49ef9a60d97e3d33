#pragma once

// How the services read the server's answers. Private to them: it brings the JSON library with it.

#include <nlohmann/json.hpp>

#include "platform/services/http_client.h"
#include "platform/services/service_errors.h"

namespace cs::answers {

/// The body of a successful answer as a JSON object. Throws `AuthenticationError` for 401 and 403, and
/// `RequestFailedError` for anything else that is not a 2xx with an object in it.
nlohmann::json object(const HttpResponse& response);

/// The text under `name`, which has to be there.
std::string text(const nlohmann::json& object, const char* name);

}  // namespace cs::answers
