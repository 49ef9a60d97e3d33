/*
 * Loads, saves and deletes the player's texts over HTTP. Each operation is a coroutine that checks
 * the sign-in, builds an authorised request, awaits the response and lets `answers::object` throw
 * unless it succeeded.
 */
#include "platform/services/cloud_storage.h"

#include "platform/services/answers.h"
#include "platform/services/identity.h"
#include "platform/services/web_address.h"

namespace cs {

namespace {

void needSignIn(const PlayerIdentity& identity) {
    identity.needServer();
    if (!identity.isSignedIn()) throw AuthenticationError("nobody is signed in");
}

}  // namespace

Task<CloudStorage::Texts> CloudStorage::loadAll() {
    // A task starts suspended, so this check throws when the task is first run or awaited, not
    // when `loadAll` is called.
    needSignIn(identity_);
    // Requests and answers are named: g++ 12 mishandles temporaries that are made inside a co_await.
    HttpRequest request = identity_.authorised("GET", "/v1/cloud");
    const HttpResponse response = co_await identity_.http().fetch(std::move(request));
    const nlohmann::json answer = answers::object(response);
    const auto keys = answer.find("keys");
    if (keys == answer.end() || !keys->is_object())
        throw RequestFailedError("the server's answer has no keys");
    Texts texts;
    for (const auto& [key, text] : keys->items()) {
        // One bad value fails the whole load, so a caller never gets part of the texts.
        if (!text.is_string()) throw RequestFailedError("the server holds a value that is not text: " + key);
        texts.emplace(key, text.get<std::string>());
    }
    co_return texts;
}

Task<void> CloudStorage::forceSave(Texts texts) {
    needSignIn(identity_);
    const nlohmann::json body{{"keys", texts}};
    // With `replace`, bytes that are not valid UTF-8 become replacement characters; by default
    // `dump` would throw on them.
    HttpRequest request = identity_.authorised(
        "PUT", "/v1/cloud", body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    const HttpResponse response = co_await identity_.http().fetch(std::move(request));
    // Called only for its exceptions; the returned object is not needed.
    answers::object(response);
}

Task<void> CloudStorage::forceDelete(std::string key) {
    needSignIn(identity_);
    HttpRequest request = identity_.authorised("DELETE", "/v1/cloud/" + percentEncoded(key));
    const HttpResponse response = co_await identity_.http().fetch(std::move(request));
    answers::object(response);
}

}  // namespace cs
