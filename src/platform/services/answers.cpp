/*
 * Turns the server's responses into JSON values or exceptions. A failed exchange is ruled out
 * first, then a bad status, and only then is the body parsed, so callers of `object` get a JSON
 * object or a throw.
 */
#include "platform/services/answers.h"

#include <fmt/format.h>

namespace cs::answers {

namespace {

constexpr std::size_t longestQuote = 200;

/// What the server says went wrong, kept short, for the log.
std::string complaint(const HttpResponse& response) {
    // With exceptions off, malformed text parses to a discarded value that is not an object, so an
    // HTML error page ends up as "no reason given".
    const nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    std::string words = body.is_object() && body.contains("error") && body["error"].is_string()
                            ? body["error"].get<std::string>()
                            : "no reason given";
    if (words.size() > longestQuote) words = words.substr(0, longestQuote) + "...";
    return fmt::format("the server answered {}: {}", response.status, words);
}

}  // namespace

nlohmann::json object(const HttpResponse& response) {
    if (!response.answered()) throw RequestFailedError(response.failure);
    if (response.status == 401 || response.status == 403) throw AuthenticationError(complaint(response));
    if (!response.ok()) throw RequestFailedError(complaint(response));
    nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    if (!body.is_object()) throw RequestFailedError("the server's answer is not a JSON object");
    return body;
}

std::string text(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    // A value of another type counts as missing; numbers are not converted.
    if (found == object.end() || !found->is_string()) {
        throw RequestFailedError(fmt::format("the server's answer has no '{}'", name));
    }
    return found->get<std::string>();
}

}  // namespace cs::answers
